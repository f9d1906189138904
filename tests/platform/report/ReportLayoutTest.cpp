// Master-detail, column bands (cross layouts), appended templates and the
// cross table filled by code.
#include "platform/report/Report.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace report_test;

// The report knows nothing of the link between the tables: it only moves the master, and the
// filter set in the handler decides which detail rows it finds.
TEST(ReportMasterDetail, EachMasterRowPrintsItsOwnDetailRowsThroughTheMasterLink)
{
    TServicesScope services;
    auto orders = MakeTable(QStringLiteral("mdsOrders"), {{QStringLiteral("ORDER_ID"), ftInteger}, {QStringLiteral("CLIENT"), ftWideString, 64}},
                            {{1, QStringLiteral("Агрофирма")}, {2, QStringLiteral("Птицефабрика")}, {3, QStringLiteral("Без позиций")}});
    auto items = MakeTable(QStringLiteral("mdsItems"),
                           {{QStringLiteral("ORDER_ID"), ftInteger}, {QStringLiteral("ITEM"), ftWideString, 64}, {QStringLiteral("QNT"), ftFloat}},
                           {{1, QStringLiteral("Пшеница"), 10.0}, {1, QStringLiteral("Ячмень"), 5.0}, {2, QStringLiteral("Соя"), 7.0}});
    // The program's master-detail link: the detail follows the master's row.
    int scrolls = 0;
    // Runs on each move of the master. Order 1 leaves two items, order 2 one and order 3 none. The
    // handler holds references to locals, so it must not be called after they are gone.
    orders->AfterScroll = [&](TDataSet* ds) {
        ++scrolls;
        items->Filtering().SetFilter(QStringLiteral("ORDER_ID = %1").arg(ds->FieldByName(QStringLiteral("ORDER_ID")).AsInteger()));
        items->Filtering().SetFiltered(true);
    };
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsOrders(&owner, QStringLiteral("frdsOrders"), orders.get());
    TfrxDBDataset frdsItems(&owner, QStringLiteral("frdsItems"), items.get());
    TfrxReport report(&owner);
    services.On(report);
    report.LoadFromFile(TemplatePath(QStringLiteral("MasterDetail")));
    // The data sets registered with the owner when they were built, so this loop reaches both
    // without naming them.
    for (TfrxDBDataset* ds : owner.DataSets())
        report.EnableDataSet(ds);
    ASSERT_TRUE(report.PrepareReport());
    // The row numbers and the sum start again for each order: 10 + 5 = 15, then 7. Order 3 has no
    // items, so neither the "Позиции" heading nor a sum is printed for it.
    EXPECT_EQ(AllTexts(report.PreparedPages()),
              (QStringList{QStringLiteral("Заказ 1: Агрофирма"), QStringLiteral("Позиции"), QStringLiteral("1. Пшеница"), QStringLiteral("10"),
                           QStringLiteral("2. Ячмень"), QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("Заказ 2: Птицефабрика"),
                           QStringLiteral("Позиции"), QStringLiteral("1. Соя"), QStringLiteral("7"), QStringLiteral("7"),
                           QStringLiteral("Заказ 3: Без позиций")}));
    // A lower bound, since the report may move the master more often than once for each of its
    // three rows.
    EXPECT_GE(scrolls, 3);
}

namespace {

// A price list of raws down and nutrients across, with the report set up to print it. Members are
// destroyed in reverse order, so the report goes before the data sets and these before their owner
// and tables; keep the declarations in this order. The handlers hold this, so the object must stay
// where it was built.
struct TCrossData {
    std::unique_ptr<TMemTableEh> Raw, Qlt, Cells;
    TfrxDataSetOwner Owner;
    // Starts without a table, because the tables are filled only in the constructor's body, which
    // then attaches them.
    TfrxDBDataset frdsPrintRaw{&Owner, QStringLiteral("frdsPrintRaw"), nullptr};
    TfrxDBDataset frdsPrintQlt{&Owner, QStringLiteral("frdsPrintQlt"), nullptr};
    TfrxReport Report{&Owner};
    // How often the report has gone back to the first column; the tests read it to check the
    // passes over the columns.
    int ColumnStarts = 0;

    TCrossData(int raws, int nutrients)
    {
        std::vector<std::vector<QVariant>> rawRows, qltRows, cellRows;
        for (int r = 1; r <= raws; ++r)
            rawRows.push_back({r, QStringLiteral("Сырьё %1").arg(r), 1000.0 * r});
        for (int q = 1; q <= nutrients; ++q)
            qltRows.push_back({q, QStringLiteral("Показатель %1").arg(q), QStringLiteral("%")});
        // Each value tells its own place: row 2, column 5 gives 2.05. Cells whose numbers add up
        // to a multiple of 5 are left out, such as row 1, column 4 and row 2, column 3.
        for (int r = 1; r <= raws; ++r)
            for (int q = 1; q <= nutrients; ++q)
                if ((r + q) % 5 != 0) // some cells are missing
                    cellRows.push_back({r, q, r + q / 100.0});
        Raw = MakeTable(QStringLiteral("mdsPrintRaw"),
                        {{QStringLiteral("RAW_ID"), ftInteger}, {QStringLiteral("RAW_NAME"), ftWideString, 128}, {QStringLiteral("PRICE"), ftFloat}},
                        rawRows);
        Qlt = MakeTable(QStringLiteral("mdsPrintQlt"),
                        {{QStringLiteral("QLT_ID"), ftInteger}, {QStringLiteral("QLT_NAME"), ftWideString, 32}, {QStringLiteral("MEASURE_NAME"), ftWideString, 16}},
                        qltRows);
        Cells = MakeTable(QStringLiteral("mdsPrintRawQltCross"),
                          {{QStringLiteral("RAW_ID"), ftInteger}, {QStringLiteral("QLT_ID"), ftInteger}, {QStringLiteral("QLT_VAL"), ftFloat}}, cellRows);
        frdsPrintRaw.SetDataSet(Raw.get());
        frdsPrintQlt.SetDataSet(Qlt.get());
        frdsPrintQlt.OnFirst = [this](TfrxDBDataset*) { ++ColumnStarts; };
        Report.LoadFromFile(TemplatePath(QStringLiteral("Cross")));
        Report.EnableDataSet(&frdsPrintRaw);
        Report.EnableDataSet(&frdsPrintQlt);
        Report.SetStrVariable(QStringLiteral("PriceListName"), QStringLiteral("Основной"));
        // The value of a cell: the row of the raw and the nutrient that are current.
        Report.OnGetValue = [this](const QString& name, QVariant& value) {
            // Other names are left untouched.
            if (name != QLatin1String("CrossRawQltValue"))
                return;
            // Reads the current rows of both tables, so the right value comes out only if the band
            // has moved the columns and the rows before it asks. For a missing pair nothing is
            // found, and the cell is expected to print empty.
            value = Cells->Lookup(QStringLiteral("RAW_ID;QLT_ID"),
                                  QVariantList{Raw->FieldValue(QStringLiteral("RAW_ID")), Qlt->FieldValue(QStringLiteral("QLT_ID"))},
                                  QStringLiteral("QLT_VAL"));
        };
    }
};

} // namespace

TEST(ReportColumnBand, CellsStandInTheirColumnWithTheRowAndColumnCurrent)
{
    TServicesScope services;
    TCrossData d(4, 5);
    services.On(d.Report);
    ASSERT_TRUE(d.Report.PrepareReport());
    const TfrxPreparedPages& pages = d.Report.PreparedPages();
    ASSERT_EQ(pages.Count(), 1);
    const auto headers = pages.ItemsOf(0, QStringLiteral("mHdrQlt"));
    ASSERT_EQ(headers.size(), 5u);
    for (int q = 0; q < 5; ++q) {
        EXPECT_EQ(pages.ItemText(*headers[size_t(q)]), QStringLiteral("Показатель %1, %").arg(q + 1));
        // 10 mm of margin, 60 mm beside the columns, then 25 mm for each column: the third header
        // stands at 10 + 60 + 2 * 25 = 120.
        EXPECT_NEAR(headers[size_t(q)]->Rect.left(), 10 + 60 + q * 25, 0.001);
    }
    const auto cells = pages.ItemsOf(0, QStringLiteral("mCell"));
    // All 4 * 5 places are printed; a missing value leaves an empty item, not a gap in the list.
    // The index computed below depends on that.
    ASSERT_EQ(cells.size(), 20u);
    for (int r = 1; r <= 4; ++r)
        for (int q = 1; q <= 5; ++q) {
            // Items come row by row: row 2, column 3 is at (2 - 1) * 5 + 3 - 1 = 7. As 2 + 3 is a
            // multiple of 5, that cell must be empty.
            const TfrxPreparedItem* cell = cells[size_t((r - 1) * 5 + q - 1)];
            const QString expected = (r + q) % 5 == 0 ? QString() : QString::number(r + q / 100.0, 'f', 2);
            EXPECT_EQ(cell->Text, expected) << r << ":" << q;
            EXPECT_NEAR(cell->Rect.left(), 10 + 60 + (q - 1) * 25, 0.001);
            // A cell has to share the top of its row's name, otherwise the row would have broken
            // apart across the band.
            EXPECT_NEAR(cell->Rect.top(), pages.ItemsOf(0, QStringLiteral("mRaw"))[size_t(r - 1)]->Rect.top(), 0.001);
        }
    // What stands after the columns follows the last one.
    EXPECT_NEAR(pages.ItemsOf(0, QStringLiteral("mPrice")).front()->Rect.left(), 10 + 60 + 5 * 25, 0.001);
    EXPECT_EQ(pages.ItemsOf(0, QStringLiteral("mPrice")).back()->Text, QStringLiteral("4,000"));
    // The column data set starts again for the header and for every row.
    EXPECT_EQ(d.ColumnStarts, 1 + 4);
}

TEST(ReportColumnBand, ColumnsThatDoNotFitAcrossGoOnFurtherPages)
{
    TServicesScope services;
    // Seven columns take 175 mm and an eighth would need 200, so twelve columns split into 7 and
    // 5.
    TCrossData d(3, 12); // 197 mm free across: seven columns of 25 mm
    services.On(d.Report);
    d.Report.PrepareReport();
    const TfrxPreparedPages& pages = d.Report.PreparedPages();
    // Stops here on a wrong count, because page 1 is indexed below.
    ASSERT_EQ(pages.Count(), 2);
    EXPECT_EQ(pages.ItemsOf(0, QStringLiteral("mHdrQlt")).size(), 7u);
    EXPECT_EQ(pages.ItemsOf(1, QStringLiteral("mHdrQlt")).size(), 5u);
    EXPECT_EQ(pages.ItemText(*pages.ItemsOf(1, QStringLiteral("mHdrQlt")).front()), QStringLiteral("Показатель 8, %"));
    // The rows repeat with their names beside the further columns.
    EXPECT_EQ(TextsOf(pages, 1, QStringLiteral("mRaw")), TextsOf(pages, 0, QStringLiteral("mRaw")));
    // The numbering of columns goes on across the page: row 1, column 8 gives 1.08.
    EXPECT_EQ(pages.ItemsOf(1, QStringLiteral("mCell")).front()->Text, QString::number(1 + 8 / 100.0, 'f', 2));
    EXPECT_EQ(TextsOf(pages, 1, QStringLiteral("mPage")), QStringList{QStringLiteral("Лист 2 из 2")});
}

TEST(ReportColumnBand, FurtherColumnsOfAPageThatGoesOnBelowTheLastOneStartAPageOfTheirOwn)
{
    TServicesScope services;
    TCrossData d(3, 12);
    services.On(d.Report);
    // Replaces the cross template by one with only a 20 mm title. The data sets, the variable and
    // the handler set up in TCrossData serve the cross again later, although they are not set a
    // second time.
    d.Report.LoadFromString(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="Head"><Page Name="Page1" Paper="A4" Orientation="Landscape" Margins="10">
  <ReportTitle Name="ReportTitle1" Height="20"><Memo Name="mHead" Width="190" Height="5" Text="Шапка"/></ReportTitle>
</Page></Report>)"));
    // True starts a new document; the later call with false adds to it.
    ASSERT_TRUE(d.Report.PrepareReport(true));
    QFile file(TemplatePath(QStringLiteral("Cross")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString cross = QString::fromUtf8(file.readAll());
    // Turns on printing below the last page in the template's text. If the Page tag in the file no
    // longer began with exactly this text, nothing would be replaced and the page count below
    // would give it away.
    cross.replace(QStringLiteral("<Page Name=\"Page1\""), QStringLiteral("<Page Name=\"Page1\" PrintOnPreviousPage=\"true\""));
    d.Report.LoadFromString(cross);
    ASSERT_TRUE(d.Report.PrepareReport(false));
    const TfrxPreparedPages& pages = d.Report.PreparedPages();
    // The first seven columns go on below the head, the other five on a page
    // of their own with the rows' names again.
    ASSERT_EQ(pages.Count(), 2);
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mHead")), QStringList{QStringLiteral("Шапка")});
    EXPECT_EQ(pages.ItemsOf(0, QStringLiteral("mHdrQlt")).size(), 7u);
    EXPECT_EQ(pages.ItemsOf(1, QStringLiteral("mHdrQlt")).size(), 5u);
    EXPECT_EQ(TextsOf(pages, 1, QStringLiteral("mRaw")), TextsOf(pages, 0, QStringLiteral("mRaw")));
    // On the first page the header stands below the 20 mm title; on the second there is no title,
    // so it stands 20 mm higher.
    EXPECT_NEAR(pages.ItemsOf(1, QStringLiteral("mHdrQlt")).front()->Rect.top(),
                pages.ItemsOf(0, QStringLiteral("mHdrQlt")).front()->Rect.top() - 20, 0.001);
}

TEST(ReportAppend, TemplatesPreparedOneAfterAnotherMakeOneDocument)
{
    TServicesScope services;
    std::vector<std::vector<QVariant>> rows;
    // Forty rows of 2.5 add up to 100, the sum expected at the end, and are enough to spread the
    // body over two pages.
    for (int i = 1; i <= 40; ++i)
        rows.push_back({QStringLiteral("Компонент %1").arg(i), 2.5});
    auto raw = MakeTable(QStringLiteral("mdsRcpRaw"), {{QStringLiteral("NAME"), ftWideString, 128}, {QStringLiteral("PCT"), ftFloat}}, rows);
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsRcpRaw(&owner, QStringLiteral("frdsRcpRaw"), raw.get());
    TfrxReport report(&owner);
    services.On(report);
    report.EnableDataSet(&frdsRcpRaw);
    report.LoadFromFile(TemplatePath(QStringLiteral("AppendHeader")));
    report.SetStrVariable(QStringLiteral("RcpNumber"), QStringLiteral("№ 15"));
    report.SetStrVariable(QStringLiteral("ClientName"), QStringLiteral("ООО \"Агро\""));
    // Begins the document with the one-page header template. The data set was enabled before
    // either template was loaded and is still used by the second.
    ASSERT_TRUE(report.PrepareReport(true));
    report.LoadFromFile(TemplatePath(QStringLiteral("AppendBody")));
    ASSERT_TRUE(report.PrepareReport(false));
    const TfrxPreparedPages& pages = report.PreparedPages();
    ASSERT_EQ(pages.Count(), 3);
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mHeading")), QStringList{QStringLiteral("РЕЦЕПТ № 15")});
    // The first part was prepared before the body existed, yet its footer counts all three pages.
    // The total therefore cannot be fixed while a part is being prepared.
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mFooterA")), QStringList{QStringLiteral("Часть 1, страница 1 из 3")});
    EXPECT_EQ(TextsOf(pages, 1, QStringLiteral("mFooterB")), QStringList{QStringLiteral("Часть 2, страница 2 из 3")});
    EXPECT_EQ(TextsOf(pages, 2, QStringLiteral("mFooterB")), QStringList{QStringLiteral("Часть 2, страница 3 из 3")});
    // The sum covers the rows of both body pages, not just those on the last one.
    EXPECT_EQ(TextsOf(pages, 2, QStringLiteral("mPctSum")), QStringList{QStringLiteral("100.000")});
    // The column heading is printed again on the page where the rows go on.
    EXPECT_EQ(TextsOf(pages, 2, QStringLiteral("mHdrRaw")), QStringList{QStringLiteral("Компонент")});
}

TEST(ReportCrossTable, TheHostFillsItBeforeItPrintsAndItFlowsOverPages)
{
    TServicesScope services;
    TfrxReport report;
    services.On(report);
    report.LoadFromFile(TemplatePath(QStringLiteral("CrossTable")));
    int fills = 0;
    // Called for more than the cross table, so the cast picks out the one object to fill and the
    // others pass through unchanged.
    report.OnBeforePrint = [&](TfrxComponent* sender) {
        auto* cross = dynamic_cast<TfrxCrossView*>(sender);
        if (!cross)
            return;
        ++fills;
        // Empties the table first, so that a repeated call would not add the same values twice.
        cross->ClearValues();
        // Row 60 in column "900" holds 60.9, which the test looks for below. The column keys are
        // texts and so are their headings.
        for (int r = 1; r <= 60; ++r)
            for (int c = 1; c <= 9; ++c)
                cross->AddValue({QStringLiteral("Сырьё %1 ").arg(r)}, {QString::number(c * 100)}, {r * 1.0 + c / 10.0});
    };
    ASSERT_TRUE(report.PrepareReport());
    // The table is filled once, however many pages it takes.
    EXPECT_EQ(fills, 1);
    const TfrxPreparedPages& pages = report.PreparedPages();
    // Seven price columns fit beside the row keys; the other two come in a
    // second block with the keys again. 60 rows of 6 mm need more than a page.
    QStringList texts;
    // Joins the cells of all pages in printing order, so a position in the list tells which block
    // a text belongs to.
    for (int p = 0; p < pages.Count(); ++p)
        texts += TextsOf(pages, p, QStringLiteral("frxCrossObject"));
    // The last row's key is printed once in each of the two blocks, and its first appearance marks
    // where the first block ends.
    EXPECT_EQ(texts.count(QStringLiteral("Сырьё 60 ")), 2);
    const int firstBlockEnd = int(texts.indexOf(QStringLiteral("Сырьё 60 ")));
    EXPECT_LT(texts.indexOf(QStringLiteral("700")), firstBlockEnd);
    // indexOf finds the first match, so "800" does not occur at all before the end of the first
    // block.
    EXPECT_GT(texts.indexOf(QStringLiteral("800")), firstBlockEnd);
    // Both columns belong to the second block, so their headings must be repeated equally often as
    // it runs over pages.
    EXPECT_EQ(texts.count(QStringLiteral("800")), texts.count(QStringLiteral("900")));
    EXPECT_TRUE(texts.contains(QStringLiteral("60.9")));
    EXPECT_GE(pages.Count(), 2);
    // Every line of the table stays above the bottom margin.
    for (int p = 0; p < pages.Count(); ++p)
        for (const TfrxPreparedItem* item : pages.ItemsOf(p, QStringLiteral("frxCrossObject")))
            EXPECT_LE(item->Rect.bottom(), 297 - 10 + 0.001);
}

TEST(ReportAppend, APageThatPrintsOnThePreviousOneGoesOnBelowIt)
{
    TServicesScope services;
    // Builds a template with one title band. The name also names its memo, so "Body" is found as
    // "mBody".
    const auto page = [](const char* name, double height, bool onPrevious, const char* paper = "A4") {
        // Each arg() fills the lowest marker still left, so the calls follow the numbers %1 to %4
        // and not the order in which the markers stand in the text.
        return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="%1"><Page Name="Page1" Paper="%4" Margins="10" PrintOnPreviousPage="%3">
  <ReportTitle Name="ReportTitle1" Height="%2"><Memo Name="m%1" Width="190" Height="5" Text="%1"/></ReportTitle>
</Page></Report>)")
            .arg(QLatin1String(name))
            .arg(height)
            .arg(onPrevious ? QStringLiteral("true") : QStringLiteral("false"))
            .arg(QLatin1String(paper));
    };
    TfrxReport report;
    services.On(report);
    report.LoadFromString(page("Head", 40, false));
    ASSERT_TRUE(report.PrepareReport(true));
    report.LoadFromString(page("Body", 200, true));
    ASSERT_TRUE(report.PrepareReport(false));
    // A reference to the report's own pages: the counts further down include what is appended
    // later without fetching it again.
    const TfrxPreparedPages& pages = report.PreparedPages();
    // Head and body need 10 + 40 + 200 = 250 mm, and the page can be used down to 297 - 10 = 287.
    ASSERT_EQ(pages.Count(), 1) << "the body fits below the head";
    ASSERT_EQ(pages.ItemsOf(0, QStringLiteral("mBody")).size(), 1u);
    EXPECT_DOUBLE_EQ(pages.ItemsOf(0, QStringLiteral("mBody")).front()->Rect.top(), 10 + 40.0);

    // One that does not fit goes on a page of its own; so does one of another size.
    report.LoadFromString(page("Tail", 100, true));
    // The tail would reach 250 + 100 = 350 mm, past the 287 available, so it gets a new page in
    // spite of its attribute.
    ASSERT_TRUE(report.PrepareReport(false));
    EXPECT_EQ(pages.Count(), 2);
    report.LoadFromString(page("Small", 10, true, "A5"));
    // Ten more millimetres would fit below the tail at 110, so only the different paper size can
    // cause the third page.
    ASSERT_TRUE(report.PrepareReport(false));
    EXPECT_EQ(pages.Count(), 3);
}
