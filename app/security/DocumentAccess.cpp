/*
 * Works out which level a user has on a folder or price list, and stores changes to those levels.
 * A list object loads its folders at once, while each folder reads its ACL only when first asked,
 * through the dictionary of its table. `AccessType` then resolves the current user's level from
 * own, group, all-users and parent-folder entries. Changes stay in the entries until
 * `TDocumentAccess::Save` writes and commits them and drops the entries, so pointers to an ACL or
 * its items must not be kept across a save or refresh.
 */
#include "app/security/DocumentAccess.h"

#include "app/security/SecDM.h"
#include "app/security/storage/AccessListStore.h"
#include "localisation/LCStrings.h"

namespace {

// Folder trees are acyclic; a damaged parent chain must not recurse forever.
constexpr int kMaxFolderDepth = 256;

// Climbs from the object through its list to the security module; null at the first missing link,
// which callers treat as "no module".
TSecDM* SecOf(const TDocumentAccess* access)
{
    return access && access->Owner() ? access->Owner()->Owner() : nullptr;
}

} // namespace

// ---- TACLDictionary

TACLDictionary::TACLDictionary(QString table, QString objectColumn)
    : FTable(std::move(table)), FObjectColumn(std::move(objectColumn))
{}

// Reads the whole table, not one object's rows, and a repeated object and member pair keeps the
// last row read.
void TACLDictionary::Reload(TFbDatabase* db)
{
    FData.clear();
    for (const TStoredACLRow& row : AccessListStore::ReadTable(db, FTable, FObjectColumn))
        FData[row.ObjectID][row.MemberID] = AccessTypeFromInt(row.Access);
}

// The pointer leads into `FData`, so it holds only until the next `Reload` or `Clear`.
const std::map<int, TAccessType>* TACLDictionary::Entries(int objectID) const
{
    auto it = FData.find(objectID);
    return it == FData.end() ? nullptr : &it->second;
}

// ---- TACLItem

void TACLItem::SetAccessType(TAccessType value)
{
    // An equal value returns early, so choosing the same level again causes no write on `Save`.
    if (FAccessType == value)
        return;
    FAccessType = value;
    FModified = true;
    if (FOwner)
        FOwner->FHasModified = true;
}

// ---- TACLList

TACLItem* TACLList::Find(int memberID) const
{
    auto it = FItems.find(memberID);
    return it == FItems.end() ? nullptr : it->second.get();
}

TAccessType TACLList::GetSecurityMemberAssessType(int memberID) const
{
    return Resolve(memberID, 0);
}

// Example: with all-users at atReadOnly (3), a group at atAllAccess (6) and the parent folder
// giving atDenyEdit (11), the result is 11, because the highest number wins. An own entry of
// atBrowseList (2) would make it 2 whatever the others say. `depth` counts the parent steps taken
// so far.
TAccessType TACLList::Resolve(int memberID, int depth) const
{
    TSecDM* sec = SecOf(FOwner);
    const TSecurityMember* member = sec ? sec->FindMember(memberID) : nullptr;
    if (member && member->IsAdmin())
        return atAllAccess;
    // The all-users level is resolved for this same folder and climbs the parents itself, hence
    // the unchanged `depth`. Asking for all users starts at atNone, which ends the recursion.
    const TAccessType start = memberID == AllUsersID ? atNone : Resolve(AllUsersID, depth);
    if (const TACLItem* own = Find(memberID))
        return own->AccessType();
    TAccessType result = start;
    // Only users gather levels from groups; for a group the owned objects are not its groups, so
    // it is left out here.
    if (member && !member->IsGroup())
        for (int i = 0; i < member->OwnedObjectsCount(); ++i)
            if (const TACLItem* groupEntry = Find(member->GetOwnedObjects(i)->ID()))
                result = MaxAccess(result, groupEntry->AccessType());
    const int parentID = FOwner ? FOwner->ParentID() : 0;
    if (parentID != 0 && depth < kMaxFolderDepth) {
        // `FindLoaded` never starts a read, so resolving a level cannot reload the list it is
        // walking; a parent that is not in the list adds nothing.
        TDocumentAccess* parent = FOwner->Owner() ? FOwner->Owner()->FindLoaded(parentID) : nullptr;
        if (parent && parent != FOwner)
            result = MaxAccess(result, parent->ACL()->Resolve(memberID, depth + 1));
    }
    return result;
}

void TACLList::SetSecurityMemberAssessType(int memberID, TAccessType value)
{
    // The right is tested against the current user's level on this object, not the level of the
    // member being changed.
    if (!FOwner || FOwner->AccessType() != atAllAccess)
        throw ESecurityError(LC("Недостаточно прав на выполнение операции"));
    if (TACLItem* item = Find(memberID)) {
        item->SetAccessType(value);
    } else {
        TSecDM* sec = SecOf(FOwner);
        auto entry = std::make_unique<TACLItem>(this, sec ? sec->FindMember(memberID) : nullptr, value);
        // The constructor leaves an entry unmodified, and `Save` passes over unmodified entries,
        // so a new one has to be marked by hand.
        entry->SetModified(true);
        FItems[memberID] = std::move(entry);
    }
    FHasModified = true;
}

// Unsaved changes are lost here. The dictionary shared by all objects of the kind is read again
// first, so the entries reflect the table and not an earlier read.
void TACLList::Refresh()
{
    FItems.clear();
    FHasModified = false;
    TSecDM* sec = SecOf(FOwner);
    TACLDictionary* dict = FOwner->Owner()->GetACLDictionary();
    if (!sec || !dict)
        return;
    dict->Reload(sec->Database());
    // Rows of members not in memory are ignored; the all-users row is kept,
    // since every user's level starts from it.
    if (const auto* entries = dict->Entries(FOwner->ID()))
        for (const auto& [memberID, access] : *entries) {
            TSecurityMember* member = sec->FindMember(memberID);
            if (member || memberID == AllUsersID)
                FItems[memberID] = std::make_unique<TACLItem>(this, member, access);
        }
}

void TACLList::Save()
{
    TDocumentAccessList* list = FOwner->Owner();
    // Null keeps a transaction already bound and otherwise takes the module's local one, so `tr`
    // is set before the write.
    list->SetTransaction(nullptr);
    TFbTransaction* tr = list->Transaction();
    const TACLDictionary* dict = list->GetACLDictionary();
    TSecDM* sec = list->Owner();
    // Administrators never keep explicit rows.
    std::map<int, TAccessType> levels;
    for (const auto& [memberID, item] : FItems) {
        if (!item->Modified())
            continue;
        const bool admin = item->SecurityMember() && item->SecurityMember()->IsAdmin();
        // An administrator's changed entry is written as atNone, which is stored as no row;
        // `Resolve` gives administrators full access without one.
        levels[memberID] = admin ? atNone : item->AccessType();
    }
    std::map<int, int> stored;
    for (const auto& [memberID, level] : levels)
        stored[memberID] = static_cast<int>(level);
    AccessListStore::WriteLevels(sec->Database(), tr, dict->Table(), dict->ObjectColumn(), FOwner->ID(), stored);
    for (const auto& [memberID, level] : levels) {
        TACLItem* item = Find(memberID);
        // Assigned directly, because `SetAccessType` would mark the entry and the list as modified
        // again.
        item->FAccessType = level;
        item->SetModified(false);
    }
    FHasModified = false;
}

void TACLList::RemoveItem(TAccessType access)
{
    // `erase` returns the following iterator, which keeps the walk valid after a removal.
    for (auto it = FItems.begin(); it != FItems.end();)
        it = it->second->AccessType() == access ? FItems.erase(it) : std::next(it);
}

// ---- TDocumentAccess

TDocumentAccess::TDocumentAccess(TDocumentAccessList* owner, int id, QString name)
    : FOwner(owner), FID(id), FName(std::move(name)), FACLList(std::make_unique<TACLList>(this))
{}

TDocumentAccess::~TDocumentAccess() = default;

TACLList* TDocumentAccess::ACL()
{
    // The flag is set only after `Refresh` returns, so a read that throws is tried again on the
    // next call.
    if (!FLoaded) {
        FACLList->Refresh();
        FLoaded = true;
    }
    return FACLList.get();
}

TAccessType TDocumentAccess::AccessType()
{
    TSecDM* sec = SecOf(this);
    if (!sec)
        return atNone;
    // Answered before `ACL()` so that an administrator causes no table read. With nobody signed
    // in, the id passed on below is that of all users.
    if (sec->CurrentUser() && sec->CurrentUser()->IsAdmin())
        return atAllAccess;
    return ACL()->GetSecurityMemberAssessType(sec->CurrentUserID());
}

bool TDocumentAccess::Modifyed() const
{
    return FModified || FACLList->HasModified();
}

void TDocumentAccess::Refresh()
{
    // A new list replaces the old one, which frees every entry; the next `ACL()` call fills it.
    FACLList = std::make_unique<TACLList>(this);
    FLoaded = false;
    FModified = false;
}

// The commit runs even when nothing was modified. If the list is bound to a transaction other than
// the local one, both are committed. The closing `Refresh` makes the next use read what was
// stored.
void TDocumentAccess::Save()
{
    if (Modifyed())
        FACLList->Save();
    TSecDM* sec = SecOf(this);
    TFbTransaction* tr = FOwner->Transaction();
    AccessListStore::CommitRetaining(tr);
    if (sec && sec->LocalTransaction() != tr)
        AccessListStore::CommitRetaining(sec->LocalTransaction());
    FModified = false;
    Refresh();
}

// ---- TDocumentAccessList

TDocumentAccessList::TDocumentAccessList(TSecDM* owner) : FOwner(owner) {}

TDocumentAccessList::~TDocumentAccessList() = default;

void TDocumentAccessList::Refresh(TFbTransaction* transaction)
{
    // While locked, the call does not even bind the transaction.
    if (Locked())
        return;
    SetTransaction(transaction);
    Clear();
}

void TDocumentAccessList::SetTransaction(TFbTransaction* transaction)
{
    if (transaction) {
        FTransaction = transaction;
    } else if (!FTransaction && FOwner) {
        FTransaction = FOwner->LocalTransaction();
    }
}

TAccessType TDocumentAccessList::CheckRootAccess(int rootID)
{
    TDocumentAccess* item = GetItem(rootID);
    return item ? item->AccessType() : atNone;
}

TDocumentAccess* TDocumentAccessList::GetItem(int id)
{
    if (!FLoaded)
        Load();
    return FindLoaded(id);
}

TDocumentAccess* TDocumentAccessList::FindLoaded(int id) const
{
    auto it = FList.find(id);
    return it == FList.end() ? nullptr : it->second.get();
}

void TDocumentAccessList::Clear()
{
    FList.clear();
    FLoaded = false;
}

void TDocumentAccessList::AddEntry(std::unique_ptr<TDocumentAccess> entry)
{
    // Adding an id that is already present frees the old entry, so pointers to it end here.
    const int id = entry->ID();
    FList[id] = std::move(entry);
}

// ---- TFolderAccessList

void TFolderAccessList::Refresh(TFbTransaction* transaction)
{
    if (Locked())
        return;
    SetTransaction(transaction);
    Clear();
    Load();
}

// `Clear` leaves the list marked not loaded, and the rows go into a local map first. A failed read
// therefore leaves an empty list that the next `GetItem` loads again.
void TFolderAccessList::Load()
{
    SetTransaction(nullptr);
    Clear();
    std::map<int, std::unique_ptr<TDocumentAccess>> read;
    for (const TStoredFolder& folder : AccessListStore::ReadFolders(FOwner->Database(), FTransaction, Folders()))
        read[folder.ID] = std::make_unique<TFolderAccess>(this, folder.ID, folder.ParentID, folder.Name);
    FList = std::move(read);
    FLoaded = true;
}

TFolderAccess* TFolderAccessList::AddNew(int id, int parentID, const QString& name)
{
    // Loading has to come first: an entry added to an unloaded list would be thrown away by the
    // `Load` of the next `GetItem`.
    if (!FLoaded)
        Load();
    auto entry = std::make_unique<TFolderAccess>(this, id, parentID, name);
    TFolderAccess* result = entry.get();
    AddEntry(std::move(entry));
    return result;
}

// ---- The three lists

TACLDictionary* THotRawListAccessList::GetACLDictionary() const
{
    return FOwner->HotRawListsACL();
}

TAccessFolders THotRawListAccessList::Folders() const { return TAccessFolders::HotRawLists; }

TFolderAccess* THotRawListAccessList::AddNew(int id, int parentID, const QString& name)
{
    TFolderAccess* entry = TFolderAccessList::AddNew(id, parentID, name);
    entry->ACL();
    return entry;
}

// With a transaction, the module binds all three lists to it for this call. Afterwards, also when
// an exception passes through, they return to the module's local transaction and not to whichever
// one was bound before.
void THotRawListAccessList::AddOrRefresh(TDocACLSyncMode mode, int id, int parentID, const QString& name,
                                         TFbTransaction* transaction)
{
    const bool rebind = transaction != nullptr;
    if (rebind)
        FOwner->SetTransaction(transaction);
    try {
        switch (mode) {
        case syncAdd: AddNew(id, parentID, name); break;
        case syncUpdate:
        // A changed or removed folder is not patched in place; the whole list is read again, or
        // left alone while it is locked.
        case syncRemove: Refresh(nullptr); break;
        case syncNone: break;
        }
    } catch (...) {
        if (rebind)
            FOwner->ResetTransaction();
        throw;
    }
    if (rebind)
        FOwner->ResetTransaction();
}

TACLDictionary* TRcpFolderAccessList::GetACLDictionary() const
{
    return FOwner->DocGroupsACL();
}

TAccessFolders TRcpFolderAccessList::Folders() const { return TAccessFolders::RcpFolders; }

TACLDictionary* TFeedPrgFolderAccessList::GetACLDictionary() const
{
    return FOwner->FeedPrgGroupsACL();
}

TAccessFolders TFeedPrgFolderAccessList::Folders() const { return TAccessFolders::FeedPrgFolders; }
