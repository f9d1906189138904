/*
 * Copies a tree of group nodes into a tree widget depth first, and later adds or removes single
 * items. The group ID stored on each item is the link back to the model: lookups and deletion go
 * through it, not through node pointers. A group without an object gets an empty text and ID 0.
 */
#include "dictionaries/framework/controls/GroupTreeItems.h"

#include "dictionaries/framework/model/Dct.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

void AddChildItems(const TAbstTree& tree, QTreeWidget* view, QTreeWidgetItem* parentItem, TAbstObjectTreeNode* node,
                   int imageIndex)
{
    for (TAbstObjectTreeNode* child : node->Children()) {
        // A child that the filter rejects is skipped together with everything below it, because
        // the recursion never enters it.
        if (tree.OnFilterTreeNode && !tree.OnFilterTreeNode(child))
            continue;
        QTreeWidgetItem* item = AddGroupNodeToTreeView(child, view, parentItem, imageIndex, false);
        item->setData(0, ImageIndexRole, imageIndex);
        AddChildItems(tree, view, item, child, imageIndex);
    }
}

} // namespace

void FillGroupTreeView(const TAbstTree& tree, QTreeWidget* treeView, int imageIndex, int rootID)
{
    TAbstObjectTreeNode* start = rootID != 0 ? tree.NodeByID(rootID) : tree.RootNode();
    // Clearing comes before the check, so an unknown or filtered start node leaves an empty
    // widget, not the old items.
    treeView->clear();
    if (!start || (tree.OnFilterTreeNode && !tree.OnFilterTreeNode(start)))
        return;
    QTreeWidgetItem* top = AddGroupNodeToTreeView(start, treeView, nullptr, imageIndex, false);
    AddChildItems(tree, treeView, top, start, imageIndex);
    treeView->setCurrentItem(top);
}

QTreeWidgetItem* AddGroupNodeToTreeView(TAbstObjectTreeNode* node, QTreeWidget* view, QTreeWidgetItem* parentItem,
                                        int imageIndex, bool selectItem)
{
    TObjectGroup* group = node->NodeObject();
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(view);
    item->setText(0, group ? group->Name() : QString());
    item->setData(0, GroupIDRole, group ? group->ID() : 0);
    int image = imageIndex;
    // With index 1, an item under a parent that stores 4 also stores 4; without a parent it stores
    // 1.
    if (imageIndex == 1 && parentItem)
        image = parentItem->data(0, ImageIndexRole).toInt();
    item->setData(0, ImageIndexRole, image);
    if (selectItem && view)
        view->setCurrentItem(item);
    return item;
}

QTreeWidgetItem* FindGroupItem(QTreeWidget* treeView, int groupID)
{
    if (!treeView)
        return nullptr;
    for (QTreeWidgetItemIterator it(treeView); *it; ++it) {
        const QVariant data = (*it)->data(0, GroupIDRole);
        if (data.isValid() && data.toInt() == groupID)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* AddGroupNodeUnderID(QTreeWidget* treeView, TAbstObjectTreeNode* node, int groupID, int imageIndex,
                                     bool selectItem)
{
    return AddGroupNodeToTreeView(node, treeView, FindGroupItem(treeView, groupID), imageIndex, selectItem);
}

void DeleteGroupOfTreeItem(TBaseDct* dct, QTreeWidgetItem* item, TFbTransaction* tran)
{
    if (!item)
        return;
    const QVariant data = item->data(0, GroupIDRole);
    TAbstObjectTreeNode* node = dct && data.isValid() ? dct->DctTree()->FindNode(data.toInt()) : nullptr;
    if (node && node->NodeObject()) {
        // The group table's writer deletes on the dictionary's transaction.
        struct TTranSwap {
            TBaseDct* Dct;
            TFbTransaction* Previous;
            // Runs when the block ends, also during an exception, so the previous transaction is
            // back before the item is deleted.
            ~TTranSwap() { Dct->SetTran(Previous); }
        } swap{dct, dct->Tran()};
        dct->SetTran(tran);
        node->NodeObject()->Delete();
    }
    // Reached only if the deletion above did not throw. Deleting a tree widget item also deletes
    // its child items and takes it out of the widget.
    delete item;
}
