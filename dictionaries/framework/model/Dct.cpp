/*
 * Holds the objects of a dictionary by ID, keeps them filed in a tree of groups and in one
 * dictionary-wide order, and loads, repairs, saves and reloads them. FItems finds objects, FOwned
 * alone decides their lifetime, and the tree only refers to them, so the tree is emptied before
 * the objects are destroyed. A load fills the map and the group tree first, then files the objects
 * into the groups, and ends in Load, which repairs the order. An edit goes through EnterObject or
 * RegroupObject, both of which end in ReorderObjects. Save writes and commits, and usually reads
 * everything back through Reload.
 */
#include "dictionaries/framework/model/Dct.h"

#include "core/Logger.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/storage/DctTransaction.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {

// The repairs of what was read go into the log of the dictionary's context.
void LogRepair(const TAppContext* context, const QString& text)
{
    WriteTo(context ? context->Log : nullptr, text, CONFMSG_WARNING, LF_TIMESTAMP);
}

// Gives the dictionary its previous transaction back on every way out.
class TTranRestorer {
public:
    TTranRestorer(TBaseDct& dct, TFbTransaction* tran) : FDct(dct), FSaved(dct.Tran())
    {
        // A null transaction means the dictionary keeps its present one; the destructor then just
        // sets the same value again.
        if (tran)
            dct.SetTran(tran);
    }
    ~TTranRestorer() { FDct.SetTran(FSaved); }

private:
    TBaseDct& FDct;
    TFbTransaction* FSaved;
};

} // namespace

// ---------------------------------------------------------------------------
// The order rules

int DctOrder::MidPoint(int previous, int next, int current)
{
    // The difference is taken in 64 bits because two int values far apart can overflow int.
    const qint64 p = previous;
    const qint64 n = next;
    // Neighbours 100 and 200 give 150, and 100 and 103 give 101. Between 100 and 101 there is no
    // free number, so the object keeps its own value and the duplicate check in ReorderObjects
    // decides about renumbering.
    if (n - p <= 1 && p - n <= 1)
        return current;
    return static_cast<int>(p + (n - p) / 2);
}

// Compares neighbours only, so the input must be sorted: 100, 200, 100 would pass as free of
// duplicates.
bool DctOrder::HasDuplicates(const std::vector<int>& sortedIDs)
{
    qint64 previous = -999999999;
    for (int id : sortedIDs) {
        if (id == previous)
            return true;
        previous = id;
    }
    return false;
}

std::vector<int> DctOrder::Renumbered(size_t count)
{
    std::vector<int> ids(count);
    for (size_t i = 0; i < count; ++i)
        ids[i] = static_cast<int>(RenumberStep * (i + 1));
    return ids;
}

// ---------------------------------------------------------------------------
// TBaseDct

TBaseDct::TAbstDct(const TAppContext* context, TFbTransaction* tran)
    : FContext(&RequiredContext(context, "A dictionary")), FTran(tran)
{
    // A generic tree, so that the dictionary has one from the start; a typed dictionary replaces
    // it through SetDctTree.
    FDctTree = std::make_unique<TGenericDctObjectTree<TAbstDctObject, TBaseDctGroup>>(this);
}

TBaseDct::~TAbstDct()
{
    // The tree goes first: its groups only drop their entries.
    FDctTree.reset();
    FItems.clear();
    FOwned.clear();
}

// The assignment destroys the tree held before, along with its groups and index, so nodes taken
// from it must not be used afterwards.
void TBaseDct::SetDctTree(std::unique_ptr<TAbstDctObjectTree> tree)
{
    FDctTree = std::move(tree);
}

TAbstTree* TBaseDct::GroupTree() const
{
    return FDctTree.get();
}

void TBaseDct::EnterObject(TAbstDctObject* object)
{
    // An object already registered under its ID is not entered twice, while a different object
    // under the same ID is refused before the group or the order is touched.
    if (GetByID(object->FID) != object) {
        if (ContainsKey(object->FID))
            throw EListError(DctIndexMsg::Duplicates());
        FItems.emplace(object->FID, object);
    }
    TAbstObjectTreeNode* node = DctTree()->NodeByID(object->FGroupID);
    auto* group = dynamic_cast<TBaseDctGroup*>(node->NodeObject());
    if (!group)
        throw EListError(DctIndexMsg::ItemNotFound());
    group->SubObjects().Add(object);
    // Zero stands for "no position yet". The number has to be there before ReorderObjects, which
    // places the object by that value.
    if (object->FSequenceID == 0)
        object->AssignNewSequenceID();
    // An unmodified object keeps its position as it is; only a changed or new one is placed among
    // the others.
    if (object->FModified)
        ReorderObjects(object);
}

void TBaseDct::RegroupObject(TAbstDctObject* object, int newGroupID)
{
    // Both groups are looked up before anything changes, so a missing
    // group leaves the object where it was.
    TAbstDctObjectTree* tree = DctTree();
    auto* oldGroup = dynamic_cast<TBaseDctGroup*>(tree->NodeByID(object->FGroupID)->NodeObject());
    auto* newGroup = dynamic_cast<TBaseDctGroup*>(tree->NodeByID(newGroupID)->NodeObject());
    if (!oldGroup || !newGroup)
        throw EListError(DctIndexMsg::ItemNotFound());
    // The order matters: the object leaves the old group while FGroupID still names it, and
    // FGroupID must name the new group before a new position is assigned, as the position depends
    // on the group.
    oldGroup->ExtractSubObject(object->FID);
    object->FGroupID = newGroupID;
    object->AssignNewSequenceID();
    newGroup->SubObjects().Add(object);
    ReorderObjects(object);
    object->FModified = true;
}

std::optional<int> TBaseDct::SequenceIDAtEndOfGroup(int groupID) const
{
    TAbstDctObjectTree* tree = DctTree();
    if (!tree)
        return std::nullopt;
    // Pre-order is the order in which the groups' objects follow one another in the dictionary.
    // With group A holding 100 and 200 and the next group B holding 300 and 400, a new object of A
    // gets 300 here; ReorderObjects then puts it before B's first object and gives it 250, midway
    // between 200 and 300.
    const std::vector<int> groups = tree->PreOrderGroupIDs();
    auto it = std::find(groups.begin(), groups.end(), groupID);
    if (it == groups.end())
        return std::nullopt;
    for (++it; it != groups.end(); ++it) {
        auto* group = dynamic_cast<TBaseDctGroup*>(tree->NodeByID(*it)->NodeObject());
        // Empty groups have no number to offer, so the search goes on to the next group that has
        // objects.
        if (!group || group->SubObjects().Count() == 0)
            continue;
        int smallest = std::numeric_limits<int>::max();
        for (const auto& [id, object] : group->SubObjects().Items())
            smallest = std::min(smallest, object->SequenceID());
        return smallest;
    }
    return DctOrder::LastSequenceID;
}

const TAppContext& TBaseDct::Context() const
{
    return *FContext;
}

TAbstDctObject* TBaseDct::GetByID(int id) const
{
    auto it = FItems.find(id);
    return it == FItems.end() ? nullptr : it->second;
}

TAbstDctObject* TBaseDct::Attach(std::unique_ptr<TAbstDctObject> object)
{
    TAbstDctObject* raw = object.get();
    // Ownership is recorded before SetOwner runs, so that the failure path can destroy the object
    // through Remove like any other.
    FOwned.emplace(raw, std::move(object));
    try {
        raw->SetOwner(this);
    } catch (...) {
        // Out of whatever took it before the failure, then gone.
        Remove(raw);
        throw;
    }
    return raw;
}

TAbstDctObject* TBaseDct::AddLoaded(std::unique_ptr<TAbstDctObject> object)
{
    // Checked before anything is stored: on a duplicate the argument still owns the object and
    // destroys it as the exception leaves.
    if (ContainsKey(object->ID()))
        throw EListError(DctIndexMsg::Duplicates());
    TAbstDctObject* raw = object.get();
    // The owner is set directly instead of through SetOwner, so the object is neither filed in a
    // group nor given a position here. FileLoadedObjects does the filing once the groups are
    // there.
    raw->FOwner = this;
    FItems.emplace(raw->ID(), raw);
    FOwned.emplace(raw, std::move(object));
    return raw;
}

void TBaseDct::Remove(int id)
{
    if (TAbstDctObject* object = GetByID(id))
        Remove(object);
}

void TBaseDct::Remove(TAbstDctObject* object)
{
    if (TAbstDctObjectTree* tree = DctTree()) {
        // The link must belong to this very object. When Attach fails on a duplicate ID, the link
        // under that ID is the other object's and has to stay.
        if (TAbstDctObjectLink* link = tree->FindLink(object->FID); link && link->DctObject() == object) {
            // The group is reached through the link, so the object leaves the group before the
            // link is removed.
            if (auto* group = dynamic_cast<TBaseDctGroup*>(link->Owner()->NodeObject()))
                group->ExtractSubObject(object->FID);
            tree->RemoveLink(object->FID, object);
        }
    }
    DestroyObject(object);
}

void TBaseDct::DestroyObject(TAbstDctObject* object)
{
    auto it = FItems.find(object->FID);
    // The entry may sit under an older key when the ID was changed in place: an object entered as
    // 5 and now numbered 9 is not found under 9, or another object is. The search by pointer then
    // finds the entry under 5 and leaves the other object alone.
    if (it == FItems.end() || it->second != object)
        it = std::find_if(FItems.begin(), FItems.end(), [object](const auto& entry) { return entry.second == object; });
    if (it != FItems.end())
        FItems.erase(it);
    // Last: the object may be the caller's `this`.
    FOwned.erase(object);
}

void TBaseDct::Clear()
{
    // The tree lets go of the objects first, while they still exist; FOwned destroys them last.
    FDctTree->Clear();
    FItems.clear();
    FOwned.clear();
}

void TBaseDct::ReorderObjects(TAbstDctObject* subObject)
{
    std::vector<TAbstDctObject*> list;
    list.reserve(FItems.size() + 1);
    // The object being placed is left out and inserted below, so it appears once whether or not
    // the map already holds it.
    for (const auto& [id, object] : FItems) {
        if (object != subObject)
            list.push_back(object);
    }
    auto bySequence = [](const TAbstDctObject* a, const TAbstDctObject* b) { return a->SequenceID() < b->SequenceID(); };
    // A stable sort keeps objects with equal numbers in ID order, the order of the map, so
    // renumbering gives the same result each time.
    std::stable_sort(list.begin(), list.end(), bySequence);
    if (subObject) {
        // Before the first object at or after its value; after all others
        // when none is (so a new last object stays last).
        auto at = std::find_if(list.begin(), list.end(),
                               [subObject](const TAbstDctObject* o) { return o->SequenceID() >= subObject->SequenceID(); });
        at = list.insert(at, subObject);
        // The midpoint needs a neighbour on both sides; a first or last object keeps its value.
        // Placed with value 100 before an existing 100 and 200, it stays at 100, the duplicate is
        // noticed, and the three become 100, 200 and 300.
        if (at != list.begin() && at + 1 != list.end())
            subObject->SetSequenceID(
                DctOrder::MidPoint((*(at - 1))->SequenceID(), (*(at + 1))->SequenceID(), subObject->SequenceID()));
    }
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const TAbstDctObject* o : list)
        ids.push_back(o->SequenceID());
    // Without duplicates only the placed object may have changed, and the other objects keep their
    // numbers.
    if (!DctOrder::HasDuplicates(ids))
        return;
    // Every position gets its own number, so the order in the list is the
    // order stored and no duplicate survives.
    const std::vector<int> renumbered = DctOrder::Renumbered(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->SetSequenceID(renumbered[i]);
}

bool TBaseDct::CheckObject(TAbstDctObject* object, bool raiseException)
{
    if (object->IsNameUnique(object->Name(), raiseException, this))
        return true;
    return object->IsShortNameUnique(object->ShortName(), raiseException, this);
}

int TBaseDct::RepairDuplicateSequenceIDs()
{
    std::vector<int> ids;
    ids.reserve(FItems.size());
    for (const auto& [id, object] : FItems)
        ids.push_back(object->SequenceID());
    std::sort(ids.begin(), ids.end());
    if (!DctOrder::HasDuplicates(ids))
        return 0;
    // With no object to place, this only sorts and renumbers. If object 5 has 50 and objects 3 and
    // 7 both have 100, the result is 100 for object 5, 200 for 3 and 300 for 7.
    ReorderObjects(nullptr);
    LogRepair(FContext, QStringLiteral("%1: objects shared SEQUENCE_ID values; the %2 objects were renumbered")
                  .arg(DctName())
                  .arg(FItems.size()));
    return 1;
}

void TBaseDct::Load(TFbTransaction*)
{
    // Works on what the map holds, so a derived Load has to add its objects before it calls this
    // one.
    RepairDuplicateSequenceIDs();
    FIsLoaded = true;
    CheckDctIsInvalid();
}

void TBaseDct::Reload(TFbTransaction* tran)
{
    TTranRestorer restore(*this, tran);
    // Rolled back before reading, so that the load sees the stored state and not rows written but
    // never committed. This also undoes what was written ahead, hence the flag is cleared.
    RollbackDctRetaining(FTran);
    FWrittenAhead = false;
    Clear();
    Load(FTran);
}

bool TBaseDct::Save(TFbTransaction* tran)
{
    TTranRestorer restore(*this, tran);
    const bool groupsWritten = FDctTree->Save(FTran);
    FSavedObjectIDs.clear();
    // The loop runs over a copy of the pointers, so it does not depend on the map's iterators
    // while the objects save themselves.
    std::vector<TAbstDctObject*> objects;
    objects.reserve(FItems.size());
    for (const auto& [id, object] : FItems)
        objects.push_back(object);
    for (TAbstDctObject* object : objects) {
        if (object->Save(FTran))
            FSavedObjectIDs.push_back(object->ID());
    }
    // The commit must come before the Reload below, which starts with a rollback and would
    // otherwise discard what was just written.
    CommitDctRetaining(FTran);
    // Rows written ahead count as a change even when no group or object had anything left to
    // write, so the flag is read before it is cleared.
    const bool written = groupsWritten || !FSavedObjectIDs.empty() || FWrittenAhead;
    FWrittenAhead = false;
    if (written)
        InvalidateDct();
    // Groups rearrange the tree the objects hang in: everything is read again.
    FLastSaveReloaded = groupsWritten || !KeepsObjectsOnSave();
    // Unless KeepsObjectsOnSave holds and no group was written, this replaces every object, even
    // when nothing was written. Pointers to objects held across a save are then dangling;
    // LastSaveReloaded tells the caller.
    if (FLastSaveReloaded)
        Reload(FTran);
    else if (written)
        CheckDctIsInvalid(); // our own change is no news to us
    return written;
}

bool TBaseDct::HasUnsavedChanges() const
{
    for (const auto& [id, object] : FItems)
        if (object->HasUnsavedChanges())
            return true;
    return FWrittenAhead || (FDctTree && FDctTree->HasModifiedGroups());
}

int TBaseDct::LoadGroupRows(const std::vector<TGroupRow>& input)
{
    constexpr int RootID = 1;
    int repairs = 0;

    std::vector<TGroupRow> rows;
    std::unordered_map<int, size_t> byID;
    for (const TGroupRow& row : input) {
        // The indexes in byID refer to the filtered rows, not to the input, so an ignored row does
        // not shift them.
        if (byID.count(row.ID)) {
            LogRepair(FContext, QStringLiteral("%1: group %2 appears twice; the second row was ignored").arg(DctName()).arg(row.ID));
            ++repairs;
            continue;
        }
        byID.emplace(row.ID, rows.size());
        rows.push_back(row);
    }
    auto rootIt = byID.find(RootID);
    // Without a root nothing can be attached, so the tree is left as it is. This counts as one
    // repair, except for an empty input, which is a valid empty table.
    if (rootIt == byID.end()) {
        if (!rows.empty())
            LogRepair(FContext, QStringLiteral("%1: the root group %2 is missing; no group was loaded").arg(DctName()).arg(RootID));
        return repairs + (rows.empty() ? 0 : 1);
    }

    std::unordered_map<int, std::vector<size_t>> children; // parent ID -> rows in row order
    for (size_t i = 0; i < rows.size(); ++i) {
        // The root is never listed as a child, so a wrong parent in its own row cannot hang it
        // below another group.
        if (rows[i].ID != RootID)
            children[rows[i].ParentID].push_back(i);
    }
    std::vector<bool> loaded(rows.size(), false);
    TAbstDctObjectTree* tree = FDctTree.get();

    // Loads a branch parents first; a row already loaded is never loaded
    // again, so a cycle cannot make this loop.
    auto loadBranch = [&](size_t head, int headParentID) -> TObjectGroup* {
        TObjectGroup* headGroup = nullptr;
        std::vector<std::pair<size_t, int>> stack{{head, headParentID}};
        while (!stack.empty()) {
            auto [i, parentID] = stack.back();
            stack.pop_back();
            if (loaded[i])
                continue;
            loaded[i] = true;
            const TGroupRow& row = rows[i];
            TAbstObjectTreeNode* node = tree->NewNode();
            TObjectGroup* group = TObjectGroup::Load(node, row.ID, parentID, row.SequenceID, row.Name, row.GUID);
            if (!headGroup)
                headGroup = group;
            auto kids = children.find(row.ID);
            if (kids != children.end()) {
                // Pushed in reverse because the stack hands back the last one first; the children
                // are thus loaded in row order.
                for (auto k = kids->second.rbegin(); k != kids->second.rend(); ++k)
                    stack.emplace_back(*k, row.ID);
            }
        }
        return headGroup;
    };

    const TGroupRow& rootRow = rows[rootIt->second];
    TObjectGroup* root = loadBranch(rootIt->second, 0);
    tree->SetRootNode(root->Owner());
    if (rootRow.ParentID != 0) {
        LogRepair(FContext, QStringLiteral("%1: the root group had parent %2; it stays the root").arg(DctName()).arg(rootRow.ParentID));
        root->SetParentID(0);
        ++repairs;
    }

    // What the root does not reach: a missing parent, another top group,
    // or a cycle. The topmost row of each such branch goes under the root.
    bool movedUnderRoot = false;
    // Climbs from an unreached row to the top of its branch, so that the branch moves as a whole.
    // If group 6 is under 5 and 5 names the missing parent 9, the climb ends at 5: it goes under
    // the root with 6 still below it, as one repair.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (loaded[i])
            continue;
        std::unordered_set<size_t> seen;
        size_t head = i;
        QString reason;
        for (;;) {
            seen.insert(head);
            const int parentID = rows[head].ParentID;
            auto parent = byID.find(parentID);
            if (parentID == 0 || parent == byID.end()) {
                reason = parentID == 0 ? QStringLiteral("has no parent")
                                       : QStringLiteral("has a missing parent %1").arg(parentID);
                break;
            }
            // Meeting a row again means a cycle, which is cut at the present head. With 7 under 8
            // and 8 under 7, starting at 7, the climb stops at 8; 8 goes under the root and 7
            // stays below 8.
            if (loaded[parent->second] || seen.count(parent->second)) {
                reason = QStringLiteral("closes a cycle of parents through group %1").arg(parentID);
                break;
            }
            head = parent->second;
        }
        TObjectGroup* group = loadBranch(head, RootID);
        group->SetParentID(RootID);
        movedUnderRoot = true;
        ++repairs;
        LogRepair(FContext, QStringLiteral("%1: group %2 \"%3\" %4; moved under the root group")
                      .arg(DctName())
                      .arg(rows[head].ID)
                      .arg(rows[head].Name, reason));
    }
    // The moved groups bring positions from other places in the tree, so the root's children are
    // numbered anew before the check for duplicates below.
    if (movedUnderRoot && root->Owner()->HasChildren())
        root->Owner()->Children().front()->RenumberSiblings();

    // Siblings that share a position are numbered by their order.
    for (const auto& [id, node] : tree->GroupsIdx()) {
        const auto& kids = node->Children();
        std::unordered_set<int> positions;
        bool duplicate = false;
        // The insertion fails when a sibling already has that position. A duplicate takes at least
        // two children, so front() below has an element.
        for (TAbstObjectTreeNode* kid : kids)
            duplicate = duplicate || !positions.insert(kid->NodeObject()->SequenceID()).second;
        if (duplicate) {
            kids.front()->RenumberSiblings();
            ++repairs;
            LogRepair(FContext, QStringLiteral("%1: the groups under group %2 shared SEQUENCE_ID values; renumbered")
                          .arg(DctName())
                          .arg(id));
        }
    }
    return repairs;
}

// Needs both the group tree and the objects in place. Unfiled objects are counted and reported in
// one log line rather than one each; they can still be found by ID.
void TBaseDct::FileLoadedObjects()
{
    int unfiled = 0;
    for (const auto& [id, object] : FItems) {
        TAbstObjectTreeNode* node = FDctTree->FindNode(object->GroupID());
        auto* group = node ? dynamic_cast<TBaseDctGroup*>(node->NodeObject()) : nullptr;
        if (group)
            group->FileObject(object);
        else
            ++unfiled;
    }
    if (unfiled > 0)
        LogRepair(FContext, QStringLiteral("%1: %2 objects name a group that is not in the tree").arg(DctName()).arg(unfiled));
}
