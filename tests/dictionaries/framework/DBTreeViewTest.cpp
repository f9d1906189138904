// The data-aware tree view over an in-memory table.

#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"

#include <gtest/gtest.h>

namespace {

// Connects an in-memory table to the tree through a data source. The tree's bindings are set
// before the data source, so the tree can fill itself as soon as it gets one, and the tests find
// it built without calling Retrieve.
class DBTreeView : public ::testing::Test {
protected:
    void SetUp() override
    {
        Table.AddField(QStringLiteral("ID"), ftInteger);
        Table.AddField(QStringLiteral("PARENT"), ftInteger);
        Table.AddField(QStringLiteral("NAME"), ftString, 50);
        Table.CreateDataSet();
        // 5 names a parent that does not exist.
        Table.AppendRows({{1, 0, QStringLiteral("Все")},
                          {2, 1, QStringLiteral("Зерно")},
                          {3, 1, QStringLiteral("Минералы")},
                          {4, 2, QStringLiteral("Пшеница")},
                          {5, 99, QStringLiteral("Сирота")}});
        Tree.SetRootID(1);
        Tree.SetDataField(QStringLiteral("ID"));
        Tree.SetParentField(QStringLiteral("PARENT"));
        Tree.SetLabelField(QStringLiteral("NAME"));
        Tree.SetDataSource(&Source);
    }
    int CurrentID() { return Table.FieldByName(QStringLiteral("ID")).AsInteger(); }
    int SelectedKey() { return Tree.KeyOf(Tree.currentIndex()); }
    // Selects through the view as a user would; the table's cursor follows only after the
    // navigation delay.
    void Select(int key) { Tree.setCurrentIndex(Tree.FindNode(key)); }

    // The order matters: the source points to the table and the tree to the source, and members
    // are destroyed in reverse, so the tree goes first.
    TMemTableEh Table;
    TDataSource Source{&Table};
    TDBTreeView Tree;
};

// Nodes are listed depth first, so 4 comes right after its parent 2 and before 3. Positions count
// from 0, in two different orders: FindItemText and FindItemData count in the tree, where key 4 is
// at 2, and FindDataSourceData counts table rows, where it is at 3.
TEST_F(DBTreeView, BuildsBelowTheRootAndSkipsUnreachableRows)
{
    ASSERT_TRUE(Tree.Retrieved());
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_FALSE(Tree.FindNode(5).isValid());
    EXPECT_EQ(CurrentID(), 1); // the cursor ends on the root row
    EXPECT_EQ(Tree.FindItemText(QStringLiteral("Пшеница")), 2);
    EXPECT_EQ(Tree.FindItemData(3), 3);
    EXPECT_EQ(Tree.FindDataSourceData(4), 3);
    EXPECT_EQ(Tree.FindDataSourceData(42), -1);
    EXPECT_EQ(CurrentID(), 1); // looked up without moving

    // A root that no row has is no error: the tree is built with no nodes. The start value -1
    // tells a reported 0 from a handler that was not called.
    int reported = -1;
    Tree.OnEndRetrieve = [&](TDBTreeView*, int count) { reported = count; };
    Tree.SetRootID(77);
    EXPECT_TRUE(Tree.Retrieved());
    EXPECT_EQ(reported, 0);
}

TEST_F(DBTreeView, NotRetrievableWithoutItsBindings)
{
    TDBTreeView bare;
    EXPECT_FALSE(bare.IsRetrieveable());
    try {
        bare.Retrieve();
        FAIL();
    } catch (const ETreeNotRetrieveable& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Не могу заполнить дерево. Возможно, не определены некоторые свойства."));
    }
}

// Selecting a node moves the cursor only when the timer runs, or at once with a delay of 0. The
// test calls the timer's method itself instead of waiting.
TEST_F(DBTreeView, TheCursorFollowsTheSelectionAfterTheDelay)
{
    EXPECT_EQ(Tree.NavigationDelay(), 550);
    Select(3);
    EXPECT_EQ(CurrentID(), 1); // not yet
    Tree.NavigationTimer();    // what the timer runs when the delay has passed
    EXPECT_EQ(CurrentID(), 3);

    Tree.SetNavigationDelay(0);
    Select(4);
    EXPECT_EQ(CurrentID(), 4); // at once

    Tree.SetNavigationDelay(550);
    Select(2);
    Table.Append(); // an insert in progress keeps the cursor
    Tree.NavigationTimer();
    EXPECT_EQ(Table.State(), dsInsert);
    Table.Cancel();
}

// Works in the other direction from the selection tests: moving the cursor selects the node, and
// posting or deleting a row updates the tree without a Retrieve.
TEST_F(DBTreeView, NodesFollowTheDataset)
{
    Table.Locate(QStringLiteral("ID"), 4);
    EXPECT_EQ(SelectedKey(), 4);

    Table.Append();
    Table.FieldByName(QStringLiteral("ID")).SetValue(6);
    Table.FieldByName(QStringLiteral("PARENT")).SetValue(1);
    Table.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Жмыхи"));
    Table.Post();
    // The new row becomes the last child of 1, after 3.
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 2, 4, 3, 6}));

    Table.Locate(QStringLiteral("ID"), 4);
    Table.Edit();
    Table.FieldByName(QStringLiteral("PARENT")).SetValue(3);
    Table.Post();
    EXPECT_EQ(Tree.FindNode(4).parent(), Tree.FindNode(3));

    Table.Edit();
    Table.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Пшеница мягкая"));
    Table.Post();
    EXPECT_EQ(Tree.FindNode(4).data().toString(), QStringLiteral("Пшеница мягкая"));

    // The cursor has stayed on row 4 through both edits, so this deletes that one.
    Table.Delete();
    EXPECT_FALSE(Tree.FindNode(4).isValid());
}

// DBAddChild puts the new node under the given one, while DBAdd puts it beside it: 11 is added at
// 3 and gets 3's parent, 1.
TEST_F(DBTreeView, RowsAddedDeletedAndMovedThroughTheTree)
{
    int nextKey = 10;
    // Supplies the key of each added row, here 10 and then 11, and the adding methods return it.
    Tree.OnGetKey = [&](TDBTreeView*, int& key) { key = nextKey++; };
    EXPECT_EQ(Tree.DBAddChild(Tree.FindNode(2), QStringLiteral("Ячмень")), 10);
    EXPECT_EQ(Tree.FindNode(10).parent(), Tree.FindNode(2));
    EXPECT_EQ(CurrentID(), 10);
    EXPECT_EQ(Tree.DBAdd(Tree.FindNode(3), QStringLiteral("Соль")), 11);
    EXPECT_EQ(Tree.FindNode(11).parent(), Tree.FindNode(1));

    // Node 1 is the root, and 2 has the children 4 and 10.
    struct {
        int Selected;
        const char* Message;
    } refusals[] = {{1, "Не могу удалить корневой элемент."}, {2, "Элемент дерева имеет потомков."}};
    for (const auto& r : refusals) {
        Select(r.Selected);
        try {
            Tree.DBDelete();
            FAIL();
        } catch (const ETreeNotDeleteItem& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.Message));
        }
    }
    // Five rows from SetUp and two added; the refused deletions took none.
    EXPECT_EQ(Table.RecordCount(), 7);

    Select(11);
    bool asked = false;
    // The handler can veto through its reference: with false the node stays and DBDelete returns
    // without an exception.
    Tree.BeforeDBDeletion = [&](TDBTreeView*, bool& enable) {
        asked = true;
        enable = false;
    };
    Tree.DBDelete();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Tree.FindNode(11).isValid());
    Tree.BeforeDBDeletion = nullptr;
    Select(11); // selected and deleted within the delay: still the selected row goes
    Tree.DBDelete();
    EXPECT_FALSE(Tree.FindNode(11).isValid());
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 11, QStringLiteral("NAME")), QVariant());

    // DBMove puts the selected node under the node with the given key. Going under 4, a child of 2
    // itself, would cut the branch off from the root, so it is refused, as are an unknown target
    // and moving the root. None of them changes the table.
    Select(2);
    try {
        Tree.DBMove(4);
        FAIL();
    } catch (const ETreeNotFindItem& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Не могу переместить родительский элемент в дочерний."));
    }
    EXPECT_THROW(Tree.DBMove(404), ETreeNotFindItem);
    Select(1);
    EXPECT_THROW(Tree.DBMove(3), ETreeNotDeleteItem);
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 2, QStringLiteral("PARENT")).toInt(), 1);

    // A permitted move changes both the node's place and the PARENT stored in the row.
    Select(4);
    Tree.DBMove(3);
    EXPECT_EQ(Tree.FindNode(4).parent(), Tree.FindNode(3));
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 4, QStringLiteral("PARENT")).toInt(), 3);
}

// Expansion is kept as a list of keys in text form, not as model indexes, which do not outlast a
// rebuild. A key without a node, such as 404, is ignored and does not come back from Expanded.
TEST_F(DBTreeView, ExpandedGroupsSurviveARebuild)
{
    Tree.SetExpanded({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("404")});
    EXPECT_TRUE(Tree.isExpanded(Tree.FindNode(2)));
    const QStringList expanded = Tree.Expanded();
    EXPECT_EQ(expanded, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    Tree.Retrieve();
    Tree.SetExpanded(expanded);
    EXPECT_TRUE(Tree.isExpanded(Tree.FindNode(1)));
    EXPECT_TRUE(Tree.isExpanded(Tree.FindNode(2)));
    EXPECT_FALSE(Tree.isExpanded(Tree.FindNode(3)));
}

} // namespace
