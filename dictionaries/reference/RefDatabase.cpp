#include "dictionaries/reference/RefDatabase.h"

#include "core/DBConnection.h"
#include "core/Logger.h"
#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/model/Dct.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Values.h"
#include "platform/firebird/FbQuery.h"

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
    if (TFbDatabase* db = database ? database() : nullptr)
        return db;
    RaiseNoDatabase();
}

void LogSkippedRow(const QString& text)
{
    if (TAppLogger* logger = AppLogger())
        logger->WriteMessage(text, CONFMSG_WARNING, LF_TIMESTAMP);
}

QString TrimmedText(const TFbField& field)
{
    return field.IsNull() ? QString() : field.AsString().trimmed();
}

int IntColumn(TFbQuery& query, const char* name)
{
    const TFbField& f = query.FieldByName(QString::fromLatin1(name));
    return f.IsNull() ? 0 : f.AsInteger();
}

double DoubleColumn(TFbQuery& query, const char* name)
{
    const TFbField& f = query.FieldByName(QString::fromLatin1(name));
    return f.IsNull() ? 0.0 : f.AsDouble();
}

QUuid GuidOf(const TFbField& field)
{
    return StrToGUIDNoBraces(TrimmedText(field));
}

QVariant GuidValue(const QUuid& guid)
{
    return guid.isNull() ? QVariant() : QVariant(GUIDToStrNoBraces(guid));
}

void RunInTransaction(TFbDatabase* db, TFbTransaction* tran, const std::function<void(TFbTransaction*)>& work)
{
    if (tran) {
        work(tran);
        return;
    }
    std::unique_ptr<TFbTransaction> own = CreateReadCommittedTransaction(db);
    try {
        work(own.get());
        own->Commit();
    } catch (...) {
        if (own->Active())
            own->Rollback();
        throw;
    }
}

bool SaveInOwnTransaction(TFbDatabase* db, const std::function<bool(TFbTransaction*)>& save)
{
    bool answer = false;
    RunInTransaction(db, nullptr, [&](TFbTransaction* own) { answer = save(own); });
    return answer;
}

bool SaveInTransaction(TFbDatabase* db, TFbTransaction* tran, const std::function<bool(TFbTransaction*)>& save)
{
    if (!tran)
        return SaveInOwnTransaction(db, save);
    try {
        return save(tran);
    } catch (...) {
        if (tran->Active())
            tran->RollbackRetaining();
        throw;
    }
}
