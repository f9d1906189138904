#pragma once
// Mail to the maker's support through the desktop's mail client: a comment
// opens a mailto: link; error reports and databases go as a message with
// the support archive attached, handed to "xdg-email" as a list of
// arguments (no shell). Where no mail client can be started the user is
// told so and may save the archive to send it by other means.

#include <QString>
#include <QStringList>
#include <functional>

class QUrl;
class TThisApp;

enum TMailType { mlWish = 0, mlBugRpt, mlDB, mlDBBugRpt };

struct TMailMessage {
    QStringList Recipients;
    QString Subject;
    QString Body;
    QStringList AttachedFiles; // blank lines are skipped
};

// The command line of "xdg-email" for a message (UTF-8 texts).
QStringList XdgEmailArguments(const TMailMessage& message);
// "mailto:<address>?subject=...&body=..." with the texts percent-encoded.
QUrl MailToLink(const QString& address, const QString& subject, const QString& body);

class TSendMail {
public:
    explicit TSendMail(TThisApp& app);

    // Sends the support mail of a kind; for mlWish 1 when the link was
    // opened (0 otherwise), for the others the support archive's result.
    int SendMailDeveloper(TMailType kind);
    // The message text: the enterprise's details for the maker.
    QString MessageText() const;

    // How the mail client is run (tests replace it): the program's exit
    // code, -1 when it could not be started, -2 while it still runs.
    std::function<int(const QString& program, const QStringList& arguments)> RunProgram;
    std::function<bool(const QUrl& link)> OpenLink;
    // Where the user wants the archive saved (empty: not saved).
    std::function<QString(const QString& archive)> AskSaveArchive;
    // The message last handed to the mail client.
    TMailMessage LastMessage;

private:
    void Send(const TMailMessage& message);
    void OfferToSaveArchive();

    TThisApp& FApp;
};
