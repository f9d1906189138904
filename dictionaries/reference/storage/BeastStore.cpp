/*
 * Reads the tree of animal kinds and a kind's economic template, and reads and replaces the links
 * between users and kinds. Every call queries anew on the stored handle and transaction, and null
 * keys become 0 in the rows. The writes do not commit, so they last only once the owner of the
 * transaction commits it.
 */
#include "dictionaries/reference/storage/BeastStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbQuery.h"

std::vector<TBeastRow> TBeastStore::Rows() const
{
    std::vector<TBeastRow> rows;
    // The procedure yields the tree and the join adds the long name and GUID. Being an inner join,
    // it leaves out a kind that has no row in beast.
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select sp.*, bst.long_name, bst.guid from sp_sel_beast_groups(1, 0) sp, "
                                              "beast bst where bst.bst_id = sp.bst_id"),
                               {}, FTran);
    for (; !q->Eof(); q->Next()) {
        TBeastRow row;
        row.ID = q->FieldByName(QStringLiteral("BST_ID")).AsInteger();
        const TFbField& parent = q->FieldByName(QStringLiteral("PARENT"));
        // A null parent marks a root and reads 0.
        row.ParentID = parent.IsNull() ? 0 : parent.AsInteger();
        const TFbField& sequence = q->FieldByName(QStringLiteral("SEQUENCE_ID"));
        row.SequenceID = sequence.IsNull() ? 0 : sequence.AsInteger();
        row.Name = TrimmedText(q->FieldByName(QStringLiteral("NAME")));
        row.LongName = TrimmedText(q->FieldByName(QStringLiteral("LONG_NAME")));
        row.GUID = GuidOf(q->FieldByName(QStringLiteral("GUID")));
        rows.push_back(std::move(row));
    }
    return rows;
}

QByteArray TBeastStore::EconomicTemplate(int beastID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select ECONOMIC_TPL from v_BEAST WHERE BST_ID=:id"), {beastID}, FTran);
    // The Eof test must come first, as there is no field to read without a row. An unknown kind
    // and a null template both give an empty array.
    return q->Eof() || q->Fields(0).IsNull() ? QByteArray() : q->Fields(0).AsBytes();
}

std::vector<std::pair<int, int>> TBeastStore::UserBeasts() const
{
    std::vector<std::pair<int, int>> pairs;
    // Sorting by user keeps one user's pairs together, so they can be grouped in a single pass.
    // The order of kinds within a user is not fixed.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from user_beasts order by user_id"), {}, FTran);
    for (; !q->Eof(); q->Next())
        pairs.emplace_back(q->FieldByName(QStringLiteral("USER_ID")).AsInteger(), q->FieldByName(QStringLiteral("BST_ID")).AsInteger());
    return pairs;
}

// There is no condition: the links of all users go, not those of one.
void TBeastStore::DeleteAllUserBeasts() const { ExecFIBSQL(FDb, QStringLiteral("delete from user_beasts"), {}, FTran); }

void TBeastStore::ReplaceUserBeasts(int userID, const std::vector<int>& beastIDs) const
{
    // The old links go first, then the list is inserted as given. An empty list therefore leaves
    // the user with no kinds.
    ExecFIBSQL(FDb, QStringLiteral("delete from user_beasts where user_id=:p"), {userID}, FTran);
    for (int beastID : beastIDs)
        ExecFIBSQL(FDb, QStringLiteral("insert into user_beasts (user_id, bst_id) values(:user_id, :bst_id)"), {userID, beastID},
                   FTran);
}
