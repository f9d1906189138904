/*
 * Keeps the tree of price folders and lists in memory in step with its storage. Load builds a node
 * for each row the store returns for the user and leaves the list rows unread; a list later asks
 * the dictionary for its own through LoadSubObjects and AddListRows, and the dictionary then owns
 * them while the list refers to them. Changes to the tree come back through the node-data event,
 * which PriceListNodeData wraps in a transaction and WriteNode turns into an insert, update or
 * delete. Save checks the changed rows before any of this starts. The database, user and date
 * filter all come from the shared raw context.
 */
#include "dictionaries/raw/PriceListDct.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/storage/PriceListTreeStore.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"
#include "localisation/LCStrings.h"


// ---------------------------------------------------------------------------
// TPriceListOrFolder

TPriceListOrFolder::TPriceListOrFolder(TAbstObjectTreeNode* owner, int id, int parentID)
    : TDctObjectGroup<TPriceListRaw>(owner, id, parentID), FCreationDate(Date())
{}

TPriceListOrFolder::~TPriceListOrFolder() = default;

TPriceListOrFolder* TPriceListOrFolder::Load(TAbstObjectTreeNode* node, int id, int parentID, int sequenceID,
                                             const QString& name, int clientID, bool isActive, TDateTime creationDate,
                                             const QUuid& guid, int basedOn)
{
    const QString shownName = id == TPriceListDct::RootID ? LC("Прайс-листы") : name;
    auto* group = static_cast<TPriceListOrFolder*>(TObjectGroup::Load(node, id, parentID, sequenceID, shownName, guid));
    group->FIsActive = isActive;
    group->FClientID = clientID;
    group->FCreationDate = creationDate;
    group->FBasedOn = basedOn;
    // The fields above are set directly, not through the setters, and the mark is cleared last, so
    // a node just read does not count as a change to write.
    group->SetModified(false);
    return group;
}

const TClientInfo& TPriceListOrFolder::Client()
{
    if (!FClientInfoLoaded) {
        // FClientID is the key until the card is read; from then on ClientID() answers from the
        // card. The flag is set after the read, so a read that throws is tried again on the next
        // call.
        FClient.GetClientInfo(Raws().MainDatabase(), FClientID);
        FClientInfoLoaded = true;
    }
    return FClient;
}

void TPriceListOrFolder::SetClientID(int clientID)
{
    // The card is read before the key and the mark change, so a read that throws leaves FClientID
    // and the modified state as they were. There is no test for an equal id: setting the same
    // client also rereads the card and marks the object.
    FClient.GetClientInfo(Raws().MainDatabase(), clientID);
    FClientInfoLoaded = true;
    FClientID = clientID;
    SetModified(true);
}

void TPriceListOrFolder::SetCreationDate(TDateTime value)
{
    // An equal date leaves the object unmarked, so it causes no write.
    if (value == FCreationDate)
        return;
    FCreationDate = value;
    SetModified(true);
}

void TPriceListOrFolder::SetBasedOn(int value)
{
    if (value == FBasedOn)
        return;
    FBasedOn = value;
    SetModified(true);
}

bool TPriceListOrFolder::CanDelete(bool raiseException)
{
    if (!TPriceListTreeStore(Raws().MainDatabase()).UsedInRecipes(ID()))
        return true;
    if (raiseException)
        throw EPriceListInUse(LC("Нельзя удалить прайс-лист, используемый в рецептах!"));
    return false;
}

// ---------------------------------------------------------------------------
// TPriceList

namespace {
// Climbs from the group to its node, the node's tree and the tree's dictionary. The result is null
// when a step is missing or the tree belongs to another kind of dictionary, so callers test it
// before use.
TPriceListDct* DctOf(const TObjectGroup& group)
{
    TAbstTree* tree = group.Owner() ? group.Owner()->Owner() : nullptr;
    auto* dctTree = dynamic_cast<TAbstDctObjectTree*>(tree);
    return dctTree ? dynamic_cast<TPriceListDct*>(dctTree->Dct()) : nullptr;
}
} // namespace

bool TPriceList::LoadSubObjects()
{
    // Rows live in the dictionary, so a list outside one cannot read them and answers false. A new
    // list answers true with no rows.
    TPriceListDct* dct = DctOf(*this);
    if (!dct)
        return false;
    // A list not yet written has no stored rows.
    if (!IsNew())
        dct->AddListRows(*this);
    return true;
}

void TPriceList::SetIsActive(bool value)
{
    if (value == FIsActive)
        return;
    // Changes memory only; each list touched is marked for the next save. With list 5 active,
    // activating 7 clears and marks 5, then marks 7. Lists that were already inactive stay
    // unmarked and are not rewritten. Deactivating touches no other list, so the tree may end up
    // with no active one.
    FIsActive = value;
    if (value && Owner() && Owner()->Owner())
        for (const auto& [id, node] : Owner()->Owner()->GroupsIdx()) {
            auto* other = dynamic_cast<TPriceList*>(node->NodeObject());
            if (other && other != this && other->ID() != ID() && other->FIsActive) {
                // The field is set directly because a list being switched off needs no walk over
                // the tree of its own.
                other->FIsActive = false;
                other->SetModified(true);
            }
        }
    SetModified(true);
}

bool TPriceList::TryGetByRawID(int rawID, TPriceListRaw*& row)
{
    // The items are keyed by the row's id, not the raw's, hence the scan. `row` is cleared first,
    // so a miss leaves null and not the caller's old pointer; if two rows had the same raw, the
    // first in key order would be returned.
    row = nullptr;
    for (const auto& [id, object] : SubObjects().Items()) {
        auto* candidate = static_cast<TPriceListRaw*>(object);
        if (candidate->RawID() == rawID) {
            row = candidate;
            return true;
        }
    }
    return false;
}

TPriceList* TPriceList::Copy(const QString& newName, int clientID, int folderID)
{
    TPriceListDct* dct = DctOf(*this);
    auto* own = static_cast<TPriceListTreeNode*>(Owner());
    if (!dct || !own)
        throw EPriceListError(Fmt(LC("Прайс-лист \"%s\" не скопирован:\r\n%s"), newName, Name()));
    // Key 0 stands for "beside this list", so the copy goes under this node's parent. The casts
    // rely on the tree's CreateNode making TPriceListTreeNode objects.
    auto* target = folderID != 0 ? static_cast<TPriceListTreeNode*>(dct->DctTree()->GetNodeByID(folderID))
                                 : static_cast<TPriceListTreeNode*>(own->Parent());
    if (!target || !target->IsGroup())
        throw EPriceListError(Fmt(LC("Папка с кодом %d не найдена в дереве прайс-листов."), folderID));
    // From here on the new node is in the tree. Each later step that may throw, such as reading
    // the client's card or attaching a row, stays inside the try block so that the node can be
    // destroyed again.
    TAbstObjectTreeNode* node = target->AddNode(newName, GroupClassOf<TPriceList>());
    auto* copy = static_cast<TPriceList*>(node->NodeObject());
    try {
        copy->SetClientID(clientID != 0 ? clientID : ClientID());
        copy->SetBasedOn(ID());
        // The rows are read before the copies join the dictionary.
        std::vector<TPriceListRaw*> sources;
        for (const auto& [id, object] : SubObjects().Items())
            sources.push_back(static_cast<TPriceListRaw*>(object));
        for (TPriceListRaw* source : sources)
            copy->AddRowFrom(*source);
    } catch (const std::exception& e) {
        // The new list goes with every row attached to it so far.
        dct->DctTree()->DestroyNode(node);
        // The cause is wrapped with its message in EPriceListError, so a caller handles one
        // exception type whatever step failed.
        throw EPriceListError(Fmt(LC("Прайс-лист \"%s\" не скопирован:\r\n%s"), newName, ExceptionMessage(e)));
    }
    return copy;
}

TPriceListRaw* TPriceList::AddRowFrom(const TRaw& source)
{
    TPriceListDct* dct = DctOf(*this);
    if (!dct)
        throw EPriceListError(QStringLiteral("Price list %1 is not in a dictionary").arg(ID()));
    auto row = std::make_unique<TPriceListRaw>(dct->Raws());
    // The key is drawn before the row is attached, because the dictionary and the list find rows
    // by id.
    row->InitKey();
    row->SetSequenceID(source.SequenceID());
    row->AssignProperties(source);
    // AssignProperties keeps the row's own group and files the source's group under RawGroupID, so
    // the list has to be set here explicitly.
    row->SetGroupID(ID());
    return dct->Attach(std::move(row));
}

void TPriceList::DeleteRows(TFbTransaction* tran)
{
    // The pointers are gathered first so that the loop does not walk the list's items while rows
    // are being deleted from under it.
    std::vector<TPriceListRaw*> rows;
    for (const auto& [id, object] : SubObjects().Items())
        rows.push_back(static_cast<TPriceListRaw*>(object));
    for (TPriceListRaw* row : rows)
        row->Delete(tran);
}

// ---------------------------------------------------------------------------
// The tree's nodes

std::unique_ptr<TObjectGroup> TPriceListTreeNode::CreateNodeObject(int id, int parentID)
{
    // FIsGroup must be set before the node's object is made; it defaults to a list. Afterwards
    // IsGroup() answers from the object and the flag no longer matters.
    if (FIsGroup)
        return std::make_unique<TPriceFolder>(this, id, parentID);
    return std::make_unique<TPriceList>(this, id, parentID);
}

// ---------------------------------------------------------------------------
// TPriceListDct

TPriceListDct::TPriceListDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran), FRaws(context)
{
    WatchTree();
}

TPriceListDct::TPriceListDct(IRawContext& raws, TFbTransaction* tran, const TAppContext* app)
    : TAbstDct(app ? app : &raws.App(), tran), FRaws(raws)
{
    WatchTree();
}

void TPriceListDct::WatchTree()
{
    // Both constructors come through here. The handlers belong to this tree object and capture
    // `this`; a tree put in its place would need both set again, or its changes would not reach
    // the storage.
    SetDctTree(std::make_unique<TPriceListTree>(this));
    DctTree()->OnNodeDataEvent = [this](TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* t) {
        return PriceListNodeData(group, kind, t);
    };
    DctTree()->OnFilterTreeNode = [this](TAbstObjectTreeNode* node) { return FilterTreeNodeByDate(node); };
}

TPriceListDct::~TPriceListDct() = default;

TFbDatabase* TPriceListDct::Database() const
{
    return FRaws->MainDatabase();
}

void TPriceListDct::Load(TFbTransaction* tran)
{
    // Everything held is dropped first, so pointers to nodes, lists or rows taken before a load
    // must not be used after it.
    Clear();
    // A transaction handed in is kept for later work that falls back on Tran(); null leaves the
    // present one in place.
    if (tran)
        SetTran(tran);
    IRawContext& context = *FRaws;
    const int userID = context.CurrentUserID();
    for (const TPriceListNodeRow& row : TPriceListTreeStore(Database()).VisibleNodes(context.CurrentUserIsAdmin(), userID)) {
        auto* node = static_cast<TPriceListTreeNode*>(DctTree()->NewNode());
        // Must come before the object is created in the next call, since CreateNodeObject picks
        // the class by this flag; otherwise a folder would become a list.
        node->SetIsGroup(row.IsGroup);
        TPriceListOrFolder::Load(node, row.ID, row.ParentID, row.SequenceID, row.Name, row.ClientID, row.IsActive,
                                 row.CreationDate, row.GUID, row.BasedOn);
        if (row.ID == RootID)
            DctTree()->SetRoot(node);
    }
    // Nodes arrive in the store's order, so sorting waits until the last one is made.
    DctTree()->Sort();
    TAbstDct::Load(tran);
}

void TPriceListDct::AddListRows(TPriceList& list)
{
    // Ownership moves to the dictionary; the list files only the pointer that AddLoaded returns.
    for (std::unique_ptr<TPriceListRaw>& row : TPriceListRaw::LoadRows(this, list.ID(), nullptr))
        list.FileObject(AddLoaded(std::move(row)));
}

bool TPriceListDct::Save(TFbTransaction* tran)
{
    // Refused input stops the save before anything is written.
    for (const auto& [id, object] : Items())
        if (object->Modified())
            static_cast<TPriceListRaw*>(object)->Validate();
    // The transaction handed in wins, then the dictionary's own. The inner save must use `t`,
    // which may be a new transaction when there is neither.
    return SaveInTransaction(Database(), tran ? tran : Tran(), [this](TFbTransaction* t) { return TAbstDct::Save(t); });
}

void TPriceListDct::InvalidateDct()
{
    FRaws->InvalidateDocumentList(dltPriceListDict);
}

void TPriceListDct::CheckDctIsInvalid()
{
    FRaws->CheckDocumentListIsInvalid(dltPriceListDict);
}

TSubObjectList<TPriceListRaw>* TPriceListDct::GetPriceList(int id)
{
    // The check may reload the dictionary and rebuild the tree, so the node is looked up after it.
    // Do not keep row or list pointers across this call.
    FRaws->CheckAndReloadDictionaries(OwnedDct::PriceListDct);
    TPriceListTree::Node* node = DctTree()->GetNodeByID(id);
    return node && node->Item() ? &node->Item()->SubObjects() : nullptr;
}

bool TPriceListDct::TryGetByRawID(int priceListID, int rawID, TPriceListRaw*& row) const
{
    // Unlike GetPriceList, this does not check for a reload. An unknown key and a folder both end
    // as false with `row` null, because the cast accepts lists only.
    row = nullptr;
    TPriceListTree::Node* node = DctTree()->GetNodeByID(priceListID);
    auto* list = node ? dynamic_cast<TPriceList*>(node->Item()) : nullptr;
    return list && list->TryGetByRawID(rawID, row);
}

TPriceList* TPriceListDct::ActivePriceList() const
{
    for (const auto& [id, node] : DctTree()->GroupsIdx())
        if (auto* list = dynamic_cast<TPriceList*>(node->NodeObject()); list && list->IsActive())
            return list;
    return nullptr;
}

TPriceListOrFolder* TPriceListDct::FindListOrFolder(int id) const
{
    TAbstObjectTreeNode* node = DctTree() ? DctTree()->FindNode(id) : nullptr;
    return node ? dynamic_cast<TPriceListOrFolder*>(node->NodeObject()) : nullptr;
}

TPriceListOrFolder* TPriceListDct::AddListOrFolder(int parentID, const QString& name, int clientID, bool isFolder)
{
    // An unknown parent is answered with null, but a parent that is a list raises; callers have to
    // handle both.
    auto* parent = static_cast<TPriceListTreeNode*>(DctTree()->FindNode(parentID));
    if (!parent)
        return nullptr;
    if (!parent->IsGroup())
        throw EPriceListError(LC("Папку нельзя добавить в прайс-лист."));
    TAbstObjectTreeNode* node =
        parent->AddNode(name.trimmed(), isFolder ? GroupClassOf<TPriceFolder>() : GroupClassOf<TPriceList>());
    auto* item = static_cast<TPriceListOrFolder*>(node->NodeObject());
    item->SetClientID(clientID);
    item->SetCreationDate(Date());
    return item;
}

TDateTime TPriceListDct::FilterDate_N() const
{
    return FRaws->PriceListFilterStartDate();
}

void TPriceListDct::SetFilterDate_N(TDateTime value)
{
    if (value != FilterDate_N())
        FRaws->SetPriceListFilterStartDate(value);
}

TDateTime TPriceListDct::FilterDate_K() const
{
    return FRaws->PriceListFilterFinishDate();
}

void TPriceListDct::SetFilterDate_K(TDateTime value)
{
    if (value != FilterDate_K())
        FRaws->SetPriceListFilterFinishDate(value);
}

bool TPriceListDct::FilterTreeNodeByDate(TAbstObjectTreeNode* node) const
{
    auto* item = node ? dynamic_cast<TPriceListOrFolder*>(node->NodeObject()) : nullptr;
    if (!item || node->IsRoot() || item->IsGroup() || item->CreationDate() == 0)
        return true;
    // An end of 0 leaves that side of the period open.
    const TDateTime start = FilterDate_N();
    const TDateTime finish = FilterDate_K();
    // Both ends belong to the period. With a start of 0 and a finish of 10 May, a list dated 3 May
    // or 10 May passes and one dated 11 May does not.
    return (start == 0 || start <= item->CreationDate()) && (finish == 0 || item->CreationDate() <= finish);
}

int TPriceListDct::PriceListNodeData(TObjectGroup* nodeData, TNodeDataEventKind eventKind, TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    // A key request is answered before the object is looked at and needs no transaction. The other
    // kinds return 0, which is not a key.
    if (eventKind == ndekGetKey)
        return TPriceListTreeStore(db).NewNodeID();
    auto* item = dynamic_cast<TPriceListOrFolder*>(nodeData);
    if (!item)
        return 0;
    // Without any transaction (a delete of the application's dictionary)
    // the change is committed at once.
    RunInTransaction(db, tran ? tran : Tran(), [&](TFbTransaction* use) { WriteNode(*item, eventKind, use); });
    return 0;
}

void TPriceListDct::WriteNode(TPriceListOrFolder& item, TNodeDataEventKind eventKind, TFbTransaction* tran)
{
    // The store is bound to the transaction, so the node's write commits or rolls back with the
    // rest of the save.
    const TPriceListTreeStore store(Database(), tran);
    if (eventKind == ndekDelete) {
        store.DeleteNode(item.ID());
        return;
    }
    if (eventKind != ndekInsert && eventKind != ndekUpdate)
        return;
    // The GUID is set on the object itself and not just on the row, so memory and storage agree
    // after the insert. One already present is kept.
    if (eventKind == ndekInsert && item.GUID().isNull())
        item.SetGUID(NewGUID());
    TPriceListNodeRow row;
    row.ID = item.ID();
    row.ParentID = item.ParentID();
    row.SequenceID = item.SequenceID();
    row.Name = item.Name();
    row.ClientID = item.ClientID();
    row.IsGroup = item.IsGroup();
    row.IsActive = item.IsActive();
    row.CreationDate = item.CreationDate();
    row.GUID = item.GUID();
    row.BasedOn = item.BasedOn();
    if (eventKind == ndekUpdate)
        store.UpdateNode(row);
    else
        store.InsertNode(row);
}

TPriceListDct* AppPriceListDct(IRawContext& raws)
{
    return RawContextDct<TPriceListDct>(raws, OwnedDct::PriceListDct);
}

TPriceListDct* AppPriceListDct(const TAppContext& context)
{
    return context.Dct<TPriceListDct>(OwnedDct::PriceListDct);
}

TPriceListOrFolder* AppPriceListNode(const TAppContext& context, int id)
{
    TPriceListDct* lists = AppPriceListDct(context);
    return lists ? lists->FindListOrFolder(id) : nullptr;
}

IRawContext& TPriceListOrFolder::Raws() const
{
    // The node's owner is the tree, and the tree knows the dictionary; when a step is missing,
    // RawContextOf is called with null.
    const auto* tree = Owner() ? dynamic_cast<const TAbstDctObjectTree*>(Owner()->Owner()) : nullptr;
    return RawContextOf(tree ? tree->Dct() : nullptr);
}
