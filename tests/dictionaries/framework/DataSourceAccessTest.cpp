// Binding grids and edits to data sources and reading the binding back.

#include "core/DataSetHelpers.h"
#include "dictionaries/framework/controls/DBEdit.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/DataSetTreeModel.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DataSourceAccess.h"
#include "tests/dictionaries/framework/TestGroupTable.h"

#include <QTableView>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Offers two sources, one over a table with rows and one over a table that is open but has none,
// so a missing dataset can be told from an empty one. The tables are declared before the sources
// that point to them, so they outlive them.
class DataSourceAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        dct_test::CreateGroupTable(Table);
        Table.AppendRows({{1, 0, QStringLiteral("Все")}, {2, 1, QStringLiteral("Зерно")}});
        Empty.AddField(QStringLiteral("ID"), ftInteger);
        Empty.CreateDataSet();
    }
    TMemTableEh Table;
    TMemTableEh Empty;
    TDataSource Source{&Table};
    TDataSource EmptySource{&Empty};
};

// Without a model the getters return null and there are no records. Binding creates a model, and
// moving the grid's current index moves the table: model row 1, counted from 0, is record 2,
// counted from 1.
TEST_F(DataSourceAccess, ABareGridGetsATableModelThatFollowsTheCursor)
{
    QTableView grid;
    EXPECT_EQ(GetGridDataSource(&grid), nullptr);
    EXPECT_EQ(GetGridDataSet(&grid), nullptr);
    EXPECT_FALSE(GridHasRecords(&grid));
    SetGridDataSource(&grid, &Source);
    EXPECT_EQ(GetGridDataSource(&grid), &Source);
    EXPECT_EQ(GetGridDataSet(&grid), &Table);
    EXPECT_TRUE(GridHasRecords(&grid));
    EXPECT_EQ(grid.model()->columnCount(), 3);
    grid.setCurrentIndex(grid.model()->index(1, 2));
    EXPECT_EQ(Table.RecNo(), 2);

    // Rebinding keeps the grid's model and its columns.
    auto* model = qobject_cast<TDataSetTableModel*>(grid.model());
    // Cutting the columns from three to one marks the model: still seeing one after the rebinding
    // shows that the columns were not built anew.
    model->ClearColumns();
    model->AddColumn(QStringLiteral("ID"));
    SetGridDataSource(&grid, &EmptySource);
    EXPECT_EQ(grid.model(), model);
    EXPECT_EQ(model->columnCount(), 1);
    EXPECT_FALSE(GridHasRecords(&grid));
    SetGridDataSource(&grid, nullptr);
    EXPECT_EQ(GetGridDataSource(&grid), nullptr);
}

// A view that already has a dataset model keeps it and only the model's source changes, while
// TDBTreeView takes the source itself. The lookup for edits gives null for an unbound edit, a
// plain line edit and a null pointer alike.
TEST_F(DataSourceAccess, TreesAndDataAwareControls)
{
    QTreeView tree;
    TDataSetTreeModel treeModel;
    tree.setModel(&treeModel);
    SetGridDataSource(&tree, &Source);
    EXPECT_EQ(GetGridDataSource(&tree), &Source);
    EXPECT_EQ(tree.model(), &treeModel);

    TDBTreeView dbTree;
    SetGridDataSource(&dbTree, &Source);
    EXPECT_EQ(dbTree.DataSource(), &Source);
    EXPECT_EQ(GetGridDataSet(&dbTree), &Table);

    TDBEdit edit;
    QLineEdit plain;
    EXPECT_EQ(GetEditDataSource(&edit), nullptr);
    edit.SetDataSource(&Source);
    EXPECT_EQ(GetEditDataSource(&edit), &Source);
    EXPECT_EQ(GetEditDataSource(&plain), nullptr);
    EXPECT_EQ(GetEditDataSource(nullptr), nullptr);
}

// The edit is writable only with a field to write to and a table that allows it: read-only before
// SetDataField, writable after it, and read-only again once the table is.
TEST_F(DataSourceAccess, DataAwareEditShowsAndWritesItsField)
{
    TDBEdit edit;
    edit.SetDataSource(&Source);
    EXPECT_TRUE(edit.isReadOnly()); // no field yet
    edit.SetDataField(QStringLiteral("NAME"));
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_EQ(edit.text(), QStringLiteral("Все"));
    Table.Next();
    EXPECT_EQ(edit.text(), QStringLiteral("Зерно"));

    // Typing enters edit state; posting takes the typed text.
    edit.setFocus();
    edit.selectAll();
    edit.insert(QStringLiteral("Злаки"));
    emit edit.textEdited(edit.text());
    EXPECT_EQ(Table.State(), dsEdit);
    EXPECT_EQ(edit.text(), QStringLiteral("Злаки"));
    EXPECT_TRUE(edit.Modified());
    // After Post the typed text is in the row with ID 2, where Next had put the cursor, and the
    // edit no longer counts as modified.
    Table.Post();
    EXPECT_EQ(Table.Lookup(QStringLiteral("ID"), 2, QStringLiteral("NAME")).toString(), QStringLiteral("Злаки"));
    EXPECT_FALSE(edit.Modified());

    Table.SetReadOnly(true);
    Table.First();
    EXPECT_TRUE(edit.isReadOnly());
}

} // namespace
