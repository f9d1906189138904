/*
 * Keeps groups in an ordered tree held in memory and passes their changes to the group table
 * through one event. A node comes from NewNode, receives its group, and LinkToParent then enters
 * it in the ID index and in its parent's children list. Edits and moves only set modified flags;
 * the tree's Save later walks from the root and writes the flagged groups. DestroyNode is the
 * single way out for a node, and its steps depend on their order. Both the children lists and the
 * index hold plain pointers, so they must be updated before a node is freed.
 */
#include "dictionaries/framework/model/ObjectTree.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/dataset/DataSet.h"

#include <algorithm>

namespace {
QString MoveIntoChildMessage()
{
    return QStringLiteral("Не могу переместить родительский элемент в дочерний.");
}
} // namespace

// ---------------------------------------------------------------------------
// TObjectGroup

TObjectGroup::TObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID)
    : FParentID(parentID), FID(id), FOwner(owner)
{}

TObjectGroup::~TObjectGroup() = default;

void TObjectGroup::SetGUID(const QUuid& guid)
{
    FGUID = guid;
    FModified = true;
}

// A value past the end finds no sibling to exchange with: for siblings numbered 1 to 3, giving the
// first one 9 leaves the order alone, and the renumbering turns the stored 9 back into 1.
void TObjectGroup::SetSequenceID(int value)
{
    if (value == FSequenceID)
        return;
    TAbstObjectTreeNode* parent = FOwner ? FOwner->Parent() : nullptr;
    if (parent) {
        // The group changes places with the first sibling at or after the
        // wanted position (an exchange, not a move).
        auto& siblings = parent->FChildren;
        auto self = std::find(siblings.begin(), siblings.end(), FOwner);
        auto target = std::find_if(siblings.begin(), siblings.end(), [value](TAbstObjectTreeNode* n) {
            return n->NodeObject() && n->NodeObject()->SequenceID() >= value;
        });
        if (self != siblings.end() && target != siblings.end())
            std::iter_swap(self, target);
    }
    // Stored before the renumbering, which overwrites it with the real position. A group without a
    // parent node keeps the value as given.
    FSequenceID = value;
    FModified = true;
    if (parent)
        FOwner->RenumberSiblings();
}

void TObjectGroup::SetParentID(int parentID)
{
    FParentID = parentID;
    FModified = true;
}

void TObjectGroup::SetName(const QString& name)
{
    FName = name;
    FModified = true;
}

void TObjectGroup::Save(TFbTransaction* tran)
{
    TAbstTree* tree = FOwner ? FOwner->Owner() : nullptr;
    if (!tree || !tree->OnNodeDataEvent)
        Abort();
    // Checked after the event, so a group without tree or event aborts even when it has nothing to
    // write.
    if (!FModified)
        return;
    if (FIsNew) {
        tree->OnNodeDataEvent(this, ndekInsert, tran);
        FIsNew = false;
    } else {
        tree->OnNodeDataEvent(this, ndekUpdate, tran);
    }
    // Reached only when the event did not throw; a failed write stays pending.
    FModified = false;
}

void TObjectGroup::Delete()
{
    // A parent ID of 0 marks the root, here and in LinkToParent.
    if (FParentID == 0)
        throw Exception(LC("Нельзя удалить корневую группу"));
    TAbstTree* tree = FOwner ? FOwner->Owner() : nullptr;
    if (!tree || !tree->OnNodeDataEvent)
        throw Exception(LC("Обработка TObjectGroup.Delete невозможна"));
    tree->OnNodeDataEvent(this, ndekDelete, nullptr);
    // The group is freed inside this call, so no member may be used after it.
    tree->DestroyNode(FOwner); // destroys this group too
}

TObjectGroup* TObjectGroup::Load(TAbstObjectTreeNode* owner, int id, int parentID, int sequenceID,
                                 const QString& name, const QUuid& guid)
{
    if (!owner)
        throw Exception(QStringLiteral("TObjectGroup Load error: AOwner not assigned"));
    if (owner->NodeObject())
        throw Exception(QStringLiteral("TObjectGroup object already loaded"));
    std::unique_ptr<TObjectGroup> created = owner->CreateNodeObject(id, parentID);
    TObjectGroup* group = created.get();
    owner->SetNodeObject(std::move(created));
    group->FName = name;
    group->FSequenceID = sequenceID;
    group->FGUID = guid;
    group->FIsNew = false;
    // Raises when the parent's ID is not indexed yet, which is why parents have to be loaded
    // before their children.
    owner->LinkToParent();
    group->FModified = false;
    return group;
}

// ---------------------------------------------------------------------------
// TAbstObjectTreeNode

TAbstObjectTreeNode::TAbstObjectTreeNode(TAbstTree* owner) : FOwner(owner) {}

TAbstObjectTreeNode::~TAbstObjectTreeNode() = default;

// A node takes a group once; there is no replacing, since the index entry and the children's
// parent IDs depend on the group's ID.
void TAbstObjectTreeNode::SetNodeObject(std::unique_ptr<TObjectGroup> group)
{
    if (FNodeObject)
        throw Exception(QStringLiteral("TObjectGroup object already loaded"));
    FNodeObject = std::move(group);
}

// The stored ID serves UnregisterNode, which runs when DestroyNode has already taken the group out
// of the node. A node that never had a group gives 0.
int TAbstObjectTreeNode::NodeObjectID() const
{
    return FNodeObject ? FNodeObject->ID() : FTemporaryNodeObjectID;
}

bool TAbstObjectTreeNode::IsRoot() const
{
    return FOwner && FOwner->RootNode() == this;
}

std::unique_ptr<TObjectGroup> TAbstObjectTreeNode::CreateNodeObject(int id, int parentID)
{
    return std::make_unique<TObjectGroup>(this, id, parentID);
}

TAbstObjectTreeNode* TAbstObjectTreeNode::CreateSiblingNode()
{
    return FOwner->NewNode();
}

void TAbstObjectTreeNode::RemoveChild(TAbstObjectTreeNode* child)
{
    auto it = std::find(FChildren.begin(), FChildren.end(), child);
    if (it != FChildren.end())
        FChildren.erase(it);
}

void TAbstObjectTreeNode::AppendChild(TAbstObjectTreeNode* child)
{
    FChildren.push_back(child);
}

void TAbstObjectTreeNode::LinkToParent()
{
    TAbstObjectTreeNode* parent = nullptr;
    // Looked up before the node is registered, so an unknown parent raises while index and
    // children lists are still unchanged. A group with parent ID 0 is indexed but gets no parent;
    // making it the root is up to SetRootNode.
    if (FNodeObject && FNodeObject->ParentID() != 0)
        parent = FOwner->NodeByID(FNodeObject->ParentID());
    // A duplicate ID raises here, before the parent's children list is touched.
    FOwner->RegisterNode(this, true);
    if (parent) {
        FParent = parent;
        parent->AppendChild(this);
    }
}

void TAbstObjectTreeNode::SetParent(TAbstObjectTreeNode* newParent)
{
    // A node without a parent is left alone, which covers the root.
    if (newParent == FParent || !FParent)
        return;
    // A group under itself or its own descendant would cut the branch off
    // the root and store a cycle.
    if (newParent && (newParent == this || newParent->InheritsFrom(this)))
        throw Exception(MoveIntoChildMessage());
    FParentsList.clear();
    FParentsListBuilt = false;
    // SetParentID also marks the group modified, so the next Save writes the move. A null or empty
    // new parent gives parent ID 0.
    if (FNodeObject)
        FNodeObject->SetParentID(newParent && newParent->NodeObject() ? newParent->NodeObject()->ID() : 0);
    // Taken out of the old list before FParent changes, as FParent is what leads to that list.
    FParent->RemoveChild(this);
    FParent = newParent;
    if (newParent)
        newParent->AppendChild(this);
}

void TAbstObjectTreeNode::Delete()
{
    if (FDeleting)
        return;
    if (HasChildren())
        throw Exception(LC("Нельзя удалить узел, имеющий дочерние узлы"));
    if (!FParent)
        throw Exception(LC("Нельзя удалить корневой узел"));
    FOwner->DestroyNode(this);
}

void TAbstObjectTreeNode::MoveUp()
{
    if (!FParent)
        return;
    auto& siblings = FParent->FChildren;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end() || it == siblings.begin())
        return;
    // Given A, B, C numbered 1 to 3, moving C up yields A, C, B; the renumbering marks C (now 2)
    // and B (now 3) modified and leaves A untouched.
    std::iter_swap(it, it - 1);
    RenumberSiblings();
}

void TAbstObjectTreeNode::MoveDown()
{
    if (!FParent)
        return;
    auto& siblings = FParent->FChildren;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // The last sibling, like the first one in MoveUp, stays where it is and nothing is marked
    // modified.
    if (it == siblings.end() || it + 1 == siblings.end())
        return;
    std::iter_swap(it, it + 1);
    RenumberSiblings();
}

// Writes the field directly, because SetSequenceID would exchange siblings and call back here.
// Groups already in place are not marked, which keeps them out of the next Save: numbers 1, 4, 7
// become 1, 2, 3 and just the last two are modified. A child without a group still takes up a
// position.
void TAbstObjectTreeNode::RenumberSiblings()
{
    if (!FParent)
        return;
    int position = 0;
    for (TAbstObjectTreeNode* child : FParent->FChildren) {
        ++position;
        TObjectGroup* group = child->NodeObject();
        if (group && group->FSequenceID != position) {
            group->FSequenceID = position;
            group->FModified = true;
        }
    }
}

void TAbstObjectTreeNode::MoveToNewParent(TAbstObjectTreeNode* newParent)
{
    if (!FParent || !newParent)
        return;
    SetParent(newParent);
    // SetParent has appended the node, so the size counts it: joining three children gives 4. When
    // the new parent is the current one, SetParent does nothing and this step exchanges the node
    // with the last sibling instead.
    if (FNodeObject)
        FNodeObject->SetSequenceID(static_cast<int>(newParent->FChildren.size()));
    // Needed because SetSequenceID returns early when the node already carried that number.
    newParent->RenumberSiblings();
}

bool TAbstObjectTreeNode::InheritsFrom(const TAbstObjectTreeNode* node) const
{
    if (!node)
        return false;
    // The walk is bounded by the number of nodes, so a damaged chain
    // cannot loop.
    size_t steps = FOwner ? FOwner->FNodes.size() + 1 : 0;
    // Starts at the parent, so a node does not inherit from itself; callers that want to include
    // the node test for equality first, as SetParent does.
    for (const TAbstObjectTreeNode* p = FParent; p && steps > 0; p = p->FParent, --steps) {
        if (p == node)
            return true;
    }
    return false;
}

bool TAbstObjectTreeNode::InheritsFrom(const TObjectGroup* group) const
{
    return group && InheritsFrom(group->Owner());
}

// An unknown ID raises "Item not found" here rather than giving false.
bool TAbstObjectTreeNode::InheritsFromID(int nodeID) const
{
    return InheritsFrom(FOwner->NodeByID(nodeID));
}

// Creates the group in memory only. It stays new and modified until a Save inserts its row.
TAbstObjectTreeNode* TAbstObjectTreeNode::AddNode(const QString& name, const TObjectGroupClass& groupClass)
{
    if (!FOwner->OnNodeDataEvent)
        Abort();
    // Fetched before the node exists, so a failing key request leaves nothing to undo.
    const int newID = FOwner->OnNodeDataEvent(nullptr, ndekGetKey, nullptr);
    const int parentID = FNodeObject ? FNodeObject->ID() : 0;
    int sequenceID = 0;
    // Takes the largest number rather than the count, so gaps do no harm: children numbered 1, 2,
    // 5 give the new group 6, and no children give 1.
    for (TAbstObjectTreeNode* child : FChildren) {
        if (child->NodeObject())
            sequenceID = std::max(sequenceID, child->NodeObject()->SequenceID());
    }
    TAbstObjectTreeNode* node = CreateSiblingNode();
    try {
        std::unique_ptr<TObjectGroup> group =
            groupClass ? groupClass(node, newID, parentID) : node->CreateNodeObject(newID, parentID);
        // The setters mark the group modified; without that Save would pass over it.
        group->SetName(name);
        group->SetGUID(NewGUID());
        // Not SetSequenceID, which is for groups already placed among siblings; this node has no
        // parent yet.
        group->StoreSequenceID(sequenceID + 1);
        node->SetNodeObject(std::move(group));
        node->LinkToParent();
    } catch (...) {
        // The tree has owned the node since its creation, so it must be removed explicitly. If a
        // duplicate ID caused the failure, the index entry of the other node survives, because
        // UnregisterNode compares the node too.
        FOwner->DestroyNode(node);
        throw;
    }
    return node;
}

// Copies the name alone: "Tools" gets a sibling "Tools+" with its own ID and GUID, without the
// children.
TAbstObjectTreeNode* TAbstObjectTreeNode::CopyNode()
{
    if (!FParent || !FOwner->OnNodeDataEvent)
        Abort();
    return FParent->AddNode((FNodeObject ? FNodeObject->Name() : QString()) + QStringLiteral("+"));
}

const std::vector<TObjectGroup*>& TAbstObjectTreeNode::ParentGroups()
{
    if (!FParentsListBuilt) {
        FParentsList.clear();
        size_t steps = FOwner->FNodes.size() + 1;
        // Nodes without a group are left out of the list, and the step count stops the walk on a
        // damaged chain as in InheritsFrom.
        for (TAbstObjectTreeNode* p = FParent; p && steps > 0; p = p->FParent, --steps) {
            if (p->NodeObject())
                FParentsList.push_back(p->NodeObject());
        }
        FParentsListBuilt = true;
    }
    return FParentsList;
}

void TAbstObjectTreeNode::EnumChildGroupsIDs(std::vector<int>& list, bool includeSelf) const
{
    list.clear();
    if (includeSelf && FNodeObject)
        list.push_back(FNodeObject->ID());
    // Children are pushed in reverse so that the first one is popped first. For children A and B,
    // with A1 under A, the stack holds B, A; popping A pushes A1 above B, and the result is A, A1,
    // B.
    std::vector<const TAbstObjectTreeNode*> stack(FChildren.rbegin(), FChildren.rend());
    while (!stack.empty()) {
        const TAbstObjectTreeNode* node = stack.back();
        stack.pop_back();
        if (node->NodeObject())
            list.push_back(node->NodeObject()->ID());
        stack.insert(stack.end(), node->FChildren.rbegin(), node->FChildren.rend());
    }
}

namespace {
// Appends and posts one row for a group.
void AppendGroupRow(TDataSet* dataSet, const TObjectGroup* group)
{
    dataSet->Append();
    dataSet->FieldByName(QStringLiteral("ID")).SetValue(group->ID());
    dataSet->FieldByName(QStringLiteral("PARENT_ID")).SetValue(group->ParentID());
    dataSet->FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(group->SequenceID());
    dataSet->FieldByName(QStringLiteral("NAME")).SetValue(group->Name());
    dataSet->Post();
}

// Keeps the dataset's controls disabled for a scope.
class TControlsDisabled {
public:
    explicit TControlsDisabled(TDataSet* dataSet) : FDataSet(dataSet) { FDataSet->DisableControls(); }
    // Runs on exceptions as well, so a failed fill cannot leave the controls disabled.
    ~TControlsDisabled() { FDataSet->EnableControls(); }
    TControlsDisabled(const TControlsDisabled&) = delete;
    TControlsDisabled& operator=(const TControlsDisabled&) = delete;

private:
    TDataSet* FDataSet;
};
} // namespace

void TAbstObjectTreeNode::FillDataSet(TDataSet* dataSet, bool recursive)
{
    // All four fields are checked before the dataset is closed, so a refused dataset keeps its
    // state and rows.
    for (const char* name : {"ID", "PARENT_ID", "SEQUENCE_ID", "NAME"}) {
        if (!dataSet->FindField(QString::fromLatin1(name)))
            throw Exception(Fmt(QStringLiteral("DataSet %s does not contain required fields ID, PARENT_ID, "
                                               "SEUQENCE_ID, NAME"),
                                dataSet->Name()));
    }
    TControlsDisabled disabled(dataSet);
    dataSet->Close();
    dataSet->Open();
    // For a node other than the root the rows begin with its children; its own row is not written.
    if (IsRoot() && FNodeObject)
        AppendGroupRow(dataSet, FNodeObject.get());
    AppendRows(dataSet, recursive);
    dataSet->First();
}

void TAbstObjectTreeNode::AppendRows(TDataSet* dataSet, bool recursive) const
{
    // The rows follow the SequenceID order; the children list itself is
    // left as it stands, so filling a dataset never reorders the tree.
    std::vector<TAbstObjectTreeNode*> children = FChildren;
    std::stable_sort(children.begin(), children.end(), &TAbstObjectTreeNode::NodeLess);
    for (TAbstObjectTreeNode* child : children) {
        // A child without a group is skipped together with everything below it.
        if (!child->NodeObject())
            continue;
        AppendGroupRow(dataSet, child->NodeObject());
        if (recursive)
            child->AppendRows(dataSet, true);
    }
}

bool TAbstObjectTreeNode::NodeLess(const TAbstObjectTreeNode* a, const TAbstObjectTreeNode* b)
{
    const TObjectGroup* ga = a ? a->NodeObject() : nullptr;
    const TObjectGroup* gb = b ? b->NodeObject() : nullptr;
    if (!ga || !gb)
        return std::less<const TAbstObjectTreeNode*>()(a, b);
    if (ga->SequenceID() != gb->SequenceID())
        return ga->SequenceID() < gb->SequenceID();
    // The group ID breaks ties, so two groups that share number 2, with IDs 9 and 7, come out as
    // 7, 9 whatever order they were loaded in.
    return ga->ID() < gb->ID();
}

// ---------------------------------------------------------------------------
// TAbstTree

TAbstTree::TAbstTree() = default;

TAbstTree::~TAbstTree()
{
    // With the flag set, nodes no longer leave the index one by one; DestroyAllNodes clears it at
    // the end. Parts of a derived tree are already gone here, so a tree whose groups need them
    // must destroy its nodes in its own destructor.
    FDeleting = true;
    DestroyAllNodes();
}

TAbstObjectTreeNode* TAbstTree::FindNode(int groupID) const
{
    auto it = FGroupsIdx.find(groupID);
    return it == FGroupsIdx.end() ? nullptr : it->second;
}

TAbstObjectTreeNode* TAbstTree::NodeByID(int groupID) const
{
    TAbstObjectTreeNode* node = FindNode(groupID);
    if (!node)
        throw EListError(DctIndexMsg::ItemNotFound());
    return node;
}

// Gives an empty list without a root; nodes that are indexed but not linked below the root do not
// appear.
std::vector<int> TAbstTree::PreOrderGroupIDs() const
{
    std::vector<int> ids;
    if (FRoot)
        FRoot->EnumChildGroupsIDs(ids, true);
    return ids;
}

TAbstObjectTreeNode* TAbstTree::NewNode()
{
    std::unique_ptr<TAbstObjectTreeNode> node = CreateNode();
    TAbstObjectTreeNode* raw = node.get();
    // Keyed by the node's address, since the node has no group ID yet. It enters the group index
    // later, through LinkToParent.
    FNodes.emplace(raw, std::move(node));
    return raw;
}

void TAbstTree::RegisterNode(TAbstObjectTreeNode* node, bool raiseOnDuplicate)
{
    if (FDeleting)
        return;
    const int id = node->NodeObjectID();
    auto it = FGroupsIdx.find(id);
    if (it != FGroupsIdx.end()) {
        // Registering the same node again is harmless. When not asked to raise, the first node
        // registered under the ID keeps its entry.
        if (it->second != node && raiseOnDuplicate)
            throw EListError(DctIndexMsg::Duplicates());
        return;
    }
    FGroupsIdx.emplace(id, node);
}

void TAbstTree::UnregisterNode(TAbstObjectTreeNode* node)
{
    // The root pointer is dropped even while the whole tree is going, so it never outlives its
    // node.
    if (FRoot == node)
        FRoot = nullptr;
    if (FDeleting)
        return;
    auto it = FGroupsIdx.find(node->NodeObjectID());
    // The entry is erased only if it points to this node; another node may hold the same ID.
    if (it != FGroupsIdx.end() && it->second == node)
        FGroupsIdx.erase(it);
}

void TAbstTree::DestroyNode(TAbstObjectTreeNode* node)
{
    if (!node || node->FDeleting)
        return;
    // Set first, so a call that comes back for the same node during its destruction returns at
    // once.
    node->FDeleting = true;
    std::unique_ptr<TObjectGroup> group = std::move(node->FNodeObject);
    // Kept for UnregisterNode, which needs the ID once the node no longer holds the group.
    if (group)
        node->FTemporaryNodeObjectID = group->ID();
    if (node->FParent && !node->FParent->FDeleting)
        node->FParent->RemoveChild(node);
    UnregisterNode(node);
    // The children are not destroyed: they stay owned and indexed by the tree, with no parent
    // pointer left to the freed node.
    for (TAbstObjectTreeNode* child : node->FChildren)
        child->FParent = nullptr;
    node->FChildren.clear();
    node->FParentsList.clear();
    // The group goes while its node still exists: a dictionary group
    // destroys the objects it files and needs the tree to unindex them.
    group.reset();
    auto it = FNodes.find(node);
    if (it != FNodes.end()) {
        // Moved out before the erase, so the node is freed after its entry has left the map.
        std::unique_ptr<TAbstObjectTreeNode> owned = std::move(it->second);
        FNodes.erase(it);
    }
}

void TAbstTree::DestroyAllNodes()
{
    FRoot = nullptr;
    // Each call erases its own map entry, so the loop takes the first entry afresh instead of
    // holding an iterator. The order does not matter, because children are detached from a
    // destroyed parent.
    while (!FNodes.empty())
        DestroyNode(FNodes.begin()->first);
    FGroupsIdx.clear();
}

void TAbstTree::Clear()
{
    DestroyAllNodes();
}

bool TAbstTree::Save(TFbTransaction* tran)
{
    if (!FRoot)
        return false;
    bool saved = false;
    std::vector<TAbstObjectTreeNode*> stack{FRoot};
    while (!stack.empty()) {
        TAbstObjectTreeNode* node = stack.back();
        stack.pop_back();
        // A parent is handled before its children are pushed, so the row of a new parent is
        // written ahead of the rows that refer to it.
        if (TObjectGroup* group = node->NodeObject(); group && group->Modified()) {
            group->Save(tran);
            saved = true;
        }
        stack.insert(stack.end(), node->FChildren.rbegin(), node->FChildren.rend());
    }
    return saved;
}

bool TAbstTree::HasModifiedGroups() const
{
    std::vector<const TAbstObjectTreeNode*> stack;
    if (FRoot)
        stack.push_back(FRoot);
    // Stops at the first modified group, so the order of the walk is of no importance.
    while (!stack.empty()) {
        const TAbstObjectTreeNode* node = stack.back();
        stack.pop_back();
        if (const TObjectGroup* group = node->NodeObject(); group && group->Modified())
            return true;
        stack.insert(stack.end(), node->FChildren.begin(), node->FChildren.end());
    }
    return false;
}

// Reorders the lists without changing any SequenceID or modified flag. LinkToParent appends in
// loading order, so children loaded as 3, 1, 2 stand as 1, 2, 3 after this.
void TAbstTree::SortLevel(TAbstObjectTreeNode* node)
{
    for (TAbstObjectTreeNode* child : node->FChildren)
        SortLevel(child);
    std::stable_sort(node->FChildren.begin(), node->FChildren.end(), &TAbstObjectTreeNode::NodeLess);
}

void TAbstTree::Sort()
{
    if (FRoot)
        SortLevel(FRoot);
}
