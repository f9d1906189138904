// Ticking records of a grid in multi-selection mode.

#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "localisation/LCStrings.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/grid/DBGridEh.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Exercises the manager that keeps the keys of ticked records in SelRecords and shows them through
// a calculated marker field. It is given only the grid and reaches Table through Source, so SetUp
// links the three before a manager is made. SelectRecord and GridCellClick both toggle: the first
// call adds a key, the next one removes it. Tests normally get their manager from Manager(), which
// also opens the table and adds rows 10, 20 and 30.
class SelectionManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        Table.AddField(QStringLiteral("ID"), ftInteger);
        Table.AddField(QStringLiteral("NAME"), ftString, 50);
        // Set before a manager exists, so that a test can tell whether the manager keeps calling a
        // handler it found on the dataset.
        Table.OnCalcFields = [this](TDataSet*) { ++OldCalcRuns; };
        Grid.SetDataSource(&Source);
    }
    // The manager comes first (its marker field is added to the closed
    // table), then the rows.
    std::unique_ptr<TRecordsSelectionManager> Manager(const QString& key, bool column)
    {
        auto mgr = std::make_unique<TRecordsSelectionManager>(&Grid, key, column);
        Table.CreateDataSet();
        Table.AppendRows({{10, QStringLiteral("a")}, {20, QStringLiteral("b")}, {30, QStringLiteral("c")}});
        return mgr;
    }
    // Reads the current row only, so the cursor must be on the wanted record: 1 means ticked, 0
    // not ticked.
    int Marker() { return Table.FieldByName(TRecordsSelectionManager::MultiSelFieldName()).AsInteger(); }
    void GoTo(int id) { Table.Locate(QStringLiteral("ID"), id); }

    TMemTableEh Table;
    TDataSource Source{&Table};
    TDBGridEh Grid;
    int OldCalcRuns = 0;
};

TEST_F(SelectionManager, MarkerColumnTogglesAndReports)
{
    auto owned = Manager(QStringLiteral("ID"), true);
    TRecordsSelectionManager& mgr = *owned;
    TColumnEh* marker = Grid.Columns()[0];
    EXPECT_EQ(marker->FieldName(), TRecordsSelectionManager::MultiSelFieldName());
    EXPECT_EQ(marker->Title().Caption(), LC("Выб."));
    EXPECT_TRUE(marker->Checkboxes());
    EXPECT_EQ(marker->Width(), 30);
    EXPECT_EQ(Grid.Columns().Count(), 3);
    // The marker column shows the marker as a check.
    GoTo(10);
    mgr.SelectRecord(10, true);
    EXPECT_EQ(Grid.Model()->data(Grid.Model()->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    // The second call unticks 10 again; otherwise the list after the click below would be {10,
    // 20}.
    mgr.SelectRecord(10, true);

    std::vector<bool> unselected;
    // The flag tells the direction of the toggle: false when a record has been ticked, true when
    // it has been unticked.
    mgr.OnChangeSelectRecord = [&](const TSelectedRecordList&, bool recUnSel) { unselected.push_back(recUnSel); };
    GoTo(20);
    mgr.GridCellClick(0);
    EXPECT_EQ(mgr.SelRecords, (TSelectedRecordList{20}));
    EXPECT_EQ(Marker(), 1);
    mgr.GridCellClick(0);
    EXPECT_TRUE(mgr.SelRecords.empty());
    EXPECT_EQ(Marker(), 0);
    EXPECT_EQ(unselected, (std::vector<bool>{false, true}));
    mgr.GridCellClick(1); // another column: nothing
    EXPECT_TRUE(mgr.SelRecords.empty());
    // The last key stays 20 although that record has been unticked and the list is empty.
    EXPECT_EQ(mgr.LastSelRecordID(), 20);

    // Reset so that the count below comes only from the recalculation after the values are
    // invalidated.
    OldCalcRuns = 0;
    Table.InvalidateCalcFields();
    Marker();
    EXPECT_GT(OldCalcRuns, 0); // the dataset's own handler still runs
}

TEST_F(SelectionManager, SelectAllKeepsEachKeyOnceAndThePosition)
{
    auto owned = Manager(QStringLiteral("ID"), false);
    TRecordsSelectionManager& mgr = *owned;
    EXPECT_EQ(Grid.Columns().Count(), 2);
    // Ticking 30 beforehand shows both rules: it is not added twice, and it keeps its place ahead
    // of 10 and 20, which follow in table order.
    mgr.SelectRecord(30, true);
    GoTo(20);
    EXPECT_EQ(mgr.SelectAllRecord(&Grid, QStringLiteral("ID")), SelRec);
    EXPECT_EQ(mgr.SelRecords, (TSelectedRecordList{30, 10, 20}));
    EXPECT_EQ(mgr.SelectedRecordCount(), 3);
    EXPECT_EQ(Table.FieldByName(QStringLiteral("ID")).AsInteger(), 20);
    EXPECT_EQ(mgr.SelectAllRecord(&Grid, QStringLiteral("NO_SUCH")), ErrorSelRec);
}

TEST_F(SelectionManager, DataChangedAgainstTheSnapshot)
{
    auto owned = Manager(QStringLiteral("ID"), false);
    TRecordsSelectionManager& mgr = *owned;
    mgr.SelRecords = {10};
    // Passing false takes the current list, {10}, as the state that later lists are compared with.
    // Adding 20 differs from it, and removing 20 again makes the two equal.
    mgr.SetIsDataChanged(false);
    EXPECT_FALSE(mgr.IsDataChanged());
    mgr.SelectRecord(20, true);
    EXPECT_TRUE(mgr.IsDataChanged());
    mgr.SelectRecord(20, true);
    EXPECT_FALSE(mgr.IsDataChanged());
    mgr.SetIsDataChanged(true); // does nothing
    // This list is as long as the snapshot {10}, so the comparison must look at the keys and not
    // just at their number.
    mgr.SelRecords = {30};
    EXPECT_TRUE(mgr.IsDataChanged());
}

TEST_F(SelectionManager, ClickWithoutKeyFieldReportsTheFailure)
{
    testing_support::TMessageBoxRecorder boxes;
    // A wrong key field does not stop the construction; it shows up at the click, as a message
    // instead of an exception.
    auto owned = Manager(QStringLiteral("NO_SUCH"), true);
    owned->GridCellClick(0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, LC("Выбрать запись не удалось."));
    EXPECT_TRUE(owned->SelRecords.empty());
}

TEST_F(SelectionManager, AnOpenDatasetIsReopenedWithTheMarkerField)
{
    // The reverse of the order in Manager(): the table is already open, so the manager has to
    // close it to add its field and then open it again.
    Table.CreateDataSet();
    TRecordsSelectionManager mgr(&Grid, QStringLiteral("ID"), false);
    EXPECT_TRUE(Table.Active());
    ASSERT_NE(Table.FindField(TRecordsSelectionManager::MultiSelFieldName()), nullptr);
    EXPECT_TRUE(Table.FindField(TRecordsSelectionManager::MultiSelFieldName())->Calculated());
}

} // namespace
