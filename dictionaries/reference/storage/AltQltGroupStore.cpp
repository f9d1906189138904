/*
 * Moves the alternative nutrient groups between the database and plain structs. Each call runs its
 * own SQL on the handle and transaction given to the constructor, and nothing is cached, so a read
 * shows what the transaction sees at that moment. In the structs 0 stands for "no folder" and "no
 * parent", in the tables null does, and both directions convert. WriteSet is the one method that
 * commits; the other writes leave that to the caller.
 */
#include "dictionaries/reference/storage/AltQltGroupStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QStringList>
#include <QUuid>
#include <QVariant>

namespace {

// Turns the model's 0 into null on the way out. A root folder must be stored with a null parent,
// because the recursion in Folders starts from exactly those rows.
QVariant KeyOrNull(int key) { return key == 0 ? QVariant() : QVariant(key); }

} // namespace

std::vector<TAltQltSetRow> TAltQltGroupStore::Sets() const
{
    std::vector<TAltQltSetRow> sets;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from v_alt_qlt_groups_dct"), {}, FTran);
    for (; !q->Eof(); q->Next()) {
        const TFbField& folder = q->FieldByName(QStringLiteral("AQGT_ID"));
        sets.push_back({q->FieldByName(QStringLiteral("AQG_ID")).AsInteger(), folder.IsNull() ? 0 : folder.AsInteger(),
                        TrimmedText(q->FieldByName(QStringLiteral("AQG_NAME")))});
    }
    return sets;
}

std::vector<int> TAltQltGroupStore::Members(int setID) const
{
    std::vector<int> members;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from ALT_QLT_GROUPS_DCT_ITEMS where aqg_id = ?p"), {setID}, FTran);
    for (; !q->Eof(); q->Next())
        members.push_back(q->FieldByName(QStringLiteral("QLT_ID")).AsInteger());
    return members;
}

void TAltQltGroupStore::WriteSet(const TAltQltSetRow& set, const std::vector<int>& members) const
{
    // The set's row goes before the member rows that name it. Matching on the key lets one call
    // serve both a new set and an edited one.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) values (?p1, ?p2, ?p3) "
                              "matching (aqg_id)"),
               {set.ID, KeyOrNull(set.FolderID), set.Name}, FTran);
    // The member keys are the program's own integers: safe to write into the text.
    QStringList keys;
    for (int qltID : members)
        keys << QString::number(qltID);
    // An empty list needs its own statement, since "not in ()" is not valid SQL.
    if (keys.isEmpty()) {
        ExecFIBSQL(FDb, QStringLiteral("delete from ALT_QLT_GROUPS_DCT_ITEMS where AQG_ID=?p"), {set.ID}, FTran);
    } else {
        // Removes just the members that were dropped. With 3, 5 and 8 stored and 5 and 9 passed,
        // this deletes 3 and 8, and the loop below then writes 5 and 9. The "+ 0" makes the column
        // an expression, which keeps Firebird from using an index on it.
        ExecFIBSQL(FDb,
                   QStringLiteral("delete from ALT_QLT_GROUPS_DCT_ITEMS where AQG_ID=?p and QLT_ID + 0 not in (") +
                       keys.join(QLatin1Char(',')) + QLatin1Char(')'),
                   {set.ID}, FTran);
        IGCFIBQuery upsert = PrepareFIBSQLQuery(
            FDb, QStringLiteral("UPDATE OR INSERT INTO ALT_QLT_GROUPS_DCT_ITEMS(AQG_ID, QLT_ID) values (?p1, ?p2)"), FTran);
        for (int qltID : members)
            ExecPreparedFIBSQL(upsert, {set.ID, qltID});
    }
    // The commit covers everything pending on this transaction, including folder changes made
    // earlier through the other methods.
    TFbTransaction* written = FTran ? FTran : FDb->DefaultTransaction();
    if (written->Active())
        written->CommitRetaining();
}

void TAltQltGroupStore::DeleteSet(int setID) const
{
    // Nothing is committed here, unlike in WriteSet.
    ExecFIBSQL(FDb, QStringLiteral("delete from V_ALT_QLT_GROUPS_DCT where aqg_id = ?p"), {setID}, FTran);
}

std::vector<TGroupRow> TAltQltGroupStore::Folders() const
{
    std::vector<TGroupRow> folders;
    // Starts from the folders without a parent and adds children level by level down each branch:
    // with 2 at the root and 4 under it, 2 is returned before 4. A folder that no root leads to is
    // not returned.
    IGCFIBQuery f = ExecFIBSQL(
        FDb,
        QStringLiteral("with recursive grptree as (  select * from V_ALT_QLT_GROUPS_TREE gt where gt.aqgt_parent_id is null "
                       "union all select gtl.* from V_ALT_QLT_GROUPS_TREE gtl   join grptree t on gtl.aqgt_parent_id = t.aqgt_id)  "
                       "select * from grptree"),
        {}, FTran);
    for (; !f->Eof(); f->Next()) {
        const TFbField& parent = f->FieldByName(QStringLiteral("AQGT_PARENT_ID"));
        // The constant 0 and the null QUuid fill members for which nothing is read here.
        folders.push_back(TGroupRow{f->FieldByName(QStringLiteral("AQGT_ID")).AsInteger(), parent.IsNull() ? 0 : parent.AsInteger(),
                                    0, TrimmedText(f->FieldByName(QStringLiteral("AQGT_NAME"))), QUuid()});
    }
    return folders;
}

// A Firebird generator works outside transactions, so a number taken and then not used, or rolled
// back, is not handed out again.
int TAltQltGroupStore::NewFolderID() const { return static_cast<int>(GenID(FDb, QStringLiteral("ALT_QLT_GROUPS_TREE_GEN"))); }

void TAltQltGroupStore::InsertFolder(int id, int parentID, const QString& name) const
{
    ExecFIBSQL(FDb, QStringLiteral("insert into V_ALT_QLT_GROUPS_TREE (AQGT_ID, AQGT_PARENT_ID, AQGT_NAME) values (:p1, :p2, :p3)"),
               {id, KeyOrNull(parentID), name}, FTran);
}

void TAltQltGroupStore::UpdateFolder(int id, int parentID, const QString& name) const
{
    // The values follow the placeholders in the text, so the key comes last here, though it is the
    // first argument. An unknown key changes no row.
    ExecFIBSQL(FDb, QStringLiteral("update V_ALT_QLT_GROUPS_TREE set AQGT_PARENT_ID = :p1, AQGT_NAME = :p2 where AQGT_ID = :p3"),
               {KeyOrNull(parentID), name, id}, FTran);
}

void TAltQltGroupStore::DeleteFolder(int id) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from V_ALT_QLT_GROUPS_TREE where AQGT_ID = :p"), {id}, FTran);
}
