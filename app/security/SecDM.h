#pragma once
// The security data module: the program's users and groups, the privilege
// catalogue, the signed-in user, the folder access lists and the
// presentation tables of the users window. One instance per database
// connection, made by Init during sign-in and reached through SecDM.
//
// Tables: users (user_id, user_name, is_group, description, user_pwd),
// users_groups (user_id, group_id), user_privileges (user_privilege_id,
// user_id, privilege_id, access), privileges_dct (the catalogue).

#include "app/security/AccessSets.h"
#include "app/security/SecurityMembers.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TFbDatabase;
class TFbTransaction;
class TDataSet;
class TSecPresentation;
class TSecurityStore;
class TACLDictionary;
class TDocumentAccessList;
class THotRawListAccessList;
class TRcpFolderAccessList;
class TFeedPrgFolderAccessList;

// The privilege of the users window; its read-only levels forbid changes.
inline constexpr const char* kSecurityMemberPrivilege = "TfmSecurityMember";

// Results of Login.
enum : int { LOGIN_OK = 1, LOGIN_CANCELLED = 2, LOGIN_REFUSED = 10 };

class TSecDM {
public:
    // Asks for a user name and password (the sign-in dialog by default);
    // false when cancelled.
    using TLoginPrompt = std::function<bool(QString& userName, QString& password)>;

    // Binds to the main database; the members are read by InitMembers.
    explicit TSecDM(TFbDatabase* mainDatabase);
    ~TSecDM();
    TSecDM(const TSecDM&) = delete;
    TSecDM& operator=(const TSecDM&) = delete;

    // Creates the single instance (freeing a previous one), makes it SecDM
    // and reads the members. Raises the database's error when the security
    // tables are missing; SecDM then stays null.
    static TSecDM* Init(TFbDatabase* mainDatabase);
    // Frees the single instance (database switch, shutdown).
    static void Free();

    TFbDatabase* Database() const { return FDatabase; }
    // The transaction the access lists use by default.
    TFbTransaction* LocalTransaction() const;
    // The rows of the users and rights of this connection.
    TSecurityStore& Store() const { return *FStore; }
    const TAccessTypeNames& AccessTypeNames() const { return FAccessTypeNames; }

    // ---- Signed-in user
    TUser* CurrentUser() const { return FCurrentUser; }
    // -1 when nobody is signed in.
    int CurrentUserID() const;
    // The current user's effective level; atNone when nobody is signed in.
    TAccessType GetPrivilegeAccessType(const QString& privilegeName) const;
    // The current user is an administrator.
    bool IsAdmin() const;
    // Makes user 1 current.
    void AutoAdminLogon();
    // LOGIN_OK, LOGIN_CANCELLED (the prompt was cancelled) or LOGIN_REFUSED
    // (no such user, no password set, or a wrong password). With both
    // arguments empty the prompt asks for them. Names compare without
    // regard to case. A password stored in the older form is replaced by
    // the current form at this sign-in.
    int Login(const QString& userName, const QString& password);
    // Sets the user and the context variable CURRENT_PB_USER_ID (-1 for none).
    void SetCurrentUser(TUser* user);
    TLoginPrompt LoginPrompt;
    // Shown by the sign-in dialog: the database list's entry name and the path.
    QString DBDisplayName;
    QString DBPath;

    // ---- Members and catalogue
    TSecurityMember* FindMember(int memberID) const;
    // 0 means the member of the current row of the all-users (all-groups) table.
    TUser* GetUser(int id) const;
    TUserGroup* GetGroup(int id) const;
    TPrivilege* GetPrivilege(int id) const;
    TPrivilege* FindPrivilegeByName(const QString& name) const;
    int UsersCount() const { return FUsers.Count(); }
    int GroupsCount() const { return FGroups.Count(); }
    int MembersCount() const { return UsersCount() + GroupsCount(); }
    int PrivelegesCount() const { return static_cast<int>(FPrivileges.size()); }
    TUser* GetUserByIdx(int index) const { return FUsers[index]; }
    TUserGroup* GetGroupByIdx(int index) const { return FGroups[index]; }
    TPrivilege* GetPrivileges(int index) const;
    // Groups first, then users.
    TSecurityMember* GetMemberByIdx(int index) const;
    // A member not marked deleted whose name equals `name` without regard
    // to case (other than `exceptID`).
    bool CheckMemberExists(const QString& name, int exceptID = 0) const;

    // ---- Editing in memory (written by Save, dropped by Cancel). Names
    // already used by another member (without regard to case) are refused
    // with "Запись с таким именем уже существует.".
    TUser* NewUser(const QString& name, const QString& password, const QString& description,
                   const TDynArrOfSecMember& groups);
    TUserGroup* NewGroup(const QString& name, const QString& description, const TDynArrOfSecMember& users);
    void CheckNameFree(const QString& name, int exceptID) const;
    // The names of the groups (users) that hold the member, joined by ", ";
    // only when empty is the member marked deleted. Members 1 and 2: silent abort.
    QString DeleteUser(int id);
    QString DeleteGroup(int id);
    void DeleteMember(int id);
    // Act on the member of the current row of the all-members table and the
    // privilege of the current row of the member-privileges table.
    TAccessType SetNextAccessTypeToActivePrivilege();
    QString SetAccessTypeToActivePrivilege(TAccessType access);

    // Something in memory waits for Save.
    bool HasUnsavedChanges() const;
    // The signed-in user's level for the users window lets him change
    // members and rights.
    bool MayChangeMembers() const;
    // Writes every change in one transaction (refused with ESecurityError
    // when the signed-in user may not change members); the members in memory change
    // (deleted ones freed, flags cleared, new keys kept) only after the
    // commit. On error nothing in memory changes and the error passes on.
    void Save();
    // Drops unsaved changes: reads the members again and keeps the current
    // user when it still exists.
    void Cancel();
    // Reads the members and the catalogue from the database.
    void InitMembers();

    // ---- Folder rights
    bool CheckRightsForRawList(int rawListID, TAccessType& access) const;
    bool CheckRightsForRCPGroup(int rcpGroupID, TAccessType& access) const;
    bool CheckRightsForFeedPrgGroup(int fpGroupID, TAccessType& access) const;
    void LockACL();
    void UnlockACL();
    void SetTransaction(TFbTransaction* transaction);
    void ResetTransaction();
    THotRawListAccessList* HotRawListAccessList() const { return FHotRawListAccessList.get(); }
    TRcpFolderAccessList* RcpFolderAccessList() const { return FRcpFolderAccessList.get(); }
    TFeedPrgFolderAccessList* FeedPrgFolderAccessList() const { return FFeedPrgFolderAccessList.get(); }
    TACLDictionary* HotRawListsACL() const { return FHotRawListsACL.get(); }
    TACLDictionary* DocGroupsACL() const { return FDocGroupsACL.get(); }
    TACLDictionary* FeedPrgGroupsACL() const { return FFeedPrgGroupsACL.get(); }

    // ---- Presentation tables of the users window
    TSecPresentation& Presentation() const { return *FPresentation; }
    void BuildDataSets();
    void RefreshDataSets(int currentUserID, int currentGroupID);

    // Test seam: the user password rows read at sign-in.
    const TUserList& Users() const { return FUsers; }
    const TUserGroupList& Groups() const { return FGroups; }

private:
    void InitPrivileges(TSecurityMember* member);
    bool CheckStoredPassword(int userID, const QString& stored, const QString& password);
    bool CheckOlderFormPassword(const QString& stored, const QString& password);
    void ReplaceStoredPassword(int userID, const QString& password);
    int NextMemberID();
    // The names of the members that hold `member` (its groups, or a group's
    // users); only when there are none is it marked deleted.
    QString DeleteWhenUnheld(TSecurityMember* member);
    bool ActivePrivilegeEntry(TSecurityMember*& member, TUserPrivilege*& entry) const;
    void WriteActiveAccess(TAccessType access);

    TFbDatabase* FDatabase;
    std::unique_ptr<TSecurityStore> FStore;
    TAccessTypeNames FAccessTypeNames;
    TUser* FCurrentUser = nullptr;
    TUserList FUsers;
    TUserGroupList FGroups;
    std::vector<std::unique_ptr<TPrivilege>> FPrivileges;
    std::unique_ptr<TACLDictionary> FHotRawListsACL, FDocGroupsACL, FFeedPrgGroupsACL;
    std::unique_ptr<THotRawListAccessList> FHotRawListAccessList;
    std::unique_ptr<TRcpFolderAccessList> FRcpFolderAccessList;
    std::unique_ptr<TFeedPrgFolderAccessList> FFeedPrgFolderAccessList;
    std::unique_ptr<TSecPresentation> FPresentation;
};

// The security data module of the current connection (null before sign-in).
extern TSecDM* SecDM;
