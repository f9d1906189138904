/*
 * Keeps named sets of nutrients, filed in a tree of folders, and moves them between memory and the
 * database through TAltQltGroupStore. A set owns its associations, which hold just a nutrient's
 * key and look up the nutrient itself in the nutrient dictionary when asked. The dictionary class
 * loads the sets first, then the folders, and files the objects afterwards. Folder changes take
 * another path: the tree raises an event, and WriteFolder turns it into a store call.
 */
#include "dictionaries/reference/AltQltGroup.h"

#include "core/database/DBApplication.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/AltQltGroupStore.h"
#include "dictionaries/reference/storage/RefStoreSupport.h"
#include "localisation/LCStrings.h"

#include <QCollator>
#include <QStringList>
#include <algorithm>

// ---------------------------------------------------------------------------
// TQltGroupAssociation

TQlt* TQltGroupAssociation::Qlt() const
{
    // The lookup is repeated on each call, so no pointer to a nutrient is kept here. A missing
    // dictionary and an unknown key both end in the exception; the result is never null.
    TQltDct* nutrients = FOwner->Context().Dct<TQltDct>(OwnedDct::QltDct);
    TQlt* qlt = nutrients ? nutrients->GetByID(FQltID) : nullptr;
    if (!qlt)
        throw EListError(DctIndexMsg::ItemNotFound());
    return qlt;
}

void TQltGroupAssociation::Delete()
{
    // The owner's list holds this object by unique_ptr, so the call destroys it. Nothing here may
    // touch a member afterwards, and callers must drop their pointer.
    FOwner->RemoveQlt(this);
}

// ---------------------------------------------------------------------------
// TAltQltGroupItem

TAltQltGroupItem::TAltQltGroupItem(TBaseDct* owner) : TAbstDctObject(owner) {}

TAltQltGroupItem::~TAltQltGroupItem() = default;

TFbDatabase* TAltQltGroupItem::Database() const
{
    return Context().MainDatabase();
}

// A nutrient can be in a set only once; a second one throws before the list changes. The returned
// pointer stays owned by the set and remains valid while the list grows, since growth moves the
// unique_ptrs and not the objects.
TQltGroupAssociation* TAltQltGroupItem::AddQlt(int qltID)
{
    if (GetQltGroupAssociationByID(qltID))
        throw Exception(LC("Показатель питательности уже входит в данную группу"));
    FItems.push_back(std::make_unique<TQltGroupAssociation>(this, qltID));
    return FItems.back().get();
}

void TAltQltGroupItem::RemoveQlt(int qltID)
{
    // For a key that isn't in the set the lookup gives null, which matches no element in the
    // overload below, so nothing happens.
    RemoveQlt(GetQltGroupAssociationByID(qltID));
}

void TAltQltGroupItem::RemoveQlt(TQltGroupAssociation* association)
{
    // Compares addresses, not nutrient keys, so an association of another set is never removed
    // from this one.
    auto it = std::find_if(FItems.begin(), FItems.end(), [association](const auto& a) { return a.get() == association; });
    if (it != FItems.end())
        FItems.erase(it);
}

TQltGroupAssociation* TAltQltGroupItem::GetQltGroupAssociationByID(int qltID) const
{
    for (const auto& association : FItems)
        if (association->QltID() == qltID)
            return association.get();
    return nullptr;
}

TQltGroupAssociation* TAltQltGroupItem::GetQltGroupAssociation(int index) const
{
    // The negative check must precede the cast, as -1 turned into size_t would be a huge index.
    // Unlike the lookup by key, a miss here throws instead of returning null.
    if (index < 0 || index >= Count())
        throw EListError(DctIndexMsg::ItemNotFound());
    return FItems[static_cast<size_t>(index)].get();
}

void TAltQltGroupItem::Load(const TAltQltSetRow& row, TFbTransaction* tran)
{
    FID = row.ID;
    FGroupID = row.FolderID;
    FName = row.Name;
    // Emptying the list first makes a reload possible: AddQlt would otherwise throw on the first
    // nutrient already present.
    FItems.clear();
    for (int qltID : TAltQltGroupStore(Database(), tran).Members(FID))
        AddQlt(qltID);
    FModified = false;
}

void TAltQltGroupItem::AssignProperties(const TAbstDctObject& source)
{
    // The base copies the common properties; nutrients follow only if the source is also a set.
    // They are added to those already held, and one present in both makes AddQlt throw, so the
    // target is expected to be empty.
    TAbstDctObject::AssignProperties(source);
    if (const auto* set = dynamic_cast<const TAltQltGroupItem*>(&source))
        for (const auto& association : set->FItems)
            AddQlt(association->QltID());
}

bool TAltQltGroupItem::Save(TFbTransaction* tran)
{
    // Without a transaction the connection's default one (started on use).
    std::vector<int> members;
    for (const auto& association : FItems)
        members.push_back(association->QltID());
    TAltQltGroupStore(Database(), tran).WriteSet({ID(), GroupID(), Name()}, members);
    // Reached only if WriteSet didn't throw, so a failed write leaves the set marked as modified.
    // Failure shows as an exception, not as a false result.
    SetModified(false);
    return true;
}

void TAltQltGroupItem::Delete(TFbTransaction* tran)
{
    // The stored set goes first: if this throws, the base Delete isn't run.
    TAltQltGroupStore(Database(), tran).DeleteSet(ID());
    TAbstDctObject::Delete(tran);
}

std::unique_ptr<TAbstDctObject> TAltQltGroupItem::CreateNew(TBaseDct* owner, int groupID) const
{
    auto set = std::make_unique<TAltQltGroupItem>(owner);
    // An ownerless set has no dictionary to take its context from, so it borrows this object's.
    // This must precede the key request below, because Database() goes through Context().
    if (!owner)
        set->WorkIn(Context());
    set->FID = NewDctKey(set->Database(), QStringLiteral("ALT_QLT_GROUPS_DCT_GEN"));
    set->FGroupID = groupID;
    // The new set exists only in memory, so it starts as modified.
    set->FModified = true;
    return set;
}

// ---------------------------------------------------------------------------
// TAltQltGroup

int TAltQltGroup::GetSequenceID() const
{
    // The position is worked out from the names on each call instead of being stored. A folder
    // without an owner node or parent gets 0, the same value as the first of its siblings.
    const TAbstObjectTreeNode* parent = Owner() ? Owner()->Parent() : nullptr;
    if (!parent)
        return 0;
    std::vector<const TObjectGroup*> siblings;
    for (const TAbstObjectTreeNode* node : parent->Children())
        if (node->NodeObject())
            siblings.push_back(node->NodeObject());
    // Case is ignored, and the stable sort keeps folders with equal names in tree order. With
    // siblings "beta", "Alpha" and "gamma", the folder "beta" gets 1 and "Alpha" gets 0.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&collator](const TObjectGroup* a, const TObjectGroup* b) { return collator.compare(a->Name(), b->Name()) < 0; });
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

// ---------------------------------------------------------------------------
// TAltQltGroupDct

TAltQltGroupDct::TAltQltGroupDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran)
{
    // The handler captures this, so it may be called only while the dictionary exists.
    DctTree()->OnNodeDataEvent = [this](TObjectGroup* folder, TNodeDataEventKind kind, TFbTransaction* tr) {
        return WriteFolder(folder, kind, tr);
    };
}

TFbDatabase* TAltQltGroupDct::Database() const
{
    return MainDatabaseOfDct(this);
}

int TAltQltGroupDct::WriteFolder(TObjectGroup* folder, TNodeDataEventKind kind, TFbTransaction* tran)
{
    // The event's own transaction takes precedence; the dictionary's is used when none is passed.
    const TAltQltGroupStore store(Database(), tran ? tran : Tran());
    switch (kind) {
    // Only this case returns a meaningful number; the writing cases fall through to the 0 at the
    // end.
    case ndekGetKey:
        return store.NewFolderID();
    case ndekInsert:
        store.InsertFolder(folder->ID(), folder->ParentID(), folder->Name());
        break;
    case ndekUpdate:
        store.UpdateFolder(folder->ID(), folder->ParentID(), folder->Name());
        break;
    case ndekDelete:
        store.DeleteFolder(folder->ID());
        break;
    }
    return 0;
}

void TAltQltGroupDct::Load(TFbTransaction* tran)
{
    const TAltQltGroupStore store(Database(), tran);
    Clear();
    // Incremented before use, so numbering starts at 1: three sets get 1, 2 and 3.
    int position = 0;
    for (const TAltQltSetRow& row : store.Sets()) {
        auto set = std::make_unique<TAltQltGroupItem>(this);
        set->Load(row, tran);
        // Sets keep the order in which they were read.
        set->SetSequenceID(++position);
        set->SetModified(false);
        AddLoaded(std::move(set));
    }
    // Sets and folders are both in memory before FileLoadedObjects runs, and the tree is sorted
    // last, once its content is complete.
    LoadGroupRows(store.Folders());
    FileLoadedObjects();
    TAbstDct::Load(tran);
    DctTree()->Sort();
}
