// The reference dictionaries' reading of stored rows and their transactions
// (declared in RefDatabase.h): what touches the database's classes stays here.
#include "dictionaries/reference/RefDatabase.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Values.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <memory>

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
