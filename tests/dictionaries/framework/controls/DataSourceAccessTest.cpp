// Binding grids and edits to data sources and reading the binding back.

#include "core/database/DataSetHelpers.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/DataSetTreeModel.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/DataSourceAccess.h"
#include "tests/dictionaries/framework/TestGroupTable.h"

#include <QTableView>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Holds one table with two group rows and one open table with no rows, and binds them in turn to a
// plain table view, tree views, edits and the data-aware grid. Each test sets a binding and reads
// it back, through the same family of free functions or from the control itself. The data sources
// keep the addresses of the tables, so the tables are declared before them and destroyed after
// them.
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
    // Model rows count from 0 and RecNo from 1, so selecting row 1 must make record 2 current.
    grid.setCurrentIndex(grid.model()->index(1, 2));
    EXPECT_EQ(Table.RecNo(), 2);

    // Rebinding keeps the grid's model and its columns.
    auto* model = qobject_cast<TDataSetTableModel*>(grid.model());
    model->ClearColumns();
    model->AddColumn(QStringLiteral("ID"));
    SetGridDataSource(&grid, &EmptySource);
    EXPECT_EQ(grid.model(), model);
    EXPECT_EQ(model->columnCount(), 1);
    // The model is bound here, but its dataset has no rows. A grid with no dataset at all gave the
    // same false above.
    EXPECT_FALSE(GridHasRecords(&grid));
    SetGridDataSource(&grid, nullptr);
    EXPECT_EQ(GetGridDataSource(&grid), nullptr);
}

TEST_F(DataSourceAccess, TreesAndDataAwareControls)
{
    QTreeView tree;
    TDataSetTreeModel treeModel;
    // The tree already has a model when it is bound, and binding must use that one and leave it in
    // place.
    tree.setModel(&treeModel);
    SetGridDataSource(&tree, &Source);
    EXPECT_EQ(GetGridDataSource(&tree), &Source);
    EXPECT_EQ(tree.model(), &treeModel);

    TDBTreeView dbTree;
    SetGridDataSource(&dbTree, &Source);
    EXPECT_EQ(dbTree.DataSource(), &Source);
    EXPECT_EQ(GetGridDataSet(&dbTree), &Table);

    TDBEditEh edit;
    QLineEdit plain;
    EXPECT_EQ(GetEditDataSource(&edit), nullptr);
    edit.SetDataSource(&Source);
    EXPECT_EQ(GetEditDataSource(&edit), &Source);
    // An edit that is not data-aware and a null pointer both give null, the same answer as a
    // data-aware edit that is not bound yet.
    EXPECT_EQ(GetEditDataSource(&plain), nullptr);
    EXPECT_EQ(GetEditDataSource(nullptr), nullptr);

    // The data grid binds through its own data source, keeping its columns.
    TDBGridEh grid;
    // The table has three fields, so a count of 1 after binding shows that no columns were added
    // for the others.
    grid.Columns().Add(QStringLiteral("NAME"));
    SetGridDataSource(&grid, &Source);
    EXPECT_EQ(grid.DataSource(), &Source);
    EXPECT_EQ(GetGridDataSet(&grid), &Table);
    EXPECT_EQ(grid.Columns().Count(), 1);
}

} // namespace
