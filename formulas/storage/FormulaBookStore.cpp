/*
 * Reads a book's formulas and the names scripts may use into plain vectors, so callers hold no
 * open query. The name lists share NameRows, which is told where the key and the name stand in
 * each select.
 */
#include "formulas/storage/FormulaBookStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

namespace {

TScriptNameRows NameRows(TFbDatabase* db, const char* sql, int idColumn, int nameColumn)
{
    TScriptNameRows rows;
    const IGCFIBQuery q = ExecFIBSQL(db, QString::fromLatin1(sql));
    for (; !q->Eof(); q->Next())
        rows.emplace_back(q->Fields(idColumn).AsInteger(), q->Fields(nameColumn).AsString());
    return rows;
}

} // namespace

std::vector<TStoredFormulaRow> TFormulaBookStore::Formulas(int bookID) const
{
    std::vector<TStoredFormulaRow> rows;
    const IGCFIBQuery q = ExecFIBSQL(FDb,
                                     QStringLiteral("select formula_id, raw_id, raw_group_id, script from lib_qm_formuls where book_id=:p1"), {bookID});
    for (; !q->Eof(); q->Next()) {
        // A null raw_id marks a group's formula and decides which column holds the item: raw_id
        // null with raw_group_id 5 gives group 5, raw_id 8 gives raw 8.
        const bool isGroup = q->Fields(1).IsNull();
        rows.push_back({q->Fields(0).AsInteger(), isGroup, q->Fields(isGroup ? 2 : 1).AsInteger(),
                        q->Fields(3).IsNull() ? QString() : q->Fields(3).AsString()});
    }
    return rows;
}

TScriptNameRows TFormulaBookStore::BeastNames() const
{
    // This select has the name first, hence the columns 1 and 0; swapping them would read names as
    // keys.
    return NameRows(FDb, "select name, bst_id from v_beast where name is not null", 1, 0);
}

TScriptNameRows TFormulaBookStore::QltSystemNames() const
{
    return NameRows(FDb, "select QLT_SYS_ID, QLT_SYS_NAME from V_QLT_SYSTEMS qs where QLT_SYS_NAME is not null", 0, 1);
}

TScriptNameRows TFormulaBookStore::BookNames() const
{
    return NameRows(FDb, "select vlq.book_id, vlq.name from V_LIB_QM_BOOKS vlq where vlq.name is not null", 0, 1);
}
