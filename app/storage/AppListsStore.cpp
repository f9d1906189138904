#include "app/storage/AppListsStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

namespace AppListsStore {
namespace {

std::vector<TIDName> ReadIDNames(TFbDatabase* db, const QString& sql)
{
    std::vector<TIDName> rows;
    for (IGCFIBQuery q = ExecFIBSQL(db, sql); !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString()});
    return rows;
}

} // namespace

std::vector<TIDName> ReadQltCalcSystems(TFbDatabase* db)
{
    return ReadIDNames(db, QStringLiteral("select BOOK_ID, NAME from V_LIB_QM_BOOKS"));
}

std::vector<TIDName> ReadProdTypes(TFbDatabase* db)
{
    return ReadIDNames(db, QStringLiteral("select PRODTYPE_ID, PRODTYPE_NAME from PRODTYPES order by PRODTYPE_NAME"));
}

} // namespace AppListsStore
