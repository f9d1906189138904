/*
 * Finds the working database for the reference dictionaries through a context, a dictionary or a
 * provider, with one common error when there is nothing to ask. It also logs skipped rows and
 * turns GUIDs into column values.
 */
#include "dictionaries/reference/RefDatabase.h"

#include "core/Logger.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/Dct.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Values.h"

namespace {
[[noreturn]] void RaiseNoDatabase()
{
    throw Exception(QStringLiteral("The application has no database connection"));
}
} // namespace

TFbDatabase* MainDatabaseOf(const TAppContext* context)
{
    if (!context)
        RaiseNoDatabase();
    return context->MainDatabase();
}

TFbDatabase* MainDatabaseOfDct(const TBaseDct* dct)
{
    // An object made outside any dictionary has no database to read.
    return MainDatabaseOf(dct ? &dct->Context() : nullptr);
}

TFbDatabase* MainDatabaseOf(const TDatabaseProvider& database)
{
    // An empty std::function is tested before the call, since calling it would throw
    // std::bad_function_call instead of the error below.
    if (TFbDatabase* db = database ? database() : nullptr)
        return db;
    RaiseNoDatabase();
}

void LogSkippedRow(const TAppContext* context, const QString& text)
{
    WriteTo(context ? context->Log : nullptr, text, CONFMSG_WARNING, LF_TIMESTAMP);
}

QVariant GuidValue(const QUuid& guid)
{
    return guid.isNull() ? QVariant() : QVariant(GUIDToStrNoBraces(guid));
}
