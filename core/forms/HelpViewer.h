#pragma once
// The program's own help: the HTML pages of the help folder in a window of
// the program (no browser of the desktop needed). A window has its page
// under its class name ("TfmRawDict.html"); the contents are "index.html".

#include <QDialog>
#include <QString>
#include <functional>

class QTextBrowser;
class QToolButton;

class TfmHelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit TfmHelpViewer(QWidget* parent = nullptr);

    // Shows `page` of the folder `helpDir` in the one help window, made
    // when there is none; the window comes to the front.
    static TfmHelpViewer* ShowPage(const QString& helpDir, const QString& page);
    // The page of the window class `className`, or the contents when the
    // window has none.
    static QString PageFor(const QString& helpDir, const QString& className);
    // The help window open now, or null.
    static TfmHelpViewer* Current();

    void Open(const QString& file);
    QTextBrowser* Browser() const { return FBrowser; }

private:
    QTextBrowser* FBrowser;
    QString FHelpDir;
};

// Opens the help page of `form`'s window class from the program folder's
// help; a window kind without a page of its own gets the page of the kind
// it is made from (the premix norms that of the feed norms), else the contents.
bool ShowHelpForForm(const QString& programDir, const QWidget* form);

// A window that answers F1 itself (with its own help command) carries this
// property set to true; the program-wide F1 leaves it alone.
inline constexpr char kOwnHelpKeyProperty[] = "OwnHelpKey";

// F1 in any window or dialog of the program opens the page of that window
// (ShowHelpForForm) from the program folder `programDir` gives; once.
void InstallHelpKey(std::function<QString()> programDir);
