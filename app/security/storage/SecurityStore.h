#pragma once
// The rows of the program's users and rights: the privilege catalogue
// (PRIVILEGES_DCT), the users and groups (USERS), who belongs to which
// group (USERS_GROUPS), the members' levels (USER_PRIVILEGES), the stored
// passwords, and the session's context variables. One store per
// connection; it also keeps the read-committed transaction the folder
// access lists use by default.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class TFbDatabase;
class TFbTransaction;

struct TStoredPrivilege {
    int ID = 0;
    QString Name;
    QString Description;
    int PossibleAccess = 0; // the set of levels, one bit per level
};

struct TStoredMember {
    int ID = 0;
    QString Name;
    bool IsGroup = false;
    QString Description;
};

struct TStoredMembership {
    int UserID = 0;
    int GroupID = 0;
};

struct TStoredPrivilegeEntry {
    int EntryID = 0; // USER_PRIVILEGE_ID
    int MemberID = 0;
    int PrivilegeID = 0;
    int Access = 0;
};

// Everything the security module reads at once, in the tables' orders.
struct TStoredSecurity {
    std::vector<TStoredPrivilege> Privileges; // by PRIVILEGE_ID
    std::vector<TStoredMember> Members;       // by USER_ID
    std::vector<TStoredMembership> Memberships;
    std::vector<TStoredPrivilegeEntry> Entries; // by USER_PRIVILEGE_ID
};

// A user's row as sign-in checks it.
struct TStoredLogin {
    int UserID = 0;
    QString Password; // trimmed; empty when none is set
};

// The writes of one save, in one transaction: committed by Commit, rolled
// back when freed before.
class TSecuritySave {
public:
    virtual ~TSecuritySave() = default;
    // The member's row and its memberships either way.
    virtual void DeleteMember(int memberID) = 0;
    virtual void WriteMember(const TStoredMember& member) = 0;
    virtual void WritePassword(int userID, const QString& storedForm) = 0;
    // The group's users become exactly those added after the clearing.
    virtual void ClearGroup(int groupID) = 0;
    virtual void AddToGroup(int userID, int groupID) = 0;
    // A key for a new level entry (taken even when the save is rolled back).
    virtual int NextEntryID() = 0;
    virtual void WriteEntry(const TStoredPrivilegeEntry& entry) = 0;
    virtual void Commit() = 0;
};

class TSecurityStore {
public:
    explicit TSecurityStore(TFbDatabase* db);
    ~TSecurityStore();
    TSecurityStore(const TSecurityStore&) = delete;
    TSecurityStore& operator=(const TSecurityStore&) = delete;

    TFbDatabase* Database() const { return FDatabase; }
    bool Connected() const;
    // Read committed; the access lists' default transaction.
    TFbTransaction* LocalTransaction() const { return FLocalTransaction.get(); }

    // Reads the four tables in one committed read; the database's error
    // (missing tables) passes on.
    TStoredSecurity Read() const;
    // The user (not a group) whose name in lower case is `lowerName`.
    std::optional<TStoredLogin> FindLogin(const QString& lowerName) const;
    // The older stored form of a password: the engine's hash of it as a
    // string of at most 16 characters; empty when the engine gives none.
    QString OlderFormHash(const QString& password) const;
    // Replaces the user's stored password (committed).
    void WritePassword(int userID, const QString& storedForm);
    // A key for a new user or group.
    int NextMemberID();
    // Sets a context variable of the session (USER_SESSION).
    void SetSessionVariable(const QString& name, int value);
    // Whether the user has a stored password.
    bool HasPassword(int userID) const;
    // The sign-in dialog lists no user names (CFG HideUserNameToLogin set).
    bool UserNamesHidden() const;

    std::unique_ptr<TSecuritySave> BeginSave();

private:
    TFbDatabase* FDatabase;
    std::unique_ptr<TFbTransaction> FLocalTransaction;
};
