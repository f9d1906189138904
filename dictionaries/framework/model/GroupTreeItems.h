#pragma once
// Group-tree items of a tree widget (filled by TAbstTree::FillTreeView):
// adding the item of a node under the item of a group, and deleting a
// group together with its item.

#include "dictionaries/framework/model/DctTypes.h"

class QTreeWidget;
class QTreeWidgetItem;

// The first item (tree order) carrying that group ID, or none.
QTreeWidgetItem* FindGroupItem(QTreeWidget* treeView, int groupID);

// Adds the node's item under the first item carrying `groupID`, or at the
// top level when no item carries it; returns the new item.
QTreeWidgetItem* AddGroupNodeUnderID(QTreeWidget* treeView, TAbstObjectTreeNode* node, int groupID, int imageIndex,
                                     bool selectItem);

// Deletes the group whose ID the item carries (when the dictionary's tree
// has it) on `tran`, then the item. A refused deletion (the root, a group
// that files objects) propagates and leaves the item; the dictionary gets
// its own transaction back in every case.
void DeleteGroupOfTreeItem(TBaseDct* dct, QTreeWidgetItem* item, TFbTransaction* tran);
