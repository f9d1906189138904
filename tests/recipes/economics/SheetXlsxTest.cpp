// A worksheet stored as a workbook and read back, by the program and by
// orcus's own document model; bytes that are no workbook.
#include "recipes/economics/SheetXlsx.h"
#include "tests/recipes/economics/OrcusReader.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Sample sheet shared by the save-and-reload test and the orcus test, which both compare against
// literal results, so a changed value here needs the expectations below changed too. Rows and
// columns count from zero: (1, 0) is A2 and (1, 1) is B2.
void Fill(TSheetDocument& sheet)
{
    sheet.SetSheetName(QStringLiteral("Экономика"));
    sheet.SetText(0, 0, QStringLiteral("Показатель"));
    sheet.SetNumber(1, 0, 12.5);
    sheet.SetNumber(2, 0, 4);
    sheet.SetFormula(1, 1, QStringLiteral("A2*A3"));
    // Depends on another formula cell, so its text "итого 50" comes out only if B2 is calculated
    // first.
    sheet.SetFormula(2, 1, QStringLiteral("\"итого \"&B2"));
    sheet.SetFormula(3, 1, QStringLiteral("A2/0"));
    sheet.SetFormula(4, 1, QStringLiteral("SUM("));
    sheet.SetCell(5, 2, {TSheetCell::ckNumber, 1234.5, {}, {QStringLiteral("#,##0.00"), true}});
    // This position gets a style but no value, in the row that is hidden below.
    sheet.SetStyle(6, 2, {{}, true});
    sheet.SetColumnWidth(0, 30);
    sheet.SetColumnWidth(2, 12.5);
    sheet.SetColumnHidden(3, true);
    sheet.SetRowHidden(6, true);
}

TEST(SheetXlsx, ASavedSheetReadsBackEqual)
{
    TSheetDocument sheet;
    Fill(sheet);
    const QByteArray bytes = SaveSheetXlsx(sheet);
    ASSERT_FALSE(bytes.isEmpty());
    TSheetDocument copy;
    LoadSheetXlsx(copy, bytes);
    const TSheetContent a = sheet.Content(), b = copy.Content();
    // Must stop the test on a mismatch, because the loop indexes both lists by the size of the
    // first.
    ASSERT_EQ(a.Items.size(), b.Items.size());
    for (size_t i = 0; i < a.Items.size(); ++i) {
        SCOPED_TRACE(SheetCellName(a.Items[i].Pos.Row, a.Items[i].Pos.Col).toStdString());
        EXPECT_EQ(a.Items[i].Pos, b.Items[i].Pos);
        EXPECT_EQ(a.Items[i].Cell, b.Items[i].Cell);
        // Compares what the two documents show, so formula results are checked as well as the
        // stored cells.
        EXPECT_EQ(sheet.DisplayText(a.Items[i].Pos.Row, a.Items[i].Pos.Col), copy.DisplayText(b.Items[i].Pos.Row, b.Items[i].Pos.Col));
    }
    EXPECT_EQ(copy.SheetName(), QStringLiteral("Экономика"));
    // A workbook keeps widths in whole pixels, 7 to a character.
    EXPECT_NEAR(copy.ColumnWidth(0), 30, 1.0 / 7);
    EXPECT_NEAR(copy.ColumnWidth(2), 12.5, 1.0 / 7);
    // Column 1 was never given a width, and that must read back as 0 rather than as some default
    // number.
    EXPECT_EQ(copy.ColumnWidth(1), 0);
    EXPECT_TRUE(copy.IsColumnHidden(3));
    EXPECT_TRUE(copy.IsRowHidden(6));
    EXPECT_FALSE(copy.IsRowHidden(5));
    // A2*A3 is 12.5 * 4.
    EXPECT_EQ(copy.Value(1, 1).Number, 50);
    EXPECT_EQ(copy.DisplayText(3, 1), QStringLiteral("#DIV/0!"));
    EXPECT_EQ(copy.EditText(4, 1), QStringLiteral("=SUM(")) << "a formula that does not parse comes back as typed";
}

TEST(SheetXlsx, OrcusReadsTheValuesTheSheetShows)
{
    TSheetDocument sheet;
    Fill(sheet);
    const QByteArray bytes = SaveSheetXlsx(sheet);
    // The first pass needs the results to be written into the file beside the formulas; the second
    // has orcus work them out from the formulas alone.
    for (const bool recalculate : {false, true}) {
        SCOPED_TRACE(recalculate ? "recalculated by orcus" : "the stored results");
        const auto cells = OrcusCells(bytes, recalculate);
        EXPECT_EQ(cells.at({0, 0}), QStringLiteral("Показатель"));
        EXPECT_EQ(cells.at({1, 0}), QStringLiteral("12.5"));
        EXPECT_EQ(cells.at({1, 1}), QStringLiteral("50"));
        EXPECT_EQ(cells.at({2, 1}), QStringLiteral("итого 50"));
        EXPECT_EQ(cells.at({5, 2}), QStringLiteral("1234.5"));
    }
    EXPECT_EQ(OrcusCells(bytes, true).at({3, 1}), QStringLiteral("#DIV/0!"));
}

// A workbook made elsewhere: a formula shared down a column and a formula
// beyond the last value, typed with blanks and in lower case.
TEST(SheetXlsx, SharedFormulasAndFormulasBeyondTheValuesReadAsTheirCells)
{
    QFile file(QStringLiteral(PABULON_ECONOMICS_FIXTURES "/shared-formulas.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TSheetDocument sheet;
    LoadSheetXlsx(sheet, file.readAll());
    EXPECT_EQ(sheet.SheetName(), QStringLiteral("Экономика"));
    // A shared formula's relative reference moves with its cell: A2 in row 1 becomes A3 one row
    // down and A4 two rows down.
    EXPECT_EQ(sheet.EditText(1, 1), QStringLiteral("=A2*10"));
    EXPECT_EQ(sheet.EditText(2, 1), QStringLiteral("=A3*10"));
    EXPECT_EQ(sheet.EditText(3, 1), QStringLiteral("=A4*10"));
    EXPECT_EQ(sheet.Value(3, 1).Number, 40);
    EXPECT_EQ(sheet.Value(1, 2).Number, 90);
    TSheetDocument typed;
    typed.SetFormula(5, 4, QStringLiteral("sum( A2:A4 ) + 1"));
    // The expected text comes from typing the same formula into a fresh sheet, so both sides go
    // through the program's own spelling of it.
    EXPECT_EQ(sheet.EditText(5, 4), typed.EditText(5, 4));
    // The sum of A2:A4 is 9, plus 1.
    EXPECT_EQ(sheet.Value(5, 4).Number, 10);
}

TEST(SheetXlsx, BytesThatAreNoWorkbookAreRefusedAndTheSheetStays)
{
    TSheetDocument sheet;
    // A known value that each refused load must leave in place.
    sheet.SetNumber(0, 0, 7);
    TSheetDocument other;
    const QByteArray zip = SaveSheetXlsx(other);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a workbook at all"), zip.left(zip.size() / 2),
                                    QByteArray("PK\x03\x04 damaged", 14)}) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        try {
            LoadSheetXlsx(sheet, bytes);
            // Reached only when the load did not throw; FAIL also leaves the test, so later inputs
            // are not tried.
            FAIL() << "read";
        } catch (const ESheetFileError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_EQ(sheet.Value(0, 0).Number, 7);
    }
}

} // namespace
