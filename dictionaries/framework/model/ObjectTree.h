#pragma once
// The group tree of a dictionary: nodes that each hold one group, ordered
// children lists, the index of nodes by group ID and, for dictionary trees,
// the index of objects by object ID.
//
// Ownership: the tree owns every node it created; a node owns its group;
// children lists and the group index only point at nodes; the object tree
// owns the links of its object index.

#include "dictionaries/framework/model/DctObject.h"
#include "dictionaries/framework/model/ObjectGroup.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

class TAbstTree;
class TAbstDctObjectTree;
class TDataSet;

// Item data roles of tree-view items filled from a group tree
// (dictionaries/framework/controls/GroupTreeItems.h).
constexpr int GroupIDRole = 0x0100;    // Qt::UserRole: the group ID
constexpr int ImageIndexRole = 0x0101; // the image index of the item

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

// A tree whose groups file dictionary objects.
class TAbstDctObjectTree : public TAbstTree {
public:
    explicit TAbstDctObjectTree(TBaseDct* owner);
    ~TAbstDctObjectTree() override;

    TBaseDct* Dct() const { return FDct; }
    void Clear() override;
    // The node of the group that files the object, or none.
    TAbstObjectTreeNode* GetNodeByOID(int dctObjID) const;
    TAbstDctObjectLink* FindLink(int dctObjID) const;
    // False when the group is not in the tree; otherwise whether the object
    // is filed in that group or below it.
    bool InheritsFrom(int groupID, int objectID) const;
    int LinkCount() const { return static_cast<int>(FSubObjectsIdx.size()); }

    // Object index maintenance (sub-object lists): "Duplicates not allowed".
    void AddLink(TAbstObjectTreeNode* node, TAbstDctObject* object);
    void RemoveLink(int dctObjID, const TAbstDctObject* object);

private:
    TBaseDct* FDct;
    std::unordered_map<int, std::unique_ptr<TAbstDctObjectLink>> FSubObjectsIdx;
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

template <class T, class G>
class TGenericDctObjectTree : public TAbstDctObjectTree {
public:
    using Node = TObjectTreeNode<G>;
    using TAbstDctObjectTree::TAbstDctObjectTree;

    Node* Root() const { return static_cast<Node*>(RootNode()); }
    void SetRoot(Node* root) { SetRootNode(root); }
    Node* GetNodeByID(int id) const { return static_cast<Node*>(FindNode(id)); }
    Node* GetNodeByOID(int dctObjID) const
    {
        return static_cast<Node*>(TAbstDctObjectTree::GetNodeByOID(dctObjID));
    }

protected:
    std::unique_ptr<TAbstObjectTreeNode> CreateNode() override { return std::make_unique<Node>(this); }
};
