/*
 * Maps object IDs to the tree nodes whose groups file those objects, beside the base tree's own
 * index of groups. AddLink and RemoveLink maintain the links. A lookup runs from object ID to link
 * to node, and InheritsFrom continues from that node up the parent chain.
 */
#include "dictionaries/framework/model/DctObjectTree.h"

TAbstDctObjectTree::TAbstDctObjectTree(TBaseDct* owner) : FDct(owner) {}

TAbstDctObjectTree::~TAbstDctObjectTree()
{
    // The nodes go here because the base destructor runs after the link index is gone; the flag
    // makes AddLink and RemoveLink return at once meanwhile.
    SetDeleting();
    DestroyAllNodes();
    FSubObjectsIdx.clear();
}

void TAbstDctObjectTree::Clear()
{
    TAbstTree::Clear();
    FSubObjectsIdx.clear();
}

TAbstDctObjectLink* TAbstDctObjectTree::FindLink(int dctObjID) const
{
    auto it = FSubObjectsIdx.find(dctObjID);
    return it == FSubObjectsIdx.end() ? nullptr : it->second.get();
}

TAbstObjectTreeNode* TAbstDctObjectTree::GetNodeByOID(int dctObjID) const
{
    TAbstDctObjectLink* link = FindLink(dctObjID);
    return link ? link->Owner() : nullptr;
}

bool TAbstDctObjectTree::InheritsFrom(int groupID, int objectID) const
{
    TAbstObjectTreeNode* group = FindNode(groupID);
    if (!group)
        return false;
    TAbstObjectTreeNode* objectNode = GetNodeByOID(objectID);
    if (!objectNode)
        return false;
    return objectNode == group || objectNode->InheritsFrom(group);
}

void TAbstDctObjectTree::AddLink(TAbstObjectTreeNode* node, TAbstDctObject* object)
{
    if (Deleting())
        return;
    if (FSubObjectsIdx.count(object->ID()))
        throw EListError(DctIndexMsg::Duplicates());
    FSubObjectsIdx.emplace(object->ID(), std::make_unique<TAbstDctObjectLink>(node, object));
}

void TAbstDctObjectTree::RemoveLink(int dctObjID, const TAbstDctObject* object)
{
    if (Deleting())
        return;
    auto it = FSubObjectsIdx.find(dctObjID);
    // A null object drops the link whatever it holds; otherwise a link to another object stays.
    if (it != FSubObjectsIdx.end() && (!object || it->second->DctObject() == object))
        FSubObjectsIdx.erase(it);
}
