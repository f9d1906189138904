/*
 * Collects messages and a status that can only get worse, and turns log records into the texts a
 * box shows. Fail and Append both go through Worsen, so appending a successful outcome does not
 * clear an earlier error.
 */
#include "core/Outcome.h"

#include "platform/base/Exceptions.h"

#include <algorithm>

void TOutcome::Worsen(TOutcomeStatus status)
{
    FStatus = std::max(FStatus, status);
}

void TOutcome::Fail(const QString& text, TSeverityCode severity)
{
    Fail(TUserMessage{text, severity});
}

void TOutcome::Fail(const TUserMessage& message)
{
    Tell(message);
    Worsen(TOutcomeStatus::Error);
}

void TOutcome::Append(const TOutcome& other)
{
    FMessages.insert(FMessages.end(), other.FMessages.begin(), other.FMessages.end());
    Worsen(other.FStatus);
}

void ShowOutcome(const TOutcome& outcome)
{
    for (const TUserMessage& m : outcome.Messages())
        AppMessageBox(m.Text, m.Severity);
}

TUserMessage LogForUser(ILog* log, const QString& text, TSeverityCode severity)
{
    if (!log)
        return {text, severity};
    log->Write(text, severity, LF_TIMESTAMP);
    return {text + QStringLiteral("\r\n"), TAppLogger::BoxSeverity(severity)};
}

TUserMessage LogErrorForUser(ILog* log, const std::exception& error)
{
    // Without a log the box gets the bare exception message, not the wording of FailureText.
    if (!log)
        return {ExceptionMessage(error), CONFMSG_ERROR};
    return LogForUser(log, TAppLogger::FailureText(error), CONFMSG_ERROR);
}
