// The .xlsx reader on workbooks written here: shared and inline strings,
// numbers, dates by their number format, formulas' results, several
// sheets, and the refusal of legacy and broken files.
#include "platform/xlsx/XlsxReader.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// GoogleTest makes a new fixture for each test, so each has its own temporary folder, removed with
// the files in it when the test ends.
class XlsxReader : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return Dir.filePath(name); }
    QTemporaryDir Dir;
};

TEST(XlsxNames, CellNamesAndColumnsAreParsed)
{
    // Columns and rows count from 1. Small letters and the $ of absolute references are accepted:
    // ad3 gives column 1 * 26 + 4 = 30. Row 0, a missing part and the reverse order are refused.
    struct C {
        const char* Name;
        bool Ok;
        int Column, Row;
    } cases[] = {{"A1", true, 1, 1}, {"ad3", true, 30, 3}, {"$B$12", true, 2, 12}, {"Z99", true, 26, 99},
                 {"A0", false, 0, 0}, {"3A", false, 0, 0},   {"A", false, 0, 0},     {"", false, 0, 0}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.Name);
        int column = 0, row = 0;
        EXPECT_EQ(XlsxParseCellName(QString::fromLatin1(c.Name), column, row), c.Ok);
        // After a refusal the two outputs are not looked at, so nothing is promised about them.
        if (c.Ok) {
            EXPECT_EQ(column, c.Column);
            EXPECT_EQ(row, c.Row);
        }
    }
    // AA is 1 * 26 + 1 = 27. A name that is not letters only gives 0, which is no column, since
    // columns start at 1.
    EXPECT_EQ(XlsxColumnIndex(QStringLiteral("AA")), 27);
    EXPECT_EQ(XlsxColumnIndex(QStringLiteral("A1")), 0);
    // Format 14 is built in and is known by its number alone, without a pattern. The numbers from
    // 164 on are the workbook's own, and there the pattern decides.
    EXPECT_TRUE(XlsxIsDateFormat(14, {}));
    EXPECT_TRUE(XlsxIsDateFormat(164, QStringLiteral("dd.mm.yyyy")));
    EXPECT_FALSE(XlsxIsDateFormat(165, QStringLiteral("#,##0.00\" руб.\"")));
    // The d of the colour name in brackets must not be taken for a day.
    EXPECT_FALSE(XlsxIsDateFormat(166, QStringLiteral("[Red]0.00")));
    EXPECT_FALSE(XlsxIsDateFormat(2, {}));
}

TEST_F(XlsxReader, ReadsStringsNumbersDatesAndFormulaResults)
{
    const QString file = PathOf(QStringLiteral("prices.xlsx"));
    lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Цены");
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd.mm.yyyy");
    lxw_format* money = workbook_add_format(wb);
    format_set_num_format(money, "#,##0.00");
    // The writer counts rows and columns from 0 and the reader from 1: what is written at (1, 1)
    // is read back as Cell(2, 2).
    worksheet_write_string(ws, 0, 0, "Код", nullptr);
    worksheet_write_string(ws, 0, 1, "Цена", nullptr);
    worksheet_write_number(ws, 1, 0, 1001, nullptr);
    worksheet_write_number(ws, 1, 1, 14800.5, money);
    worksheet_write_string(ws, 2, 0, "M-02", nullptr);
    worksheet_write_string(ws, 2, 1, "12 500,25", nullptr);
    lxw_datetime when = {2026, 3, 15, 12, 0, 0};
    // A date is stored in the sheet as a plain number. Only the cell's format marks it as a date,
    // so the reader has to look the format up to set IsDate.
    worksheet_write_datetime(ws, 3, 1, &when, date);
    // The writer calculates nothing: the result is given by hand, 14800.5 * 2 = 29601, and stored
    // beside the formula.
    worksheet_write_formula_num(ws, 4, 1, "=B2*2", nullptr, 29601);
    worksheet_write_boolean(ws, 5, 0, 1, nullptr);
    lxw_worksheet* second = workbook_add_worksheet(wb, "Второй");
    worksheet_write_string(second, 9, 3, "Д10", nullptr);
    // The file is written out only by this call, which also frees the workbook, so the reader must
    // come after it and wb must not be used again.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

    TXlsxWorkbook book(file);
    ASSERT_EQ(book.SheetCount(), 2);
    const TXlsxSheet& s = book.Sheet(0);
    EXPECT_EQ(s.Name, QStringLiteral("Цены"));
    // The last row is the boolean's, written at row 5 from 0. The value at D10 belongs to the
    // second sheet and must not widen this one.
    EXPECT_EQ(s.LastRow(), 6);
    EXPECT_EQ(s.LastColumn(), 2);
    EXPECT_EQ(s.Cell(1, 1).AsText(), QStringLiteral("Код"));
    EXPECT_EQ(s.Cell(2, 1).AsText(), QStringLiteral("1001")) << "a numeric identifier reads as typed";
    double v = 0;
    ASSERT_TRUE(s.Cell(2, 2).TryNumber(v));
    EXPECT_EQ(v, 14800.5);
    EXPECT_FALSE(s.Cell(2, 2).IsDate);
    // The space between thousands is dropped and the comma taken as the decimal point: 12 500,25
    // gives 12500.25.
    ASSERT_TRUE(s.Cell(3, 2).TryNumber(v)) << "a number typed as text with a comma";
    EXPECT_EQ(v, 12500.25);
    EXPECT_FALSE(s.Cell(1, 2).TryNumber(v));
    EXPECT_TRUE(s.Cell(4, 2).IsDate);
    EXPECT_EQ(s.Cell(4, 2).AsDateTime(), QDateTime(QDate(2026, 3, 15), QTime(12, 0)));
    ASSERT_TRUE(s.Cell(5, 2).TryNumber(v));
    EXPECT_EQ(v, 29601) << "the formula's stored result";
    EXPECT_EQ(s.Cell(6, 1).Kind, TXlsxCell::ckBool);
    EXPECT_TRUE(s.Cell(7, 1).IsEmpty());
    // A cell outside the used area is empty and no error, so callers may ask beyond the last row.
    // A sheet number that does not exist does throw.
    EXPECT_TRUE(s.Cell(100, 100).IsEmpty());
    EXPECT_EQ(book.Sheet(1).Cell(10, 4).AsText(), QStringLiteral("Д10"));
    EXPECT_THROW(book.Sheet(2), EXlsxError);
}

TEST_F(XlsxReader, InlineStringsOfAStreamedWorkbookAreRead)
{
    const QString file = PathOf(QStringLiteral("streamed.xlsx"));
    lxw_workbook_options options{};
    // In this mode the writer puts each string into its cell instead of the shared table, which
    // makes the reader take its other path for text.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(file).constData(), &options);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_string(ws, 0, 0, "Кукуруза", nullptr);
    worksheet_write_number(ws, 0, 1, 3, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    TXlsxWorkbook book(file);
    EXPECT_EQ(book.Sheet(0).Cell(1, 1).AsText(), QStringLiteral("Кукуруза"));
    EXPECT_EQ(book.Sheet(0).Cell(1, 2).AsText(), QStringLiteral("3"));
}

TEST_F(XlsxReader, LegacyAndBrokenFilesAreRefusedWithAClearMessage)
{
    // Returns the path of the file written. The file is closed when f goes out of scope, so the
    // reader finds all its bytes.
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile f(PathOf(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // 8 + 504 = 512 bytes. They are written under both .xls and .xlsx, so a refusal by the
    // extension alone would miss the second.
    const QByteArray ole = QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0');
    for (const QString& file : {write(QStringLiteral("old.xls"), ole), write(QStringLiteral("renamed.xlsx"), ole),
                                write(QStringLiteral("book.xlsb"), QByteArray("PK\x03\x04", 4)),
                                write(QStringLiteral("text.xlsx"), QByteArray("Код;Цена\n1001;14800\n"))}) {
        SCOPED_TRACE(file.toStdString());
        try {
            TXlsxWorkbook book(file);
            // Reached only when the workbook opened without an error. FAIL records the failure and
            // returns, so the files after it are not tried.
            FAIL() << "read";
        } catch (const EXlsxError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("только книги Excel в формате .xlsx"))) << e.Message().toStdString();
        }
    }
    EXPECT_THROW(TXlsxWorkbook(PathOf(QStringLiteral("missing.xlsx"))), EXlsxError);
}

// The folder is a string literal given as a macro, joined with the slash at compile time; only the
// file name is added at run time.
QString Fixture(const char* name) { return QStringLiteral(PABULON_XLSX_FIXTURES "/") + QString::fromLatin1(name); }

// What a sheet or the opening throws; empty when nothing.
QString ErrorOf(const std::function<void()>& read)
{
    // Only the reader's own error becomes a text. Another kind of exception passes through and
    // fails the test that called this.
    try {
        read();
    } catch (const EXlsxError& e) {
        return e.Message();
    }
    return {};
}

TEST(XlsxNames, NamesBeyondTheFormatsLimitsAreRefused)
{
    int column = 0, row = 0;
    // The last cell there is: XFD is 24 * 676 + 6 * 26 + 4 = 16384. XFE and row 1048577 below are
    // the first ones beyond. The longest row number does not fit an int and must be refused, not
    // wrapped into a valid row.
    EXPECT_TRUE(XlsxParseCellName(QStringLiteral("XFD1048576"), column, row));
    EXPECT_EQ(column, kXlsxMaxColumns);
    EXPECT_EQ(row, kXlsxMaxRows);
    for (const char* name : {"XFE1", "ZZZ1", "A1048577", "A2147483647", "A99999999999"})
        EXPECT_FALSE(XlsxParseCellName(QString::fromLatin1(name), column, row)) << name;
}

// Each crafted workbook ends in a message that says what is wrong, at once
// and without taking the machine's memory.
TEST(XlsxCrafted, WorkbooksBeyondTheLimitsAreRefusedWithAClearMessage)
{
    const struct {
        const char* File;
        bool AtOpening; // refused before any sheet is read
        const char* Message;
    } cases[] = {
        {"row-at-int-max.xlsx", false, "строка с номером 2147483647: в книге Excel не больше 1048576 строк и 16384 столбцов"},
        {"row-after-last.xlsx", false, "строка с номером 1048577"},
        {"column-beyond-last.xlsx", false, "ячейка XFE1"},
        {"column-after-last.xlsx", false, "в строке 1 больше столбцов"},
        {"eight-sheets-one-part.xlsx", true, "два её листа ссылаются на одну часть xl/worksheets/sheet1.xml"},
        {"two-million-cells.xlsx", false, "больше 1000000 ячеек"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        // Opening and reading are tried apart to show where the refusal comes. A workbook refused
        // at opening throws from the constructor in the second block too, so its message is also
        // found in reading.
        const QString opening = ErrorOf([&] { TXlsxWorkbook book(Fixture(c.File)); });
        const QString reading = ErrorOf([&] {
            TXlsxWorkbook book(Fixture(c.File));
            book.Sheet(0);
        });
        // The opening must give no error exactly when the case is not marked as refused there.
        EXPECT_EQ(opening.isEmpty(), !c.AtOpening) << opening.toStdString();
        EXPECT_TRUE(reading.contains(QString::fromUtf8(c.Message))) << reading.toStdString();
        // The message also names the file, so a user who loads several knows which one is meant.
        EXPECT_TRUE(reading.contains(QString::fromLatin1(c.File))) << reading.toStdString();
    }
}

TEST(XlsxCrafted, OnlyTheSheetAskedForIsRead)
{
    // The constructor must not parse the sheets: otherwise the broken second one would make the
    // sound first one unreadable. Its name is still known, since it does not come from the sheet's
    // own content.
    TXlsxWorkbook book(Fixture("second-sheet-broken.xlsx"));
    ASSERT_EQ(book.SheetCount(), 2);
    EXPECT_EQ(book.SheetName(1), QStringLiteral("Сломан"));
    const TXlsxSheet& first = book.Sheet(0);
    EXPECT_EQ(first.Cell(5, 2).AsText(), QStringLiteral("8"));
    // The same address means the sheet is kept after the first reading, and a second request does
    // not parse it again.
    EXPECT_EQ(&book.Sheet(0), &first) << "read once";
    // Rows 2 to 4 have no place in the list, so a caller can go over the used rows without
    // stepping through the gaps.
    EXPECT_EQ(first.UsedRows(), (std::vector<int>{1, 5}));
    EXPECT_EQ(first.UsedRows(2), (std::vector<int>{5}));
    EXPECT_TRUE(first.UsedRows(6).empty());
    EXPECT_TRUE(ErrorOf([&] { book.Sheet(1); }).contains(QStringLiteral("не читается")));
}

TEST_F(XlsxReader, TheBytesAndCellsOfAWorkbookAreCapped)
{
    const QString file = PathOf(QStringLiteral("small.xlsx"));
    lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (lxw_row_t r = 0; r < 4; ++r)
        worksheet_write_number(ws, r, 0, r, nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    EXPECT_EQ(TXlsxWorkbook(file, {}).Sheet(0).LastRow(), 4);
    // The limits are the bytes, then the cells. 64ll << 20 is 64 MB, ample for this file, so only
    // the cells can fail: the sheet has four and three are allowed.
    const QString cells = ErrorOf([&] { TXlsxWorkbook(file, {64ll << 20, 3}).Sheet(0); });
    EXPECT_TRUE(cells.contains(QStringLiteral("больше 3 ячеек"))) << cells.toStdString();
    // 1 << 20 is 1 MB. Within both limits the same file reads without an error, so the refusals
    // around it come from the limits and not from the file.
    const QString bytes = ErrorOf([&] { TXlsxWorkbook(file, {1 << 20, 1000}).Sheet(0); });
    EXPECT_TRUE(bytes.isEmpty()) << bytes.toStdString();
    // 200 bytes are too few even for this small workbook, while 1000 cells are plenty, so here the
    // byte limit must be the one that refuses.
    const QString tooMany = ErrorOf([&] { TXlsxWorkbook(file, {200, 1000}).Sheet(0); });
    EXPECT_TRUE(tooMany.contains(QStringLiteral("слишком велика"))) << tooMany.toStdString();
}

// The resident memory of the process at its peak since the last reset, in
// kilobytes; -1 where the system does not tell.
qint64 PeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line is a label, spaces, a number and a unit. Without the six characters of the label
    // and the spaces, a line with 5120 kB splits into 5120 and kB, and the first part is the
    // result.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak from the memory in use now; false where the system
// cannot.
bool ResetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 to this file makes Linux set the peak back to the memory in use now. Opening or
    // writing may be refused, and both count as a failure.
    return refs.open(QIODevice::WriteOnly) && refs.write("5", 1) == 1;
}

// An 84 KB package whose sheet unpacks to 62 MB of empty cells is refused
// at the cell limit, having taken little memory on the way.
TEST(XlsxCrafted, ASheetOfEmptyCellsIsRefusedAtItsLimitWithLittleMemory)
{
    const QString file = Fixture("empty-cells.xlsx");
    // Makes sure the package is still the small one: the test is about a file whose size gives no
    // hint of what it unpacks to.
    ASSERT_LT(QFileInfo(file).size(), 100 * 1024);
    // The reset comes first: a higher peak left by an earlier test in this process would hide what
    // this reading takes.
    if (!ResetPeakResident() || PeakResidentKb() < 0)
        GTEST_SKIP() << "the system does not tell the peak of resident memory";
    const qint64 before = PeakResidentKb();
    const QString error = ErrorOf([&] { TXlsxWorkbook(file).Sheet(0); });
    const qint64 taken = PeakResidentKb() - before;
    EXPECT_TRUE(error.contains(QStringLiteral("больше 1000000 ячеек"))) << error.toStdString();
    // Both values are in kilobytes, so the bound is 64 MB above the memory in use before the
    // reading.
    EXPECT_LT(taken, 64 * 1024) << "kilobytes taken at the peak";
}

// Whatever a number cell holds that is no finite number reads as text:
// no caller takes it for a number.
TEST_F(XlsxReader, NumberCellsGiveOnlyFiniteNumbers)
{
    TXlsxWorkbook crafted(Fixture("not-a-number.xlsx"));
    const TXlsxSheet& sheet = crafted.Sheet(0);
    double v = 0;
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(sheet.Cell(1, column).Kind, TXlsxCell::ckText);
        EXPECT_FALSE(sheet.Cell(1, column).TryNumber(v));
        // The cell keeps its text and is not dropped as empty, so a caller can still see that
        // something stands there.
        EXPECT_FALSE(sheet.Cell(1, column).IsEmpty());
    }
    EXPECT_EQ(sheet.Cell(1, 1).AsText(), QStringLiteral("nan"));
    // 1e308 is close to the largest double but finite, so the check must not refuse a number
    // merely for its size.
    ASSERT_TRUE(sheet.Cell(1, 5).TryNumber(v));
    EXPECT_EQ(v, 1e308);

    // As a spreadsheet writer puts them, and typed as text.
    const QString file = PathOf(QStringLiteral("nan.xlsx"));
    lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_number(ws, 0, 0, std::nan(""), nullptr);
    worksheet_write_number(ws, 0, 1, INFINITY, nullptr);
    worksheet_write_number(ws, 0, 2, -INFINITY, nullptr);
    worksheet_write_string(ws, 0, 3, "nan", nullptr);
    worksheet_write_string(ws, 0, 4, "-inf", nullptr);
    // Written as a number, but beyond the range of a double, where a conversion would give
    // infinity.
    worksheet_write_string(ws, 0, 5, "1e400", nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    TXlsxWorkbook book(file);
    for (int column = 1; column <= 6; ++column) {
        SCOPED_TRACE(column);
        EXPECT_FALSE(book.Sheet(0).Cell(1, column).TryNumber(v));
    }
    // A cell built in memory with such a number is no number either.
    TXlsxCell cell;
    // The kind is set by hand, past the reader, so TryNumber itself has to look at the value and
    // not rely on the kind alone.
    cell.Kind = TXlsxCell::ckNumber;
    cell.Number = std::nan("");
    EXPECT_FALSE(cell.TryNumber(v));
}

} // namespace
