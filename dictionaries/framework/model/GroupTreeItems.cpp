/*
 * Ties tree widget items to groups by the group ID kept in column 0 of an item: lookup scans the
 * widget for the ID, while deletion goes from the item's ID to the node and its group and removes
 * the item last.
 */
#include "dictionaries/framework/model/GroupTreeItems.h"

#include "dictionaries/framework/model/Dct.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

QTreeWidgetItem* FindGroupItem(QTreeWidget* treeView, int groupID)
{
    if (!treeView)
        return nullptr;
    for (QTreeWidgetItemIterator it(treeView); *it; ++it) {
        const QVariant data = (*it)->data(0, GroupIDRole);
        // An invalid QVariant converts to 0, so without the first test an item with no ID would
        // match group 0.
        if (data.isValid() && data.toInt() == groupID)
            return *it;
    }
    return nullptr;
}

QTreeWidgetItem* AddGroupNodeUnderID(QTreeWidget* treeView, TAbstObjectTreeNode* node, int groupID, int imageIndex,
                                     bool selectItem)
{
    return node->AddToTreeView(treeView, FindGroupItem(treeView, groupID), imageIndex, selectItem);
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
            ~TTranSwap() { Dct->SetTran(Previous); }
        } swap{dct, dct->Tran()};
        dct->SetTran(tran);
        node->NodeObject()->Delete();
    }
    // Not reached when the group's Delete throws. Deleting the item also deletes its child items.
    delete item;
}
