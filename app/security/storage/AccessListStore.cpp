#include "app/security/storage/AccessListStore.h"

#include "platform/base/Exceptions.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <utility>

namespace AccessListStore {
namespace {

// The table and its object column are spliced into the statements: only
// the three tables pass.
void CheckTable(const QString& table, const QString& objectColumn)
{
    static const std::pair<const char*, const char*> kTables[] = {{"HOT_RAW_LISTS_ACL", "HOT_RAW_LIST_ID"},
                                                                 {"DOC_GROUPS_ACL", "DOC_GROUP_ID"},
                                                                 {"FEED_PRG_GROUPS_ACL", "FP_GROUP_ID"}};
    for (const auto& [name, column] : kTables)
        if (table == QLatin1String(name) && objectColumn == QLatin1String(column))
            return;
    throw Exception(QStringLiteral("Not an access list table: %1 (%2)").arg(table, objectColumn));
}

QString FoldersSelect(TAccessFolders folders)
{
    switch (folders) {
    case TAccessFolders::HotRawLists:
        return QStringLiteral("select HOT_RAW_LIST_ID as ID, PARENT as PARENT_ID, LIST_NAME as GROUP_NAME, CLIENT_ID "
                              "from HOT_RAW_LISTS");
    case TAccessFolders::RcpFolders:
        return QStringLiteral("select DOC_GROUP_ID as ID, PARENT as PARENT_ID, DOC_GROUP_NAME as GROUP_NAME "
                              "from V_DOC_GROUPS");
    case TAccessFolders::FeedPrgFolders:
        return QStringLiteral("select FP_GROUP_ID as ID, PARENT as PARENT_ID, FP_GROUP_NAME as GROUP_NAME "
                              "from V_FEED_PRG_GROUPS");
    }
    throw Exception(QStringLiteral("Unknown folders of an access list"));
}

} // namespace

std::vector<TStoredACLRow> ReadTable(TFbDatabase* db, const QString& table, const QString& objectColumn)
{
    CheckTable(table, objectColumn);
    std::vector<TStoredACLRow> rows;
    TFbTransaction tr(db);
    tr.SetReadCommitted();
    tr.StartTransaction();
    TFbQuery q(db, &tr);
    q.SetSQL(QStringLiteral("select USER_ID as USR, %1 as GRP, ACCESS from %2").arg(objectColumn, table));
    q.ExecQuery();
    for (; !q.Eof(); q.Next())
        rows.push_back({q.FieldByName(QStringLiteral("GRP")).AsInteger(), q.FieldByName(QStringLiteral("USR")).AsInteger(),
                        q.FieldByName(QStringLiteral("ACCESS")).AsInteger()});
    q.Close();
    tr.Commit();
    return rows;
}

void WriteLevels(TFbDatabase* db, TFbTransaction* tr, const QString& table, const QString& objectColumn, int objectID,
                 const std::map<int, int>& levels)
{
    CheckTable(table, objectColumn);
    const QString deleteSQL = QStringLiteral("delete from %1 where USER_ID = ? and %2 = ?").arg(table, objectColumn);
    const QString insertSQL = QStringLiteral("insert into %1 (USER_ID, %2, ACCESS) values (?, ?, ?)").arg(table, objectColumn);
    for (const auto& [memberID, level] : levels) {
        TFbQuery del(db, tr);
        del.SetSQL(deleteSQL);
        del.SetParam(0, memberID);
        del.SetParam(1, objectID);
        del.ExecQuery();
        if (level > 0) {
            TFbQuery ins(db, tr);
            ins.SetSQL(insertSQL);
            ins.SetParam(0, memberID);
            ins.SetParam(1, objectID);
            ins.SetParam(2, level);
            ins.ExecQuery();
        }
    }
}

std::vector<TStoredFolder> ReadFolders(TFbDatabase* db, TFbTransaction* tr, TAccessFolders folders)
{
    std::vector<TStoredFolder> rows;
    TFbQuery q(db, tr);
    q.SetSQL(FoldersSelect(folders));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const TFbField& parent = q.FieldByName(QStringLiteral("PARENT_ID"));
        rows.push_back({q.FieldByName(QStringLiteral("ID")).AsInteger(), parent.IsNull() ? 0 : parent.AsInteger(),
                        q.FieldByName(QStringLiteral("GROUP_NAME")).AsString()});
    }
    q.Close();
    return rows;
}

void CommitRetaining(TFbTransaction* tr)
{
    if (tr && tr->Active())
        tr->CommitRetaining();
}

} // namespace AccessListStore
