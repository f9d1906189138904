#pragma once
// Folder access lists (ACLs): recipe folders, feed-programme folders and
// price lists with their folders. Each ACL gives a security member a level
// on one folder or price list; member -1 stands for all users. A level of
// atNone is stored as the absence of a row.

#include "app/security/AccessSets.h"
#include "core/Types.h"

#include <QString>
#include <map>
#include <memory>
#include <unordered_map>

class TFbDatabase;
class TFbTransaction;
enum class TAccessFolders;
class TSecDM;
class TSecurityMember;
class TDocumentAccess;
class TDocumentAccessList;

struct TACLInfo {
    int ID = 0; // the folder or price-list id
    TACLType ACLType = aclNone;
};
using PACLInfo = TACLInfo*;
inline TACLInfo ACLInfo(int id, TACLType aclType) { return TACLInfo{id, aclType}; }

// TDocACLSyncMode (how a change of a folder is mirrored into an access
// list) is one of the shared declarations of core/Types.h.

// Every row of one ACL table: object id -> member id -> level.
class TACLDictionary {
public:
    // `table` and `objectColumn` come from the fixed list of the three tables.
    TACLDictionary(QString table, QString objectColumn);
    const QString& Table() const { return FTable; }
    const QString& ObjectColumn() const { return FObjectColumn; }
    // Clears and reads the table again (a read-committed transaction of its own).
    void Reload(TFbDatabase* db);
    void Clear() { FData.clear(); }
    bool Contains(int objectID) const { return FData.count(objectID) > 0; }
    // The members' levels on one object, or null.
    const std::map<int, TAccessType>* Entries(int objectID) const;

private:
    QString FTable;
    QString FObjectColumn;
    std::unordered_map<int, std::map<int, TAccessType>> FData;
};

class TACLList;

// One entry of an object's ACL.
class TACLItem {
public:
    TACLItem(TACLList* owner, TSecurityMember* member, TAccessType access)
        : FOwner(owner), FSecurityMember(member), FAccessType(access)
    {}
    TSecurityMember* SecurityMember() const { return FSecurityMember; }
    TAccessType AccessType() const { return FAccessType; }
    // Marks the entry and its list modified when the value differs.
    void SetAccessType(TAccessType value);
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

private:
    friend class TACLList;
    TACLList* FOwner;
    TSecurityMember* FSecurityMember;
    TAccessType FAccessType;
    bool FModified = false;
};

// The ACL of one object: member id -> entry.
class TACLList {
public:
    explicit TACLList(TDocumentAccess* owner) : FOwner(owner) {}
    TDocumentAccess* Owner() const { return FOwner; }
    bool HasModified() const { return FHasModified; }
    void SetHasModified(bool value) { FHasModified = value; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TACLItem* Find(int memberID) const;

    // The member's level on the object: administrators full access; an own
    // entry as it stands; otherwise the highest of the all-users entry, the
    // user's groups' entries and the member's level on the parent folder.
    TAccessType GetSecurityMemberAssessType(int memberID) const;
    // Needs full access of the current user on the object; raises
    // "Недостаточно прав на выполнение операции" otherwise.
    void SetSecurityMemberAssessType(int memberID, TAccessType value);
    // Reads the object's entries again from its ACL table.
    void Refresh();
    // Writes the modified entries through the list's transaction.
    void Save();
    // Removes every entry whose level equals `access`.
    void RemoveItem(TAccessType access);

private:
    friend class TACLItem;
    TAccessType Resolve(int memberID, int depth) const;
    TDocumentAccess* FOwner;
    std::map<int, std::unique_ptr<TACLItem>> FItems;
    bool FHasModified = false;
};

// One object (folder or price list) that has an ACL.
class TDocumentAccess {
public:
    TDocumentAccess(TDocumentAccessList* owner, int id, QString name);
    virtual ~TDocumentAccess();
    TDocumentAccessList* Owner() const { return FOwner; }
    int ID() const { return FID; }
    const QString& Name() const { return FName; }
    // The parent folder, 0 for none.
    virtual int ParentID() const { return 0; }
    // The entries, read on first use.
    TACLList* ACL();
    TACLList* GetACL() { return ACL(); }
    bool Loaded() const { return FLoaded; }
    // The current user's level: full access for an administrator.
    TAccessType AccessType();
    void SetAccessType(TAccessType value) { FAccessType = value; }
    bool Modifyed() const;
    void SetModified(bool value) { FModified = value; }
    // Drops the entries; they are read again on next use.
    void Refresh();
    // Writes the modified entries (administrators never keep rows), commits
    // and drops the entries.
    void Save();

private:
    TDocumentAccessList* FOwner;
    int FID;
    QString FName;
    TAccessType FAccessType = atNone; // written, never read
    bool FModified = false;
    bool FLoaded = false;
    std::unique_ptr<TACLList> FACLList;
};

class TFolderAccess : public TDocumentAccess {
public:
    TFolderAccess(TDocumentAccessList* owner, int id, int parentID, QString name)
        : TDocumentAccess(owner, id, std::move(name)), FParentID(parentID)
    {}
    int ParentID() const override { return FParentID; }

private:
    int FParentID;
};

// The objects of one kind with their ACLs, read all at once on first use.
class TDocumentAccessList {
public:
    explicit TDocumentAccessList(TSecDM* owner);
    virtual ~TDocumentAccessList();
    TDocumentAccessList(const TDocumentAccessList&) = delete;
    TDocumentAccessList& operator=(const TDocumentAccessList&) = delete;

    TSecDM* Owner() const { return FOwner; }
    virtual TACLDictionary* GetACLDictionary() const = 0;
    // Forgets the entries (folder lists read them again); nothing while locked.
    virtual void Refresh(TFbTransaction* transaction);
    // Only binds the list to the transaction.
    virtual void Save(TFbTransaction* transaction) { SetTransaction(transaction); }
    // A non-null transaction becomes current; null keeps the current one
    // or takes the security module's local transaction.
    virtual void SetTransaction(TFbTransaction* transaction);
    TFbTransaction* Transaction() const { return FTransaction; }
    // The current user's level on the entry; atNone when it is not in the list.
    virtual TAccessType CheckRootAccess(int rootID);

    // The entry of that object id, or null; reads the list when not loaded.
    TDocumentAccess* GetItem(int id);
    // The entry without reading the list.
    TDocumentAccess* FindLoaded(int id) const;
    int Count() const { return static_cast<int>(FList.size()); }
    bool Loaded() const { return FLoaded; }
    void SetLoaded(bool loaded) { FLoaded = loaded; }
    bool Modified() const { return FModified; }
    void Lock() { ++FLockCnt; }
    void Unlock() { if (FLockCnt > 0) --FLockCnt; }
    bool Locked() const { return FLockCnt > 0; }
    // Frees every entry and marks the list not loaded (Cancel of TSecDM).
    void Clear();

protected:
    virtual void Load() {}
    void AddEntry(std::unique_ptr<TDocumentAccess> entry);

    TSecDM* FOwner;
    TFbTransaction* FTransaction = nullptr;
    bool FModified = false;
    bool FLoaded = false;
    int FLockCnt = 0;
    std::map<int, std::unique_ptr<TDocumentAccess>> FList;
};

// A list of folders read from a dataset of (ID, PARENT_ID, GROUP_NAME).
class TFolderAccessList : public TDocumentAccessList {
public:
    using TDocumentAccessList::TDocumentAccessList;
    void Refresh(TFbTransaction* transaction) override;
    // Reads the list when not loaded, then adds a new entry.
    virtual TFolderAccess* AddNew(int id, int parentID, const QString& name);

protected:
    // Which folders (price lists) the list is kept for.
    virtual TAccessFolders Folders() const = 0;
    void Load() override;
};

class THotRawListAccessList : public TFolderAccessList {
public:
    using TFolderAccessList::TFolderAccessList;
    TACLDictionary* GetACLDictionary() const override;
    // Also reads the new entry's ACL at once.
    TFolderAccess* AddNew(int id, int parentID, const QString& name) override;
    // Mirrors a change of a price list or folder; with a transaction all
    // three lists use it for the call.
    void AddOrRefresh(TDocACLSyncMode mode, int id, int parentID, const QString& name, TFbTransaction* transaction);

protected:
    TAccessFolders Folders() const override;
};

class TRcpFolderAccessList : public TFolderAccessList {
public:
    using TFolderAccessList::TFolderAccessList;
    TACLDictionary* GetACLDictionary() const override;

protected:
    TAccessFolders Folders() const override;
};

class TFeedPrgFolderAccessList : public TFolderAccessList {
public:
    using TFolderAccessList::TFolderAccessList;
    TACLDictionary* GetACLDictionary() const override;

protected:
    TAccessFolders Folders() const override;
};
