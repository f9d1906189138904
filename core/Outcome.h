#pragma once
// The outcome of an operation whose failures are expected and told to the
// user (a connection, the database upgrade, the copies, restores and
// defragmentation of a database, its anonymised copy): a status and the
// messages for the user in the order in which they arose, each with the
// severity of its box. Such an operation shows nothing itself and raises
// no silent abort for an expected failure: it returns its outcome, and the
// window or the application shows it once. What nobody expects is still
// thrown from the one exception hierarchy.
//
//   const TOutcome upgraded = dm->TryToDBUpgrade(dbName, script, false);
//   ShowOutcome(upgraded);
//   if (!upgraded) ...

#include "core/Logger.h"

#include <QString>
#include <exception>
#include <vector>

// In the order of worse: the worse of two is the larger.
enum class TOutcomeStatus { Ok, Warning, Error };

struct TUserMessage {
    QString Text;
    TSeverityCode Severity = CONFMSG_INFO;
};

class [[nodiscard]] TOutcome {
public:
    TOutcomeStatus Status() const { return FStatus; }
    bool Succeeded() const { return FStatus != TOutcomeStatus::Error; }
    explicit operator bool() const { return Succeeded(); }
    const std::vector<TUserMessage>& Messages() const { return FMessages; }

    // A message for the user; the status stays as it is.
    void Tell(const QString& text, TSeverityCode severity = CONFMSG_INFO) { FMessages.push_back({text, severity}); }
    void Tell(const TUserMessage& message) { FMessages.push_back(message); }
    // The status becomes at least `status`.
    void Worsen(TOutcomeStatus status);
    // A failure (TOutcomeStatus::Error) and its message.
    void Fail(const QString& text, TSeverityCode severity = CONFMSG_ERROR);
    void Fail(const TUserMessage& message);
    // The other outcome's messages after these ones; the worse status.
    void Append(const TOutcome& other);

private:
    TOutcomeStatus FStatus = TOutcomeStatus::Ok;
    std::vector<TUserMessage> FMessages;
};

// Shows the outcome's messages, each in its box, in their order.
void ShowOutcome(const TOutcome& outcome);

// Writes `text` to the log handed (when there is one) and gives the box
// that the log shows for such a record: the record's text with its line
// break; without a log the text itself. `severity` is the box's.
TUserMessage LogForUser(ILog* log, const QString& text, TSeverityCode severity);
// The same for an error: logged as the application's handler logs it
// ("Возникла ошибка в программе: ..."; a refusal in its own words), and
// the box it shows.
TUserMessage LogErrorForUser(ILog* log, const std::exception& error);
