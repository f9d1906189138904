/*
 * Builds the tree of animal kinds from database rows and keeps, for each program user, the list of
 * kinds that user is given. TBeastDct fills its tree and a key index together, and the lists hold
 * plain pointers to kinds found through that index, so the kinds must outlive them. Visibility
 * checks climb from a kind to its ancestors through the same dictionary. User lists are read in
 * one pass, edited in memory and written back together, with modified flags kept both on the map
 * and on each list.
 */
#include "dictionaries/reference/Beast.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/BeastStore.h"

#include <algorithm>

namespace {
constexpr int RootBeastID = 1;
} // namespace

// ---------------------------------------------------------------------------
// TBeast

TBeast* TBeast::Load(TAbstObjectTreeNode* owner, int id, int parentID, int sequenceID, const QString& name,
                     const QString& longName, const QUuid& guid)
{
    // The cast relies on the node belonging to a tree of TBeast, as FDctTree is.
    auto* beast = static_cast<TBeast*>(TObjectGroup::Load(owner, id, parentID, sequenceID, name, guid));
    beast->FLongName = longName;
    return beast;
}

bool TBeast::IsIncludedIn(const TBeast* beast) const
{
    if (!beast)
        return false;
    // Kinds match by key first; otherwise this kind's node must descend from the node of `beast`.
    // A kind without a node can match by key only.
    return beast->ID() == ID() || (Owner() && Owner()->InheritsFrom(beast->Owner()));
}

const QByteArray& TBeast::EconomicTPL()
{
    // The optional tells "not read yet" from "read and empty", so a kind without a template is not
    // queried again on each call.
    if (!FEconomicTPL)
        FEconomicTPL = FDct ? FDct->ReadEconomicTPL(ID()) : QByteArray();
    return *FEconomicTPL;
}

// ---------------------------------------------------------------------------
// TBeastDct

TBeastDct::TBeastDct(const TAppContext* context) : FContext(&RequiredContext(context, "A dictionary")) {}

TBeastDct::~TBeastDct()
{
    // The index holds plain pointers to kinds hanging on the tree's nodes, so it is emptied before
    // the tree.
    FItems.clear();
    FDctTree.Clear();
}

TFbDatabase* TBeastDct::Database() const
{
    return MainDatabaseOf(FContext);
}

void TBeastDct::Load()
{
    Build(TBeastStore(Database()).Rows());
}

void TBeastDct::Build(const std::vector<TBeastRow>& rows)
{
    FItems.clear();
    FDctTree.Clear();
    for (const TBeastRow& row : rows) {
        const bool isRoot = row.ID == RootBeastID;
        // The root's stored parent is ignored and becomes 0, the value at which ContainsID stops
        // climbing.
        const int parentID = isRoot ? 0 : row.ParentID;
        // Only rows already accepted count as parents. If kind 12 names parent 9 and comes before
        // 9, it is dropped even though 9 follows, and so are rows below 12 that have no other way
        // in.
        if (FItems.count(row.ID) || (!isRoot && !FItems.count(parentID))) {
            LogSkippedRow(FContext, QStringLiteral("Animal kinds: kind %1 \"%2\" %3 and was left out")
                              .arg(row.ID)
                              .arg(row.Name, FItems.count(row.ID) ? QStringLiteral("came twice")
                                                                  : QStringLiteral("has no loaded parent")));
            continue;
        }
        TAbstObjectTreeNode* node = FDctTree.NewNode();
        TBeast* beast = TBeast::Load(node, row.ID, parentID, row.SequenceID, row.Name, row.LongName, row.GUID);
        // EconomicTPL reads through this pointer; without it the template would come back empty.
        beast->FDct = this;
        FItems.emplace(row.ID, beast);
        if (isRoot)
            FDctTree.SetRootNode(node);
    }
}

TBeast* TBeastDct::Find(int id) const
{
    const auto it = FItems.find(id);
    return it == FItems.end() ? nullptr : it->second;
}

TBeast& TBeastDct::Get(int id) const
{
    TBeast* beast = Find(id);
    if (!beast)
        throw EListError(DctIndexMsg::ItemNotFound());
    return *beast;
}

QByteArray TBeastDct::ReadEconomicTPL(int id) const
{
    return TBeastStore(Database()).EconomicTemplate(id);
}

// ---------------------------------------------------------------------------
// TBeastList

void TBeastList::Add(TBeast* beast)
{
    FItems.push_back(beast);
    FModified = true;
}

// Add accepts a key twice, and this takes out the first entry only.
bool TBeastList::Remove(int id)
{
    auto it = std::find_if(FItems.begin(), FItems.end(), [id](const TBeast* b) { return b->ID() == id; });
    if (it == FItems.end())
        return false;
    FItems.erase(it);
    FModified = true;
    return true;
}

// Clearing an empty list is no change and leaves the flag as it was.
void TBeastList::Clear()
{
    if (!FItems.empty())
        FModified = true;
    FItems.clear();
}

// Marks this list modified even when it ends with the same kinds as before; only when both lists
// are empty does the flag stay untouched.
void TBeastList::Assign(const TBeastList& source)
{
    Clear();
    for (TBeast* beast : source.FItems)
        Add(beast);
}

TBeast* TBeastList::GetByID(int id) const
{
    for (TBeast* beast : FItems)
        if (beast->ID() == id)
            return beast;
    return nullptr;
}

// Tests the kind itself, then climbs one parent per pass. With kind 12 below kind 3 and a list
// holding only 3, the first pass misses on 12 and the second finds 3; without `withParented` the
// answer is false after the first pass.
bool TBeastList::ContainsID(int id, bool withParented, const TBeastDct* dct) const
{
    const TBeast* beast = dct ? dct->Find(id) : nullptr;
    // The chain is bounded by the number of kinds, so a damaged one cannot loop.
    for (int steps = dct ? dct->Count() : 0; beast && steps >= 0; --steps) {
        if (GetByID(beast->ID()))
            return true;
        if (!withParented || beast->ParentID() == 0)
            return false;
        beast = dct->Find(beast->ParentID());
    }
    return false;
}

bool TBeastList::HasBeastFromList(const TBeastList* list, const TBeastDct* dct) const
{
    // Tested before the empty lists: no list at all hides the object, while an empty one shows
    // everything.
    if (!list)
        return false;
    if (list->Count() == 0 || Count() == 0)
        return true;
    // The climb starts at the user's kinds, so the relation is one-way. With kind 12 below kind 3,
    // an object bound to 3 is visible to a user given 12, but an object bound to 12 is not visible
    // to a user given only 3.
    for (const TBeast* beast : list->FItems)
        if (ContainsID(beast->ID(), true, dct))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// TUserBeastDct

TUserBeastDct::TUserBeastDct(const TAppContext* context) : FContext(&RequiredContext(context, "A dictionary")) {}

const TAppContext& TUserBeastDct::Context() const
{
    return *FContext;
}

TFbDatabase* TUserBeastDct::Database() const
{
    return Context().MainDatabase();
}

const TBeastDct* TUserBeastDct::Beasts() const
{
    return Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
}

bool TUserBeastDct::Modified() const
{
    // The map's flag covers users added or removed; edits inside a list show only on that list's
    // own flag.
    return FModified || std::any_of(FItems.begin(), FItems.end(), [](const auto& e) { return e.second->Modified(); });
}

void TUserBeastDct::Load(bool forced)
{
    if (FLoaded && !forced)
        return;
    FLoaded = true;
    FItems.clear();
    const TBeastDct* beasts = Beasts();
    int previousUser = 0;
    TBeastList* current = nullptr;
    // A new list starts whenever the user key changes, so the rows of one user must be adjacent.
    // Rows (7,3), (7,4), (9,3) give user 7 two kinds and user 9 one; were 7 to come back after 9,
    // AddNewUser would throw. Rows of user 0 are passed over.
    for (const auto& [userID, beastID] : TBeastStore(Database()).UserBeasts()) {
        if (userID != previousUser) {
            current = userID == 0 ? nullptr : AddNewUser(userID);
            previousUser = userID;
        }
        // Kinds the dictionary does not know are dropped, yet their user keeps an entry, possibly
        // an empty list.
        TBeast* beast = beasts ? beasts->Find(beastID) : nullptr;
        if (current && beast)
            current->Add(beast);
    }
    // AddNewUser and Add have set the flags while filling; what was just read counts as unchanged.
    for (auto& [id, list] : FItems)
        list->SetModified(false);
    FModified = false;
}

void TUserBeastDct::Save()
{
    if (!Modified())
        return;
    RunInTransaction(Database(), nullptr, [this](TFbTransaction* tran) {
        const TBeastStore store(Database(), tran);
        // With no users left the loop below writes nothing, so the table has to be emptied here.
        if (FItems.empty())
            store.DeleteAllUserBeasts();
        for (auto& [userID, list] : FItems) {
            std::vector<int> beastIDs;
            for (const TBeast* beast : list->Items())
                beastIDs.push_back(beast->ID());
            store.ReplaceUserBeasts(userID, beastIDs);
        }
    });
    // Marked saved only once written: a failed save can be tried again.
    FModified = false;
    for (auto& [userID, list] : FItems)
        list->SetModified(false);
}

void TUserBeastDct::RollbackChanges()
{
    // A changed list counts as well: every unsaved change is discarded.
    if (Modified())
        Load(true);
}

TBeastList* TUserBeastDct::AddNewUser(int userID)
{
    // When the user already has a list, emplace leaves it as it was and the exception follows
    // before the flag is touched.
    auto [it, inserted] = FItems.emplace(userID, std::make_unique<TBeastList>());
    if (!inserted)
        throw EListError(DctIndexMsg::Duplicates());
    FModified = true;
    return it->second.get();
}

void TUserBeastDct::RemoveUser(int userID)
{
    if (FItems.erase(userID))
        FModified = true;
}

TBeastList* TUserBeastDct::TryGetValue(int userID) const
{
    const auto it = FItems.find(userID);
    return it == FItems.end() ? nullptr : it->second.get();
}

TBeastList* TUserBeastDct::CurrUserBeastList() const
{
    const TAppContext& context = Context();
    // The callback may be unset; the result is then null, just as for a user without an entry, and
    // HasBeastFromList answers false for it.
    return context.CurrentUserID ? TryGetValue(context.CurrentUserID()) : nullptr;
}

// ---------------------------------------------------------------------------
// Economic types

TEconomicType BeastTypeToEconomicType(int bstID)
{
    // Only these exact keys count: a kind below 3 gives etNone, not etPig. Keep the pairs in step
    // with EconomicTypeToBeastType.
    switch (bstID) {
    case 24:
        return etLayer;
    case 25:
        return etBroiler;
    case 3:
        return etPig;
    case 4:
        return etCow;
    default:
        return etNone;
    }
}

int EconomicTypeToBeastType(TEconomicType type)
{
    switch (type) {
    case etLayer:
        return 24;
    case etBroiler:
        return 25;
    case etPig:
        return 3;
    case etCow:
        return 4;
    case etNone:
        break;
    }
    return 0;
}
