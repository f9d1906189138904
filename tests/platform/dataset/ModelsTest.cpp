// The Qt adapters: table and tree models following the dataset.

#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/DataSetTreeModel.h"
#include "tests/platform/dataset/ModelsFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Takes one model through reading, edits from both sides, inserting, sorting, filtering and
// closing. The steps share the table, so the later ones rely on the data the earlier ones left.
TEST_F(Models, TableShowsFieldsAndFollowsEdits)
{
    TDataSetTableModel model(&Source);
    // The tester listens to the model's signals and, in Fatal mode, aborts the run at the first
    // breach of the rules for item models, so a wrong sequence of signals shows even where no line
    // below checks for it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 5); // HIDDEN is not visible
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Наименование"));
    // Row 1 holds the price 1234.5, which the field's display format turns into grouped digits
    // with two decimals.
    EXPECT_EQ(model.data(model.index(1, 3)).toString(), QStringLiteral("1,234.50"));
    EXPECT_EQ(model.data(model.index(0, 4), Qt::CheckStateRole).toInt(), Qt::Checked);
    // A boolean is shown by its tick alone; display text here would put a word beside the box.
    EXPECT_TRUE(model.data(model.index(0, 4)).isNull());
    EXPECT_TRUE(model.flags(model.index(0, 4)) & Qt::ItemIsUserCheckable);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    T.Locate(QStringLiteral("ID"), 3);
    T.Edit();
    T.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Пшеница 3 кл."));
    // Checked before Post: the model has to announce a value as soon as it is set, while the row
    // is still being edited.
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), QStringLiteral("Пшеница 3 кл."));
    T.Post();

    // Edits through the model go through the dataset.
    EXPECT_TRUE(model.setData(model.index(3, 2), QStringLiteral("Жмых подсолнечный")));
    // setData moved the cursor from ID 3 to ID 4, opened the edit and left it unposted. The tick
    // set next on the same row joins that edit, and a single Post stores both values.
    EXPECT_EQ(T.State(), dsEdit);
    EXPECT_EQ(T.FieldByName(QStringLiteral("ID")).AsInteger(), 4);
    EXPECT_TRUE(model.setData(model.index(3, 4), Qt::Checked, Qt::CheckStateRole));
    T.Post();
    EXPECT_TRUE(T.FieldByName(QStringLiteral("USED")).AsBoolean());
    EXPECT_EQ(T.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("Жмых подсолнечный"));
    // A tick reaches a field's text handler as the typed value would.
    QStringList handed;
    // The handler gets the tick as the text true or false and stores the boolean itself through
    // SetValue.
    T.FieldByName(QStringLiteral("USED")).OnSetText = [&handed](TField* f, const QString& text) {
        handed << text;
        f->SetValue(text == QLatin1String("true"));
    };
    // The box is ticked at this point, so it is cleared first and ticked again; the handler must
    // then have been given false and true, in that order.
    EXPECT_TRUE(model.setData(model.index(3, 4), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(3, 4), Qt::Checked, Qt::CheckStateRole));
    T.Post();
    EXPECT_EQ(handed, (QStringList{QStringLiteral("false"), QStringLiteral("true")}));
    EXPECT_TRUE(T.FieldByName(QStringLiteral("USED")).AsBoolean());
    // The handler refers to a local list that is destroyed before the fixture's table, so it is
    // taken off as soon as it has been checked.
    T.FieldByName(QStringLiteral("USED")).OnSetText = nullptr;

    // Inserting adds a row; sorting reorders.
    T.Append();
    EXPECT_EQ(model.rowCount(), 6);
    T.Cancel();
    EXPECT_EQ(model.rowCount(), 5);
    T.Filtering().SetSortOrder(QStringLiteral("PRICE desc"));
    // The highest price, 1234.5, now comes first.
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("Злаки"));
    T.Filtering().SetFilter(QStringLiteral("PRICE < 25"));
    T.Filtering().SetFiltered(true);
    // The prices are 1, 1234.5, 10, 20 and 30, so three of them are below 25.
    EXPECT_EQ(model.rowCount(), 3);
    T.Close();
    EXPECT_EQ(model.rowCount(), 0);
}

// Every dataChanged seen, as its first and last row.
std::vector<std::pair<int, int>> ChangedRows(const QSignalSpy& spy)
{
    std::vector<std::pair<int, int>> rows;
    // The first two arguments of dataChanged are the top left and bottom right index; their rows
    // are kept in the order of the signals.
    for (const QList<QVariant>& signal : spy)
        rows.emplace_back(signal[0].value<QModelIndex>().row(), signal[1].value<QModelIndex>().row());
    return rows;
}

TEST_F(Models, AnEditedRowAndARowRewrittenInPlaceAreAnnouncedAloneWithoutAReset)
{
    TDataSetTableModel model(&Source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    T.Locate(QStringLiteral("ID"), 3);
    // A reset makes a view drop its selection and scroll position, and a layout change makes it
    // arrange everything anew, so both spies have to stay empty while single rows change.
    QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    T.Edit();
    T.FieldByName(QStringLiteral("PRICE")).SetValue(11.0);
    T.Post();
    ASSERT_FALSE(changed.isEmpty());
    // ID 3 is row 2, counted from zero. The edit may send several signals, but each must cover
    // that row and no other.
    for (const auto& [first, last] : ChangedRows(changed))
        EXPECT_TRUE(first == 2 && last == 2) << first << ".." << last;

    // Another row rewritten in place: the cursor stays, that row alone is announced.
    changed.clear();
    T.Rows().SetRowValues(4, {{T.FindField(QStringLiteral("PRICE")), 31.5}, {T.FindField(QStringLiteral("NAME")), QStringLiteral("Овёс")}});
    EXPECT_EQ(T.FieldByName(QStringLiteral("ID")).AsInteger(), 3);
    // Two fields were written, yet one signal is expected: the row is announced once, not once for
    // each field. Row 4 is ID 5, and the cursor stays on ID 3.
    EXPECT_EQ(ChangedRows(changed), (std::vector<std::pair<int, int>>{{4, 4}}));
    EXPECT_EQ(model.data(model.index(4, 2)).toString(), QStringLiteral("Овёс"));
    EXPECT_EQ(resets.count() + layouts.count(), 0);
    // The row being edited is not rewritten behind the editor's back.
    T.Edit();
    EXPECT_THROW(T.Rows().SetRowValues(2, {{T.FindField(QStringLiteral("PRICE")), 1.0}}), EDatabaseError);
    T.Cancel();
}

// SyncRows compares the given rows with the table's by position, not by key. Equal rows are left
// alone, differing ones are rewritten, and rows are added or removed at the end to make the
// lengths match. The list has to be complete each time, since positions beyond its end are
// removed.
TEST_F(Models, RowsSyncedByPositionAreAnnouncedRowByRowWithoutAReset)
{
    TDataSetTableModel model(&Source);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    T.Locate(QStringLiteral("ID"), 2);
    QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Gives the nested braces below a definite type, so that each inner list becomes one row of
    // variants.
    const auto rows = [](std::initializer_list<std::vector<QVariant>> list) { return std::vector<std::vector<QVariant>>(list); };
    // Row 3 gets another price, the rest is as it was: that row alone is announced.
    T.SyncRows(rows({{1, QVariant(), QStringLiteral("Корень"), 1.0, true},
                     {2, 1, QStringLiteral("Злаки"), 1234.5, false},
                     {3, 2, QStringLiteral("Пшеница"), 12.5, true},
                     {4, 1, QStringLiteral("Жмыхи"), 20.0, false},
                     {5, 2, QStringLiteral("Ячмень"), 30.0, false}}));
    // Only the price of ID 3 differs, 12.5 against 10. Announcing the four equal rows as well
    // would show up here as further entries.
    EXPECT_EQ(ChangedRows(changed), (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(model.data(model.index(2, 3)).toString(), QStringLiteral("12.50"));
    // A sixth row comes as a row inserted.
    T.SyncRows(rows({{1, QVariant(), QStringLiteral("Корень"), 1.0, true},
                     {2, 1, QStringLiteral("Злаки"), 1234.5, false},
                     {3, 2, QStringLiteral("Пшеница"), 12.5, true},
                     {4, 1, QStringLiteral("Жмыхи"), 20.0, false},
                     {5, 2, QStringLiteral("Ячмень"), 30.0, false},
                     {6, 2, QStringLiteral("Овёс"), 9.0, false}}));
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.data(model.index(5, 2)).toString(), QStringLiteral("Овёс"));
    EXPECT_EQ(T.FieldByName(QStringLiteral("ID")).AsInteger(), 2) << "the cursor keeps its row";
    // Two rows fewer: the last two go, the second is rewritten.
    T.SyncRows(rows({{1, QVariant(), QStringLiteral("Корень"), 1.0, true},
                     {7, 1, QStringLiteral("Шроты"), 2.0, false},
                     {3, 2, QStringLiteral("Пшеница"), 12.5, true},
                     {4, 1, QStringLiteral("Жмыхи"), 20.0, false}}));
    ASSERT_EQ(model.rowCount(), 4);
    // Six rows against four: positions 4 and 5 go, each with a signal of its own. Position 1 stays
    // and is rewritten although its ID turns from 2 to 7, because the ID is compared like the
    // other values.
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), QStringLiteral("Шроты"));
    EXPECT_EQ(model.data(model.index(1, 4), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(resets.count() + layouts.count(), 0);
    // Matching by position needs the table's own order.
    T.Filtering().SetSortOrder(QStringLiteral("NAME"));
    // Under a sort by name a position in the view no longer tells the position in the table. The
    // call is refused even for an empty list, which would otherwise mean removing every row.
    EXPECT_THROW(T.SyncRows({}), EDatabaseError);
}

TEST_F(Models, RefusedEditReportsAndKeepsValue)
{
    TDataSetTableModel model(&Source);
    QString reported;
    // setData can only answer true or false, so the message of a refused edit reaches the user
    // through this callback.
    model.OnEditError = [&reported](const std::exception& e) { reported = QString::fromUtf8(e.what()); };
    EXPECT_FALSE(model.setData(model.index(0, 3), QStringLiteral("не число")));
    EXPECT_FALSE(reported.isEmpty());
    // Ends any edit the refused input left open, so that the price read next is the stored 1.0.
    T.Cancel();
    EXPECT_DOUBLE_EQ(T.FieldByName(QStringLiteral("PRICE")).AsFloat(), 1.0);
    // This validator turns down every value through Abort, which stops the change without a
    // message meant for the user.
    T.FieldByName(QStringLiteral("NAME")).OnValidate = [](TField*) { Abort(); };
    // Emptied first, or the text of the earlier refusal would fail the check below.
    reported.clear();
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("x")));
    EXPECT_TRUE(reported.isEmpty()); // a silent abort stays silent
    T.FieldByName(QStringLiteral("PRICE")).SetReadOnly(true);
    // A read-only field has to show in the flags, because a view asks them before it opens an
    // editor.
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
}

TEST_F(Models, TreeOverSelfReferencingRows)
{
    TDataSetTreeModel tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    BindTree(tree);
    // The row named by SetRootID is itself the single top node; its children are found one level
    // below it.
    ASSERT_EQ(tree.rowCount(), 1);
    const QModelIndex root = tree.index(0, 0);
    EXPECT_EQ(tree.data(root).toString(), QStringLiteral("Корень"));
    ASSERT_EQ(tree.rowCount(root), 2);
    const QModelIndex cereals = tree.index(0, 0, root);
    EXPECT_EQ(tree.data(cereals).toString(), QStringLiteral("Злаки"));
    EXPECT_EQ(tree.rowCount(cereals), 2);
    EXPECT_EQ(tree.KeyOf(tree.index(1, 0, cereals)).toInt(), 5);
    // Going down to a child and back up has to give an equal index, which Qt views rely on when
    // they walk a tree.
    EXPECT_EQ(tree.parent(tree.index(1, 0, cereals)), cereals);

    // Renaming updates the node; re-parenting moves it.
    T.Locate(QStringLiteral("ID"), 5);
    T.Edit();
    T.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Ячмень пивоваренный"));
    T.Post();
    EXPECT_EQ(tree.data(tree.IndexOfKey(5)).toString(), QStringLiteral("Ячмень пивоваренный"));
    T.Edit();
    T.FieldByName(QStringLiteral("PARENT")).SetValue(4);
    T.Post();
    EXPECT_EQ(tree.KeyOf(tree.parent(tree.IndexOfKey(5))).toInt(), 4);
    // The dataset's cursor is on the row that moved, so the tree's current index has to follow it
    // to its new place.
    EXPECT_EQ(tree.CurrentIndex(), tree.IndexOfKey(5));

    // New rows appear once posted; deleted ones go.
    T.Append();
    T.FieldByName(QStringLiteral("ID")).SetValue(6);
    T.FieldByName(QStringLiteral("PARENT")).SetValue(2);
    T.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Рожь"));
    T.Post();
    EXPECT_TRUE(tree.IndexOfKey(6).isValid());
    // Five rows and the new one. The cursor is on the row just posted, so the Delete that follows
    // removes ID 6.
    EXPECT_EQ(tree.NodeCount(), 6);
    T.Delete();
    EXPECT_FALSE(tree.IndexOfKey(6).isValid());

    // Without a root every parentless row is a top node.
    tree.SetRootID(QVariant());
    // Only ID 1 has a null parent, so the count matches the one with the root set, though the node
    // is found by another rule.
    EXPECT_EQ(tree.rowCount(), 1);
}

TEST_F(Models, TreeAnnouncesAMovedRowAloneWithoutReadingTheOthers)
{
    TDataSetTreeModel tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    BindTree(tree);
    QSignalSpy resets(&tree, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&tree, &QAbstractItemModel::rowsMoved);
    QSignalSpy changes(&tree, &QAbstractItemModel::dataChanged);
    T.Locate(QStringLiteral("ID"), 5);
    T.Edit();
    T.FieldByName(QStringLiteral("PARENT")).SetValue(4);
    // Cleared between the edit and Post, so that the count below holds only what Post sends.
    changes.clear(); // the edited row's texts while it is edited
    T.Post();
    EXPECT_EQ(tree.KeyOf(tree.parent(tree.IndexOfKey(5))).toInt(), 4);
    EXPECT_EQ(resets.count(), 0);
    // A move signal lets views keep the node's selection and expanded state, which removing and
    // inserting the row would lose.
    EXPECT_EQ(moves.count(), 1);
    ASSERT_EQ(changes.count(), 1) << "only the moved row is announced";
    EXPECT_EQ(changes[0][0].value<QModelIndex>(), tree.IndexOfKey(5));
    EXPECT_EQ(tree.CurrentIndex(), tree.IndexOfKey(5));
}

TEST_F(Models, TreeKeepsItsNodesAndTheirOrderWhileRowsChange)
{
    TDataSetTreeModel tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    BindTree(tree);
    QSignalSpy resets(&tree, &QAbstractItemModel::modelReset);
    // Reads the children's keys through the model, in the order a view would show them. An unknown
    // key gives an invalid index, and for that rowCount counts the top nodes, so check that the
    // key exists where that matters.
    auto children = [&](int key) {
        std::vector<int> keys;
        const QModelIndex node = tree.IndexOfKey(key);
        for (int r = 0; r < tree.rowCount(node); ++r)
            keys.push_back(tree.KeyOf(tree.index(r, 0, node)).toInt());
        return keys;
    };
    // Changes the row in the dataset and not in the model, so the tree has to learn of the new
    // parent from the dataset's notices. The cursor is left on the changed row.
    auto setParent = [&](int key, const QVariant& parent) {
        T.Locate(QStringLiteral("ID"), key);
        T.Edit();
        T.FieldByName(QStringLiteral("PARENT")).SetValue(parent);
        T.Post();
    };
    EXPECT_EQ(children(1), (std::vector<int>{2, 4}));
    EXPECT_EQ(children(2), (std::vector<int>{3, 5}));

    // A row inserted first still goes last among its siblings.
    T.First();
    T.Insert();
    T.FieldByName(QStringLiteral("ID")).SetValue(6);
    T.FieldByName(QStringLiteral("PARENT")).SetValue(2);
    T.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("Рожь"));
    T.Post();
    EXPECT_EQ(children(2), (std::vector<int>{3, 5, 6}));
    // A moved node goes last under its new parent, its branch with it.
    setParent(2, 4);
    EXPECT_EQ(children(4), (std::vector<int>{2}));
    EXPECT_EQ(children(2), (std::vector<int>{3, 5, 6}));
    // A cycle cuts the branch off; mending it brings the rows back.
    setParent(4, 3);
    // Now 4 hangs below 3, 3 below 2 and 2 below 4. The ring no longer reaches root 1, so of six
    // nodes only the root remains.
    EXPECT_FALSE(tree.IndexOfKey(4).isValid());
    EXPECT_EQ(tree.NodeCount(), 1);
    setParent(4, 1);
    // Only row 4 was changed back. The rest returns because the other rows still name their
    // parents: 2 under 4, and 3, 5 and 6 under 2.
    EXPECT_EQ(children(1), (std::vector<int>{4}));
    EXPECT_EQ(children(4), (std::vector<int>{2}));
    EXPECT_EQ(tree.NodeCount(), 6);
    // A node's data follows its row: key and parent as integers.
    EXPECT_EQ(tree.ItemData(tree.IndexOfKey(2))->ParentID, 4);
    EXPECT_EQ(tree.ItemData(tree.IndexOfKey(6))->Data, 6);
    EXPECT_EQ(resets.count(), 0) << "only a build resets the model";

    // Cleared, it stays empty until the next build.
    tree.Clear();
    // The row does change while the tree is cleared, but the tree must not start filling itself
    // from that notice. Rebuild then reads the rows as they are now, with 5 directly under 1.
    setParent(5, 1);
    EXPECT_EQ(tree.rowCount(), 0);
    tree.Rebuild();
    EXPECT_EQ(children(1), (std::vector<int>{4, 5}));
}

TEST_F(Models, TreeComesBackWhenItsRowsAreReadAnewWhileTheViewsWait)
{
    TDataSetTreeModel tree;
    QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::Fatal);
    BindTree(tree);
    ASSERT_EQ(tree.NodeCount(), 5);
    // Every row leaves and comes back as a new row, which the tree hears of once.
    T.DisableControls();
    std::vector<QVariantList> rows;
    // Each pass copies the first row and deletes it, so the loop goes back to First instead of
    // calling Next and ends when the table is empty. The values have to be taken before Delete.
    for (T.First(); !T.IsEmpty(); T.First()) {
        rows.push_back({T.FieldByName(QStringLiteral("ID")).Value(), T.FieldByName(QStringLiteral("PARENT")).Value(),
                        T.FieldByName(QStringLiteral("NAME")).Value()});
        T.Delete();
    }
    // Three values for six fields: they fill ID, PARENT and NAME, which are the fields the tree is
    // built from.
    for (const QVariantList& r : rows)
        T.AppendRecord(r);
    T.EnableControls();
    EXPECT_EQ(tree.NodeCount(), 5);
    EXPECT_TRUE(tree.IndexOfKey(1).isValid());
    // The rows are new but carry the same keys and parents, so the tree must have its old shape,
    // with 5 under 2.
    EXPECT_EQ(tree.parent(tree.IndexOfKey(5)), tree.IndexOfKey(2));
}

// A window that rebuilds its fields with the controls disabled must never see
// a column bound to a destroyed field, and gets its new fields back at the end.
TEST_F(Models, FieldsRebuiltWhileTheViewsWaitLeaveNoColumnOnADestroyedField)
{
    TDataSetTableModel model(&Source);
    ASSERT_NE(model.ColumnField(2), nullptr);
    T.DisableControls();
    T.Close();
    T.ClearFields();
    // The controls are still disabled here. The model has to let go of its field pointers when the
    // fields are destroyed and cannot wait for EnableControls, since a read through them in
    // between would touch freed memory.
    EXPECT_EQ(model.ColumnField(2), nullptr);
    T.AddField(QStringLiteral("CODE"), ftInteger);
    T.AddField(QStringLiteral("TITLE"), ftWideString, 32);
    T.CreateDataSet();
    T.AppendRecord({7, QStringLiteral("Овёс")});
    // The new fields exist already, but the model stays unbound until the controls are enabled.
    EXPECT_EQ(model.ColumnField(2), nullptr);
    // Created only now, so that it counts just the resets caused by EnableControls.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    T.EnableControls();
    EXPECT_GE(reset.count(), 1);
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.ColumnField(1), T.FindField(QStringLiteral("TITLE")));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("Овёс"));
}
