/*
 * Implements a group's edits and its way to and from the group table. Setters change the fields
 * and mark the group modified; Save and Delete then reach the table through the event held by the
 * tree, which is found by way of the node. Load fills an empty node with a group that is already
 * stored, so it ends unmodified and not new.
 */
#include "dictionaries/framework/model/ObjectGroup.h"

#include "dictionaries/framework/model/ObjectTree.h"
#include "localisation/LCStrings.h"

#include <algorithm>

TObjectGroup::TObjectGroup(TAbstObjectTreeNode* owner, int id, int parentID)
    : FParentID(parentID), FID(id), FOwner(owner)
{}

TObjectGroup::~TObjectGroup() = default;

void TObjectGroup::SetGUID(const QUuid& guid)
{
    FGUID = guid;
    FModified = true;
}

TAbstDctObject* TObjectGroup::ExtractSubObject(int)
{
    return nullptr;
}

// With siblings A, B, C, D numbered 1 to 4, giving D the value 2 exchanges it with B: the order
// becomes A, D, C, B and is renumbered 1 to 4.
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
    if (!FModified)
        return;
    if (FIsNew) {
        tree->OnNodeDataEvent(this, ndekInsert, tran);
        // Cleared after the event returns, so a write that throws leaves the group new and
        // modified for another Save.
        FIsNew = false;
    } else {
        tree->OnNodeDataEvent(this, ndekUpdate, tran);
    }
    FModified = false;
}

void TObjectGroup::Delete()
{
    if (FParentID == 0)
        throw Exception(LC("Нельзя удалить корневую группу"));
    TAbstTree* tree = FOwner ? FOwner->Owner() : nullptr;
    if (!tree || !tree->OnNodeDataEvent)
        throw Exception(LC("Обработка TObjectGroup.Delete невозможна"));
    // The row goes first: if the event throws, node and group stay in the tree.
    tree->OnNodeDataEvent(this, ndekDelete, nullptr);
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
    // The node must hold the group before LinkToParent, which reads the ID and parent ID from it.
    owner->SetNodeObject(std::move(created));
    group->FName = name;
    group->FSequenceID = sequenceID;
    group->FGUID = guid;
    group->FIsNew = false;
    owner->LinkToParent();
    group->FModified = false;
    return group;
}
