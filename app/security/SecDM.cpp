#include "app/security/SecDM.h"

#include "app/security/AuthorizationDlg.h"
#include "app/security/DocumentAccess.h"
#include "app/security/PasswordHash.h"
#include "app/security/SecPresentation.h"
#include "app/security/storage/SecurityStore.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>

TSecDM* SecDM = nullptr;

namespace {

std::unique_ptr<TSecDM>& Instance()
{
    static std::unique_ptr<TSecDM> instance;
    return instance;
}

// The older stored form: the engine's HASH() of the password cast to a
// string of 16 characters.
constexpr int kOlderFormMaxLength = 16;

} // namespace

TSecDM::TSecDM(TFbDatabase* mainDatabase)
    : FDatabase(mainDatabase), FStore(std::make_unique<TSecurityStore>(mainDatabase)),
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
    FAccessTypeNames.Load();
    ResetTransaction();
    LoginPrompt = [this](QString& userName, QString& password) {
        return TfmAuthorizationDlg::Ask(this, userName, password);
    };
}

TFbTransaction* TSecDM::LocalTransaction() const { return FStore->LocalTransaction(); }

TSecDM::~TSecDM()
{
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
    Free();
    auto dm = std::make_unique<TSecDM>(mainDatabase);
    dm->InitMembers();
    Instance() = std::move(dm);
    SecDM = Instance().get();
    return SecDM;
}

void TSecDM::Free()
{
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
        const TStoredSecurity rows = FStore->Read();
        for (const TStoredPrivilege& p : rows.Privileges)
            catalogue.push_back(std::make_unique<TPrivilege>(p.ID, p.Name, p.Description,
                                                             TAccess(static_cast<std::uint16_t>(p.PossibleAccess))));
        const auto findPrivilege = [&catalogue](int id) -> TPrivilege* {
            for (const auto& p : catalogue)
                if (p->ID() == id)
                    return p.get();
            return nullptr;
        };

        for (const TStoredMember& row : rows.Members) {
            TSecurityMember* m = row.IsGroup
                ? static_cast<TSecurityMember*>(groups.Add(std::make_unique<TUserGroup>(this, row.ID)))
                : static_cast<TSecurityMember*>(users.Add(std::make_unique<TUser>(this, row.ID)));
            m->SetName(row.Name);
            m->SetDescription(row.Description);
        }
        if (!users.Find(AdminUserID)) {
            TUser* admin = users.Add(std::make_unique<TUser>(this, AdminUserID));
            admin->SetName(QStringLiteral("admin"));
        }

        for (const TStoredMembership& row : rows.Memberships) {
            TUser* user = users.Find(row.UserID);
            TUserGroup* group = groups.Find(row.GroupID);
            if (user && group)
                user->AddToGroup(group);
        }

        for (const TStoredPrivilegeEntry& row : rows.Entries) {
            TSecurityMember* m = users.Find(row.MemberID);
            if (!m)
                m = groups.Find(row.MemberID);
            TPrivilege* p = findPrivilege(row.PrivilegeID);
            if (m && p && !m->FindPrivilege(p))
                m->AddPrivilege(p, AccessTypeFromInt(row.Access), row.EntryID);
        }
    }

    const int currentID = CurrentUserID();
    FCurrentUser = nullptr;
    FHotRawListAccessList->Clear();
    FRcpFolderAccessList->Clear();
    FFeedPrgFolderAccessList->Clear();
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
    FCurrentUser = currentID > 0 ? FUsers.Find(currentID) : nullptr;
    BuildDataSets();
}

void TSecDM::InitPrivileges(TSecurityMember* member)
{
    for (const auto& p : FPrivileges)
        if (!member->FindPrivilege(p.get()))
            member->AddPrivilege(p.get(), atNone);
}

// ---- Signed-in user

int TSecDM::CurrentUserID() const
{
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

void TSecDM::AutoAdminLogon()
{
    SetCurrentUser(FUsers.Find(AdminUserID));
}

void TSecDM::SetCurrentUser(TUser* user)
{
    FCurrentUser = user;
    if (FStore->Connected())
        FStore->SetSessionVariable(QStringLiteral("CURRENT_PB_USER_ID"), CurrentUserID());
}

int TSecDM::Login(const QString& userName, const QString& password)
{
    SetCurrentUser(nullptr);
    QString name = userName;
    QString pwd = password;
    if (name.isEmpty() && pwd.isEmpty()) {
        if (!LoginPrompt || !LoginPrompt(name, pwd))
            return LOGIN_CANCELLED;
    }
    const std::optional<TStoredLogin> login = FStore->FindLogin(name.toLower());
    if (!login)
        return LOGIN_REFUSED;
    const int userID = login->UserID;
    const QString& stored = login->Password;
    if (stored.isEmpty() || !CheckStoredPassword(userID, stored, pwd))
        return LOGIN_REFUSED;
    TUser* user = FUsers.Find(userID);
    if (!user) {
        // Added by another workstation after the lists were read.
        InitMembers();
        user = FUsers.Find(userID);
        if (!user)
            return LOGIN_REFUSED;
    }
    SetCurrentUser(user);
    FStore->SetSessionVariable(QStringLiteral("PABULON_USER_ID"), userID);
    return LOGIN_OK;
}

bool TSecDM::CheckStoredPassword(int userID, const QString& stored, const QString& password)
{
    if (PasswordHash::IsCurrentForm(stored))
        return PasswordHash::Verify(password, stored);
    if (!CheckOlderFormPassword(stored, password))
        return false;
    ReplaceStoredPassword(userID, password);
    return true;
}

bool TSecDM::CheckOlderFormPassword(const QString& stored, const QString& password)
{
    if (password.size() > kOlderFormMaxLength)
        return false;
    const QString computed = FStore->OlderFormHash(password);
    return !computed.isEmpty() && PasswordHash::ConstantTimeEquals(computed.toUtf8(), stored.toUtf8());
}

void TSecDM::ReplaceStoredPassword(int userID, const QString& password)
{
    // The older form is accepted once: the same sign-in stores the current form.
    FStore->WritePassword(userID, PasswordHash::Make(password));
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

TSecurityMember* TSecDM::GetMemberByIdx(int index) const
{
    if (index >= 0 && index < GroupsCount())
        return FGroups[index];
    return FUsers[index - GroupsCount()];
}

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

int TSecDM::NextMemberID()
{
    return FStore->NextMemberID();
}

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

void TSecDM::WriteActiveAccess(TAccessType access)
{
    TMemTableEh& privileges = FPresentation->mdsMemberPrivileges;
    privileges.Edit();
    privileges.FieldByName(QStringLiteral("ACCESS")).SetValue(static_cast<int>(access));
    privileges.Post();
}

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

TAccessType TSecDM::SetNextAccessTypeToActivePrivilege()
{
    TSecurityMember* member = nullptr;
    TUserPrivilege* entry = nullptr;
    if (!ActivePrivilegeEntry(member, entry))
        return atNone;
    const TPrivilege* p = entry->Privilege();
    const TAccessType effective = member->GetPrivilegeAccessType(p);
    int next = -1;
    for (int v = effective + 1; v <= atDenyAll && next < 0; ++v)
        if (p->PossibleAccess().Contains(v))
            next = v;
    if (next < 0) {
        const int last = entry->Access() == atNone ? 15 : entry->Access() - 1;
        for (int v = 0; v <= last && next < 0; ++v)
            if (p->PossibleAccess().Contains(v)
                && member->GetInheritedAccessMessage(p, AccessTypeFromInt(v)).isEmpty())
                next = v;
    }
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
        if (m->IsGroup() ? static_cast<const TUserGroup*>(m)->UserListModified()
                         : !static_cast<const TUser*>(m)->PendingPassword().isEmpty())
            return true;
        for (int j = 0; j < m->PrivilegeCount(); ++j)
            if (m->GetPrivilege(j)->Modified())
                return true;
    }
    return false;
}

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
    std::map<TUserPrivilege*, int> newPrivilegeIDs;
    {
        // Rolled back when anything fails before the commit.
        const std::unique_ptr<TSecuritySave> save = FStore->BeginSave();
        for (int i = MembersCount() - 1; i >= 0; --i) {
            TSecurityMember* m = GetMemberByIdx(i);
            if (!m->Deleted())
                continue;
            save->DeleteMember(m->ID());
            deleted.push_back(m);
        }
        for (int i = 0; i < MembersCount(); ++i) {
            TSecurityMember* m = GetMemberByIdx(i);
            if (m->Deleted() || !m->Modified())
                continue;
            save->WriteMember({m->ID(), m->Name(), m->IsGroup(), m->Description()});
            const TUser* user = m->IsGroup() ? nullptr : static_cast<TUser*>(m);
            if (user && !user->PendingPassword().isEmpty())
                save->WritePassword(m->ID(), PasswordHash::Make(user->PendingPassword()));
        }
        for (int i = 0; i < GroupsCount(); ++i) {
            TUserGroup* g = GetGroupByIdx(i);
            if (g->Deleted() || !g->UserListModified())
                continue;
            save->ClearGroup(g->ID());
            for (int j = 0; j < g->UsersCount(); ++j)
                if (!g->GetUser(j)->Deleted())
                    save->AddToGroup(g->GetUser(j)->ID(), g->ID());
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
                if (id == 0) {
                    id = save->NextEntryID();
                    newPrivilegeIDs[entry] = id;
                }
                save->WriteEntry({id, m->ID(), entry->Privilege()->ID(), static_cast<int>(entry->Access())});
            }
        }
        save->Commit();
    }

    // Committed: now the members in memory follow.
    for (const auto& [entry, id] : newPrivilegeIDs)
        entry->SetUserPrivilegeID(id);
    for (int i = 0; i < MembersCount(); ++i) {
        TSecurityMember* m = GetMemberByIdx(i);
        if (m->Deleted())
            continue;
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
        if (m == FCurrentUser)
            SetCurrentUser(nullptr);
        if (m->IsGroup())
            FGroups.RemoveUserGroup(static_cast<TUserGroup*>(m));
        else
            FUsers.RemoveUser(static_cast<TUser*>(m));
    }
    BuildDataSets();
}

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
    if (IsAdmin()) {
        access = atAllAccess;
        return true;
    }
    TDocumentAccess* item = FHotRawListAccessList->GetItem(rawListID);
    if (!item)
        return false;
    access = item->AccessType();
    return access == atAllAccess;
}

bool TSecDM::CheckRightsForRCPGroup(int /*rcpGroupID*/, TAccessType& access) const
{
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

void TSecDM::SetTransaction(TFbTransaction* transaction)
{
    FHotRawListAccessList->SetTransaction(transaction);
    FRcpFolderAccessList->SetTransaction(transaction);
    FFeedPrgFolderAccessList->SetTransaction(transaction);
}

void TSecDM::ResetTransaction()
{
    SetTransaction(FStore->LocalTransaction());
}

// ---- Presentation

void TSecDM::BuildDataSets()
{
    if (FStore->Connected()) {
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
