/*
 * Loads two small lookup lists from Firebird views into maps of integer key and text; the two
 * readers differ only in the query they pass to one shared helper.
 */
#include "app/dictionaries/storage/SmallListsStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

namespace SmallListsStore {
namespace {

// Rows of a two-column select (key, text) in a committed read of its own.
std::map<int, QString> ReadKeyTexts(TFbDatabase* db, const QString& sql)
{
    std::map<int, QString> rows;
    auto tr = CreateReadCommittedTransaction(db);
    IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tr.get());
    // If a key comes twice, the text of its later row stays.
    for (; !q->Eof(); q->Next())
        rows[q->Fields(0).AsInteger()] = q->Fields(1).AsString();
    q->Close();
    tr->Commit();
    return rows;
}

} // namespace

std::map<int, QString> ReadRcpStatuses(TFbDatabase* db)
{
    return ReadKeyTexts(db, QStringLiteral("select RSL_ID, NAME from V_RCPSTATUSLIST order by 1"));
}

std::map<int, QString> ReadRacionEquationSystems(TFbDatabase* db)
{
    // The map sorts by signed key, so negative keys come first in the result.
    return ReadKeyTexts(db, QStringLiteral("select RSES_ID, RSES_NAME from V_RACION_SCRIPT_EQ_SYS order by abs(RSES_ID)"));
}

} // namespace SmallListsStore
