/*
 * Reads the price-list tree with the user's access applied in SQL, and inserts, updates or deletes
 * single nodes. VisibleNodes turns nulls into zeros on the way in, and NodeValues turns zero keys
 * back into nulls on the way out, so a root is ParentID 0 in memory and a null PARENT in the
 * table. Insert and update share that value list and add their own leading or trailing values.
 * DeleteNode leaves the check for use to the database's foreign keys and translates the failures
 * it recognises.
 */
#include "dictionaries/raw/storage/PriceListTreeStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/reference/RefDatabase.h"
#include "localisation/LCStrings.h"
#include "platform/base/Values.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"

#include <QVariantList>

namespace {

// Null becomes 0, the value that stands for no date in TPriceListNodeRow.
TDateTime DateColumn(TFbField& field) { return field.IsNull() ? 0 : DateTimeFromQt(field.AsDateTime()); }

// The columns after the key, in the order of the statements.
QVariantList NodeValues(const TPriceListNodeRow& row)
{
    // Both writing statements depend on this order of seven values; a change here must be made in
    // both. A folder is stored as inactive whatever its flag says: IsGroup and IsActive both true
    // give IS_ACTIVE 0.
    return {IntToVarOrNull(row.ParentID), row.Name, IntToVarOrNull(row.ClientID), BoolToInt(row.IsGroup), row.SequenceID,
            BoolToInt(!row.IsGroup && row.IsActive), DateTimeToVarOrNull(row.CreationDate)};
}

} // namespace

// The access test sits in the recursive part only, so nodes without a parent come back for every
// user. The greatest level decides: an own entry of 5 and a group entry of 20 give 20, which hides
// the node and its branch. A node without matching entries counts as 0 and is visible. The first
// parameter, 1 for an administrator, makes the condition true without regard to levels.
std::vector<TPriceListNodeRow> TPriceListTreeStore::VisibleNodes(bool admin, int userID) const
{
    // The recursion reaches a record only through its parent.
    IGCFIBQuery q = ExecFIBSQL(
        FDb,
        QStringLiteral(
            "with recursive TREE as ("
            " select l.HOT_RAW_LIST_ID, l.LIST_NAME, l.CLIENT_ID, l.IS_GROUP, l.SEQUENCE_ID, l.PARENT, l.IS_ACTIVE,"
            " l.CREATION_DATE, l.GUID, l.BASED_ON from HOT_RAW_LISTS l where l.PARENT is null"
            " union all"
            " select l.HOT_RAW_LIST_ID, l.LIST_NAME, l.CLIENT_ID, l.IS_GROUP, l.SEQUENCE_ID, l.PARENT, l.IS_ACTIVE,"
            " l.CREATION_DATE, l.GUID, l.BASED_ON from HOT_RAW_LISTS l join TREE t on l.PARENT = t.HOT_RAW_LIST_ID"
            " where cast(? as integer) = 1 or coalesce((select max(a.ACCESS) from HOT_RAW_LISTS_ACL a"
            " where a.HOT_RAW_LIST_ID = l.HOT_RAW_LIST_ID and (a.USER_ID = ? or a.USER_ID = -1 or a.USER_ID in"
            " (select g.GROUP_ID from USERS_GROUPS g where g.USER_ID = ?))), 0) <= 10)"
            " select HOT_RAW_LIST_ID, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, PARENT, IS_ACTIVE, CREATION_DATE, GUID,"
            " BASED_ON from TREE"),
        {admin ? 1 : 0, userID, userID}, FTran);
    std::vector<TPriceListNodeRow> rows;
    for (; !q->Eof(); q->Next()) {
        TPriceListNodeRow row;
        row.ID = IntColumn(*q, "HOT_RAW_LIST_ID");
        row.ParentID = IntColumn(*q, "PARENT");
        row.SequenceID = IntColumn(*q, "SEQUENCE_ID");
        row.Name = TrimmedText(q->FieldByName(QStringLiteral("LIST_NAME")));
        row.ClientID = IntColumn(*q, "CLIENT_ID");
        row.IsGroup = IntColumn(*q, "IS_GROUP") == 1;
        row.IsActive = IntColumn(*q, "IS_ACTIVE") == 1;
        row.CreationDate = DateColumn(q->FieldByName(QStringLiteral("CREATION_DATE")));
        row.GUID = GuidOf(q->FieldByName(QStringLiteral("GUID")));
        row.BasedOn = IntColumn(*q, "BASED_ON");
        rows.push_back(std::move(row));
    }
    q->Close();
    return rows;
}

// Looks at RCPLIST alone. False does not promise that DeleteNode will succeed, as feed programmes
// or RCPREP may still refer to the list.
bool TPriceListTreeStore::UsedInRecipes(int listID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select count(*) from RCPLIST where HOT_RAW_LIST_ID = ?"), {listID}, FTran);
    return q->Fields(0).AsInteger() != 0;
}

int TPriceListTreeStore::NewNodeID() const { return static_cast<int>(GenID(FDb, QStringLiteral("HOT_RAW_LISTS_GEN"), 1)); }

// The referring table is recognised by its name in the server's message text, so renaming those
// tables means changing these strings too.
void TPriceListTreeStore::DeleteNode(int id) const
{
    try {
        ExecFIBSQL(FDb, QStringLiteral("delete from HOT_RAW_LISTS where HOT_RAW_LIST_ID = :p"), {id}, FTran);
    } catch (const EFIBInterBaseError& e) {
        const QString& text = e.Message();
        if (text.contains(QLatin1String("FOREIGN KEY"))) {
            if (text.contains(QLatin1String("FEED_PRG_LIST")))
                throw EPriceListInUse(LC("Удалить прайс-лист невозможно так как он используется в кормовой программе."));
            if (text.contains(QLatin1String("RCPREP")) || text.contains(QLatin1String("RCPLIST")))
                throw EPriceListInUse(LC("Удалить прайс-лист невозможно так как он используется в рецепте."));
        }
        // Other errors, including foreign keys of tables not named above, go on to the caller
        // unchanged.
        throw;
    }
}

// Ten values: the key, the seven of NodeValues, then GUID and BASED_ON.
void TPriceListTreeStore::InsertNode(const TPriceListNodeRow& row) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, "
                              "SEQUENCE_ID, IS_ACTIVE, CREATION_DATE, GUID, BASED_ON) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{row.ID} + NodeValues(row) + QVariantList{GuidValue(row.GUID), IntToVarOrNull(row.BasedOn)}, FTran);
}

// The key comes last here because its marker is in the where clause.
void TPriceListTreeStore::UpdateNode(const TPriceListNodeRow& row) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update HOT_RAW_LISTS set PARENT = ?, LIST_NAME = ?, CLIENT_ID = ?, IS_GROUP = ?, "
                              "SEQUENCE_ID = ?, IS_ACTIVE = ?, CREATION_DATE = ?, GUID = ? where HOT_RAW_LIST_ID = ?"),
               NodeValues(row) + QVariantList{GuidValue(row.GUID), row.ID}, FTran);
}
