#pragma once
// The groups of a group tree as the items of a tree widget: filling the
// widget, adding the item of a node under the item of a group, and
// deleting a group together with its item. Each item carries its group's
// ID (GroupIDRole) and image index (ImageIndexRole).

#include "dictionaries/framework/model/DctTypes.h"

class QTreeWidget;
class QTreeWidgetItem;
class TAbstTree;

// Shows the groups below `rootID` (the root when 0) in the tree widget,
// without those the tree's filter (OnFilterTreeNode) leaves out, and makes
// the top item current.
void FillGroupTreeView(const TAbstTree& tree, QTreeWidget* treeView, int imageIndex, int rootID);

// The item of the node's group under the parent item (a top item without
// one); an image index of 1 takes over the parent item's image.
QTreeWidgetItem* AddGroupNodeToTreeView(TAbstObjectTreeNode* node, QTreeWidget* view, QTreeWidgetItem* parentItem,
                                        int imageIndex, bool selectItem);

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
