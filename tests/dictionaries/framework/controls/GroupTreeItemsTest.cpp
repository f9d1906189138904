// Groups into datasets and tree widgets, and deleting a group with its item.

#include "dictionaries/framework/controls/GroupTreeItems.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/dictionaries/framework/TestDct.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace dct_test;

namespace {

// Loads four groups, with one object filed in group 3, and follows them out of the dictionary: as
// rows of a dataset, as items of a tree widget, and through the delete that removes a group
// together with its item. The expected numbers in the tests rest on this one set of data, where 2
// and 3 sit under 1 and 4 sits under 2. Changing a row or its SequenceID therefore changes results
// in several tests.
class GroupTreeItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Children of 1 loaded against their SequenceID order.
        Dct.Build({Row(1, 0, 1, "Все"), Row(3, 1, 2, "Минералы"), Row(2, 1, 1, "Зерно"), Row(4, 2, 1, "Пшеница")});
        Dct.AddObj(10, 3, 100, "Мел");
    }
    std::vector<int> Rows(TDataSet& ds, const char* field)
    {
        // Walks from the first record to the end and leaves the cursor there, so a caller that
        // reads a field afterwards has to call First() again.
        std::vector<int> values;
        for (ds.First(); !ds.Eof(); ds.Next())
            values.push_back(ds.FieldByName(QString::fromLatin1(field)).AsInteger());
        return values;
    }
    TTestDct Dct;
};

TEST_F(GroupTreeItems, FillDataSetWritesGroupsInSequenceOrder)
{
    TMemTableEh table(QStringLiteral("mdsGroups"));
    table.AddField(QStringLiteral("ID"), ftInteger);
    table.AddField(QStringLiteral("PARENT_ID"), ftInteger);
    table.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    table.AddField(QStringLiteral("NAME"), ftString, 50);
    table.CreateDataSet();
    // This row is missing from the first result, which shows that FillDataSet empties the dataset
    // before writing.
    table.AppendRows({{99, 0, 0, QStringLiteral("старая строка")}});

    TAbstObjectTreeNode* root = Dct.DctTree()->RootNode();
    // With true the whole subtree is written, each parent ahead of its children. Under 1 come 2
    // (sequence 1) and 3 (sequence 2), and 4 follows its parent 2, which gives 1, 2, 4, 3.
    root->FillDataSet(&table, true);
    EXPECT_EQ(Rows(table, "ID"), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(Rows(table, "PARENT_ID"), (std::vector<int>{0, 1, 2, 1}));
    EXPECT_EQ(Rows(table, "SEQUENCE_ID"), (std::vector<int>{1, 1, 1, 2}));
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Все"));
    // The tree itself keeps its order.
    EXPECT_EQ(root->Children().front()->NodeObjectID(), 3);

    // With false only the root and its direct children are written, so 4 drops out.
    root->FillDataSet(&table, false);
    EXPECT_EQ(Rows(table, "ID"), (std::vector<int>{1, 2, 3}));
    Dct.DctTree()->GetNodeByID(2)->FillDataSet(&table, true); // not the root: no row of its own
    EXPECT_EQ(Rows(table, "ID"), (std::vector<int>{4}));

    TMemTableEh partial(QStringLiteral("mdsPartial"));
    partial.AddField(QStringLiteral("ID"), ftInteger);
    partial.CreateDataSet();
    try {
        root->FillDataSet(&partial, true);
        // FAIL() returns from the test, so reaching it means that the missing fields raised no
        // exception.
        FAIL();
    } catch (const Exception& e) {
        // The message lists the four required fields together, although this dataset does have ID.
        EXPECT_EQ(e.Message(), QStringLiteral("DataSet mdsPartial does not contain required fields ID, PARENT_ID, "
                                              "SEUQENCE_ID, NAME"));
    }
}

TEST_F(GroupTreeItems, AddGroupNodeUnderTheItemOfAGroup)
{
    QTreeWidget view;
    FillGroupTreeView(*Dct.DctTree(), &view, 2, 0);
    auto* premixes = Dct.DctTree()->GetNodeByID(2)->Add("Премиксы");
    // The last argument decides whether the new item becomes the current one. The call for the
    // other group below passes false, and the selection stays here.
    QTreeWidgetItem* item = AddGroupNodeUnderID(&view, premixes, 2, 1, true);
    EXPECT_EQ(item->parent(), FindGroupItem(&view, 2));
    EXPECT_EQ(item->data(0, GroupIDRole).toInt(), premixes->Item()->ID());
    EXPECT_EQ(item->data(0, ImageIndexRole).toInt(), 2); // 1: the parent item's image
    EXPECT_EQ(view.currentItem(), item);

    auto* other = Dct.DctTree()->GetNodeByID(3)->Add("Соли");
    // No item carries group 404, so the new item goes to the top level beside the root, which
    // makes two.
    QTreeWidgetItem* top = AddGroupNodeUnderID(&view, other, 404, 5, false);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(view.topLevelItemCount(), 2);
    EXPECT_EQ(view.currentItem(), item);
}

TEST_F(GroupTreeItems, DeleteGroupOfTreeItemOnTheGivenTransaction)
{
    TFbTransaction own, given; // the writer only reports which one it would use
    TFbTransaction* tranA = &own;
    TFbTransaction* tranB = &given;
    Dct.SetTran(tranA);
    std::vector<TFbTransaction*> seen;
    // Records the dictionary's current transaction at the moment of the delete, not the one handed
    // to the event, to show that the given transaction is in place while the delete runs.
    Dct.DctTree()->OnNodeDataEvent = [&](TObjectGroup*, TNodeDataEventKind kind, TFbTransaction*) {
        if (kind == ndekDelete)
            seen.push_back(Dct.Tran());
        return 0;
    };
    QTreeWidget view;
    FillGroupTreeView(*Dct.DctTree(), &view, 0, 0);

    // A group that files objects stays, and so does its item.
    try {
        // Object 10 is filed in group 3, so the delete is refused before any delete event is
        // raised: seen is still empty below. The dictionary's own transaction must be back even
        // though the call ended in an exception.
        DeleteGroupOfTreeItem(&Dct, FindGroupItem(&view, 3), tranB);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Нельзя удалить узел, имеющий связанные с ним объекты!"));
    }
    EXPECT_NE(FindGroupItem(&view, 3), nullptr);
    EXPECT_EQ(Dct.Tran(), tranA);
    EXPECT_THROW(DeleteGroupOfTreeItem(&Dct, FindGroupItem(&view, 1), tranB), Exception); // the root
    EXPECT_TRUE(seen.empty());

    // Group 4 has neither children nor objects, so this delete goes through. It raises one event,
    // under tranB, and takes both the group and its item away.
    DeleteGroupOfTreeItem(&Dct, FindGroupItem(&view, 4), tranB);
    EXPECT_EQ(seen, (std::vector<TFbTransaction*>{tranB}));
    EXPECT_EQ(Dct.GetGroup(4), nullptr);
    EXPECT_EQ(FindGroupItem(&view, 4), nullptr);
    EXPECT_EQ(Dct.Tran(), tranA);

    // An item whose group is not in the tree only goes itself.
    auto* stray = new QTreeWidgetItem(&view);
    stray->setData(0, GroupIDRole, 404);
    // The call deletes the item itself, so stray must not be used after it.
    DeleteGroupOfTreeItem(&Dct, stray, tranB);
    EXPECT_EQ(FindGroupItem(&view, 404), nullptr);
}

} // namespace
