// The rows of users, groups and rights and of the folder access lists,
// written and read through their stores on a copy of the distribution
// database.

#include "app/security/storage/AccessListStore.h"
#include "app/security/storage/SecurityStore.h"
#include "tests/app/security/SecurityTestDb.h"

#include "platform/base/Exceptions.h"

#include <algorithm>

namespace {

// Returns a pointer into the given vector, or nullptr when no row matches. The pointer is good
// only while that vector lives unchanged, so callers keep the rows in a named variable and do not
// pass a temporary.
template <typename TRow, typename TPred>
const TRow* FindRow(const std::vector<TRow>& rows, TPred pred)
{
    const auto it = std::find_if(rows.begin(), rows.end(), pred);
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

using SecurityStoreDb = SecurityDbTest;

TEST_F(SecurityStoreDb, ASavedUserGroupAndLevelAreReadBackAndSignInFindsTheUser)
{
    TSecurityStore store(Db.get());
    // Borrows a privilege that the distribution database already has; at() throws if there is
    // none.
    const int privilegeID = store.Read().Privileges.at(0).ID;
    const int userID = store.NextMemberID();
    const int groupID = store.NextMemberID();
    int entryID = 0;
    {
        // Everything written through this object belongs to one save. Both members are written
        // before the membership and the rights entry that refer to them. The block ends the save
        // before the second connection reads.
        const auto save = store.BeginSave();
        save->WriteMember({userID, QStringLiteral("Ivan Petrov"), false, QStringLiteral("технолог")});
        save->WritePassword(userID, QStringLiteral("stored-form"));
        save->WriteMember({groupID, QStringLiteral("Склад"), true, QString()});
        // Clearing comes before adding: the other way round it would remove the membership just
        // written.
        save->ClearGroup(groupID);
        save->AddToGroup(userID, groupID);
        entryID = save->NextEntryID();
        save->WriteEntry({entryID, groupID, privilegeID, 3});
        save->Commit();
    }

    const auto other = OpenDb(); // what another workstation reads
    // A separate connection sees only committed rows, so finding them here proves that Commit did
    // its work, which a read through the writing connection would show less surely.
    const TStoredSecurity rows = TSecurityStore(other.get()).Read();
    const TStoredMember* user = FindRow(rows.Members, [&](const TStoredMember& m) { return m.ID == userID; });
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Name, QStringLiteral("Ivan Petrov"));
    EXPECT_FALSE(user->IsGroup);
    EXPECT_EQ(user->Description, QStringLiteral("технолог"));
    const TStoredMember* group = FindRow(rows.Members, [&](const TStoredMember& m) { return m.ID == groupID; });
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->IsGroup);
    EXPECT_TRUE(FindRow(rows.Memberships,
                        [&](const TStoredMembership& m) { return m.UserID == userID && m.GroupID == groupID; }));
    const TStoredPrivilegeEntry* entry =
        FindRow(rows.Entries, [&](const TStoredPrivilegeEntry& e) { return e.EntryID == entryID; });
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->MemberID, groupID);
    EXPECT_EQ(entry->PrivilegeID, privilegeID);
    EXPECT_EQ(entry->Access, 3);

    // Sign-in compares the name in lower case, and a group signs nobody in.
    const std::optional<TStoredLogin> login = store.FindLogin(QStringLiteral("ivan petrov"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->UserID, userID);
    // The store returns the password column as it was written. It neither hashes nor compares;
    // that is left to its caller.
    EXPECT_EQ(login->Password, QStringLiteral("stored-form"));
    // The group's name is given in lower case, like the user's above, so the lookup fails because
    // the row is a group and not because of the letter case.
    EXPECT_FALSE(store.FindLogin(QStringLiteral("склад")));
    EXPECT_TRUE(store.HasPassword(userID));
    EXPECT_FALSE(store.HasPassword(groupID));
}

TEST_F(SecurityStoreDb, ASaveFreedBeforeItsCommitLeavesTheTablesAsTheyWere)
{
    TSecurityStore store(Db.get());
    const int members = static_cast<int>(store.Read().Members.size());
    const int userID = store.NextMemberID();
    {
        // No Commit follows, so leaving the block destroys the save and must undo both the insert
        // and the delete.
        const auto save = store.BeginSave();
        save->WriteMember({userID, QStringLiteral("Nobody"), false, QString()});
        save->DeleteMember(AdminUserID);
    }
    const TStoredSecurity rows = store.Read();
    // The count alone is not enough: one member added and one deleted would leave it unchanged.
    // The two checks after it look for the administrator and for the new user separately.
    EXPECT_EQ(static_cast<int>(rows.Members.size()), members);
    EXPECT_TRUE(FindRow(rows.Members, [](const TStoredMember& m) { return m.ID == AdminUserID; }));
    EXPECT_FALSE(store.FindLogin(QStringLiteral("nobody")));
}

TEST_F(SecurityStoreDb, AReplacedPasswordAndTheSessionVariableReachTheDatabase)
{
    TSecurityStore store(Db.get());
    // This write needs no BeginSave and Commit around it; the store finishes it by itself.
    store.WritePassword(AdminUserID, QStringLiteral("new-form"));
    EXPECT_EQ(Scalar(QStringLiteral("select USER_PWD from USERS where USER_ID = 1")).toString().trimmed(),
              QStringLiteral("new-form"));
    // The number 7 comes back as the text "7", since context variables hold strings. It is read
    // through the same Db because the variable exists only in that connection.
    store.SetSessionVariable(QStringLiteral("CURRENT_PB_USER_ID"), 7);
    EXPECT_EQ(Scalar(QStringLiteral("select RDB$GET_CONTEXT('USER_SESSION', 'CURRENT_PB_USER_ID') from RDB$DATABASE"))
                  .toString(),
              QStringLiteral("7"));
    // The older form is the engine's own hash of the text.
    EXPECT_EQ(store.OlderFormHash(QStringLiteral("secret")),
              QString::number(Scalar(QStringLiteral("select hash(cast('secret' as varchar(16))) from rdb$database"))
                                  .toLongLong()));
}

TEST_F(SecurityStoreDb, AccessLevelsAreReplacedPerMemberAndNoAccessLeavesNoRow)
{
    // The access rows below refer to folder 10, so the folders are added first.
    AddRecipeFolders();
    const QString table = QStringLiteral("DOC_GROUPS_ACL");
    const QString column = QStringLiteral("DOC_GROUP_ID");
    TSecurityStore store(Db.get());
    TFbTransaction* tr = store.LocalTransaction();
    // WriteLevels works inside the caller's transaction, so the caller starts it and decides when
    // to commit.
    tr->StartTransaction();
    AccessListStore::WriteLevels(Db.get(), tr, table, column, 10, {{AllUsersID, 2}, {AdminUserID, 3}});
    // The second call changes the level of AllUsersID from 2 to 1 and that of AdminUserID from 3
    // to 0. Level 0 means no access and is kept as a missing row, not as a row with 0.
    AccessListStore::WriteLevels(Db.get(), tr, table, column, 10, {{AdminUserID, 0}, {AllUsersID, 1}});
    // Makes the rows visible to the other connection but keeps the transaction open, as
    // ReadFolders still uses it below. The plain Commit at the end closes it.
    AccessListStore::CommitRetaining(tr);

    const auto other = OpenDb();
    const std::vector<TStoredACLRow> rows = AccessListStore::ReadTable(other.get(), table, column);
    // Gives the row of a member for folder 10, or nullptr if that member has none.
    const auto onTen = [&](int member) {
        return FindRow(rows, [&](const TStoredACLRow& r) { return r.ObjectID == 10 && r.MemberID == member; });
    };
    ASSERT_TRUE(onTen(AllUsersID));
    EXPECT_EQ(onTen(AllUsersID)->Access, 1);
    EXPECT_FALSE(onTen(AdminUserID));

    const std::vector<TStoredFolder> folders = AccessListStore::ReadFolders(Db.get(), tr, TAccessFolders::RcpFolders);
    const TStoredFolder* start = FindRow(folders, [](const TStoredFolder& f) { return f.ID == 11; });
    ASSERT_TRUE(start);
    EXPECT_EQ(start->ParentID, 10);
    EXPECT_EQ(start->Name, QStringLiteral("Старт"));
    const TStoredFolder* top = FindRow(folders, [](const TStoredFolder& f) { return f.ID == 2; });
    ASSERT_TRUE(top);
    // Folder 2 was inserted with a null PARENT, which is read as 0.
    EXPECT_EQ(top->ParentID, 0); // no parent
    tr->Commit();
}

TEST_F(SecurityStoreDb, OnlyTheThreeAccessTablesReachTheDatabase)
{
    // Names of tables and columns cannot be bound as SQL parameters, so the pair must match a
    // known one exactly. The cases are a table outside the set, a known table with the column of
    // another, and extra SQL appended to a valid table name and to a valid column name.
    const std::pair<const char*, const char*> refused[] = {
        {"RCPLIST", "RCP_ID"},
        {"DOC_GROUPS_ACL", "HOT_RAW_LIST_ID"},
        {"DOC_GROUPS_ACL where 1 = 1; delete from USERS", "DOC_GROUP_ID"},
        {"HOT_RAW_LISTS_ACL", "HOT_RAW_LIST_ID, (select USER_PWD from USERS where USER_ID = 1)"}};
    TSecurityStore store(Db.get());
    for (const auto& [table, column] : refused) {
        SCOPED_TRACE(table);
        EXPECT_THROW(AccessListStore::ReadTable(Db.get(), QString::fromUtf8(table), QString::fromUtf8(column)), Exception);
        EXPECT_THROW(AccessListStore::WriteLevels(Db.get(), store.LocalTransaction(), QString::fromUtf8(table),
                                                  QString::fromUtf8(column), 1, {{AllUsersID, 1}}),
                     Exception);
    }
    // The third pair carries a delete from USERS; the row still being there shows that it did not
    // run.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from USERS where USER_ID = 1")).toInt(), 1);
}
