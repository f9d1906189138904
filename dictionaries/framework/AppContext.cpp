/*
 * Supplies the context's answers that need more than its header: each looks at an optional pointer
 * or function and either raises, does nothing or falls back on a default.
 */
#include "dictionaries/framework/AppContext.h"

#include "core/DeveloperMode.h"
#include "core/DocListVersions.h"
#include "platform/base/Exceptions.h"

const TAppContext& RequiredContext(const TAppContext* context, const char* who)
{
    if (!context)
        throw Exception(QStringLiteral("%1 was made without the application's context").arg(QLatin1String(who)));
    return *context;
}

TFbDatabase* TAppContext::MainDatabase() const
{
    // Asked anew at each call, so a caller sees the new connection after a database switch.
    if (TFbDatabase* db = DatabaseOrNull())
        return db;
    throw Exception(QStringLiteral("The application has no database connection"));
}

bool TAppContext::InDBDeveloperMode() const { return DBDeveloperMode(DatabaseOrNull()); }

void TAppContext::InvalidateDocumentList(TDocumentListType list) const
{
    if (DocLists)
        DocLists->InvalidateDocumentList(list);
}

bool TAppContext::CheckDocumentListIsInvalid(TDocumentListType list) const
{
    // Without versions the answer is false, so callers treat the list as unchanged.
    return DocLists && DocLists->CheckDocumentListIsInvalid(list);
}

TMsgAnswer TAppContext::Ask(const QString& question, TSeverityCode severity, TMsgButtons buttons) const
{
    return (Prompt ? Prompt : MessageBoxPrompt())(question, severity, buttons);
}
