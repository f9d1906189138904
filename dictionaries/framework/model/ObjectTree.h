#pragma once
// The group tree: groups, the nodes that each hold one group, ordered
// children lists and the index of nodes by group ID. It knows nothing of
// dictionaries: a dictionary's tree, which also files its objects, is
// built on it (DctObjectTree.h).
//
// A group and its node go together: the node holds the group, the group
// moves, saves and deletes itself through its node and tree. A group's
// SequenceID is its 1-based position among the children of its parent.
//
// Ownership: the tree owns every node it created; a node owns its group;
// children lists and the group index only point at nodes.

#include "dictionaries/framework/model/DctTypes.h"

#include <QString>
#include <QUuid>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TAbstObjectTreeNode;
class TAbstTree;
class TDataSet;

// Item data roles of tree-view items filled from a group tree
// (dictionaries/framework/controls/GroupTreeItems.h).
constexpr int GroupIDRole = 0x0100;    // Qt::UserRole: the group ID
constexpr int ImageIndexRole = 0x0101; // the image index of the item

class TObjectGroup {
public:
    // Stores node, ID and parent ID; the group is new (not yet in its table).
    TObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID);
    virtual ~TObjectGroup();
    TObjectGroup(const TObjectGroup&) = delete;
    TObjectGroup& operator=(const TObjectGroup&) = delete;

    int ID() const { return FID; }
    const QUuid& GUID() const { return FGUID; }
    void SetGUID(const QUuid& guid);
    const QString& Name() const { return FName; }
    int SequenceID() const { return GetSequenceID(); }
    int ParentID() const { return FParentID; }
    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }
    bool IsNew() const { return FIsNew; }
    TAbstObjectTreeNode* Owner() const { return FOwner; }

    virtual int GetSequenceID() const { return FSequenceID; }
    // Moves the group among its siblings; the stored value ends as the
    // group's position, not necessarily the value given.
    virtual void SetSequenceID(int value);
    // Stores the parent and marks the group modified; the tree is not touched.
    virtual void SetParentID(int parentID);
    virtual void SetName(const QString& name);
    // Writes a modified group through the tree's node-data event (insert
    // for a new group, update otherwise). Aborts silently without an event.
    virtual void Save(TFbTransaction* tran);
    // Deletes the row through the node-data event and then the group with
    // its node. The root group is refused. `this` is gone afterwards.
    virtual void Delete();

    // Creates the group in the node through the node's group class and
    // links the node into its tree; the parent must be loaded already.
    static TObjectGroup* Load(TAbstObjectTreeNode* owner, int id, int parentID, int sequenceID,
                              const QString& name, const QUuid& guid);

protected:
    // Writes the position without moving the group (renumbering).
    void StoreSequenceID(int value) { FSequenceID = value; }

private:
    friend class TAbstObjectTreeNode;
    friend class TAbstTree;
    int FParentID;
    int FID;
    QUuid FGUID;
    TAbstObjectTreeNode* FOwner;
    QString FName;
    bool FModified = false;
    int FSequenceID = 0;
    bool FIsNew = true;
};

// The class reference of a group class: creates a group on a node.
using TObjectGroupClass = std::function<std::unique_ptr<TObjectGroup>(TAbstObjectTreeNode* owner, int id, int parentID)>;

template <class G>
TObjectGroupClass GroupClassOf()
{
    return [](TAbstObjectTreeNode* owner, int id, int parentID) -> std::unique_ptr<TObjectGroup> {
        return std::make_unique<G>(owner, id, parentID);
    };
}

class TAbstObjectTreeNode {
public:
    explicit TAbstObjectTreeNode(TAbstTree* owner);
    virtual ~TAbstObjectTreeNode();
    TAbstObjectTreeNode(const TAbstObjectTreeNode&) = delete;
    TAbstObjectTreeNode& operator=(const TAbstObjectTreeNode&) = delete;

    TAbstTree* Owner() const { return FOwner; }
    TObjectGroup* NodeObject() const { return FNodeObject.get(); }
    // Puts a group into an empty node (loading and adding).
    void SetNodeObject(std::unique_ptr<TObjectGroup> group);
    // The ID of the node's group, or the one it had when the group went first.
    int NodeObjectID() const;
    TAbstObjectTreeNode* Parent() const { return FParent; }
    // Re-parents the node (the group's ParentID follows); the root stays.
    void SetParent(TAbstObjectTreeNode* newParent);
    const std::vector<TAbstObjectTreeNode*>& Children() const { return FChildren; }
    bool HasChildren() const { return !FChildren.empty(); }
    bool IsRoot() const;
    bool Deleting() const { return FDeleting; }

    // The class of the group a node of this class holds.
    virtual std::unique_ptr<TObjectGroup> CreateNodeObject(int id, int parentID);
    // A new, empty node of this node's class in the same tree (owned by the tree).
    virtual TAbstObjectTreeNode* CreateSiblingNode();

    // Registers the node under its group's ID and appends it to the
    // children of its parent group's node (when the group has a parent).
    void LinkToParent();
    // Deletes the node in memory (the group table is not touched):
    // refused for a node with children or without parent.
    virtual void Delete();
    void MoveUp();
    void MoveDown();
    void MoveToNewParent(TAbstObjectTreeNode* newParent);
    // Gives each sibling its 1-based position as SequenceID.
    void RenumberSiblings();

    // True when the node (of the group, of the group ID) is a proper ancestor.
    bool InheritsFrom(const TAbstObjectTreeNode* node) const;
    bool InheritsFrom(const TObjectGroup* group) const;
    bool InheritsFromID(int nodeID) const;

    // Adds a child group named `name` (ID from the node-data event, a new
    // GUID, one past the largest sibling SequenceID). Aborts silently when
    // the tree has no node-data event.
    TAbstObjectTreeNode* AddNode(const QString& name, const TObjectGroupClass& groupClass = {});
    // Adds a sibling named as this node followed by "+".
    TAbstObjectTreeNode* CopyNode();
    // The ancestor groups, nearest first (cached).
    const std::vector<TObjectGroup*>& ParentGroups();
    // Clears the list, adds this group's ID when asked, then every
    // descendant's in pre-order.
    void EnumChildGroupsIDs(std::vector<int>& list, bool includeSelf) const;

    // Refills the dataset (closed and opened again) with one row per group
    // (ID, PARENT_ID, SEQUENCE_ID, NAME): this node's when it is the root,
    // then its children by SequenceID, each followed by its descendants
    // when `recursive`. The cursor ends on the first row.
    void FillDataSet(TDataSet* dataSet, bool recursive);

    // Orders two nodes by their groups' SequenceID, then group ID.
    static bool NodeLess(const TAbstObjectTreeNode* a, const TAbstObjectTreeNode* b);

private:
    friend class TAbstTree;
    friend class TObjectGroup;
    void RemoveChild(TAbstObjectTreeNode* child);
    void AppendRows(TDataSet* dataSet, bool recursive) const;
    void AppendChild(TAbstObjectTreeNode* child);

    TAbstObjectTreeNode* FParent = nullptr;
    std::unique_ptr<TObjectGroup> FNodeObject;
    TAbstTree* FOwner;
    std::vector<TAbstObjectTreeNode*> FChildren;
    bool FDeleting = false;
    std::vector<TObjectGroup*> FParentsList;
    bool FParentsListBuilt = false;
    int FTemporaryNodeObjectID = 0;
};

class TAbstTree {
public:
    TAbstTree();
    virtual ~TAbstTree();
    TAbstTree(const TAbstTree&) = delete;
    TAbstTree& operator=(const TAbstTree&) = delete;

    TNodeDataEvent OnNodeDataEvent;
    TFilterTreeNodeEvent OnFilterTreeNode;

    TAbstObjectTreeNode* RootNode() const { return FRoot; }
    void SetRootNode(TAbstObjectTreeNode* root) { FRoot = root; }
    bool Deleting() const { return FDeleting; }
    int Count() const { return static_cast<int>(FGroupsIdx.size()); }
    // The node of a group, or none.
    TAbstObjectTreeNode* FindNode(int groupID) const;
    // The node of a group; raises "Item not found".
    TAbstObjectTreeNode* NodeByID(int groupID) const;
    // Every registered node, by group ID.
    const std::unordered_map<int, TAbstObjectTreeNode*>& GroupsIdx() const { return FGroupsIdx; }
    // Every group in pre-order from the root (root first).
    std::vector<int> PreOrderGroupIDs() const;

    // A new, empty node of the tree's node class, owned by the tree.
    TAbstObjectTreeNode* NewNode();

    // Destroys every node; the tree is left without root.
    virtual void Clear();
    // Saves the modified groups reachable from the root, depth first;
    // true when one was saved.
    virtual bool Save(TFbTransaction* tran);
    // A group reachable from the root waits for Save.
    bool HasModifiedGroups() const;
    // Orders every children list by SequenceID, deeper levels first.
    void Sort();

    // Destroys one node (group first), orphaning its children.
    void DestroyNode(TAbstObjectTreeNode* node);

protected:
    virtual std::unique_ptr<TAbstObjectTreeNode> CreateNode() = 0;
    void SetDeleting() { FDeleting = true; }
    void DestroyAllNodes();

private:
    friend class TAbstObjectTreeNode;
    void RegisterNode(TAbstObjectTreeNode* node, bool raiseOnDuplicate);
    void UnregisterNode(TAbstObjectTreeNode* node);
    void SortLevel(TAbstObjectTreeNode* node);

    std::unordered_map<int, TAbstObjectTreeNode*> FGroupsIdx;
    std::unordered_map<TAbstObjectTreeNode*, std::unique_ptr<TAbstObjectTreeNode>> FNodes;
    TAbstObjectTreeNode* FRoot = nullptr;
    bool FDeleting = false;
};

// ---------------------------------------------------------------------------
// Typed views.

template <class G>
class TObjectTreeNode : public TAbstObjectTreeNode {
public:
    using TAbstObjectTreeNode::TAbstObjectTreeNode;

    G* Item() const { return static_cast<G*>(NodeObject()); }
    TObjectTreeNode* TypedParent() const { return static_cast<TObjectTreeNode*>(Parent()); }
    TObjectTreeNode* Child(size_t index) const { return static_cast<TObjectTreeNode*>(Children().at(index)); }
    TObjectTreeNode* Add(const QString& name, const TObjectGroupClass& groupClass = {})
    {
        return static_cast<TObjectTreeNode*>(AddNode(name, groupClass));
    }
    TObjectTreeNode* Copy() { return static_cast<TObjectTreeNode*>(CopyNode()); }

    std::unique_ptr<TObjectGroup> CreateNodeObject(int id, int parentID) override
    {
        return std::make_unique<G>(this, id, parentID);
    }
    TAbstObjectTreeNode* CreateSiblingNode() override { return Owner()->NewNode(); }
};

// A tree of groups without objects.
template <class G>
class TGenericObjectTree : public TAbstTree {
public:
    using Node = TObjectTreeNode<G>;
    Node* Root() const { return static_cast<Node*>(RootNode()); }
    void SetRoot(Node* root) { SetRootNode(root); }
    Node* GetNodeByID(int id) const { return static_cast<Node*>(FindNode(id)); }

protected:
    std::unique_ptr<TAbstObjectTreeNode> CreateNode() override { return std::make_unique<Node>(this); }
};
