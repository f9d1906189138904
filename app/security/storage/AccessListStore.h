#pragma once
// The rows of the folder access lists: the three ACL tables (a member's
// level on a price list or folder; no row is no access) and the folders
// and price lists they are kept for.

#include <QString>
#include <map>
#include <vector>

class TFbDatabase;
class TFbTransaction;

// The objects that have access lists.
enum class TAccessFolders { HotRawLists, RcpFolders, FeedPrgFolders };

struct TStoredACLRow {
    int ObjectID = 0;
    int MemberID = 0;
    int Access = 0;
};

struct TStoredFolder {
    int ID = 0;
    int ParentID = 0; // 0 for none
    QString Name;
};

namespace AccessListStore {

// An ACL table is one of the three (HOT_RAW_LISTS_ACL by HOT_RAW_LIST_ID,
// DOC_GROUPS_ACL by DOC_GROUP_ID, FEED_PRG_GROUPS_ACL by FP_GROUP_ID);
// any other name is refused before it reaches the database.

// Every row of the table, in a committed read of its own.
std::vector<TStoredACLRow> ReadTable(TFbDatabase* db, const QString& table, const QString& objectColumn);
// Replaces the members' rows of one object through the transaction: a
// level of 0 (no access) leaves no row.
void WriteLevels(TFbDatabase* db, TFbTransaction* tr, const QString& table, const QString& objectColumn, int objectID,
                 const std::map<int, int>& levels);
// The folders (price lists) of that kind through the transaction.
std::vector<TStoredFolder> ReadFolders(TFbDatabase* db, TFbTransaction* tr, TAccessFolders folders);
// Commits what the transaction holds and keeps it open; nothing when it
// is not active.
void CommitRetaining(TFbTransaction* tr);

} // namespace AccessListStore
