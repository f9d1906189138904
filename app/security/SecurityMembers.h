#pragma once
// The security members (users and groups), the privilege catalogue entries
// and each member's own level for a privilege. Member 1 is the built-in
// administrator, member 2 the built-in administrators group: both always
// have full rights, their privileges cannot be changed and they cannot be
// deleted.

#include "app/security/AccessSets.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <memory>
#include <vector>

class TSecDM;
class TSecurityMember;
class TUser;
class TUserGroup;

// A failure of the security model (a refused name, a broken stored state).
PABULON_EXCEPTION_CLASS(ESecurityError, Exception)

constexpr int AdminUserID = 1;
constexpr int AdminGroupID = 2;
// "All users" in the access lists; the current user id when nobody is signed in.
constexpr int AllUsersID = -1;

using TDynArrOfSecMember = std::vector<TSecurityMember*>;

// The item at `index` of one of the security model's lists; an index out of
// range raises EArgumentOutOfRangeException.
template <class TItems>
const typename TItems::value_type& SecListItem(const TItems& items, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        throw EArgumentOutOfRangeException(QStringLiteral("List index out of bounds (%1)").arg(index));
    return items[static_cast<size_t>(index)];
}

// One entry of the privilege catalogue.
class TPrivilege {
public:
    TPrivilege(int id, QString name, QString description, TAccess possibleAccess)
        : FID(id), FName(std::move(name)), FDescription(std::move(description)), FPossibleAccess(possibleAccess)
    {}
    int ID() const { return FID; }
    // The key code asks by: a function name or a window's class name.
    const QString& Name() const { return FName; }
    const QString& Description() const { return FDescription; }
    // The levels that may be given for this privilege.
    TAccess PossibleAccess() const { return FPossibleAccess; }

private:
    int FID;
    QString FName;
    QString FDescription;
    TAccess FPossibleAccess;
};

// A member's own level for one privilege.
class TUserPrivilege {
public:
    TUserPrivilege(TSecurityMember* owner, TPrivilege* privilege, TAccessType access, int userPrivilegeID = 0)
        : FUserPrivilegeID(userPrivilegeID), FOwner(owner), FPrivilege(privilege), FAccess(access)
    {}
    TSecurityMember* Owner() const { return FOwner; }
    TPrivilege* Privilege() const { return FPrivilege; }
    // The key of the row in user_privileges; 0 until the first save.
    int UserPrivilegeID() const { return FUserPrivilegeID; }
    void SetUserPrivilegeID(int id) { FUserPrivilegeID = id; }
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

    TAccessType Access() const { return FAccess; }
    // Refused for the built-in members (ESecurityError with the refusal).
    void SetAccess(TAccessType access);
    // Sets the level and marks the entry modified when it differs, without
    // the built-in members' guard.
    void AssignAccess(TAccessType access);

private:
    bool FModified = false;
    int FUserPrivilegeID;
    TSecurityMember* FOwner;
    TPrivilege* FPrivilege;
    TAccessType FAccess;
};

class TSecurityMember {
public:
    TSecurityMember(TSecDM* owner, int id);
    virtual ~TSecurityMember();
    TSecurityMember(const TSecurityMember&) = delete;
    TSecurityMember& operator=(const TSecurityMember&) = delete;

    TSecDM* Owner() const { return FOwner; }
    int ID() const { return FID; }
    const QString& Name() const { return FName; }
    virtual void SetName(const QString& value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& value);
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }
    bool Deleted() const { return FDeleted; }
    virtual bool IsGroup() const = 0;
    // ID 1 or 2, or a user in group 1 or 2.
    bool IsAdmin() const;
    // Member 1 or 2.
    bool IsBuiltIn() const { return FID == AdminUserID || FID == AdminGroupID; }

    // The member at Index among the groups of a user or the users of a group.
    virtual TSecurityMember* GetOwnedObjects(int index) const = 0;
    virtual int OwnedObjectsCount() const = 0;
    // The group (of a user) or user (of a group) with that ID, or null.
    virtual TSecurityMember* FindMember(int memberID) const = 0;

    // The effective level: the built-in members get full rights, the
    // others the highest of their own level and their groups' levels.
    TAccessType GetPrivilegeAccessType(const QString& privilegeName) const;
    TAccessType GetPrivilegeAccessType(int privilegeID) const;
    TAccessType GetPrivilegeAccessType(const TPrivilege* privilege) const;

    TUserPrivilege* FindPrivilege(const TPrivilege* privilege) const;
    TUserPrivilege* FindPrivilege(int privilegeID) const;
    TUserPrivilege* FindPrivilege(const QString& privilegeName) const;
    TUserPrivilege* GetPrivilege(int index) const;
    int PrivilegeCount() const { return static_cast<int>(FPrivileges.size()); }
    // Sets the member's own entry for that privilege (found by name).
    void SetPrivilegeToAccessType(const TPrivilege* privilege, TAccessType access);
    // Adds an own entry (loading and new members).
    TUserPrivilege* AddPrivilege(TPrivilege* privilege, TAccessType access, int userPrivilegeID = 0);

    // Marks the member for deletion (Save removes it).
    void Delete();
    void SetDeleted(bool deleted) { FDeleted = deleted; }
    TAccessType RcpProdAccess(int /*rcpProdID*/) const { return atNone; }

    // The refusal text when lowering the level below a group's level, empty
    // when the change is allowed.
    QString GetInheritedAccessMessage(const TPrivilege* privilege, TAccessType access) const;

protected:
    TSecDM* FOwner;
    int FID;
    QString FName;
    QString FDescription;
    bool FModified = false;
    bool FDeleted = false;
    std::vector<std::unique_ptr<TUserPrivilege>> FPrivileges;
};

class TUser : public TSecurityMember {
public:
    using TSecurityMember::TSecurityMember;
    // What reading the password always yields: never a stored password.
    static QString PasswordMask() { return QStringLiteral("************"); }

    bool IsGroup() const override { return false; }
    QString Password() const { return PasswordMask(); }
    // Stores a new password to be saved; the mask itself changes nothing.
    void SetPassword(const QString& value);
    // The password waiting to be saved (empty: keep the stored one).
    const QString& PendingPassword() const { return FPassword; }
    void ClearPendingPassword() { FPassword.clear(); }

    void Edit(const QString& name, const QString& password, const QString& description,
              const TDynArrOfSecMember& groups);
    void AddToGroup(TUserGroup* group);
    void RemoveFromGroup(TUserGroup* group);
    void RemoveFromAllGroups();
    TUserGroup* FindGroup(int groupID) const;
    TSecurityMember* FindMember(int memberID) const override;
    TUserGroup* GetGroup(int index) const;
    int GroupsCount() const { return static_cast<int>(FGroups.size()); }
    TSecurityMember* GetOwnedObjects(int index) const override;
    int OwnedObjectsCount() const override { return GroupsCount(); }

private:
    QString FPassword;
    std::vector<TUserGroup*> FGroups;
};

class TUserGroup : public TSecurityMember {
public:
    using TSecurityMember::TSecurityMember;
    bool IsGroup() const override { return true; }

    void Edit(const QString& name, const QString& description, const TDynArrOfSecMember& users);
    void AddUser(TUser* user);
    void RemoveUser(TUser* user);
    void RemoveAllUsers();
    TUser* FindUser(int userID) const;
    TSecurityMember* FindMember(int memberID) const override;
    TUser* GetUser(int index) const;
    int UsersCount() const { return static_cast<int>(FUsers.size()); }
    TSecurityMember* GetOwnedObjects(int index) const override;
    int OwnedObjectsCount() const override { return UsersCount(); }
    // The membership must be rewritten by Save.
    bool UserListModified() const { return FUserListModified; }
    void SetUserListModified(bool modified) { FUserListModified = modified; }

private:
    friend class TUser;
    bool FUserListModified = false;
    std::vector<TUser*> FUsers;
};

// Owning lists of users and groups in load order.
template <typename T>
class TSecMemberList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    T* operator[](int index) const { return SecListItem(FItems, index).get(); }
    T* Find(int id) const
    {
        for (const auto& m : FItems)
            if (m->ID() == id)
                return m.get();
        return nullptr;
    }
    T* Add(std::unique_ptr<T> item)
    {
        FItems.push_back(std::move(item));
        return FItems.back().get();
    }
    int IndexOf(const T* item) const
    {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].get() == item)
                return static_cast<int>(i);
        return -1;
    }
    // Frees the item; its memberships must be gone already. Returns its former index.
    int Remove(const T* item)
    {
        const int idx = IndexOf(item);
        if (idx >= 0)
            FItems.erase(FItems.begin() + idx);
        return idx;
    }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

class TUserList : public TSecMemberList<TUser> {
public:
    // Removes the user from its groups, then frees it; -1 for null.
    int RemoveUser(TUser* value);
};

class TUserGroupList : public TSecMemberList<TUserGroup> {
public:
    // Removes every user from the group, then frees it; -1 for null.
    int RemoveUserGroup(TUserGroup* value);
};
