/*
 * Keeps users, groups and their privilege levels in memory and works out the level a member
 * effectively has. Setters and membership changes touch only the objects and their modified flags;
 * writing them out is left to the owning TSecDM. A membership is a pair of raw pointers, one in
 * the user and one in the group, and both ends are changed together by the user's AddToGroup and
 * RemoveFromGroup, which the group's methods call. Edit and Delete finish by having the owner
 * rebuild its data sets.
 */
#include "app/security/SecurityMembers.h"

#include "app/security/SecDM.h"
#include "core/Logger.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

#include <algorithm>

namespace {

// The list of an Edit names the member (by ID).
bool Listed(const TDynArrOfSecMember& members, int id)
{
    // Null entries in the list are skipped, so a caller's list may contain them.
    return std::any_of(members.begin(), members.end(), [id](const TSecurityMember* m) { return m && m->ID() == id; });
}

} // namespace

// ---- TUserPrivilege

void TUserPrivilege::SetAccess(TAccessType access)
{
    // The built-in administrator and administrators group keep their rights.
    if (FOwner && FOwner->ID() == AdminUserID)
        throw ESecurityError(LC("Изменять привилегии данного пользователя запрещено"));
    if (FOwner && FOwner->ID() == AdminGroupID)
        throw ESecurityError(LC("Изменять привилегии данной группы запрещено"));
    AssignAccess(access);
}

void TUserPrivilege::AssignAccess(TAccessType access)
{
    // Setting the same level again leaves FModified as it was, so the flag marks real differences.
    if (FAccess == access)
        return;
    FAccess = access;
    FModified = true;
}

// ---- TSecurityMember

TSecurityMember::TSecurityMember(TSecDM* owner, int id) : FOwner(owner), FID(id) {}

TSecurityMember::~TSecurityMember() = default;

void TSecurityMember::SetName(const QString& value)
{
    if (FName == value)
        return;
    FName = value;
    FModified = true;
}

void TSecurityMember::SetDescription(const QString& value)
{
    if (FDescription == value)
        return;
    FDescription = value;
    FModified = true;
}

bool TSecurityMember::IsAdmin() const
{
    if (IsBuiltIn())
        return true;
    // A group's owned objects are users, so the search below makes sense for users alone; a group
    // other than 1 and 2 is not administrative.
    if (IsGroup())
        return false;
    for (int i = 0; i < OwnedObjectsCount(); ++i) {
        const TSecurityMember* group = GetOwnedObjects(i);
        if (group->ID() == AdminUserID || group->ID() == AdminGroupID)
            return true;
    }
    return false;
}

TAccessType TSecurityMember::GetPrivilegeAccessType(const QString& privilegeName) const
{
    // Built-in members are answered before the catalogue lookup, so they get full access even for
    // a name the catalogue lacks. Other members get atNone for such a name.
    if (IsBuiltIn())
        return atAllAccess;
    const TPrivilege* privilege = FOwner ? FOwner->FindPrivilegeByName(privilegeName) : nullptr;
    return privilege ? GetPrivilegeAccessType(privilege) : atNone;
}

TAccessType TSecurityMember::GetPrivilegeAccessType(int privilegeID) const
{
    // Here the catalogue comes first: an unknown ID gives atNone to every member, built-in ones
    // included.
    const TPrivilege* privilege = FOwner ? FOwner->GetPrivilege(privilegeID) : nullptr;
    return privilege ? GetPrivilegeAccessType(privilege) : atNone;
}

TAccessType TSecurityMember::GetPrivilegeAccessType(const TPrivilege* privilege) const
{
    if (!privilege)
        return atNone;
    // Built-in members get a level the privilege really offers, whatever their own entries say.
    // With levels 0, 1 and 3 offered the result is 3; with just 9 and 12 offered, the second loop
    // counts down from 15 and returns 12.
    if (IsBuiltIn()) {
        // The highest allow level the privilege offers, else the lowest deny level.
        for (int level = 8; level >= 0; --level)
            if (privilege->PossibleAccess().Contains(level))
                return static_cast<TAccessType>(level);
        for (int level = 15; level >= 9; --level)
            if (privilege->PossibleAccess().Contains(level))
                return AccessTypeFromInt(level);
        return atNone;
    }
    const TUserPrivilege* own = FindPrivilege(privilege);
    TAccessType result = own ? own->Access() : atNone;
    // The walk stops at one depth: a group answers with its own entry and does not visit its
    // users. Without the IsGroup test, user and group would call each other endlessly.
    if (!IsGroup())
        for (int i = 0; i < OwnedObjectsCount(); ++i)
            result = MaxAccess(result, GetOwnedObjects(i)->GetPrivilegeAccessType(privilege));
    return result;
}

TUserPrivilege* TSecurityMember::FindPrivilege(const TPrivilege* privilege) const
{
    return privilege ? FindPrivilege(privilege->ID()) : nullptr;
}

TUserPrivilege* TSecurityMember::FindPrivilege(int privilegeID) const
{
    for (const auto& p : FPrivileges)
        if (p->Privilege() && p->Privilege()->ID() == privilegeID)
            return p.get();
    return nullptr;
}

TUserPrivilege* TSecurityMember::FindPrivilege(const QString& privilegeName) const
{
    for (const auto& p : FPrivileges)
        if (p->Privilege() && p->Privilege()->Name() == privilegeName)
            return p.get();
    return nullptr;
}

TUserPrivilege* TSecurityMember::GetPrivilege(int index) const
{
    return SecListItem(FPrivileges, index).get();
}

void TSecurityMember::SetPrivilegeToAccessType(const TPrivilege* privilege, TAccessType access)
{
    if (!privilege)
        return;
    // The entry is matched by privilege name, and a member without one is left unchanged, as no
    // entry is created. AssignAccess skips the guard of SetAccess, so this also works on built-in
    // members.
    if (TUserPrivilege* entry = FindPrivilege(privilege->Name()))
        entry->AssignAccess(access);
}

TUserPrivilege* TSecurityMember::AddPrivilege(TPrivilege* privilege, TAccessType access, int userPrivilegeID)
{
    // The member owns the entry, and the returned pointer stays valid when the vector grows
    // because the entry itself is on the heap. Duplicates are not checked; the FindPrivilege
    // searches return the first match.
    FPrivileges.push_back(std::make_unique<TUserPrivilege>(this, privilege, access, userPrivilegeID));
    return FPrivileges.back().get();
}

void TSecurityMember::Delete()
{
    // The object and its group links stay in place; just the flag changes before the data sets are
    // rebuilt.
    FDeleted = true;
    if (FOwner)
        FOwner->BuildDataSets();
}

QString TSecurityMember::GetInheritedAccessMessage(const TPrivilege* privilege, TAccessType access) const
{
    if (!privilege)
        return {};
    QString text;
    int floor = 0;
    for (int i = 0; i < OwnedObjectsCount(); ++i) {
        const TSecurityMember* group = GetOwnedObjects(i);
        // For a group the owned objects are users, so all are skipped and the text stays empty:
        // groups inherit nothing.
        if (!group->IsGroup())
            continue;
        const TAccessType groupLevel = group->GetPrivilegeAccessType(privilege->Name());
        if (groupLevel > access) {
            text = Format(LC("Текущий уровень доступа является унаследованным от группы %s. Он может быть "
                             "заменен только на следующие значения:"),
                          {group->Name()});
            floor = groupLevel;
        }
    }
    if (text.isEmpty())
        return text;
    QStringList names;
    // With one group at level 3, a requested level 1 and possible levels 0, 1, 3 and 5, the names
    // of 3 and 5 are listed.
    for (int level = floor; level < 16; ++level)
        if (privilege->PossibleAccess().Contains(level))
            names << (FOwner ? FOwner->AccessTypeNames()[level] : AccessTypeDisplayName(AccessTypeFromInt(level)));
    return text + names.join(QStringLiteral(", "));
}

// ---- TUser

void TUser::SetPassword(const QString& value)
{
    // A dialog filled from Password() hands the mask back when the user typed nothing, so the mask
    // must not become the new password.
    if (value == PasswordMask())
        return;
    FPassword = value;
    FModified = true;
}

void TUser::Edit(const QString& name, const QString& password, const QString& description,
                 const TDynArrOfSecMember& groups)
{
    // The name check comes before any setter: its refusal can only arrive as an exception, and
    // then the user is still unchanged.
    if (FOwner)
        FOwner->CheckNameFree(name, FID);
    SetName(name);
    SetPassword(password);
    SetDescription(description);
    // Counting down is needed because RemoveFromGroup erases from FGroups; the lower indexes stay
    // valid. With groups 3, 4, 5 and only 4 wanted, 5 goes first, 4 is kept, then 3 goes.
    for (int i = GroupsCount() - 1; i >= 0; --i)
        if (!Listed(groups, FGroups[static_cast<size_t>(i)]->ID()))
            RemoveFromGroup(FGroups[static_cast<size_t>(i)]);
    // The IsGroup test is what makes the static_cast valid; nulls, users and groups already joined
    // are passed over.
    for (TSecurityMember* m : groups)
        if (m && m->IsGroup() && !FindGroup(m->ID()))
            AddToGroup(static_cast<TUserGroup*>(m));
    if (FOwner)
        FOwner->BuildDataSets();
}

void TUser::AddToGroup(TUserGroup* group)
{
    if (!group)
        return;
    // Each side is tested separately, so a link present on one side is completed, and a repeated
    // call sets no flags.
    if (!FindGroup(group->ID())) {
        FGroups.push_back(group);
        FModified = true;
    }
    if (!group->FindUser(FID)) {
        group->FUsers.push_back(this);
        group->FModified = true;
        group->FUserListModified = true;
    }
}

void TUser::RemoveFromGroup(TUserGroup* group)
{
    if (!group)
        return;
    auto it = std::find(FGroups.begin(), FGroups.end(), group);
    if (it != FGroups.end()) {
        FGroups.erase(it);
        FModified = true;
    }
    // Both sides are searched by pointer and independently; a group the user is not in leaves all
    // flags alone.
    auto jt = std::find(group->FUsers.begin(), group->FUsers.end(), this);
    if (jt != group->FUsers.end()) {
        group->FUsers.erase(jt);
        group->FModified = true;
        group->FUserListModified = true;
    }
}

void TUser::RemoveFromAllGroups()
{
    // RemoveFromGroup erases the last element on each pass, which is what ends the loop.
    while (!FGroups.empty())
        RemoveFromGroup(FGroups.back());
}

TUserGroup* TUser::FindGroup(int groupID) const
{
    for (TUserGroup* g : FGroups)
        if (g->ID() == groupID)
            return g;
    return nullptr;
}

TSecurityMember* TUser::FindMember(int memberID) const
{
    return FindGroup(memberID);
}

TUserGroup* TUser::GetGroup(int index) const
{
    return SecListItem(FGroups, index);
}

TSecurityMember* TUser::GetOwnedObjects(int index) const
{
    return GetGroup(index);
}

// ---- TUserGroup

void TUserGroup::Edit(const QString& name, const QString& description, const TDynArrOfSecMember& users)
{
    if (FOwner)
        FOwner->CheckNameFree(name, FID);
    SetName(name);
    SetDescription(description);
    // Counts down for the same reason as TUser::Edit: RemoveUser shrinks FUsers through the user's
    // RemoveFromGroup.
    for (int i = UsersCount() - 1; i >= 0; --i)
        if (!Listed(users, FUsers[static_cast<size_t>(i)]->ID()))
            RemoveUser(FUsers[static_cast<size_t>(i)]);
    for (TSecurityMember* m : users)
        if (m && !m->IsGroup() && !FindUser(m->ID()))
            AddUser(static_cast<TUser*>(m));
    // One rebuild after all changes, so the data sets reflect the finished membership.
    if (FOwner)
        FOwner->BuildDataSets();
}

// Membership is kept on both sides by the user's own operations.
void TUserGroup::AddUser(TUser* user)
{
    if (user)
        user->AddToGroup(this);
}

void TUserGroup::RemoveUser(TUser* user)
{
    if (user)
        user->RemoveFromGroup(this);
}

void TUserGroup::RemoveAllUsers()
{
    // Ends because each RemoveUser takes the last user out of FUsers.
    while (!FUsers.empty())
        RemoveUser(FUsers.back());
}

TUser* TUserGroup::FindUser(int userID) const
{
    for (TUser* u : FUsers)
        if (u->ID() == userID)
            return u;
    return nullptr;
}

TSecurityMember* TUserGroup::FindMember(int memberID) const
{
    return FindUser(memberID);
}

TUser* TUserGroup::GetUser(int index) const
{
    return SecListItem(FUsers, index);
}

TSecurityMember* TUserGroup::GetOwnedObjects(int index) const
{
    return GetUser(index);
}

// ---- Lists

int TUserList::RemoveUser(TUser* value)
{
    if (!value)
        return -1;
    // Groups hold raw pointers to the user, so it must leave them before Remove frees it;
    // otherwise they would dangle.
    value->RemoveFromAllGroups();
    return Remove(value);
}

int TUserGroupList::RemoveUserGroup(TUserGroup* value)
{
    if (!value)
        return -1;
    // The users' pointers to this group must be gone before it is freed. The result is its former
    // index, or -1 when it is not in the list.
    value->RemoveAllUsers();
    return Remove(value);
}
