// Pictures, barcodes, events and functions of the host and the template.
#include "platform/report/Report.h"
#include "platform/report/ReportBarcode.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportServices.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

using namespace report_test;

namespace {

// A picture of one plain colour, so that a test may sample a point anywhere inside it and compare
// the colour exactly. PNG loses nothing, and RGB32 has no transparency to blend with the page.
QByteArray Png(QColor color, QSize size = {16, 16})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The colour of a page at a point (mm), drawn at 100 dots per inch.
QColor ColorAt(const TfrxPreparedPages& pages, int page, double xMm, double yMm)
{
    const QImage image = pages.PageImage(page, 100);
    // At 25.4 mm to the inch, 22 mm becomes 22 / 25.4 * 100 = 86.6 and is cut to pixel 86.
    return image.pixelColor(int(xMm / 25.4 * 100), int(yMm / 25.4 * 100));
}

// Reads Code 128 modules back into symbol values.
std::vector<int> DecodeCode128(const std::vector<int>& modules)
{
    // The input holds the widths of bars and spaces in turn. A symbol takes six of them and the
    // closing stop symbol seven, so ten symbols make 9 * 6 + 7 = 61 widths.
    std::vector<int> symbols;
    size_t at = 0;
    while (at + 6 <= modules.size()) {
        // The stop symbol is known by its place: exactly seven widths are left. With 61 widths
        // that happens at 54, while at 48 there are still 13.
        const bool stop = at + 7 == modules.size();
        QByteArray pattern;
        for (size_t k = 0; k < (stop ? 7u : 6u); ++k)
            pattern += char('0' + modules[at + k]);
        // A pattern that matches no symbol is kept as -1, so a wrong bar shows up in the
        // comparison instead of being dropped.
        int found = -1;
        for (int s = 0; s < 107; ++s)
            if (pattern == Code128Pattern(s))
                found = s;
        symbols.push_back(found);
        at += stop ? 7 : 6;
    }
    return symbols;
}

} // namespace

TEST(ReportPictures, PicturesComeFromFieldsTheProgramTheHostAndTheTemplate)
{
    TServicesScope services;
    services->ProgramPicture = [](const QString& name) {
        return name == QLatin1String("Logo") ? Png(Qt::green) : QByteArray();
    };
    auto pics = MakeTable(QStringLiteral("mdsPics"), {{QStringLiteral("NAME"), ftWideString, 32}, {QStringLiteral("IMAGE"), ftBlob}},
                          {{QStringLiteral("красный"), Png(Qt::red)}, {QStringLiteral("пусто"), QVariant()}});
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsPics(&owner, QStringLiteral("frdsPics"), pics.get());
    TfrxReport report(&owner);
    services.On(report);
    report.LoadFromFile(TemplatePath(QStringLiteral("Pictures")));
    report.EnableDataSet(&frdsPics);
    // A chart drawn by the host as a vector picture, just before it prints.
    report.OnBeforePrint = [](TfrxComponent* sender) {
        // The handler runs for other objects as well; the check of the name is what makes the
        // static_cast to a picture view valid.
        if (sender->Name != QLatin1String("pctChart"))
            return;
        QPicture chart;
        QPainter p(&chart);
        p.fillRect(QRect(0, 0, 200, 100), Qt::magenta);
        // The painter has to finish first: a QPicture is complete only after end().
        p.end();
        static_cast<TfrxPictureView*>(sender)->SetPicture(chart);
    };
    ASSERT_TRUE(report.PrepareReport());
    const TfrxPreparedPages& pages = report.PreparedPages();
    const auto field = pages.ItemsOf(0, QStringLiteral("pctField"));
    ASSERT_EQ(field.size(), 1u); // the empty blob shows nothing
    EXPECT_EQ(field[0]->Kind, TfrxItemKind::Image);
    EXPECT_EQ(ColorAt(pages, 0, 10 + 12, 10 + 12), QColor(Qt::red));
    const TfrxPreparedItem* logo = pages.ItemsOf(0, QStringLiteral("pctLogo")).front();
    EXPECT_EQ(logo->Kind, TfrxItemKind::Image);
    EXPECT_EQ(ColorAt(pages, 0, logo->Rect.center().x(), logo->Rect.center().y()), QColor(Qt::green));
    const TfrxPreparedItem* chart = pages.ItemsOf(0, QStringLiteral("pctChart")).front();
    EXPECT_EQ(chart->Kind, TfrxItemKind::Picture);
    EXPECT_EQ(ColorAt(pages, 0, chart->Rect.center().x(), chart->Rect.center().y()), QColor(Qt::magenta));
    const TfrxPreparedItem* embedded = pages.ItemsOf(0, QStringLiteral("pctEmbedded")).front();
    EXPECT_EQ(ColorAt(pages, 0, embedded->Rect.center().x(), embedded->Rect.center().y()), QColor(Qt::blue));
    // A picture the program does not have leaves the view empty.
    EXPECT_TRUE(pages.ItemsOf(0, QStringLiteral("pctMissing")).empty());
}

TEST(ReportPictures, LoadPictureTakesOnlyTheProgramsOwnNames)
{
    TServicesScope services;
    QStringList asked;
    services->ProgramPicture = [&](const QString& name) {
        asked << name;
        return name == QLatin1String("Logo") ? Png(Qt::green) : QByteArray();
    };
    // The program's pictures are those of the services of the view's report.
    TfrxReport report;
    services.On(report);
    TfrxPictureView view;
    // Without a report the callback is not even asked: this first request is missing from the list
    // compared at the end.
    view.LoadPicture(QStringLiteral("Logo"));
    EXPECT_TRUE(view.IsEmpty()) << "a view of no report has no program";
    // Registering is what ties the view to the report's services; from here on its requests reach
    // the callback.
    report.RegisterObject(&view, nullptr);
    // The name is passed on as written. The callback compares with regard to case, so it gives
    // back empty bytes for "logo" and the view stays empty.
    view.LoadPicture(QStringLiteral("logo"));
    EXPECT_TRUE(view.IsEmpty());
    view.LoadPicture(QStringLiteral("Logo"));
    EXPECT_FALSE(view.IsEmpty());
    EXPECT_EQ(asked, (QStringList{QStringLiteral("logo"), QStringLiteral("Logo")}));
}

TEST(ReportBarcode, Code128EncodesWithItsCheckCharacter)
{
    // Code set B with the check of the weighted sum; a run of digits in set C.
    EXPECT_EQ(Code128Symbols(QStringLiteral("PJJ123C")), (std::vector<int>{104, 48, 42, 42, 17, 18, 19, 35, 55, 106}));
    // Digits go in pairs here: 105 + 12*1 + 34*2 + 56*3 + 78*4 = 665, and 665 mod 103 = 47.
    EXPECT_EQ(Code128Symbols(QStringLiteral("12345678")), (std::vector<int>{105, 12, 34, 56, 78, 47, 106}));
    EXPECT_EQ(Code128Symbols(QStringLiteral("AB1234567890")).at(3), 99); // switch to set C
    // The data and start symbols are 11 modules wide. The stop symbol, 106, is wider and is left
    // out of the loop.
    for (int s = 0; s < 106; ++s) {
        int sum = 0;
        for (const char* p = Code128Pattern(s); *p; ++p)
            sum += *p - '0';
        EXPECT_EQ(sum, 11) << s;
    }
    EXPECT_THROW(Code128Symbols(QStringLiteral("Партия")), EReportError);
}

TEST(ReportBarcode, EachRowPrintsTheBarsOfItsTextAndTheTextBelow)
{
    TServicesScope services;
    auto batches = MakeTable(QStringLiteral("mdsBatches"), {{QStringLiteral("BATCH"), ftWideString, 32}},
                             {{QStringLiteral("B-2024-0017")}, {QStringLiteral("00123456")}});
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsBatches(&owner, QStringLiteral("frdsBatches"), batches.get());
    TfrxReport report(&owner);
    services.On(report);
    report.LoadFromFile(TemplatePath(QStringLiteral("Barcode")));
    report.EnableDataSet(&frdsBatches);
    report.PrepareReport();
    const TfrxPreparedPages& pages = report.PreparedPages();
    std::vector<const TfrxPreparedItem*> bars;
    // One object gives items of different kinds under the same name, the bars and the text below
    // them, so the bars are picked out here.
    for (const TfrxPreparedItem* item : pages.ItemsOf(0, QStringLiteral("bcBatch")))
        if (item->Kind == TfrxItemKind::Bars)
            bars.push_back(item);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(DecodeCode128(bars[0]->Modules), Code128Symbols(QStringLiteral("B-2024-0017")));
    EXPECT_EQ(DecodeCode128(bars[1]->Modules), Code128Symbols(QStringLiteral("00123456")));
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("bcBatch")), (QStringList{QStringLiteral("B-2024-0017"), QStringLiteral("00123456")}));
    EXPECT_TRUE(TextsOf(pages, 0, QStringLiteral("bcFixed")).isEmpty());
    // Bars are black where the first bar is drawn.
    const QImage image = pages.PageImage(0, 300);
    const QRectF r = bars[0]->Rect;
    // Code 128 begins with a bar, so the left edge must be dark. A pixel at 300 dots per inch is
    // about 0.085 mm, and going 0.05 mm to the right keeps the sample off the very edge. The limit
    // of 40 leaves room for smoothing.
    EXPECT_LT(image.pixelColor(int((r.left() + 0.05) / 25.4 * 300), int(r.center().y() / 25.4 * 300)).lightness(), 40);
}

TEST(ReportEvents, HostAndScriptSeeEveryObjectAroundItsPrinting)
{
    TServicesScope services;
    auto rows = MakeTable(QStringLiteral("mdsRows"), {{QStringLiteral("NAME"), ftWideString, 32}},
                          {{QStringLiteral("первая")}, {QStringLiteral("вторая")}, {QStringLiteral("третья")}});
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsRows(&owner, QStringLiteral("frdsRows"), rows.get());
    TfrxReport report(&owner);
    services.On(report);
    report.LoadFromFile(TemplatePath(QStringLiteral("Events")));
    report.EnableDataSet(&frdsRows);
    int row = 0;
    report.OnBeforePrint = [&](TfrxComponent* sender) {
        // Counting rows here works because the band's event comes before those of the objects on
        // it: mHidden and mRow read the number of their own row.
        if (sender->Name == QLatin1String("MasterData1"))
            ++row;
        // Rows 1 and 3 are odd and show mHidden, row 2 hides it, which gives the two texts checked
        // below.
        if (sender->Name == QLatin1String("mHidden"))
            static_cast<TfrxView*>(sender)->Visible = row % 2 == 1;
        // The text set here is still a template: the field in brackets is evaluated afterwards,
        // for the current row. Row 1 becomes "первая (1)".
        if (sender->Name == QLatin1String("mRow"))
            static_cast<TfrxMemoView*>(sender)->Text = QStringLiteral("[<frdsRows.\"NAME\">] (%1)").arg(row);
    };
    std::vector<std::pair<double, double>> rowPlaces;
    double lastFooterPos = 0;
    report.OnAfterPrint = [&](TfrxComponent* sender) {
        // The event may also come for objects that are no bands; the cast then gives null and both
        // checks skip them.
        auto* band = dynamic_cast<TfrxBand*>(sender);
        if (band && band->IsData())
            rowPlaces.emplace_back(band->PrintedTop, band->PrintedHeight);
        if (band && band->BandType() == TfrxBandType::Footer)
            lastFooterPos = band->PrintedTop + band->PrintedHeight;
    };
    ASSERT_TRUE(report.PrepareReport());
    const TfrxPreparedPages& pages = report.PreparedPages();
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mRow")),
              (QStringList{QStringLiteral("первая (1)"), QStringLiteral("вторая (2)"), QStringLiteral("третья (3)")}));
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mHidden")).size(), 2);
    ASSERT_EQ(rowPlaces.size(), 3u);
    // Three rows of height 6 begin at 0, 6 and 12 and end at 18; the footer of height 8 then ends
    // at 26.
    EXPECT_EQ(rowPlaces[0], std::make_pair(0.0, 6.0));
    EXPECT_EQ(rowPlaces[2], std::make_pair(12.0, 6.0));
    EXPECT_DOUBLE_EQ(lastFooterPos, 18 + 8);
    // The template's own handlers: one counts the rows, the other writes the count.
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mNote")), QStringList{QStringLiteral("Строк: 3, высота 6")});
    EXPECT_TRUE(pages.ItemsOf(0, QStringLiteral("mNote")).front()->Font.Bold);
    // An expression reads another object's text as it printed.
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mLength")), (QStringList{QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_EQ(report.ScriptVariable(QStringLiteral("Rows")).toInt(), 3);
}

TEST(ReportFunctions, HostFunctionsStayAcrossLoadsAndSeeTheColumnOfTheirCell)
{
    TServicesScope services;
    auto data = MakeTable(QStringLiteral("mdsData"), {{QStringLiteral("RAW_ID"), ftInteger}, {QStringLiteral("RAW-NAME"), ftWideString, 64}},
                          {{1, QStringLiteral("Кукуруза")}, {2, QStringLiteral("Шрот")}});
    auto rcps = MakeTable(QStringLiteral("mdsRcps"), {{QStringLiteral("RCP_ID"), ftInteger}, {QStringLiteral("RCP-NAME"), ftWideString, 32}},
                          {{10, QStringLiteral("ПК-1")}, {20, QStringLiteral("ПК-2")}, {30, QStringLiteral("ПК-3")}});
    TfrxDataSetOwner owner;
    TfrxDBDataset frxData(&owner, QStringLiteral("frxData"), data.get());
    TfrxDBDataset frxRcpNames(&owner, QStringLiteral("frxRcpNames"), rcps.get());
    TfrxReport report(&owner);
    services.On(report);
    report.AddFunction(QStringLiteral("function RcpPercent(Col: Integer): Extended"));
    QStringList calls;
    // The result shows both the current row and the column passed: RAW_ID 1 with column 10 gives
    // 110. RAW_ID is read straight from the table, so the preparation must move that same table
    // from row to row.
    report.OnUserFunction = [&](const QString& name, QVariantList& args) -> QVariant {
        calls << name + QLatin1Char(':') + args.value(0).toString();
        return data->FieldValue(QStringLiteral("RAW_ID")).toInt() * 100 + args.value(0).toInt();
    };
    // Loading another template first: the function stays declared.
    report.LoadFromFile(TemplatePath(QStringLiteral("Bands")));
    report.LoadFromFile(TemplatePath(QStringLiteral("Functions")));
    report.EnableDataSet(&frxData);
    report.EnableDataSet(&frxRcpNames);
    report.SetVariable(QStringLiteral("ReportDate"), QDate(2024, 3, 8));
    ASSERT_TRUE(report.PrepareReport());
    const TfrxPreparedPages& pages = report.PreparedPages();
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mHdrRcp")), (QStringList{QStringLiteral("ПК-1"), QStringLiteral("ПК-2"), QStringLiteral("ПК-3")}));
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mPct")),
              (QStringList{QStringLiteral("110"), QStringLiteral("120"), QStringLiteral("130"), QStringLiteral("210"),
                           QStringLiteral("220"), QStringLiteral("230")}));
    // The name arrives in capitals although it was declared as RcpPercent, so a handler that tells
    // functions apart has to compare without regard to case.
    EXPECT_EQ(calls.first(), QStringLiteral("RCPPERCENT:10"));
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mRawName")), (QStringList{QStringLiteral("Кукуруза"), QStringLiteral("Шрот")}));
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mCalc")),
              (QStringList{QStringLiteral("один 6.0 0.333"), QStringLiteral("больше 6.0 0.333")}));
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mDate")), QStringList{QStringLiteral("08.03.2024 6 ") + date});
}
