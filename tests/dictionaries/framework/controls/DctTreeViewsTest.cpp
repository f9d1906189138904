// The group tree of a dictionary in a tree widget and in the data-aware
// tree view: filling it, deleting a group with its item, editing a label.

#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/controls/GroupTreeItems.h"
#include "platform/dataset/DataSource.h"
#include "tests/dictionaries/framework/DctDatabaseFixture.h"
#include "tests/dictionaries/framework/DctModelFixture.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Puts the dictionary's group tree into a plain tree widget, filled on request, and into a
// data-aware tree view that reads its nodes from a dataset. The database tests watch which
// transaction a delete runs on and who posts a label edit. The remaining test needs only the
// loaded dictionary and checks what a filter leaves in the widget.
class DctTreeViews : public DctModel {};
class DctDatabaseTreeViews : public DctDatabase {};
} // namespace

TEST_F(DctDatabaseTreeViews, DeletingAGroupWithItsItemRunsOnTheGivenTransaction)
{
    // The group has to exist before Load reads the tree, and it files no objects, since a group
    // with objects refuses to be deleted.
    Group(5, 1, 3, "Пустая");
    TDbTestDct dct(Db.get(), Tran.get());
    dct.Load(Tran.get());
    QTreeWidget view;
    FillGroupTreeView(*dct.DctTree(), &view, 0, 0);
    // Counts through Tran while the delete runs on another transaction, so the result stays 1
    // until that one commits and is 0 afterwards.
    auto countRows = [&] {
        return ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from TEST_GROUPS where GROUP_ID = 5"), {},
                          Tran.get())->Fields(0).AsInteger();
    };
    auto other = CreateReadCommittedTransaction(Db.get());
    DeleteGroupOfTreeItem(&dct, FindGroupItem(&view, 5), other.get());
    // The given transaction serves this one call; the dictionary has its own back afterwards.
    EXPECT_EQ(dct.Tran(), Tran.get());
    EXPECT_EQ(FindGroupItem(&view, 5), nullptr);
    EXPECT_EQ(countRows(), 1); // not committed yet
    other->Commit();
    EXPECT_EQ(countRows(), 0);
}

TEST_F(DctDatabaseTreeViews, TreeLabelEditOnACachingDatabaseDatasetIsLeftToTheWindow)
{
    TpFIBDataSet groups(QStringLiteral("fdsGroups"));
    groups.SetDatabase(Db.get());
    groups.SetTransaction(Tran.get());
    groups.SetSelectSQL(QStringLiteral("select GROUP_ID, PARENT, GROUP_NAME from TEST_GROUPS order by GROUP_ID"));
    // With cached updates Post keeps the change in the dataset, which is why UpdatesPending is
    // true at the end.
    groups.Updates().SetCachedUpdates(true);
    groups.Open();
    TDataSource source(&groups);
    TDBTreeView tree;
    tree.SetRootID(1);
    tree.SetDataField(QStringLiteral("GROUP_ID"));
    tree.SetParentField(QStringLiteral("PARENT"));
    tree.SetLabelField(QStringLiteral("GROUP_NAME"));
    tree.SetDataSource(&source);
    // The query delivers 1, 2, 3, 4, but the keys are read branch by branch, so 4 comes inside the
    // branch of 2, ahead of 3.
    ASSERT_EQ(tree.NodeKeys(), (std::vector<int>{1, 2, 4, 3}));

    int edited = 0;
    // Called with the new label already in the record and the dataset still in edit state; the
    // handler has to post it.
    tree.OnAfterEdit = [&](const QModelIndex& node) {
        edited = tree.KeyOf(node);
        EXPECT_EQ(groups.State(), dsEdit); // not posted: the window writes it
        groups.Post();
    };
    tree.EditLabel(tree.FindNode(3), QStringLiteral("Минеральные добавки"));
    EXPECT_EQ(edited, 3);
    EXPECT_TRUE(groups.Updates().UpdatesPending());
    EXPECT_EQ(tree.FindNode(3).data().toString(), QStringLiteral("Минеральные добавки"));
}

TEST_F(DctTreeViews, FillTreeViewHonoursTheFilter)
{
    QTreeWidget view;
    // The filter is stored on the tree and not passed to the fill, so it stays in force until it
    // is reset below.
    dct.DctTree()->OnFilterTreeNode = [](TAbstObjectTreeNode* n) { return n->NodeObject()->ID() != 2; };
    FillGroupTreeView(*dct.DctTree(), &view, 3, 0);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    QTreeWidgetItem* top = view.topLevelItem(0);
    EXPECT_EQ(top->text(0), QStringLiteral("Root"));
    ASSERT_EQ(top->childCount(), 1);
    EXPECT_EQ(top->child(0)->text(0), QStringLiteral("Minerals"));
    EXPECT_EQ(top->child(0)->data(0, GroupIDRole).toInt(), 3);
    EXPECT_EQ(top->child(0)->data(0, ImageIndexRole).toInt(), 3);
    EXPECT_EQ(view.currentItem(), top);

    dct.DctTree()->OnFilterTreeNode = nullptr;
    // Filling again replaces the items instead of adding to them: there is still one top-level
    // item. The pointer in top belongs to the first fill and must not be used from here on.
    FillGroupTreeView(*dct.DctTree(), &view, 0, 2);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->childCount(), 2);
}
