#pragma once
// The group tree of a dictionary: the group tree (ObjectTree.h) with the
// index of the dictionary's objects by object ID, each tied to the node of
// the group that files it.
//
// Ownership: the tree owns the links of its object index; the objects are
// the dictionary's.

#include "dictionaries/framework/model/DctObject.h"
#include "dictionaries/framework/model/ObjectTree.h"

#include <memory>
#include <unordered_map>

// Ties one object to the tree node of its group; lives in the object index
// of the dictionary tree.
class TAbstDctObjectLink {
public:
    TAbstDctObjectLink(TAbstObjectTreeNode* owner, TAbstDctObject* dctObject)
        : FOwner(owner), FDctObject(dctObject)
    {}
    TAbstObjectTreeNode* Owner() const { return FOwner; }
    TAbstDctObject* DctObject() const { return FDctObject; }

private:
    TAbstObjectTreeNode* FOwner;
    TAbstDctObject* FDctObject;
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
