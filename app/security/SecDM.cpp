/*
 * Holds users, groups, privileges and folder rights in memory, signs users in and writes member
 * changes back. `Init` creates and loads the single instance; edits of members then stay in memory
 * until `Save` writes them in one transaction or `Cancel` reads everything again. Members,
 * privilege entries and access lists refer to each other by plain pointers, so a reload or
 * deletion drops such pointers before it frees members. After a load or save `BuildDataSets` hands
 * the new state to the presentation tables, whose current rows tell the methods for the active
 * privilege what to change.
 */
#include "app/security/SecDM.h"

#include "app/security/AuthorizationDlg.h"
#include "app/security/DocumentAccess.h"
#include "app/security/PasswordHash.h"
#include "app/security/SecPresentation.h"
#include "core/Logger.h"
#include "core/database/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <map>
#include <set>

// Does not own the object: `Init` sets it once loading has succeeded, `Free` and the destructor
// clear it.
TSecDM* SecDM = nullptr;

namespace {

// Owns the instance. A static inside a function is built on first use, so the start-up order of
// other globals does not matter.
std::unique_ptr<TSecDM>& Instance()
{
    static std::unique_ptr<TSecDM> instance;
    return instance;
}

// The older stored form: the engine's HASH() of the password cast to a
// string of 16 characters.
constexpr int kOlderFormMaxLength = 16;

} // namespace

// The three access lists receive `this` before the module is complete; their constructors only
// store it.
TSecDM::TSecDM(TFbDatabase* mainDatabase)
    : FDatabase(mainDatabase), FLocalTransaction(std::make_unique<TFbTransaction>(mainDatabase)),
      FHotRawListsACL(std::make_unique<TACLDictionary>(QStringLiteral("HOT_RAW_LISTS_ACL"),
                                                       QStringLiteral("HOT_RAW_LIST_ID"))),
      FDocGroupsACL(std::make_unique<TACLDictionary>(QStringLiteral("DOC_GROUPS_ACL"), QStringLiteral("DOC_GROUP_ID"))),
      FFeedPrgGroupsACL(
          std::make_unique<TACLDictionary>(QStringLiteral("FEED_PRG_GROUPS_ACL"), QStringLiteral("FP_GROUP_ID"))),
      FHotRawListAccessList(std::make_unique<THotRawListAccessList>(this)),
      FRcpFolderAccessList(std::make_unique<TRcpFolderAccessList>(this)),
      FFeedPrgFolderAccessList(std::make_unique<TFeedPrgFolderAccessList>(this)),
      FPresentation(std::make_unique<TSecPresentation>(this))
{
    FLocalTransaction->SetReadCommitted();
    FAccessTypeNames.Load();
    // Gives the three lists the local transaction, so they have one before any caller supplies its
    // own.
    ResetTransaction();
    // `Login` calls whatever is held here, so the dialog can be replaced by another source of name
    // and password; an empty function counts as a cancelled sign-in.
    LoginPrompt = [this](QString& userName, QString& password) {
        return TfmAuthorizationDlg::Ask(this, userName, password);
    };
}

TSecDM::~TSecDM()
{
    // An instance that never became the global one must leave the pointer alone.
    if (SecDM == this)
        SecDM = nullptr;
    // The access lists point at members: free them first.
    FHotRawListAccessList.reset();
    FRcpFolderAccessList.reset();
    FFeedPrgFolderAccessList.reset();
    FCurrentUser = nullptr;
}

TSecDM* TSecDM::Init(TFbDatabase* mainDatabase)
{
    // The old instance goes first. If loading the new one throws, `dm` destroys it and `SecDM`
    // stays null, so no caller meets a half-filled module.
    Free();
    auto dm = std::make_unique<TSecDM>(mainDatabase);
    dm->InitMembers();
    Instance() = std::move(dm);
    SecDM = Instance().get();
    return SecDM;
}

void TSecDM::Free()
{
    // Cleared before the object is destroyed, so code that runs during destruction finds null and
    // not a dying module.
    SecDM = nullptr;
    Instance().reset();
}

// ---- Reading

void TSecDM::InitMembers()
{
    // Read everything into fresh lists first, so that a failure keeps the old state.
    std::vector<std::unique_ptr<TPrivilege>> catalogue;
    TUserList users;
    TUserGroupList groups;
    {
        const auto tr = CreateReadCommittedTransaction(FDatabase);
        TFbQuery q(FDatabase, tr.get());
        q.SetSQL(QStringLiteral("select PRIVILEGE_ID, PRIVILEGE_NAME, DESCRIPTION, POSSIBLE_ACCESS "
                                "from PRIVILEGES_DCT order by PRIVILEGE_ID"));
        q.ExecQuery();
        // POSSIBLE_ACCESS is a bit set: 73 = 1 + 8 + 64 has bits 0, 3 and 6, which allows atNone,
        // atReadOnly and atAllAccess.
        for (; !q.Eof(); q.Next())
            catalogue.push_back(std::make_unique<TPrivilege>(
                q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                TAccess(static_cast<std::uint16_t>(q.Fields(3).AsInteger()))));
        // Searches the catalogue just read. `GetPrivilege` would still search `FPrivileges`, whose
        // objects are freed further down.
        const auto findPrivilege = [&catalogue](int id) -> TPrivilege* {
            for (const auto& p : catalogue)
                if (p->ID() == id)
                    return p.get();
            return nullptr;
        };

        q.SetSQL(QStringLiteral("select USER_ID, USER_NAME, IS_GROUP, DESCRIPTION from USERS order by USER_ID"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const int id = q.Fields(0).AsInteger();
            // Users and groups share the table, and 1 in IS_GROUP makes a group. The casts give
            // both branches the common base type.
            TSecurityMember* m = q.Fields(2).AsInteger() == 1
                ? static_cast<TSecurityMember*>(groups.Add(std::make_unique<TUserGroup>(this, id)))
                : static_cast<TSecurityMember*>(users.Add(std::make_unique<TUser>(this, id)));
            m->SetName(q.Fields(1).AsString());
            m->SetDescription(q.Fields(3).AsString());
        }
        // A table without the administrator still yields one in memory, so `AutoAdminLogon` has a
        // user to find.
        if (!users.Find(AdminUserID)) {
            TUser* admin = users.Add(std::make_unique<TUser>(this, AdminUserID));
            admin->SetName(QStringLiteral("admin"));
        }

        q.SetSQL(QStringLiteral("select USER_ID, GROUP_ID from USERS_GROUPS"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            // Both lookups use the fresh lists, so the members must be read before this query; a
            // row naming an unknown user or group is passed over.
            TUser* user = users.Find(q.Fields(0).AsInteger());
            TUserGroup* group = groups.Find(q.Fields(1).AsInteger());
            if (user && group)
                user->AddToGroup(group);
        }

        q.SetSQL(QStringLiteral("select USER_PRIVILEGE_ID, USER_ID, PRIVILEGE_ID, ACCESS from USER_PRIVILEGES "
                                "order by USER_PRIVILEGE_ID"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const int memberID = q.Fields(1).AsInteger();
            // The USER_ID column here can name a group as well, hence the second lookup.
            TSecurityMember* m = users.Find(memberID);
            if (!m)
                m = groups.Find(memberID);
            TPrivilege* p = findPrivilege(q.Fields(2).AsInteger());
            // With two rows for the same member and privilege the first wins, which is the one
            // with the lower USER_PRIVILEGE_ID because of the query's order.
            if (m && p && !m->FindPrivilege(p))
                m->AddPrivilege(p, AccessTypeFromInt(q.Fields(3).AsInteger()), q.Fields(0).AsInteger());
        }
        q.Close();
        tr->Commit();
    }

    // Only the id can be carried over, since the user object behind `FCurrentUser` is freed below.
    // The access lists are cleared for the same reason: their entries point at the old members.
    const int currentID = CurrentUserID();
    FCurrentUser = nullptr;
    FHotRawListAccessList->Clear();
    FRcpFolderAccessList->Clear();
    FFeedPrgFolderAccessList->Clear();
    // The members are replaced before the catalogue because the old members' entries point at the
    // old privileges.
    FUsers = std::move(users);
    FGroups = std::move(groups);
    FPrivileges = std::move(catalogue);
    // Loading only marks what was read; nothing is modified yet.
    for (int i = 0; i < MembersCount(); ++i) {
        TSecurityMember* m = GetMemberByIdx(i);
        InitPrivileges(m);
        m->SetModified(false);
        if (m->IsGroup())
            static_cast<TUserGroup*>(m)->SetUserListModified(false);
    }
    // With nobody signed in, `currentID` is the negative all-users id and no lookup is made. A
    // user who is no longer in the table leaves the pointer null.
    FCurrentUser = currentID > 0 ? FUsers.Find(currentID) : nullptr;
    BuildDataSets();
}

// Gives the member an entry for each catalogue privilege, with atNone where none was stored, so
// later code finds an entry to show or change. Existing entries keep their level.
void TSecDM::InitPrivileges(TSecurityMember* member)
{
    for (const auto& p : FPrivileges)
        if (!member->FindPrivilege(p.get()))
            member->AddPrivilege(p.get(), atNone);
}

// ---- Signed-in user

int TSecDM::CurrentUserID() const
{
    // With nobody signed in, folder rights are resolved for all users.
    return FCurrentUser ? FCurrentUser->ID() : AllUsersID;
}

TAccessType TSecDM::GetPrivilegeAccessType(const QString& privilegeName) const
{
    return FCurrentUser ? FCurrentUser->GetPrivilegeAccessType(privilegeName) : atNone;
}

bool TSecDM::IsAdmin() const
{
    return FCurrentUser && FCurrentUser->IsAdmin();
}

// Signs in the administrator with no password asked.
void TSecDM::AutoAdminLogon()
{
    SetCurrentUser(FUsers.Find(AdminUserID));
}

// Also tells the database session who is working, so a change of user belongs here and not in a
// bare assignment to `FCurrentUser`. Null stores the all-users id.
void TSecDM::SetCurrentUser(TUser* user)
{
    FCurrentUser = user;
    if (FDatabase && FDatabase->Connected())
        SetSessionContext(FDatabase, QStringLiteral("CURRENT_PB_USER_ID"), CurrentUserID());
}

// The former user is signed out first, so a cancelled or refused attempt leaves nobody signed in.
// An unknown name, a missing password and a wrong one all give the same LOGIN_REFUSED.
int TSecDM::Login(const QString& userName, const QString& password)
{
    SetCurrentUser(nullptr);
    QString name = userName;
    QString pwd = password;
    // The prompt appears only when both values are empty; a name given without a password goes
    // straight to the check.
    if (name.isEmpty() && pwd.isEmpty()) {
        if (!LoginPrompt || !LoginPrompt(name, pwd))
            return LOGIN_CANCELLED;
    }
    // The name is compared in lower case on both sides, and groups are left out because they live
    // in the same table but cannot sign in.
    const IGCFIBQuery q = ExecFIBSQLCommit(
        FDatabase, QStringLiteral("select USER_ID, USER_PWD from USERS where lower(USER_NAME) = ? and IS_GROUP = 0"),
        {name.toLower()});
    if (q->Eof())
        return LOGIN_REFUSED;
    const int userID = q->Fields(0).AsInteger();
    // Surrounding blanks are cut off, since the older form is compared as exact text.
    const QString stored = q->Fields(1).IsNull() ? QString() : q->Fields(1).AsString().trimmed();
    if (stored.isEmpty() || !CheckStoredPassword(userID, stored, pwd))
        return LOGIN_REFUSED;
    TUser* user = FUsers.Find(userID);
    if (!user) {
        // Added by another workstation after the lists were read.
        InitMembers();
        // The reload replaced every user object, so the lookup is repeated; it can still fail if
        // the row has gone in the meantime.
        user = FUsers.Find(userID);
        if (!user)
            return LOGIN_REFUSED;
    }
    SetCurrentUser(user);
    SetSessionContext(FDatabase, QStringLiteral("PABULON_USER_ID"), userID);
    return LOGIN_OK;
}

// The stored text alone decides which check runs. A value with the current prefix never falls back
// to the older one, even when it is malformed.
bool TSecDM::CheckStoredPassword(int userID, const QString& stored, const QString& password)
{
    if (PasswordHash::IsCurrentForm(stored))
        return PasswordHash::Verify(password, stored);
    if (!CheckOlderFormPassword(stored, password))
        return false;
    // The plain password is at hand only during a sign-in, so this is where a new hash can be made
    // from it. It must follow the successful check, or a wrong password would be stored.
    ReplaceStoredPassword(userID, password);
    return true;
}

bool TSecDM::CheckOlderFormPassword(const QString& stored, const QString& password)
{
    // Longer passwords are refused here because the query casts the parameter to 16 characters.
    if (password.size() > kOlderFormMaxLength)
        return false;
    const IGCFIBQuery q =
        ExecFIBSQLCommit(FDatabase, QStringLiteral("select hash(cast(? as varchar(16))) from rdb$database"), {password});
    // A null hash becomes an empty text, which the next line refuses instead of comparing.
    const QString computed = q->Fields(0).IsNull() ? QString() : QString::number(q->Fields(0).AsInt64());
    return !computed.isEmpty() && PasswordHash::ConstantTimeEquals(computed.toUtf8(), stored.toUtf8());
}

void TSecDM::ReplaceStoredPassword(int userID, const QString& password)
{
    // The older form is accepted once: the same sign-in stores the current form.
    ExecFIBSQLCommit(FDatabase, QStringLiteral("update USERS set USER_PWD = ? where USER_ID = ?"),
                     {PasswordHash::Make(password), userID});
}

// ---- Members and catalogue

TSecurityMember* TSecDM::FindMember(int memberID) const
{
    if (TUser* u = FUsers.Find(memberID))
        return u;
    return FGroups.Find(memberID);
}

TUser* TSecDM::GetUser(int id) const
{
    // Id 0 stands for the current row of the table of all users; an inactive or empty table gives
    // null.
    if (id == 0) {
        const TMemTableEh& t = FPresentation->mdsAllUsers;
        if (!t.Active() || t.IsEmpty())
            return nullptr;
        id = t.FieldByName(QStringLiteral("ID")).AsInteger();
    }
    return FUsers.Find(id);
}

TUserGroup* TSecDM::GetGroup(int id) const
{
    // Works like `GetUser`: id 0 means the current row, here of the groups table.
    if (id == 0) {
        const TMemTableEh& t = FPresentation->mdsAllGroups;
        if (!t.Active() || t.IsEmpty())
            return nullptr;
        id = t.FieldByName(QStringLiteral("ID")).AsInteger();
    }
    return FGroups.Find(id);
}

TPrivilege* TSecDM::GetPrivilege(int id) const
{
    for (const auto& p : FPrivileges)
        if (p->ID() == id)
            return p.get();
    return nullptr;
}

TPrivilege* TSecDM::FindPrivilegeByName(const QString& name) const
{
    for (const auto& p : FPrivileges)
        if (p->Name() == name)
            return p.get();
    return nullptr;
}

TPrivilege* TSecDM::GetPrivileges(int index) const
{
    return SecListItem(FPrivileges, index).get();
}

// Groups come first and users follow: with 3 groups, index 2 is the last group and index 3 the
// first user. Loops over all members rely on this one numbering.
TSecurityMember* TSecDM::GetMemberByIdx(int index) const
{
    if (index >= 0 && index < GroupsCount())
        return FGroups[index];
    return FUsers[index - GroupsCount()];
}

// Users and groups share one set of names, compared without regard to case, so a group "Sales"
// blocks a user "sales". Names of deleted members are free again even before `Save`, and
// `exceptID` lets a member keep its own name.
bool TSecDM::CheckMemberExists(const QString& name, int exceptID) const
{
    for (int i = 0; i < MembersCount(); ++i) {
        const TSecurityMember* m = GetMemberByIdx(i);
        if (!m->Deleted() && m->ID() != exceptID && m->Name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TSecDM::CheckNameFree(const QString& name, int exceptID) const
{
    if (CheckMemberExists(name, exceptID))
        throw ESecurityError(LC("Запись с таким именем уже существует."));
}

// A generator does not roll back, so an id taken for a member that is later cancelled is not given
// out again.
int TSecDM::NextMemberID()
{
    const IGCFIBQuery q = ExecFIBSQLCommit(FDatabase, QStringLiteral("select gen_id(USERS_GEN, 1) from rdb$database"));
    return static_cast<int>(q->Fields(0).AsInt64());
}

// The name is tested before an id is taken or anything is added. The member exists only in memory
// until `Save`, with privilege entries filled in before `Edit` sets its data.
TUser* TSecDM::NewUser(const QString& name, const QString& password, const QString& description,
                       const TDynArrOfSecMember& groups)
{
    CheckNameFree(name, 0);
    TUser* user = FUsers.Add(std::make_unique<TUser>(this, NextMemberID()));
    InitPrivileges(user);
    user->Edit(name, password, description, groups);
    return user;
}

TUserGroup* TSecDM::NewGroup(const QString& name, const QString& description, const TDynArrOfSecMember& users)
{
    CheckNameFree(name, 0);
    TUserGroup* group = FGroups.Add(std::make_unique<TUserGroup>(this, NextMemberID()));
    InitPrivileges(group);
    group->Edit(name, description, users);
    return group;
}

QString TSecDM::DeleteUser(int id)
{
    // Both built-in ids are stopped in both delete methods, whichever kind was asked for.
    if (id == AdminUserID || id == AdminGroupID)
        Abort();
    return DeleteWhenUnheld(FUsers.Find(id));
}

QString TSecDM::DeleteGroup(int id)
{
    if (id == AdminUserID || id == AdminGroupID)
        Abort();
    return DeleteWhenUnheld(FGroups.Find(id));
}

// Returns the joined names of the objects that still hold the member, for the caller to show; the
// member is deleted only when that text is empty. An unknown member also gives an empty text. The
// database row goes with the next `Save`.
QString TSecDM::DeleteWhenUnheld(TSecurityMember* member)
{
    if (!member)
        return {};
    QStringList names;
    for (int i = 0; i < member->OwnedObjectsCount(); ++i)
        names << member->GetOwnedObjects(i)->Name();
    const QString text = names.join(QStringLiteral(", "));
    if (text.isEmpty())
        member->Delete();
    return text;
}

// Picks the delete method by kind; the text naming what holds the member is dropped, so a refused
// deletion passes silently here.
void TSecDM::DeleteMember(int id)
{
    const TSecurityMember* m = FindMember(id);
    if (!m)
        return;
    if (m->IsGroup())
        DeleteGroup(id);
    else
        DeleteUser(id);
}

// Takes the member from the current row of the members table and the privilege from that of the
// member's privileges. On true both references are set and the entry has its privilege, so callers
// need no further null tests.
bool TSecDM::ActivePrivilegeEntry(TSecurityMember*& member, TUserPrivilege*& entry) const
{
    const TMemTableEh& members = FPresentation->mdsAllMembers;
    const TMemTableEh& privileges = FPresentation->mdsMemberPrivileges;
    if (!members.Active() || members.IsEmpty() || !privileges.Active() || privileges.IsEmpty())
        return false;
    member = FindMember(members.FieldByName(QStringLiteral("ID")).AsInteger());
    entry = member ? member->FindPrivilege(privileges.FieldByName(QStringLiteral("ID")).AsInteger()) : nullptr;
    return entry && entry->Privilege();
}

// Changes only the shown row; the caller sets the member's entry itself, and the two have to stay
// equal.
void TSecDM::WriteActiveAccess(TAccessType access)
{
    TMemTableEh& privileges = FPresentation->mdsMemberPrivileges;
    privileges.Edit();
    privileges.FieldByName(QStringLiteral("ACCESS")).SetValue(static_cast<int>(access));
    privileges.Post();
}

// A non-empty result is the reason inherited rights forbid the level. Nothing selected and a level
// the privilege does not offer both return an empty text, the same as success, and change nothing.
QString TSecDM::SetAccessTypeToActivePrivilege(TAccessType access)
{
    TSecurityMember* member = nullptr;
    TUserPrivilege* entry = nullptr;
    if (!ActivePrivilegeEntry(member, entry) || !entry->Privilege()->PossibleAccess().Contains(access))
        return {};
    const QString refusal = member->GetInheritedAccessMessage(entry->Privilege(), access);
    if (!refusal.isEmpty())
        return refusal;
    entry->SetAccess(access);
    WriteActiveAccess(access);
    return {};
}

// Steps to the next offered level and wraps round at the top. With levels 0, 3 and 6 offered, an
// effective 3 goes to 6; from an own 6 nothing higher is left, and the search restarts at 0.
TAccessType TSecDM::SetNextAccessTypeToActivePrivilege()
{
    TSecurityMember* member = nullptr;
    TUserPrivilege* entry = nullptr;
    if (!ActivePrivilegeEntry(member, entry))
        return atNone;
    const TPrivilege* p = entry->Privilege();
    const TAccessType effective = member->GetPrivilegeAccessType(p);
    int next = -1;
    // Starts above the effective level, which includes inherited rights, not above the entry's
    // own.
    for (int v = effective + 1; v <= atDenyAll && next < 0; ++v)
        if (p->PossibleAccess().Contains(v))
            next = v;
    if (next < 0) {
        // The wrapped search stops below the entry's own level: an own 6 tries 0 to 5. An entry at
        // atNone has nothing below it, so the whole range is tried. Levels that inherited rights
        // refuse are skipped.
        const int last = entry->Access() == atNone ? 15 : entry->Access() - 1;
        for (int v = 0; v <= last && next < 0; ++v)
            if (p->PossibleAccess().Contains(v)
                && member->GetInheritedAccessMessage(p, AccessTypeFromInt(v)).isEmpty())
                next = v;
    }
    // No other level can be chosen, so the entry and the shown row stay as they are.
    if (next < 0)
        return effective;
    const TAccessType level = AccessTypeFromInt(next);
    entry->SetAccess(level);
    WriteActiveAccess(level);
    return level;
}

// ---- Saving

bool TSecDM::HasUnsavedChanges() const
{
    for (int i = 0; i < MembersCount(); ++i) {
        const TSecurityMember* m = GetMemberByIdx(i);
        if (m->Deleted() || m->Modified())
            return true;
        // The kind decides which cast is valid: groups carry a changed user list, users a password
        // waiting to be stored.
        if (m->IsGroup() ? static_cast<const TUserGroup*>(m)->UserListModified()
                         : !static_cast<const TUser*>(m)->PendingPassword().isEmpty())
            return true;
        for (int j = 0; j < m->PrivilegeCount(); ++j)
            if (m->GetPrivilege(j)->Modified())
                return true;
    }
    return false;
}

// Somebody must be signed in, and the level must not read as read-only: atReadOnly refuses,
// atAllAccess allows.
bool TSecDM::MayChangeMembers() const
{
    return FCurrentUser && !IsAccessReadOnly(GetPrivilegeAccessType(QString::fromLatin1(kSecurityMemberPrivilege)));
}

void TSecDM::Save()
{
    // The users and their rights change only for who may change them,
    // whichever window asks.
    if (!HasUnsavedChanges())
        return;
    if (!MayChangeMembers())
        throw ESecurityError(LC("Недостаточно прав для изменения пользователей и групп."));
    // What the commit makes true in memory afterwards.
    std::vector<TSecurityMember*> deleted;
    // New ids wait here until the commit. Setting them on the entries at once would, after a
    // rollback, leave entries claiming rows that do not exist.
    std::map<TUserPrivilege*, int> newPrivilegeIDs;
    {
        // Rolled back when anything fails before the commit.
        const auto tr = CreateReadCommittedTransaction(FDatabase);
        TFbQuery q(FDatabase, tr.get());
        // Members are only collected here and freed after the commit, so the indexes stay valid
        // and a failed save loses nothing from memory.
        for (int i = MembersCount() - 1; i >= 0; --i) {
            TSecurityMember* m = GetMemberByIdx(i);
            if (!m->Deleted())
                continue;
            // One statement serves both kinds: a deleted user matches USER_ID, a deleted group
            // GROUP_ID. The links go before the member's own row.
            q.SetSQL(QStringLiteral("delete from USERS_GROUPS where USER_ID = ? or GROUP_ID = ?"));
            q.SetParam(0, m->ID());
            q.SetParam(1, m->ID());
            q.ExecQuery();
            q.SetSQL(QStringLiteral("delete from USERS where USER_ID = ?"));
            q.SetParam(0, m->ID());
            q.ExecQuery();
            deleted.push_back(m);
        }
        for (int i = 0; i < MembersCount(); ++i) {
            TSecurityMember* m = GetMemberByIdx(i);
            if (m->Deleted() || !m->Modified())
                continue;
            // Matching on USER_ID inserts a new member and updates a known one. The password
            // column is not listed, so an update leaves the stored hash alone.
            q.SetSQL(QStringLiteral("update or insert into USERS (USER_ID, USER_NAME, IS_GROUP, DESCRIPTION) "
                                    "values (?, ?, ?, ?) matching (USER_ID)"));
            q.SetParam(0, m->ID());
            q.SetParam(1, m->Name());
            q.SetParam(2, m->IsGroup() ? 1 : 0);
            q.SetParam(3, m->Description());
            q.ExecQuery();
            const TUser* user = m->IsGroup() ? nullptr : static_cast<TUser*>(m);
            if (user && !user->PendingPassword().isEmpty()) {
                // A separate statement, run when the row surely exists; only the hash is written,
                // never the pending text.
                q.SetSQL(QStringLiteral("update USERS set USER_PWD = ? where USER_ID = ?"));
                q.SetParam(0, PasswordHash::Make(user->PendingPassword()));
                q.SetParam(1, m->ID());
                q.ExecQuery();
            }
        }
        for (int i = 0; i < GroupsCount(); ++i) {
            TUserGroup* g = GetGroupByIdx(i);
            if (g->Deleted() || !g->UserListModified())
                continue;
            // A changed group is written as a whole: its old links are removed and the present
            // ones inserted. This comes after the member rows, so new users and groups already
            // exist.
            q.SetSQL(QStringLiteral("delete from USERS_GROUPS where GROUP_ID = ?"));
            q.SetParam(0, g->ID());
            q.ExecQuery();
            for (int j = 0; j < g->UsersCount(); ++j) {
                // The rows of deleted users were removed above, so a link to one must not be
                // written back.
                if (g->GetUser(j)->Deleted())
                    continue;
                q.SetSQL(QStringLiteral("insert into USERS_GROUPS (USER_ID, GROUP_ID) values (?, ?)"));
                q.SetParam(0, g->GetUser(j)->ID());
                q.SetParam(1, g->ID());
                q.ExecQuery();
            }
        }
        for (int i = 0; i < MembersCount(); ++i) {
            TSecurityMember* m = GetMemberByIdx(i);
            if (m->Deleted())
                continue;
            for (int j = 0; j < m->PrivilegeCount(); ++j) {
                TUserPrivilege* entry = m->GetPrivilege(j);
                if (!entry->Modified())
                    continue;
                int id = entry->UserPrivilegeID();
                // Id 0 means the entry has no row yet, so the generator supplies an id; otherwise
                // the statement below updates the row found by the entry's id.
                if (id == 0) {
                    q.SetSQL(QStringLiteral("select gen_id(USER_PRIVILEGES_GEN, 1) from rdb$database"));
                    q.ExecQuery();
                    id = static_cast<int>(q.Fields(0).AsInt64());
                    q.Close();
                    newPrivilegeIDs[entry] = id;
                }
                q.SetSQL(QStringLiteral("update or insert into USER_PRIVILEGES "
                                        "(USER_PRIVILEGE_ID, USER_ID, PRIVILEGE_ID, ACCESS) "
                                        "values (?, ?, ?, ?) matching (USER_PRIVILEGE_ID)"));
                q.SetParam(0, id);
                q.SetParam(1, m->ID());
                q.SetParam(2, entry->Privilege()->ID());
                q.SetParam(3, static_cast<int>(entry->Access()));
                q.ExecQuery();
            }
        }
        tr->Commit();
    }

    // Committed: now the members in memory follow.
    for (const auto& [entry, id] : newPrivilegeIDs)
        entry->SetUserPrivilegeID(id);
    for (int i = 0; i < MembersCount(); ++i) {
        TSecurityMember* m = GetMemberByIdx(i);
        if (m->Deleted())
            continue;
        // Marks are cleared only after the commit, so a failed save can be repeated with the same
        // changes.
        m->SetModified(false);
        if (m->IsGroup())
            static_cast<TUserGroup*>(m)->SetUserListModified(false);
        else
            static_cast<TUser*>(m)->ClearPendingPassword();
        for (int j = 0; j < m->PrivilegeCount(); ++j)
            m->GetPrivilege(j)->SetModified(false);
    }
    if (!deleted.empty()) {
        // Access-list entries point at members: drop them before freeing any.
        FHotRawListAccessList->Clear();
        FRcpFolderAccessList->Clear();
        FFeedPrgFolderAccessList->Clear();
    }
    for (TSecurityMember* m : deleted) {
        // Signs out a user who deleted their own account before the object is freed; otherwise
        // `FCurrentUser` would dangle.
        if (m == FCurrentUser)
            SetCurrentUser(nullptr);
        if (m->IsGroup())
            FGroups.RemoveUserGroup(static_cast<TUserGroup*>(m));
        else
            FUsers.RemoveUser(static_cast<TUser*>(m));
    }
    BuildDataSets();
}

// Discards edits by reading everything again. The id is kept because the user objects are
// replaced, and `SetCurrentUser` also brings the session variable into line; a user who is no
// longer found ends up signed out.
void TSecDM::Cancel()
{
    const int currentID = CurrentUserID();
    FCurrentUser = nullptr;
    InitMembers(); // drops the access lists' entries too
    SetCurrentUser(FUsers.Find(currentID));
}

// ---- Folder rights

bool TSecDM::CheckRightsForRawList(int rawListID, TAccessType& access) const
{
    // Administrators are answered without reading the list, even for an id that is not in it.
    if (IsAdmin()) {
        access = atAllAccess;
        return true;
    }
    TDocumentAccess* item = FHotRawListAccessList->GetItem(rawListID);
    if (!item)
        return false;
    // `access` receives the real level even when the result is false: atReadOnly gives false with
    // `access` at atReadOnly. For an unknown id it stays untouched.
    access = item->AccessType();
    return access == atAllAccess;
}

bool TSecDM::CheckRightsForRCPGroup(int /*rcpGroupID*/, TAccessType& access) const
{
    // For anyone but an administrator `access` keeps the caller's value.
    if (!IsAdmin())
        return false;
    access = atAllAccess;
    return true;
}

bool TSecDM::CheckRightsForFeedPrgGroup(int /*fpGroupID*/, TAccessType& access) const
{
    if (!IsAdmin())
        return false;
    access = atAllAccess;
    return true;
}

// Locks are counted per list, so nested calls are fine as long as each has its `UnlockACL`. Until
// the last one, `Refresh` of a list does nothing.
void TSecDM::LockACL()
{
    FHotRawListAccessList->Lock();
    FRcpFolderAccessList->Lock();
    FFeedPrgFolderAccessList->Lock();
}

void TSecDM::UnlockACL()
{
    FHotRawListAccessList->Unlock();
    FRcpFolderAccessList->Unlock();
    FFeedPrgFolderAccessList->Unlock();
}

// Null does not unbind: a list keeps the transaction it has. `ResetTransaction` is the way back to
// the local one.
void TSecDM::SetTransaction(TFbTransaction* transaction)
{
    FHotRawListAccessList->SetTransaction(transaction);
    FRcpFolderAccessList->SetTransaction(transaction);
    FFeedPrgFolderAccessList->SetTransaction(transaction);
}

void TSecDM::ResetTransaction()
{
    SetTransaction(FLocalTransaction.get());
}

// ---- Presentation

void TSecDM::BuildDataSets()
{
    // Without a connection the ACL tables keep what they held, but the presentation is still built
    // from the members in memory.
    if (FDatabase && FDatabase->Connected()) {
        FHotRawListsACL->Reload(FDatabase);
        FDocGroupsACL->Reload(FDatabase);
        FFeedPrgGroupsACL->Reload(FDatabase);
    }
    FPresentation->BuildDataSets();
}

void TSecDM::RefreshDataSets(int currentUserID, int currentGroupID)
{
    FPresentation->RefreshDataSets(currentUserID, currentGroupID);
}
