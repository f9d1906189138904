// A worksheet stored as a workbook and read back, by the program and by
// orcus's own document model; bytes that are no workbook, workbooks that
// broke the reader, and one whose two cells lie far apart.
#include "recipes/model/economics/SheetXlsx.h"
#include "platform/xlsx/ZipBounds.h"
#include "tests/recipes/model/economics/OrcusReader.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

void Fill(TSheetDocument& sheet)
{
    sheet.SetSheetName(QStringLiteral("Экономика"));
    sheet.SetText(0, 0, QStringLiteral("Показатель"));
    sheet.SetNumber(1, 0, 12.5);
    sheet.SetNumber(2, 0, 4);
    sheet.SetFormula(1, 1, QStringLiteral("A2*A3"));
    sheet.SetFormula(2, 1, QStringLiteral("\"итого \"&B2"));
    sheet.SetFormula(3, 1, QStringLiteral("A2/0"));
    sheet.SetFormula(4, 1, QStringLiteral("SUM("));
    sheet.SetCell(5, 2, {TSheetCell::ckNumber, 1234.5, {}, {QStringLiteral("#,##0.00"), true}});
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
    ASSERT_EQ(a.Items.size(), b.Items.size());
    for (size_t i = 0; i < a.Items.size(); ++i) {
        SCOPED_TRACE(SheetCellName(a.Items[i].Pos.Row, a.Items[i].Pos.Col).toStdString());
        EXPECT_EQ(a.Items[i].Pos, b.Items[i].Pos);
        EXPECT_EQ(a.Items[i].Cell, b.Items[i].Cell);
        EXPECT_EQ(sheet.DisplayText(a.Items[i].Pos.Row, a.Items[i].Pos.Col), copy.DisplayText(b.Items[i].Pos.Row, b.Items[i].Pos.Col));
    }
    EXPECT_EQ(copy.SheetName(), QStringLiteral("Экономика"));
    // A workbook keeps widths in whole pixels, 7 to a character.
    EXPECT_NEAR(copy.ColumnWidth(0), 30, 1.0 / 7);
    EXPECT_NEAR(copy.ColumnWidth(2), 12.5, 1.0 / 7);
    EXPECT_EQ(copy.ColumnWidth(1), 0);
    EXPECT_TRUE(copy.IsColumnHidden(3));
    EXPECT_TRUE(copy.IsRowHidden(6));
    EXPECT_FALSE(copy.IsRowHidden(5));
    EXPECT_EQ(copy.Value(1, 1).Number, 50);
    EXPECT_EQ(copy.DisplayText(3, 1), QStringLiteral("#DIV/0!"));
    EXPECT_EQ(copy.EditText(4, 1), QStringLiteral("=SUM(")) << "a formula that does not parse comes back as typed";
}

TEST(SheetXlsx, OrcusReadsTheValuesTheSheetShows)
{
    TSheetDocument sheet;
    Fill(sheet);
    const QByteArray bytes = SaveSheetXlsx(sheet);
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
    EXPECT_EQ(sheet.EditText(1, 1), QStringLiteral("=A2*10"));
    EXPECT_EQ(sheet.EditText(2, 1), QStringLiteral("=A3*10"));
    EXPECT_EQ(sheet.EditText(3, 1), QStringLiteral("=A4*10"));
    EXPECT_EQ(sheet.Value(3, 1).Number, 40);
    EXPECT_EQ(sheet.Value(1, 2).Number, 90);
    TSheetDocument typed;
    typed.SetFormula(5, 4, QStringLiteral("sum( A2:A4 ) + 1"));
    EXPECT_EQ(sheet.EditText(5, 4), typed.EditText(5, 4));
    EXPECT_EQ(sheet.Value(5, 4).Number, 10);
}

TEST(SheetXlsx, BytesThatAreNoWorkbookAreRefusedAndTheSheetStays)
{
    TSheetDocument sheet;
    sheet.SetNumber(0, 0, 7);
    TSheetDocument other;
    const QByteArray zip = SaveSheetXlsx(other);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a workbook at all"), zip.left(zip.size() / 2),
                                    QByteArray("PK\x03\x04 damaged", 14)}) {
        SCOPED_TRACE(bytes.left(20).toStdString());
        try {
            LoadSheetXlsx(sheet, bytes);
            FAIL() << "read";
        } catch (const ESheetFileError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_EQ(sheet.Value(0, 0).Number, 7);
    }
}

} // namespace

namespace {

QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(PABULON_ECONOMICS_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Workbooks that broke the reader: orcus's own exception, a directory that
// states gigabytes, a crash under format detection, two assertions (the
// last two reach orcus, and end only the child that reads them), a sheet of
// XML that is not well-formed (orcus throws). Each is
// refused in the program's words, the sheet stays as it was, and this
// process (the program) goes on to the next one.
TEST(SheetXlsx, DamagedAndHostileWorkbooksAreRefusedInTheProgramsWordsAndTheProgramGoesOn)
{
    const QString notWorkbook = QStringLiteral("Лист экономики не прочитан: сохранённые данные не являются книгой .xlsx.");
    const QString damaged = QStringLiteral("Лист экономики не прочитан: книга .xlsx повреждена.");
    const struct {
        const char* File;
        QString Message;
    } cases[] = {
        {"hostile/sheet-foreign-exception.xlsx", damaged},
        {"hostile/sheet-orcus-3.6gb-alloc.xlsx", damaged},
        {"hostile/sheet-orcus-detect-segv.xlsx", damaged},
        {"hostile/sheet-orcus-charref-assert.xlsx", damaged},
        {"hostile/sheet-orcus-colhidden-assert.xlsx", damaged},
        {"damaged-xml.xlsx", damaged},
        {"not a workbook", notWorkbook},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        TSheetDocument sheet;
        sheet.SetNumber(0, 0, 7);
        try {
            LoadSheetXlsx(sheet, QByteArray(c.File).endsWith(".xlsx") ? Fixture(c.File) : QByteArray(c.File));
            ADD_FAILURE() << "read";
        } catch (const ESheetFileError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_EQ(sheet.Value(0, 0).Number, 7);
        EXPECT_EQ(sheet.Content().Items.size(), 1u);
    }
    // And a sound one reads after them.
    TSheetDocument sheet;
    Fill(sheet);
    TSheetDocument copy;
    LoadSheetXlsx(copy, SaveSheetXlsx(sheet));
    EXPECT_EQ(copy.Value(1, 1).Number, 50);
}

// A workbook whose sheet inflates beyond the bound of a stored sheet is
// refused on its directory, before anything inflates, by the check the
// exchange packages are held to as well.
TEST(SheetXlsx, AWorkbookThatInflatesBeyondTheBoundIsRefusedOnItsDirectory)
{
    QFile file(QStringLiteral(PABULON_ECONOMICS_FIXTURES "/inflates-2mb.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bomb = file.readAll();
    TZipSizeLimits limits;
    limits.MaxEntrySize = 32LL * 1024 * 1024;
    limits.MaxTotalSize = 64LL * 1024 * 1024;
    limits.RatioFloor = 1024LL * 1024;
    const TZipBoundsCheck check = CheckZipBounds(bomb, limits);
    EXPECT_EQ(check.Fault, TZipSizeFault::RatioTooHigh);
    EXPECT_EQ(check.Entry, QStringLiteral("xl/worksheets/sheet1.xml"));
    limits.MaxEntrySize = 1024 * 1024;
    EXPECT_EQ(CheckZipBounds(bomb, limits).Fault, TZipSizeFault::EntryTooLarge);
    limits.RatioFloor = limits.MaxEntrySize = limits.MaxTotalSize = 64LL * 1024 * 1024;
    EXPECT_EQ(CheckZipBounds(bomb, limits).Fault, TZipSizeFault::None);
    limits.MaxTotalSize = 1024 * 1024;
    EXPECT_EQ(CheckZipBounds(bomb, limits).Fault, TZipSizeFault::TotalTooLarge);
    EXPECT_EQ(CheckZipBounds(QByteArray("PK\x03\x04 damaged", 14), limits).Fault, TZipSizeFault::Damaged);

    TSheetDocument sheet;
    try {
        LoadSheetXlsx(sheet, bomb);
        ADD_FAILURE() << "read";
    } catch (const ESheetFileError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Лист экономики не прочитан: книга .xlsx при распаковке превышает допустимый размер."));
    }
}

// Cells only at A1 and IV65536: two cells are looked at, not the 16.8
// million of the box between them, on reading and on every walk after.
TEST(SheetXlsx, ASheetWithCellsAtTwoFarCornersVisitsTwoCells)
{
    TSheetDocument sheet;
    TSheetXlsxReadStats stats;
    LoadSheetXlsx(sheet, Fixture("hostile/sheet-corners.xlsx"), &stats);
    EXPECT_EQ(stats.CellsVisited, 2);
    const TSheetContent content = sheet.Content();
    ASSERT_EQ(content.Items.size(), 2u);
    EXPECT_EQ(content.Items[0].Pos, (TSheetPos{0, 0}));
    EXPECT_EQ(content.Items[1].Pos, (TSheetPos{TSheetDocument::MaxRows - 1, TSheetDocument::MaxCols - 1}));
    // Stored again, read again, a cell inserted, cleared: still only the
    // cells that exist.
    TSheetDocument copy;
    LoadSheetXlsx(copy, SaveSheetXlsx(sheet));
    EXPECT_EQ(copy.Content().Items.size(), 2u);
    copy.InsertCells(TSheetRange::Cell(0, 0), TSheetShift::Vertical);
    const TSheetContent moved = copy.Content();
    ASSERT_EQ(moved.Items.size(), 2u);
    EXPECT_EQ(moved.Items[0].Pos, (TSheetPos{1, 0}));
    EXPECT_EQ(moved.Items[1].Pos, (TSheetPos{TSheetDocument::MaxRows - 1, TSheetDocument::MaxCols - 1}));
    copy.Clear();
    EXPECT_TRUE(copy.Content().Items.empty());
    EXPECT_LE(sheet.CellsVisited() + copy.CellsVisited(), 30);
}

} // namespace
