// Prices of the demo list from workbooks written in the test: a good one,
// one with bad rows (text for a price, an unknown raw, a duplicate, an
// empty code), one without the price column, and a legacy .xls file.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/forms/PriceListImport.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/xlsx/XlsxReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <xlsxwriter.h>

namespace {

using namespace DemoRaw;

// Writes small workbooks, plans a price import from them and applies the plan to the demo list. A
// plan holds an Error for the whole book, Lines to write and Skipped rows with their reasons;
// making it leaves the database alone, and ApplyPriceImport then writes the Lines and returns how
// many there were. The import goes to the list currently selected in Dm, which SetUp makes the
// demo list. Nutrient values get the same checks for finite numbers through PlanRawQltImport, on
// sheets built in memory.
constexpr int EnterpriseFolder = 1, DemoList = 2;

// A cell of a fixture: a number, a text, or nothing.
struct TCell {
    // None leaves the cell unwritten, which is how a row gets no code or no price.
    enum { None, Number, Text } Kind = None;
    double Value = 0;
    const char* Str = nullptr;
    TCell() = default;
    // Both converting constructors are implicit so that rows can be written as {"MAIZE", 15000}.
    TCell(double v) : Kind(Number), Value(v) {}
    // Only the pointer is kept, so the text must outlive the cell; string literals do.
    TCell(const char* s) : Kind(Text), Str(s) {}
};

class PriceListImport : public RawFormsDbTest {
protected:
    void SetUp() override
    {
        RawFormsDbTest::SetUp();
        Dm = TdmAbstDict::Create<TdmPriceList>(Context);
        Dm->BuildData(DemoList);
    }
    void TearDown() override
    {
        // Dm was created on the fixture's Context, so it is released before the base class tears
        // down.
        Dm.reset();
        RawFormsDbTest::TearDown();
    }
    // A workbook with a title row, codes in column A and prices in column C.
    QString Workbook(const char* name, const std::vector<std::pair<TCell, TCell>>& rows)
    {
        const QString file = Dir.filePath(QString::fromLatin1(name));
        lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 0, 0, "Код", nullptr);
        worksheet_write_string(ws, 0, 1, "Наименование", nullptr);
        worksheet_write_string(ws, 0, 2, "Цена", nullptr);
        // libxlsxwriter counts rows from 0 and the title takes row 0, so the first pair lands in
        // what Excel and the plan call row 2, the third in row 4. This is why the tests start at
        // A2 and C2.
        lxw_row_t r = 1;
        for (const auto& [code, price] : rows) {
            // Column 0 is A and column 2 is C. A cell of kind None matches neither branch and is
            // skipped.
            for (const auto& [cell, col] : {std::pair{code, lxw_col_t(0)}, std::pair{price, lxw_col_t(2)}}) {
                if (cell.Kind == TCell::Number)
                    worksheet_write_number(ws, r, col, cell.Value, nullptr);
                else if (cell.Kind == TCell::Text)
                    worksheet_write_string(ws, r, col, cell.Str, nullptr);
            }
            // Column B is filled for every row, so a row without code and price still exists in
            // the sheet.
            worksheet_write_string(ws, r, 1, "сырьё", nullptr);
            ++r;
        }
        // The file is written only on closing, so it cannot be read before this call, which also
        // frees the workbook.
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return file;
    }
    // Reads the database directly, so the tests see what was saved and not what the dictionary
    // holds in memory.
    double StoredPrice(int rawID)
    {
        return Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                      {DemoList, rawID})
            .toDouble();
    }
    QTemporaryDir Dir;
    std::unique_ptr<TdmPriceList> Dm;
};

TEST_F(PriceListImport, AGoodWorkbookSetsThePricesOfTheListInOneSave)
{
    // "wheat " must match despite its case and trailing space, and the text "13 900,00", with a
    // space between thousands and a decimal comma, must read as 13900. The start cell "a2" below
    // is accepted in lower case as well.
    const QString file = Workbook("good.xlsx", {{"MAIZE", 15000}, {"wheat ", 14250.5}, {"BARLEY", "13 900,00"}});
    const TPriceImportPlan plan = Dm->PlanPriceImport(file, QStringLiteral("a2"), QStringLiteral("C2"));
    EXPECT_TRUE(plan.Error.isEmpty()) << plan.Error.toStdString();
    EXPECT_TRUE(plan.Skipped.empty()) << plan.Report().toStdString();
    ASSERT_EQ(plan.Lines.size(), 3u);
    EXPECT_EQ(StoredPrice(Maize), 14800) << "planning writes nothing";
    EXPECT_EQ(Dm->ApplyPriceImport(plan), 3);
    EXPECT_EQ(StoredPrice(Maize), 15000);
    EXPECT_EQ(StoredPrice(Wheat), 14250.5);
    EXPECT_EQ(StoredPrice(Barley), 13900);
    // One save sets both price columns, and for this list they come out equal.
    EXPECT_EQ(Scalar(QStringLiteral("select CURRENCY_PRICE from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                     {DemoList, Maize})
                  .toDouble(),
              15000);
    EXPECT_EQ(StoredPrice(Sbm), 42000) << "a raw not in the workbook keeps its price";
    TPriceListRaw* row = nullptr;
    // The dictionary in memory must hold the new price too, without a reload.
    ASSERT_TRUE(AppPriceListDct(Context)->TryGetByRawID(DemoList, Maize, row));
    EXPECT_EQ(row->Price(), 15000);
}

TEST_F(PriceListImport, BadRowsAreSkippedWithTheirReasonAndTheRestIsWritten)
{
    // The pairs take rows 2 to 10. Rows 2 and 10 become Lines and rows 3 to 8 are skipped with a
    // reason; row 9, with neither code nor price, is passed over without a report. For the
    // repeated MAIZE the first row wins, so 15000 is stored and not 16000.
    const QString file = Workbook("bad.xlsx", {{"MAIZE", 15000},
                                               {"WHEAT", "дорого"},
                                               {"UNKNOWN-RAW", 100},
                                               {"MAIZE", 16000},
                                               {TCell(), 500},
                                               {"BARLEY", TCell()},
                                               {"SBM46", -5},
                                               {TCell(), TCell()},
                                               {"LIMEST", 3600}});
    const TPriceImportPlan plan = Dm->PlanPriceImport(file, QStringLiteral("A2"), QStringLiteral("C2"));
    ASSERT_TRUE(plan.Error.isEmpty());
    ASSERT_EQ(plan.Lines.size(), 2u);
    struct C {
        int Row;
        const char* Reason;
    } skipped[] = {{3, "цена не число: \"дорого\""},
                   {4, "сырьё с таким кодом не найдено в прайс-листе"},
                   {5, "повтор строки 2"},
                   {6, "нет кода сырья"},
                   {7, "нет цены"},
                   {8, "отрицательная цена"}};
    // The sizes must agree before the loop indexes plan.Skipped by the expected rows.
    ASSERT_EQ(plan.Skipped.size(), std::size(skipped)) << plan.Report().toStdString();
    for (size_t i = 0; i < std::size(skipped); ++i) {
        EXPECT_EQ(plan.Skipped[i].Row, skipped[i].Row);
        EXPECT_EQ(plan.Skipped[i].Reason, QString::fromUtf8(skipped[i].Reason));
    }
    EXPECT_TRUE(plan.Report().contains(QStringLiteral("строка 4 (UNKNOWN-RAW)"))) << plan.Report().toStdString();

    // Cancelled: nothing is written and nothing changes.
    EXPECT_EQ(StoredPrice(Maize), 14800);
    EXPECT_EQ(Dm->ApplyPriceImport(plan), 2);
    EXPECT_EQ(StoredPrice(Maize), 15000);
    EXPECT_EQ(StoredPrice(Limestone), 3600);
    EXPECT_EQ(StoredPrice(Wheat), 14000);
    EXPECT_EQ(StoredPrice(Sbm), 42000);
    // The number of rows is unchanged: an unknown code does not add a raw to the list.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ?"), {DemoList}), 38);
}

// "nan" and "inf", as a spreadsheet writes them in number cells or typed
// as text, are no prices and no nutrient values.
TEST_F(PriceListImport, CellsWithoutAFiniteNumberAreNoPricesOrValues)
{
    // The first two are number cells and are reported in capitals, as NAN and INF; the two texts
    // are quoted in the reason as they were typed. Only LIMEST is left to write.
    const QString file = Workbook("nan.xlsx", {{"MAIZE", std::nan("")},
                                               {"WHEAT", INFINITY},
                                               {"BARLEY", "inf"},
                                               {"SBM46", "nan"},
                                               {"LIMEST", 3600}});
    const TPriceImportPlan plan = Dm->PlanPriceImport(file, QStringLiteral("A2"), QStringLiteral("C2"));
    ASSERT_TRUE(plan.Error.isEmpty()) << plan.Error.toStdString();
    ASSERT_EQ(plan.Lines.size(), 1u) << plan.Report().toStdString();
    const char* reasons[] = {"цена не число: \"NAN\"", "цена не число: \"INF\"", "цена не число: \"inf\"",
                             "цена не число: \"nan\""};
    ASSERT_EQ(plan.Skipped.size(), std::size(reasons)) << plan.Report().toStdString();
    for (size_t i = 0; i < std::size(reasons); ++i)
        EXPECT_EQ(plan.Skipped[i].Reason, QString::fromUtf8(reasons[i]));
    EXPECT_EQ(Dm->ApplyPriceImport(plan), 1);
    EXPECT_EQ(StoredPrice(Maize), 14800);
    EXPECT_EQ(StoredPrice(Limestone), 3600);

    // A price list row and a raw's nutrient value refuse such a number
    // whoever sets it.
    TPriceListRaw* row = nullptr;
    ASSERT_TRUE(AppPriceListDct(Context)->TryGetByRawID(DemoList, Maize, row));
    for (const double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
        EXPECT_THROW(row->SetCurrencyPrice(bad), EPriceListError);
        EXPECT_THROW(row->SetPrice(bad), EPriceListError);
    }
    // The setters throw before they change anything, so the old price is still there after six
    // refused calls.
    EXPECT_EQ(row->Price(), 14800);

    TQltDctItem* protein = RawContext().QltDct()->GetByID(7);
    ASSERT_TRUE(protein);
    // The code is set so that "CP" in the sheet finds this nutrient; otherwise the row would count
    // as unmatched and its value would never be judged.
    protein->SetExternalID(QStringLiteral("CP"));
    TXlsxSheet sheet;
    // Rows and columns count from 1 here, unlike in the workbook writer: (2, 1) is A2 and (2, 2)
    // is B2.
    const auto put = [&](int r, int c, TXlsxCell::TKind kind, const QString& text) {
        TXlsxCell cell;
        cell.Kind = kind;
        cell.Text = text;
        sheet.SetCell(r, c, cell);
    };
    put(2, 1, TXlsxCell::ckText, QStringLiteral("CP"));
    put(2, 2, TXlsxCell::ckText, QStringLiteral("-inf"));
    const TRawQltImportPlan values = PlanRawQltImport(RawContext().QltDct(), sheet, QStringLiteral("A2"), QStringLiteral("B2"));
    EXPECT_TRUE(values.Lines.empty());
    ASSERT_EQ(values.Skipped.size(), 1u) << values.Report().toStdString();
    EXPECT_EQ(values.Skipped[0].Reason, QStringLiteral("значение не число: \"-inf\""));
    TRawQlt* value = Raw(Maize).RawQltList().GetByID(7);
    ASSERT_TRUE(value);
    // Remembered to show that neither refused setter altered the value.
    const double before = value->Value();
    EXPECT_THROW(value->SetValue(std::nan("")), ERawQltValueError);
    EXPECT_THROW(value->SetValueInDM(INFINITY), ERawQltValueError);
    EXPECT_EQ(value->Value(), before);
}

TEST_F(PriceListImport, AnEmptyCodeMatchesNoRawEvenWhenRawsHaveNoExternalID)
{
    // Hay now has no code, so comparing an empty cell with an empty code could make them equal.
    // The reload and BuildData that follow let the dictionary and Dm take up the change.
    Exec(QStringLiteral("update RAW_DICT set EXTERNAL_ID = null where RAW_ID = ?"), {Hay});
    AppPriceListDct(Context)->Reload(nullptr);
    Dm->BuildData(DemoList);
    // The empty code and the single space carry prices 1 and 2, values looked for in the table
    // afterwards: a wrong match would show up there, whichever raw it hit.
    const QString file = Workbook("empty-code.xlsx", {{"MAIZE", 15000}, {"", 1}, {" ", 2}});
    const TPriceImportPlan plan = Dm->PlanPriceImport(file, QStringLiteral("A2"), QStringLiteral("C2"));
    ASSERT_TRUE(plan.Error.isEmpty()) << plan.Error.toStdString();
    ASSERT_EQ(plan.Lines.size(), 1u);
    ASSERT_EQ(plan.Skipped.size(), 2u);
    EXPECT_EQ(plan.Skipped[0].Reason, QStringLiteral("нет кода сырья"));
    EXPECT_EQ(plan.Skipped[1].Reason, QStringLiteral("нет кода сырья"));
    EXPECT_EQ(Dm->ApplyPriceImport(plan), 1);
    EXPECT_EQ(StoredPrice(Hay), 8000);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and PRICE in (1, 2)"),
                    {DemoList}),
              0);
}

TEST_F(PriceListImport, MissingColumnsLegacyFilesAndFoldersImportNothing)
{
    // With no price in any row the whole column is missing, which is an Error for the book; a
    // single missing price, as in the test of bad rows, only skips its row.
    const QString noPrices = Workbook("no-prices.xlsx", {{"MAIZE", TCell()}, {"WHEAT", TCell()}});
    const QString xls = Dir.filePath(QStringLiteral("prices.xls"));
    {
        // The inner scope closes the file, and so flushes it, before the planner opens it.
        QFile f(xls);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    }
    // Some of the Error texts are only fragments, so they are looked for inside the plan's
    // message. Column E is one that Workbook never fills, and 1048577 is one past the last row an
    // .xlsx sheet can have.
    struct C {
        QString File, IdCell, ValueCell;
        const char* Error;
    } cases[] = {
        {noPrices, "A2", "C2", "В книге нет столбца цен: ячейки от C2 вниз пусты."},
        {noPrices, "E2", "C2", "В книге нет столбца кодов сырья: ячейки от E2 вниз пусты."},
        {xls, "A2", "C2", "только книги Excel в формате .xlsx"},
        {noPrices, "A", "C2", "Неверно указано название ячейки."},
        {noPrices, "A1048577", "C2", "Неверно указано название ячейки."},
        // Crafted: a row at the top of the integer range, two million cells.
        {QStringLiteral(PABULON_XLSX_FIXTURES "/row-at-int-max.xlsx"), "A2", "C2", "строка с номером 2147483647"},
        {QStringLiteral(PABULON_XLSX_FIXTURES "/two-million-cells.xlsx"), "A2", "C2", "больше 1000000 ячеек"},
        {QStringLiteral(PABULON_XLSX_FIXTURES "/eight-sheets-one-part.xlsx"), "A2", "C2", "ссылаются на одну часть"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Error);
        const TPriceImportPlan plan = Dm->PlanPriceImport(c.File, c.IdCell, c.ValueCell);
        EXPECT_TRUE(plan.Error.contains(QString::fromUtf8(c.Error))) << plan.Error.toStdString();
        // A plan with an Error can still be passed to ApplyPriceImport: it writes nothing and
        // returns 0.
        EXPECT_EQ(Dm->ApplyPriceImport(plan), 0);
    }
    // Comes after the table because the folder stays selected from here on, and the cases above
    // need a list. The workbook itself is good, so the folder alone causes the refusal.
    Dm->SetCurrGroupID(EnterpriseFolder);
    const QString good = Workbook("good.xlsx", {{"MAIZE", 15000}});
    EXPECT_EQ(Dm->PlanPriceImport(good, QStringLiteral("A2"), QStringLiteral("C2")).Error,
              QStringLiteral("Необходимо выбрать прайс-лист, а не папку."));
    EXPECT_EQ(StoredPrice(Maize), 14800);
}

// Codes that match no nutrient are listed once each, in the order met,
// however many there are.
TEST_F(PriceListImport, UnknownNutrientCodesAreListedOnceInTheOrderMet)
{
    TXlsxSheet sheet;
    // Large enough for the cost of finding repeats to matter: comparing each code with all those
    // listed so far would take about 3.6 billion comparisons.
    constexpr int kCodes = 60'000;
    for (int i = 0; i < kCodes; ++i) {
        TXlsxCell code;
        code.Kind = TXlsxCell::ckText;
        code.Text = QStringLiteral("x%1").arg(i);
        // The first copies take rows 2 to 60001 and the second 60002 to 120001, so x0 stands in
        // rows 2 and 60002 and a repeat is far from its first copy.
        sheet.SetCell(2 + i, 1, code);
        sheet.SetCell(2 + kCodes + i, 1, code); // each once more, upper-cased the same
    }
    const TRawQltImportPlan plan = PlanRawQltImport(RawContext().QltDct(), sheet, QStringLiteral("A2"), QStringLiteral("B2"));
    ASSERT_EQ(plan.Unmatched.size(), size_t(kCodes));
    EXPECT_EQ(plan.Unmatched.front(), QStringLiteral("X0"));
    // This is the last code met. Sorted as text the list would end with X9999, so the check also
    // rules out a sorted result.
    EXPECT_EQ(plan.Unmatched.back(), QStringLiteral("X59999"));
    EXPECT_TRUE(plan.Lines.empty());
}

} // namespace
