// The read-only results grid offscreen: the columns a window names (a
// hidden key among them), values shown in their format and an empty cell
// for a missing one, the row a user clicks or moves to by key told to the
// window, nothing typed into a cell, and a new set of rows replacing the old.

#include "platform/grid/ResultsGrid.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ResultsGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        Grid.SetColumns({{QStringLiteral("ID"), QString(), ftInteger, QString(), 0, false},
                         {QStringLiteral("NAME"), QStringLiteral("Наименование"), ftWideString},
                         {QStringLiteral("PRICE"), QStringLiteral("Цена"), ftFloat, QStringLiteral("#,##0.00"), 90}});
        Grid.OnRowChanged = [this](int row) { Told.push_back(row); };
        Grid.SetRows({{1, QStringLiteral("Пшеница"), 12345.5}, {2, QStringLiteral("Ячмень"), QVariant()},
                      {3, QStringLiteral("Кукуруза"), 7.0}});
        Grid.resize(400, 200);
        Grid.show();
        QApplication::processEvents();
    }
    void Click(int row, int column)
    {
        Grid.setFocus();
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                          Grid.visualRect(Grid.Model()->index(row, column)).center());
        QApplication::processEvents();
    }

    TResultsGrid Grid;
    std::vector<int> Told;
};

TEST_F(ResultsGrid, ShowsTheNamedColumnsWithTheKeyHidden)
{
    ASSERT_EQ(Grid.Columns().Count(), 2);
    EXPECT_EQ(Grid.Columns()[0]->Title().Caption(), QStringLiteral("Наименование"));
    EXPECT_EQ(Grid.Columns()[1]->Width(), 90);
    EXPECT_GT(Grid.Columns()[0]->Width(), QFontMetrics(Grid.font()).horizontalAdvance(QStringLiteral("Кукуруза")));
    EXPECT_EQ(Grid.ColumnCount(), 3);
    EXPECT_EQ(Grid.RowCount(), 3);
    EXPECT_EQ(Grid.CellValue(1, 0).toInt(), 2);
    EXPECT_EQ(Grid.CellText(0, 2), QLocale().toString(12345.5, 'f', 2));
    EXPECT_EQ(Grid.CellText(1, 2), QString()) << "no value, no text";
    EXPECT_EQ(Grid.FindRow(1, QStringLiteral("Кукуруза")), 2);
    EXPECT_EQ(Grid.FindRow(1, QStringLiteral("Овёс")), -1);
    EXPECT_EQ(Told, std::vector<int>{0}) << "the first row is current";
}

TEST_F(ResultsGrid, TellsTheRowTheUserGoesTo)
{
    Told.clear();
    Click(2, 1);
    EXPECT_EQ(Grid.CurrentRow(), 2);
    QTest::keyClick(&Grid, Qt::Key_Up);
    QTest::keyClick(&Grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Grid.CurrentRow(), 0);
    EXPECT_EQ(Told, (std::vector<int>{2, 1, 0}));
    // Typing changes nothing: the grid only shows.
    QTest::keyClicks(&Grid, QStringLiteral("99"));
    QTest::keyClick(&Grid, Qt::Key_Return);
    EXPECT_EQ(Grid.CellText(0, 1), QStringLiteral("Пшеница"));
    EXPECT_FALSE(Grid.EditorMode());
}

TEST_F(ResultsGrid, NewRowsAndColumnsReplaceTheOld)
{
    Click(2, 0);
    Told.clear();
    Grid.SetRows({{7, QStringLiteral("Овёс"), 3.0}});
    EXPECT_EQ(Grid.RowCount(), 1);
    EXPECT_EQ(Told, std::vector<int>{0});
    Grid.SetCurrentRow(5);
    EXPECT_EQ(Grid.CurrentRow(), 0) << "a row out of range is ignored";
    Grid.SetColumns({{QStringLiteral("PCT"), QStringLiteral("% ввода"), ftFloat, QStringLiteral("0.0")}});
    EXPECT_EQ(Grid.RowCount(), 0);
    EXPECT_EQ(Grid.CurrentRow(), -1);
    Grid.SetRows({{2.4}});
    ASSERT_EQ(Grid.Columns().Count(), 1);
    EXPECT_EQ(Grid.Columns()[0]->Title().Caption(), QStringLiteral("% ввода"));
    EXPECT_EQ(Grid.CellText(0, 0), QLocale().toString(2.4, 'f', 1));
}

} // namespace
