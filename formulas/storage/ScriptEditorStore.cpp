/*
 * Runs the script editors' queries and their writes. Reads that look for a single row return an
 * optional, so a missing row stays distinct from an empty value. Writes go through
 * WriteInOwnTransaction, which commits or rolls back one statement at a time, so two writes cannot
 * be undone together. Values are bound as parameters; table and column names cannot be, so the
 * methods that take them call RequirePlainNames before building their SQL.
 */
#include "formulas/storage/ScriptEditorStore.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

namespace {

// Only a missing row gives nullopt; rows after the first are ignored.
std::optional<QString> FirstText(const IGCFIBQuery& q)
{
    if (q->Eof())
        return std::nullopt;
    return q->Fields(0).AsString();
}

// Runs the statement in a read-committed transaction of its own; false
// (rolled back) when the database refuses it.
bool WriteInOwnTransaction(TFbDatabase* db, const QString& sql, const QVariantList& params)
{
    // The handle must be passed to ExecFIBSQL below, or the commit and rollback here would not
    // govern the statement.
    const IGCFIBTransaction tr = CreateGCReadCommittedTransaction(db);
    try {
        ExecFIBSQL(db, sql, params, tr.get());
        // The commit is inside the try as well, so a refusal that comes only at commit also ends
        // as false.
        tr->Commit();
    } catch (const EFIBError&) {
        // Only EFIBError turns into false; other exceptions go on to the caller.
        tr->Rollback();
        return false;
    }
    return true;
}

// The names of the statement's first column, trimmed, in letter order.
QStringList QueryNames(TFbDatabase* db, const QString& sql)
{
    QStringList names;
    for (const IGCFIBQuery q = ExecFIBSQL(db, sql); !q->Eof(); q->Next())
        names << q->Fields(0).AsString().trimmed();
    // Sorted here and not in the SQL, after trimming, so that leading blanks and letter case do
    // not affect the order. Duplicate names stay.
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Throws at the first bad name. It is an Exception raised outside WriteInOwnTransaction, so
// callers get it as a throw and not as a false result.
void RequirePlainNames(std::initializer_list<QString> names)
{
    for (const QString& name : names)
        if (!IsPlainSqlIdentifier(name))
            throw Exception(QStringLiteral("\"%1\" is no name of a script table or column").arg(name));
}

} // namespace

QStringList TScriptEditorStore::BeastNames() const
{
    return QueryNames(FDb, QStringLiteral("select NAME from v_BEAST where NAME is not null"));
}

QStringList TScriptEditorStore::QltSystemNames() const
{
    return QueryNames(FDb, QStringLiteral("select QLT_SYS_NAME from V_QLT_SYSTEMS where QLT_SYS_NAME is not null"));
}

// The join makes the nutrient's presence in v_qlt_dict a condition, which RawValues does not ask
// for; that one can therefore hold a nutrient for which this returns nullopt.
std::optional<double> TScriptEditorStore::RawValue(int qltID, int rawID) const
{
    const IGCFIBQuery q = ExecFIBSQL(FDb,
                                     QStringLiteral("select rq.qlt_val from v_qlt_dict qmd join raw_qlt rq on rq.qlt_id = qmd.qlt_id "
                                                    "where qmd.qlt_id = ?p1 and rq.raw_id = ?p2 and rq.qlt_val is not null"),
                                     {qltID, rawID});
    if (q->Eof())
        return std::nullopt;
    return q->Fields(0).AsDouble();
}

// A nutrient missing from the hash has no stored value, which differs from a stored 0; look it up
// with contains or find, as value() gives 0 for both.
QHash<int, double> TScriptEditorStore::RawValues(int rawID) const
{
    QHash<int, double> values;
    for (const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select QLT_ID, QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_VAL is not null"),
                                          {rawID});
         !q->Eof(); q->Next())
        values.insert(q->Fields(0).AsInteger(), q->Fields(1).AsDouble());
    return values;
}

std::optional<QString> TScriptEditorStore::RawGroupName(int groupID) const
{
    return FirstText(
        ExecFIBSQL(FDb, QStringLiteral("select raw_group_name as RAW_NAME from v_raw_groups where RAW_GROUP_ID = :pItemID"), {groupID}));
}

std::optional<QString> TScriptEditorStore::RawName(int rawID) const
{
    return FirstText(ExecFIBSQL(FDb, QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID =?pItemID"), {rawID}));
}

std::optional<QString> TScriptEditorStore::RawGlobalScriptName(int id) const
{
    return FirstText(ExecFIBSQL(FDb, QStringLiteral("select gs_name as raw_name from lib_qm_glob_script where raw_id=:p"), {id}));
}

// Goes one step up, so a caller climbs by asking again with the returned parent. Groups and raw
// materials are looked up in the same column, and isRaw tells them apart: id 12 with isRaw set
// matches only a row with is_raw = 1, never group 12.
std::optional<std::pair<int, QString>> TScriptEditorStore::ScriptGroupOwner(int bookID, int rootID, int id, bool isRaw) const
{
    const IGCFIBQuery q = ExecFIBSQL(FDb,
                                     QStringLiteral("select first 1 parent, raw_group_name from sp_sel_script_groups(:book_id, "
                                                    ":virtualgroupname, :virtualgroupid) where raw_group_id=:raw_group_id and is_raw=:is_raw"),
                                     {bookID, QStringLiteral("noname"), rootID, id, isRaw ? 1 : 0});
    if (q->Eof())
        return std::nullopt;
    return std::pair{q->Fields(0).AsInteger(), q->Fields(1).AsString()};
}

// The test for a null raw_id keeps to the group's own row, in the form WriteRawScript gives it.
std::optional<QString> TScriptEditorStore::GroupScript(int bookID, int groupID) const
{
    return FirstText(ExecFIBSQL(FDb,
                                QStringLiteral("select script from lib_qm_formuls where book_id=:book_id and raw_group_id=:raw_group_id "
                                               "and raw_id is null"),
                                {bookID, groupID}));
}

// The caller chooses the kind of write; nothing here checks whether a row exists. True means that
// the statement ran and was committed: an Update or Delete that matches no row also returns true.
// One of raw_group_id and raw_id is null in each row written, and the conditions test for that
// null.
bool TScriptEditorStore::WriteRawScript(TScriptWrite write, bool byGroup, int bookID, int itemID, const QString& text) const
{
    // The book and the item are bound, as the text is.
    switch (write) {
    case TScriptWrite::Update:
        // Values are listed in the order of the placeholders: the text comes first here, but last
        // in the insert.
        return WriteInOwnTransaction(
            FDb,
            byGroup ? QStringLiteral("update LIB_QM_FORMULS set script =?pScript where book_id = ?pBookID and raw_group_id = ?pItemID and raw_id is null")
                    : QStringLiteral("update LIB_QM_FORMULS set script =?pScript where book_id = ?pBookID and raw_group_id is null and raw_id = ?pItemID"),
            {text, bookID, itemID});
    case TScriptWrite::Insert:
        return WriteInOwnTransaction(
            FDb,
            byGroup ? QStringLiteral("insert into LIB_QM_FORMULS (book_id, raw_group_id, raw_id, script) values(?pBookID, ?pItemID, null, ?pScript)")
                    : QStringLiteral("insert into LIB_QM_FORMULS (book_id, raw_group_id, raw_id, script) values(?pBookID, null, ?pItemID, ?pScript)"),
            {bookID, itemID, text});
    // Leaves the switch for the delete below, which ignores the text.
    case TScriptWrite::Delete:
        break;
    }
    return WriteInOwnTransaction(
        FDb,
        byGroup ? QStringLiteral("delete from LIB_QM_FORMULS where book_id = ?pBookID and raw_group_id = ?pItemID and raw_id is null")
                : QStringLiteral("delete from LIB_QM_FORMULS where book_id = ?pBookID and raw_group_id is null and raw_id = ?pItemID"),
        {bookID, itemID});
}

// Tells only that a row exists; its script may still be null or blank.
bool TScriptEditorStore::ScriptExists(const QString& table, const QString& bookColumn, const QString& itemColumn, int bookID, int itemID) const
{
    RequirePlainNames({table, bookColumn, itemColumn});
    // For columns BOOK_ID and RAW_ID this gives "BOOK_ID =?pBookID and RAW_ID =?pItemID": the
    // names are written in, the two keys stay bound.
    const QString cond = QStringLiteral("%1 =?pBookID and %2 =?pItemID").arg(bookColumn, itemColumn);
    return !ExecFIBSQL(FDb, QStringLiteral("select 1 from %1 where %2").arg(table, cond), {bookID, itemID})->Eof();
}

// Removes each row that matches both keys, and returns true as well when there was none.
bool TScriptEditorStore::DeleteScript(const QString& table, const QString& bookColumn, const QString& itemColumn, int bookID, int itemID) const
{
    RequirePlainNames({table, bookColumn, itemColumn});
    const QString cond = QStringLiteral("%1 =?pBookID and %2 =?pItemID").arg(bookColumn, itemColumn);
    return WriteInOwnTransaction(FDb, QStringLiteral("delete from %1 where %2").arg(table, cond), {bookID, itemID});
}

std::vector<std::pair<int, QString>> TScriptEditorStore::RacionSystems() const
{
    std::vector<std::pair<int, QString>> systems;
    for (const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RSES_ID, RSES_NAME from V_RACION_SCRIPT_EQ_SYS order by RSES_ID")); !q->Eof();
         q->Next())
        systems.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    return systems;
}

std::optional<QString> TScriptEditorStore::BeastName(int bstID) const
{
    return FirstText(ExecFIBSQL(FDb, QStringLiteral("select NAME from V_BEAST where BST_ID=:pItemID"), {bstID}));
}

std::optional<std::pair<int, QString>> TScriptEditorStore::BeastOwner(int bstID) const
{
    const IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select vb.name, vb.parent from v_beast vb where vb.bst_id=:p"), {bstID});
    if (q->Eof())
        return std::nullopt;
    // The query selects the name first, but the pair starts with the parent, as in
    // ScriptGroupOwner, hence the swapped field numbers.
    return std::pair{q->Fields(1).AsInteger(), q->Fields(0).AsString()};
}

// Takes the kind before the system, the reverse of the RacionScript methods; both are ints, so
// swapped arguments would compile and simply find the wrong row or none.
std::optional<QString> TScriptEditorStore::RacionGlobalScriptName(int bstID, int systemID) const
{
    return FirstText(
        ExecFIBSQL(FDb, QStringLiteral("select GS_NAME from RACION_GLOB_SCRIPT where BST_ID=:p1 and RSES_ID=:p2"), {bstID, systemID}));
}

bool TScriptEditorStore::RacionScriptExists(int systemID, int bstID) const
{
    return !ExecFIBSQL(FDb, QStringLiteral("select RCQ_ID from RACION_SCRIPT_QLT where RSES_ID=:p1 and BST_ID=:p2"), {systemID, bstID})->Eof();
}

std::optional<QString> TScriptEditorStore::RacionScript(int systemID, int bstID) const
{
    return FirstText(ExecFIBSQL(FDb, QStringLiteral("select script from racion_script_qlt where rses_id=:rses_id and bst_id=:bst_id"),
                                {systemID, bstID}));
}

// Picks the statement itself, unlike WriteRawScript. For system 3 and kind 15 a first text is
// inserted, a second one updates that row, and a call with emptyText deletes it. The flag alone
// decides on removal: a blank text passed without it is stored.
bool TScriptEditorStore::WriteRacionScript(int systemID, int bstID, const QString& text, bool emptyText) const
{
    // The system and the kind are bound, as the text is.
    const QString cond = QStringLiteral("RSES_ID = :pBookID and BST_ID = :pItemID");
    // Deleting the row, not blanking it, makes RacionScriptExists false and RacionScript nullopt
    // afterwards.
    if (emptyText)
        return WriteInOwnTransaction(FDb, QStringLiteral("delete from RACION_SCRIPT_QLT where ") + cond, {systemID, bstID});
    if (RacionScriptExists(systemID, bstID))
        return WriteInOwnTransaction(FDb, QStringLiteral("update RACION_SCRIPT_QLT set script=:pScript where ") + cond, {text, systemID, bstID});
    return WriteInOwnTransaction(FDb, QStringLiteral("insert into RACION_SCRIPT_QLT (rses_id, bst_id, script) values(:pBookID, :pItemID, :pScript)"),
                                 {systemID, bstID, text});
}
