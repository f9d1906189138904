// The data-aware tree view over an in-memory table.

#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/dataset/DataSource.h"
#include "tests/dictionaries/framework/TestGroupTable.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

// Binds a tree to a five-row table for each test. The members are declared in order of dependence,
// so the tree is destroyed before the source and the source before the table.
class DBTreeView : public ::testing::Test {
protected:
    void SetUp() override
    {
        dct_test::CreateGroupTable(Table);
        // 5 names a parent that does not exist.
        Table.AppendRows({{1, 0, QStringLiteral("Все")},
                          {2, 1, QStringLiteral("Зерно")},
                          {3, 1, QStringLiteral("Минералы")},
                          {4, 2, QStringLiteral("Пшеница")},
                          {5, 99, QStringLiteral("Сирота")}});
        // Row 1 itself becomes the top node; the tree does not start with its children.
        Tree.SetRootID(1);
        Tree.SetDataField(QStringLiteral("ID"));
        Tree.SetParentField(QStringLiteral("PARENT"));
        Tree.SetLabelField(QStringLiteral("NAME"));
        // The data source comes last: with the fields already set, this binding completes the set
        // and the tree builds itself without a call to Retrieve.
        Tree.SetDataSource(&Source);
    }
    // The key at the dataset's cursor. SelectedKey gives the key of the selected node, and the two
    // may differ while a navigation delay runs.
    int CurrentID() { return Table.FieldByName(QStringLiteral("ID")).AsInteger(); }
    // Keys of a node's children, in display order.
    std::vector<int> ChildKeys(int key)
    {
        std::vector<int> keys;
        // For an unknown key the index is invalid, which in a Qt model stands for the level above
        // the top nodes, so the result would then be the top nodes.
        const QModelIndex node = Tree.FindNode(key);
        for (int r = 0; r < Tree.Items()->rowCount(node); ++r)
            keys.push_back(Tree.KeyOf(Tree.Items()->index(r, 0, node)));
        return keys;
    }
    // Moves the dataset's cursor to the row as well, and leaves it there. The tree reacts when the
    // change is posted.
    void SetParent(int key, int parent)
    {
        Table.Locate(QStringLiteral("ID"), key);
        Table.Edit();
        Table.FieldByName(QStringLiteral("PARENT")).SetValue(parent);
        Table.Post();
    }
    // Posts row 6 "Жмыхи" under the root through Append, or through Insert at the cursor.
    void PostOilcakeRow(bool insertAtCursor)
    {
        if (insertAtCursor)
            Table.Insert();
        else
            Table.Append();
        Table.FieldByName(QStringLiteral("ID")).SetValue(6);
        Table.FieldByName(QStringLiteral("PARENT")).SetValue(1);
        Table.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Жмыхи"));
        Table.Post();
    }
    int SelectedKey() { return Tree.KeyOf(Tree.currentIndex()); }
    void Select(int key) { Tree.setCurrentIndex(Tree.FindNode(key)); }

    TMemTableEh Table;
    TDataSource Source{&Table};
    TDBTreeView Tree;
};

TEST_F(DBTreeView, BuildsBelowTheRootAndSkipsUnreachableRows)
{
    ASSERT_TRUE(Tree.Retrieved());
    // Keys come in display order, each node followed by its branch: 4 lies below 2 and so precedes
    // 3.
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_FALSE(Tree.FindNode(5).isValid());
    EXPECT_EQ(CurrentID(), 1); // the cursor ends on the root row
    // Positions count from zero. In the display order 1, 2, 4, 3, "Пшеница" is at 2 and key 3 at
    // 3, while FindDataSourceData counts dataset rows, where key 4 is at 3.
    EXPECT_EQ(Tree.FindItemText(QStringLiteral("Пшеница")), 2);
    EXPECT_EQ(Tree.FindItemData(3), 3);
    EXPECT_EQ(Tree.FindDataSourceData(4), 3);
    EXPECT_EQ(Tree.FindDataSourceData(42), -1);
    EXPECT_EQ(CurrentID(), 1); // looked up without moving

    int reported = -1;
    Tree.OnEndRetrieve = [&](TDBTreeView*, int count) { reported = count; };
    // No row has key 77. The rebuild still counts as done and reports zero nodes, so an empty tree
    // is not the same as an unfilled one.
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
        // Reached only if Retrieve did not throw, which must fail the test.
        FAIL();
    } catch (const ETreeNotRetrieveable& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Не могу заполнить дерево. Возможно, не определены некоторые свойства."));
    }
}

// Selecting a node moves the dataset's cursor only after a delay, or at once if the delay is zero.
// The test calls the timer's method itself, so it need not wait 550 ms.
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
    // The selection of 2 is still pending when the insert begins. Moving the cursor now would end
    // the unfinished record, so the timer must leave the dataset in its insert state.
    Table.Append(); // an insert in progress keeps the cursor
    Tree.NavigationTimer();
    EXPECT_EQ(Table.State(), dsInsert);
    Table.Cancel();
}

// Checks both directions of the binding: a cursor move selects the node, and a posted append,
// re-parenting, renaming or deletion changes the tree without a rebuild being asked for.
TEST_F(DBTreeView, NodesFollowTheDataset)
{
    Table.Locate(QStringLiteral("ID"), 4);
    EXPECT_EQ(SelectedKey(), 4);

    PostOilcakeRow(false);
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 2, 4, 3, 6}));

    Table.Locate(QStringLiteral("ID"), 4);
    Table.Edit();
    Table.FieldByName(QStringLiteral("PARENT")).SetValue(3);
    Table.Post();
    EXPECT_EQ(Tree.FindNode(4).parent(), Tree.FindNode(3));

    // The cursor is still on row 4 after the post, so the renaming and the later deletion need no
    // new Locate.
    Table.Edit();
    Table.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Пшеница мягкая"));
    Table.Post();
    EXPECT_EQ(Tree.FindNode(4).data().toString(), QStringLiteral("Пшеница мягкая"));

    Table.Delete();
    EXPECT_FALSE(Tree.FindNode(4).isValid());
}

TEST_F(DBTreeView, RowsAddedDeletedAndMovedThroughTheTree)
{
    int nextKey = 10;
    // The tree asks this handler for the key of each row it adds, here 10 and then 11.
    Tree.OnGetKey = [&](TDBTreeView*, int& key) { key = nextKey++; };
    EXPECT_EQ(Tree.DBAddChild(Tree.FindNode(2), QStringLiteral("Ячмень")), 10);
    EXPECT_EQ(Tree.FindNode(10).parent(), Tree.FindNode(2));
    EXPECT_EQ(CurrentID(), 10);
    // DBAdd places the new row beside the given node, DBAddChild below it. Node 3 lies under 1, so
    // 11 does too.
    EXPECT_EQ(Tree.DBAdd(Tree.FindNode(3), QStringLiteral("Соль")), 11);
    EXPECT_EQ(Tree.FindNode(11).parent(), Tree.FindNode(1));

    // The root may not be deleted, nor may a node with children: 2 holds 4 and the newly added 10.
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
    // Five rows at the start and two added: the refused deletions took none away.
    EXPECT_EQ(Table.RecordCount(), 7);

    Select(11);
    bool asked = false;
    Tree.BeforeDBDeletion = [&](TDBTreeView*, bool& enable) {
        asked = true;
        // A handler can veto the deletion; DBDelete then returns quietly, without an exception.
        enable = false;
    };
    Tree.DBDelete();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Tree.FindNode(11).isValid());
    Tree.BeforeDBDeletion = nullptr;
    Select(11); // selected and deleted within the delay: still the selected row goes
    Tree.DBDelete();
    EXPECT_FALSE(Tree.FindNode(11).isValid());
    // An invalid variant means that no row with key 11 is left, so the row went along with the
    // node.
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 11, QStringLiteral("NAME")), QVariant());

    Select(2);
    try {
        // DBMove puts the selected node under the node with the given key. With 2 selected and 4
        // as target, 2 would land below its own child, so the move is refused.
        Tree.DBMove(4);
        FAIL();
    } catch (const ETreeNotFindItem& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Не могу переместить родительский элемент в дочерний."));
    }
    EXPECT_THROW(Tree.DBMove(404), ETreeNotFindItem);
    Select(1);
    // The root cannot be moved either, and this refusal has the exception type used for deletions.
    EXPECT_THROW(Tree.DBMove(3), ETreeNotDeleteItem);
    // The refused moves must not have touched the row: 2 still has parent 1.
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 2, QStringLiteral("PARENT")).toInt(), 1);

    Select(4);
    Tree.DBMove(3);
    EXPECT_EQ(Tree.FindNode(4).parent(), Tree.FindNode(3));
    // A successful move is stored in the parent field and not only shown in the tree.
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 4, QStringLiteral("PARENT")).toInt(), 3);
}

TEST_F(DBTreeView, ExpandedGroupsSurviveARebuild)
{
    // Keys are passed as text, and one without a node, here 404, is ignored; Expanded then reports
    // only nodes that exist.
    Tree.SetExpanded({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("404")});
    EXPECT_TRUE(Tree.isExpanded(Tree.FindNode(2)));
    const QStringList expanded = Tree.Expanded();
    EXPECT_EQ(expanded, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // A rebuild makes new nodes, so the expansion is carried over by key and set again afterwards.
    Tree.Retrieve();
    Tree.SetExpanded(expanded);
    EXPECT_TRUE(Tree.isExpanded(Tree.FindNode(1)));
    EXPECT_TRUE(Tree.isExpanded(Tree.FindNode(2)));
    EXPECT_FALSE(Tree.isExpanded(Tree.FindNode(3)));
}

TEST_F(DBTreeView, LateRowsGoLastWhateverTheirPositionInTheDataset)
{
    // Built: children in row order.
    EXPECT_EQ(ChildKeys(1), (std::vector<int>{2, 3}));
    // A row inserted at the top of the dataset still goes last.
    Table.First();
    PostOilcakeRow(true);
    // Confirms that the row really is first in the dataset, so its last place in the tree does not
    // come from row order.
    EXPECT_EQ(Table.RecNo(), 1);
    EXPECT_EQ(ChildKeys(1), (std::vector<int>{2, 3, 6}));
    // A re-parented row goes last among its new siblings (a rebuild would
    // put 3 before 4, in row order).
    SetParent(3, 2);
    EXPECT_EQ(ChildKeys(2), (std::vector<int>{4, 3}));
    // Node 3 has left its old parent, so the move made no second node.
    EXPECT_EQ(ChildKeys(1), (std::vector<int>{2, 6}));
    // Later resynchronisations keep that order.
    Tree.ForceUpdate();
    EXPECT_EQ(ChildKeys(2), (std::vector<int>{4, 3}));
    // The orphan row 5 counts as a row without node, not as a new one.
    EXPECT_FALSE(Tree.FindNode(5).isValid());
    // Its parent appears: it is taken in at the next resynchronisation.
    SetParent(5, 4);
    Tree.ForceUpdate();
    EXPECT_EQ(ChildKeys(4), (std::vector<int>{5}));
}

// Follows a branch that loses its path to the root, returns, and is lost again, first through
// posted changes and then through a full build.
TEST_F(DBTreeView, ARowThatNoLongerReachesTheRootLeavesWithItsBranch)
{
    std::vector<int> deleted;
    Tree.OnDBDeletion = [&](TDBTreeView* sender, const QModelIndex& node) { deleted.push_back(sender->KeyOf(node)); };
    SetParent(2, 4); // 2 under its own child: a cycle cut off from the root
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 3}));
    // The deletion event comes for the child before its parent, while the handler can still read
    // both keys.
    EXPECT_EQ(deleted, (std::vector<int>{4, 2}));
    SetParent(2, 1); // back: the branch returns
    // Branch 2 returns behind 3, since a node that is added again goes last among its siblings.
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 3, 2, 4}));
    // Taken literally this would put 1 below its own child 3. The parent of the root row is not
    // followed, so nothing moves.
    SetParent(1, 3); // the root row stays the root whatever its parent
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 3, 2, 4}));
    SetParent(2, 4);
    Tree.Retrieve(); // a build leaves the cycle out as well, and ends
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 3}));
}

// With resynchronisation off, the node must go through the handling of the deletion itself.
// Afterwards the cursor stands on row 5, which has no node, so the current row cannot tell the
// tree what was removed.
TEST_F(DBTreeView, DeletingTheLastRowBesideARowWithoutNodeRemovesItsNode)
{
    Tree.EnabledForceUpdate = false; // no resynchronisation to fall back on
    PostOilcakeRow(false);
    ASSERT_EQ(SelectedKey(), 6);
    Table.Delete(); // the cursor moves back to the orphan row 5
    EXPECT_FALSE(Tree.FindNode(6).isValid());
    EXPECT_EQ(Tree.NodeKeys(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(DBTreeView, BuildEventsAndDeletionEvent)
{
    std::vector<int> begin, progress, end, added, deleted;
    Tree.OnBeginRetrieve = [&](TDBTreeView*, int n) { begin.push_back(n); };
    Tree.OnRetrieveProgress = [&](TDBTreeView*, int n) { progress.push_back(n); };
    Tree.OnEndRetrieve = [&](TDBTreeView*, int n) { end.push_back(n); };
    Tree.OnAddedNode = [&](const QModelIndex& node) { added.push_back(Tree.KeyOf(node)); };
    Tree.Retrieve();
    // The first count is of rows: 2, 3, 4 and the orphan 5. The closing count is also four but
    // matches the nodes made: 1, 2, 3 and 4.
    EXPECT_EQ(begin, (std::vector<int>{4})); // every row but the root row
    EXPECT_EQ(progress, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(end, (std::vector<int>{4}));
    // Nodes are reported in the order they are made, which differs from the display order 1, 2, 4,
    // 3.
    EXPECT_EQ(added, (std::vector<int>{1, 2, 3, 4}));

    Tree.OnDBDeletion = [&](TDBTreeView* sender, const QModelIndex& node) { deleted.push_back(sender->KeyOf(node)); };
    Table.Locate(QStringLiteral("ID"), 4);
    Table.Delete();
    EXPECT_EQ(deleted, (std::vector<int>{4}));
    deleted.clear();
    Tree.Reset(); // every node leaves, its data already gone
    // Nodes 1, 2 and 3 were left. Each still raises the event, but its key reads as 0, so a
    // handler cannot identify nodes during a reset.
    EXPECT_EQ(deleted, (std::vector<int>{0, 0, 0}));
}

TEST_F(DBTreeView, ImagesFromIconFieldsOrFromTheLevel)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    // Two images give the valid indexes 0 and 1. Node 4 lies at level 2 and is therefore capped at
    // 1.
    Tree.SetImages({QIcon(pixmap), QIcon(pixmap)});
    Tree.Retrieve();
    auto image = [&](int key, int role) { return Tree.FindNode(key).data(role).toInt(); };
    // Without icon fields: the level, capped at the last image; the root 0.
    EXPECT_EQ(image(1, TDBTreeView::ImageIndexRole), 0);
    EXPECT_EQ(image(2, TDBTreeView::ImageIndexRole), 1);
    EXPECT_EQ(image(4, TDBTreeView::ImageIndexRole), 1);
    EXPECT_EQ(image(4, TDBTreeView::SelectedImageIndexRole), 1);
    EXPECT_FALSE(Tree.FindNode(4).data(Qt::DecorationRole).isNull());

    // The table is closed and created anew because its fields change. The tree stays bound and
    // picks up the new rows.
    Table.Close();
    Table.AddField(QStringLiteral("IMG"), ftInteger);
    Table.AddField(QStringLiteral("IMG_SEL"), ftInteger);
    Table.CreateDataSet();
    Table.AppendRows({{1, 0, QStringLiteral("Все"), 5, 6}, {2, 1, QStringLiteral("Зерно"), 7, 8}});
    Tree.SetIconField(QStringLiteral("IMG"));
    Tree.SetIconSelectedField(QStringLiteral("IMG_SEL"));
    // Once icon fields are set, the numbers come from the row uncapped: 7 is kept as the index
    // even though the list has only two images.
    EXPECT_EQ(image(2, TDBTreeView::ImageIndexRole), 7);
    EXPECT_EQ(image(2, TDBTreeView::SelectedImageIndexRole), 8);
    EXPECT_TRUE(Tree.FindNode(2).data(Qt::DecorationRole).isNull()); // no image 7

    int next = 30;
    Tree.OnGetKey = [&](TDBTreeView*, int& key) { key = next++; };
    // The last two arguments are the normal and the selected image; they are written to the icon
    // fields of the new row and also show on its node.
    Tree.DBAddChild(Tree.FindNode(2), QStringLiteral("Овёс"), 1, 0);
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 30, QStringLiteral("IMG;IMG_SEL")), (QVariantList{1, 0}));
    EXPECT_EQ(image(30, TDBTreeView::ImageIndexRole), 1);
    EXPECT_EQ(image(30, TDBTreeView::SelectedImageIndexRole), 0);
}

TEST_F(DBTreeView, LabelsEditedInPlaceGoToTheRow)
{
    // The handler receives the text by reference and may change it before it is stored, so both
    // row and node get the trimmed label.
    Tree.OnEdited = [](TDBTreeView*, const QModelIndex&, QString& text) { text = text.trimmed(); };
    // Through the view's editor, as a user edits a label.
    const QModelIndex node = Tree.FindNode(3);
    QLineEdit editor;
    editor.setText(QStringLiteral("  Минеральные добавки "));
    // The delegate hands the editor's text to the model, the same path an edit in the view takes.
    Tree.itemDelegate()->setModelData(&editor, Tree.Items(), node);
    // The edit has already been posted, so no open record is left for the caller to finish.
    EXPECT_EQ(Table.State(), dsBrowse);
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 3, QStringLiteral("NAME")).toString(),
              QStringLiteral("Минеральные добавки"));
    EXPECT_EQ(Tree.FindNode(3).data().toString(), QStringLiteral("Минеральные добавки"));
    EXPECT_EQ(CurrentID(), 3);

    // An in-memory table posts even with cached updates and OnAfterEdit.
    bool afterEdit = false;
    Tree.OnAfterEdit = [&](const QModelIndex&) { afterEdit = true; };
    Table.Updates().SetCachedUpdates(true);
    Tree.EditLabel(Tree.FindNode(2), QStringLiteral("Зерновые"));
    EXPECT_FALSE(afterEdit);
    EXPECT_EQ(Table.State(), dsBrowse);
    // The post went into the table's cache, where the change waits as a pending update.
    EXPECT_TRUE(Table.Updates().UpdatesPending());

    Tree.SetReadOnly(true);
    // Read-only removes the triggers that open an editor in the view.
    EXPECT_EQ(Tree.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(DBTreeView, SourcesNamedAlikeAreTheSameAndAGoneSourceUnbinds)
{
    Source.setObjectName(QStringLiteral("dsGroups"));
    TMemTableEh other;
    dct_test::CreateGroupTable(other);
    TDataSource sameName{&other};
    sameName.setObjectName(QStringLiteral("dsGroups"));
    // Both sources are named "dsGroups", so the tree takes them for the same one and keeps the
    // first, even though the second has another table behind it.
    Tree.SetDataSource(&sameName);
    EXPECT_EQ(Tree.DataSource(), &Source);
    {
        // This source has no name and does replace the first. Its table is empty, so the tree
        // counts as filled with no nodes.
        TDataSource temporary{&other};
        Tree.SetDataSource(&temporary);
        EXPECT_TRUE(Tree.Retrieved());
        EXPECT_EQ(Tree.NodeCount(), 0);
    }
    // The source was destroyed at the end of the block. The tree must drop its pointer by itself
    // and no longer count as filled.
    EXPECT_EQ(Tree.DataSource(), nullptr);
    EXPECT_FALSE(Tree.Retrieved());
}

} // namespace
