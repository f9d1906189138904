// Bands, groups, aggregates, page breaks and the texts they print.
#include "platform/base/Format.h"
#include "platform/report/Report.h"
#include "platform/report/ReportServices.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace report_test;

namespace {

class ReportBands : public ::testing::Test, protected TBandsReport {
protected:
    ReportBands() : TBandsReport(60, 20) {}
};

double Bottom(const TfrxPreparedItem* item)
{
    return item->Rect.bottom();
}

} // namespace

TEST_F(ReportBands, GroupsPrintTheirHeadersRowsAndSumsInOrder)
{
    ASSERT_TRUE(Report.PrepareReport());
    ASSERT_EQ(Pages().Count(), 2);
    const QStringList texts = AllTexts(Pages());
    // Each group: its header, its twenty rows, then its footer with the sum
    // and count of those rows only.
    const QStringList groupSums = TextsOf(Pages(), 0, QStringLiteral("mGroupSum")) + TextsOf(Pages(), 1, QStringLiteral("mGroupSum"));
    EXPECT_EQ(groupSums, (QStringList{QStringLiteral("Итого по группе: 1,890.00"), QStringLiteral("Итого по группе: 5,670.00"),
                                      QStringLiteral("Итого по группе: 9,450.00")}));
    const int header2 = int(texts.indexOf(QStringLiteral("Группа 2")));
    ASSERT_GT(header2, 0);
    EXPECT_EQ(texts.indexOf(QStringLiteral("Итого по группе: 1,890.00")), header2 - 2); // after row 20, then its count
    EXPECT_EQ(texts.at(header2 - 1), QStringLiteral("20"));
    EXPECT_EQ(texts.at(header2 + 2), QStringLiteral("Сырьё 21"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Всего: 17,010.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Позиций: 60, максимальная цена 619.5")));
}

TEST_F(ReportBands, PagesRepeatTheirHeaderAndCountThemselves)
{
    Report.PrepareReport();
    ASSERT_EQ(Pages().Count(), 2);
    EXPECT_EQ(TextsOf(Pages(), 0, QStringLiteral("mPageHeader")), QStringList{QStringLiteral("Прайс-лист, стр. 1 из 2")});
    EXPECT_EQ(TextsOf(Pages(), 1, QStringLiteral("mPageHeader")), QStringList{QStringLiteral("Прайс-лист, стр. 2 из 2")});
    EXPECT_EQ(TextsOf(Pages(), 1, QStringLiteral("mPageFooter")), QStringList{QStringLiteral("Страница 2")});
    // The title once; the column header on both pages (ReprintOnNewPage).
    EXPECT_EQ(TextsOf(Pages(), 0, QStringLiteral("mTitle")).size(), 1);
    EXPECT_TRUE(TextsOf(Pages(), 1, QStringLiteral("mTitle")).isEmpty());
    EXPECT_EQ(TextsOf(Pages(), 1, QStringLiteral("mHdrName")), QStringList{QStringLiteral("Наименование")});
    // No row crosses into the page footer.
    const double footerTop = Pages().ItemsOf(0, QStringLiteral("mPageFooter")).front()->Rect.top();
    for (const TfrxPreparedItem* item : Pages().ItemsOf(0, QStringLiteral("mName")))
        EXPECT_LE(Bottom(item), footerTop - 1 + 0.001);
}

TEST_F(ReportBands, FormatsAndHighlightsFollowTheValue)
{
    Report.PrepareReport();
    const auto prices = Pages().ItemsOf(0, QStringLiteral("mPrice"));
    ASSERT_GE(prices.size(), 10u);
    EXPECT_EQ(prices[0]->Text, QStringLiteral("10.50"));
    EXPECT_EQ(prices[0]->Value.toDouble(), 10.5);
    EXPECT_EQ(prices[0]->Font.Color, QColor(Qt::black));
    // Row 10 costs nothing: red and bold.
    EXPECT_EQ(prices[9]->Text, QStringLiteral("0.00"));
    EXPECT_EQ(prices[9]->Font.Color, QColor(255, 0, 0));
    EXPECT_TRUE(prices[9]->Font.Bold);
    EXPECT_FALSE(prices[8]->Font.Bold);
}

TEST_F(ReportBands, AGrowingTextStretchesItsBandAndTheFramesBesideIt)
{
    Raw->First();
    Raw->Edit();
    Raw->FieldByName(QStringLiteral("RAW_NAME")).SetAsString(QString(QStringLiteral("очень длинное наименование ")).repeated(8));
    Raw->Post();
    Report.PrepareReport();
    const TfrxPreparedItem* name = Pages().ItemsOf(0, QStringLiteral("mName")).front();
    const TfrxPreparedItem* price = Pages().ItemsOf(0, QStringLiteral("mPrice")).front();
    const TfrxPreparedItem* no = Pages().ItemsOf(0, QStringLiteral("mNo")).front();
    EXPECT_GT(name->Rect.height(), 6.0);
    EXPECT_GT(name->Lines.size(), 1);
    // The price follows the band's height; the number keeps its own.
    EXPECT_DOUBLE_EQ(price->Rect.height(), name->Rect.height());
    EXPECT_DOUBLE_EQ(no->Rect.height(), 6.0);
    const TfrxPreparedItem* next = Pages().ItemsOf(0, QStringLiteral("mName")).at(1);
    EXPECT_NEAR(next->Rect.top(), name->Rect.bottom(), 0.001);
}

TEST_F(ReportBands, AnEmptyDataSetPrintsNoHeaderOrFooter)
{
    Raw->EmptyTable();
    Report.PrepareReport();
    ASSERT_EQ(Pages().Count(), 1);
    EXPECT_TRUE(TextsOf(Pages(), 0, QStringLiteral("mHdrName")).isEmpty());
    EXPECT_TRUE(TextsOf(Pages(), 0, QStringLiteral("mTotal")).isEmpty());
    EXPECT_EQ(TextsOf(Pages(), 0, QStringLiteral("mSummary")), QStringList{QStringLiteral("Позиций: 0, максимальная цена ")});
}

TEST_F(ReportBands, PreparingAgainStartsOverAndAppendingAddsPages)
{
    Report.PrepareReport();
    Report.PrepareReport();
    EXPECT_EQ(Pages().Count(), 2);
    EXPECT_EQ(TextsOf(Pages(), 1, QStringLiteral("mGroupSum")).last(), QStringLiteral("Итого по группе: 9,450.00"));
    Report.PrepareReport(false);
    ASSERT_EQ(Pages().Count(), 4);
    // Page numbers run on through the document; the count is the document's.
    EXPECT_EQ(TextsOf(Pages(), 2, QStringLiteral("mPageHeader")), QStringList{QStringLiteral("Прайс-лист, стр. 3 из 4")});
    EXPECT_EQ(TextsOf(Pages(), 0, QStringLiteral("mPageHeader")), QStringList{QStringLiteral("Прайс-лист, стр. 1 из 4")});
    EXPECT_EQ(TextsOf(Pages(), 3, QStringLiteral("mGroupSum")).last(), QStringLiteral("Итого по группе: 9,450.00"));
}

TEST_F(ReportBands, VariablesHoldExpressionsAndValues)
{
    Report.SetStrVariable(QStringLiteral("Title"), QStringLiteral("Цены 'прайса'"));
    Report.PrepareReport();
    EXPECT_EQ(TextsOf(Pages(), 0, QStringLiteral("mTitle")), QStringList{QStringLiteral("Цены 'прайса'")});
    Report.SetVariable(QStringLiteral("Title"), QStringLiteral("'Итог ' + IntToStr(<Digits> * 2)"));
    Report.PrepareReport();
    EXPECT_EQ(TextsOf(Pages(), 0, QStringLiteral("mTitle")), QStringList{QStringLiteral("Итог 4")});
    Report.SetVariable(QStringLiteral("Title"), 42);
    Report.PrepareReport();
    EXPECT_EQ(TextsOf(Pages(), 0, QStringLiteral("mTitle")), QStringList{QStringLiteral("42")});
}

TEST_F(ReportBands, LoadingATemplateReplacesItsVariablesButKeepsThePages)
{
    Report.SetVariable(QStringLiteral("Extra"), 1);
    Report.PrepareReport();
    Report.LoadFromFile(TemplatePath(QStringLiteral("Bands")));
    EXPECT_FALSE(Report.Variables().Contains(QStringLiteral("Extra")));
    EXPECT_TRUE(Report.Variables().Contains(QStringLiteral("Digits")));
    EXPECT_EQ(Pages().Count(), 2);
    EXPECT_NE(Report.FindBand(QStringLiteral("GroupFooter1")), nullptr);
    EXPECT_EQ(Report.FindObject(QStringLiteral("mgroupsum")), Report.FindObject(QStringLiteral("mGroupSum")));
}

TEST(ReportBandConditions, ConditionsHideBandsAndStartPages)
{
    TServicesScope services;
    auto raw = MakePriceTable(12, 4);
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsRaw(&owner, QStringLiteral("frdsRaw"), raw.get());
    TfrxReport report(&owner);
    services.On(report);
    report.LoadFromString(QStringLiteral(R"(<Report Name="C"><Page Name="Page1">
  <MasterData Name="MasterData1" DataSet="frdsRaw" Height="6" Visible="&lt;frdsRaw.&quot;PRICE&quot;&gt; &lt;&gt; 0">
    <GroupHeader Name="GroupHeader1" Height="6" StartNewPage="&lt;frdsRaw.&quot;GROUP_NAME&quot;&gt; &lt;&gt; 'Группа 2'"
                 Condition="&lt;frdsRaw.&quot;GROUP_NAME&quot;&gt;">
      <Memo Name="mGroup" Width="80" Text="[&lt;frdsRaw.&quot;GROUP_NAME&quot;&gt;]"/>
    </GroupHeader>
    <Memo Name="mName" Width="80" Text="[&lt;frdsRaw.&quot;RAW_NAME&quot;&gt;]"/>
    <Footer Name="Footer1" Height="6" Visible="COUNT(MasterData1) &gt; 100">
      <Memo Name="mCount" Width="80" Text="[COUNT(MasterData1)]"/>
    </Footer>
  </MasterData>
</Page></Report>)"));
    report.EnableDataSet(&frdsRaw);
    ASSERT_TRUE(report.PrepareReport());
    const TfrxPreparedPages& pages = report.PreparedPages();
    // Groups 1 and 3 start a page (the first is at the top already); group 2 does not.
    ASSERT_EQ(pages.Count(), 2);
    EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mGroup")), (QStringList{QStringLiteral("Группа 1"), QStringLiteral("Группа 2")}));
    EXPECT_EQ(TextsOf(pages, 1, QStringLiteral("mGroup")), QStringList{QStringLiteral("Группа 3")});
    // Row 10 costs nothing and is hidden; the footer's condition fails.
    EXPECT_EQ(TextsOf(pages, 1, QStringLiteral("mName")),
              (QStringList{QStringLiteral("Сырьё 9"), QStringLiteral("Сырьё 11"), QStringLiteral("Сырьё 12")}));
    EXPECT_TRUE(TextsOf(pages, 1, QStringLiteral("mCount")).isEmpty());
}

namespace {

// A document made of several templates, as the recipe prints make theirs:
// a list long enough for two pages, then a part that goes on below it on
// the same page, each template with the page footer of the document.
const char* kListPart = R"(<Report Name="List"><Page Name="Page1" Margins="10">
  <MasterData Name="MasterData1" DataSet="frdsRaw" Height="8">
    <Header Name="Header1" Height="6">
      <Memo Name="mHdr" Width="80" Text="Наименование"/>
    </Header>
    <Memo Name="mName" Width="80" Text="[&lt;frdsRaw.&quot;RAW_NAME&quot;&gt;]"/>
  </MasterData>
  <PageFooter Name="PageFooter1" Height="6">
    <Memo Name="mPage" Width="80" Text="Лист [Page#] из [TotalPages#]"/>
  </PageFooter>
</Page></Report>)";

QString ContinuedPart(bool withFooter)
{
    return QStringLiteral(R"(<Report Name="Tail"><Page Name="Page1" Margins="10" PrintOnPreviousPage="true">
  <ReportTitle Name="ReportTitle1" Height="10">
    <Memo Name="mTail" Width="80" Height="10" Text="Подписи"/>
  </ReportTitle>%1
</Page></Report>)")
        .arg(withFooter ? QStringLiteral(R"(<PageFooter Name="PageFooter1" Height="6">
    <Memo Name="mPage" Width="80" Text="Лист [Page#] из [TotalPages#]"/>
  </PageFooter>)")
                        : QString());
}

} // namespace

// Every page of a document made of several templates says once which page
// of how many it is, the page a later template goes on with too; a part
// without a footer of its own keeps its body above the one the page has.
TEST(ReportComposedDocument, EveryPageCountsItselfOnceAndATableKeepsItsHeadOnEachPage)
{
    TServicesScope services;
    auto raw = MakePriceTable(40, 100);
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsRaw(&owner, QStringLiteral("frdsRaw"), raw.get());
    TfrxReport report(&owner);
    services.On(report);
    for (bool tailFooter : {true, false}) {
        report.LoadFromString(QString::fromUtf8(kListPart));
        report.EnableDataSet(&frdsRaw);
        ASSERT_TRUE(report.PrepareReport(true));
        report.LoadFromString(ContinuedPart(tailFooter));
        ASSERT_TRUE(report.PrepareReport(false));
        const TfrxPreparedPages& pages = report.PreparedPages();
        ASSERT_EQ(pages.Count(), 2) << "the tail goes on below the list's second page";
        for (int page = 0; page < pages.Count(); ++page) {
            EXPECT_EQ(TextsOf(pages, page, QStringLiteral("mPage")),
                      QStringList{QStringLiteral("Лист %1 из 2").arg(page + 1)})
                << "page " << page + 1 << (tailFooter ? " (tail with a footer)" : " (tail without)");
            // The list's head stands on each page the list runs on, without
            // the template asking for it.
            EXPECT_EQ(TextsOf(pages, page, QStringLiteral("mHdr")), QStringList{QStringLiteral("Наименование")}) << page + 1;
        }
        const std::vector<const TfrxPreparedItem*> tail = pages.ItemsOf(1, QStringLiteral("mTail"));
        const std::vector<const TfrxPreparedItem*> footer = pages.ItemsOf(1, QStringLiteral("mPage"));
        ASSERT_EQ(tail.size(), 1u);
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_LE(tail.front()->Rect.bottom(), footer.front()->Rect.top() + 0.001) << "above the page's footer";
    }
}

// A table the template hides prints no heading with nothing under it.
TEST(ReportComposedDocument, AHiddenTablePrintsNoHeading)
{
    TServicesScope services;
    auto raw = MakePriceTable(3, 100);
    TfrxDataSetOwner owner;
    TfrxDBDataset frdsRaw(&owner, QStringLiteral("frdsRaw"), raw.get());
    TfrxReport report(&owner);
    services.On(report);
    report.LoadFromString(QStringLiteral(R"(<Report Name="H"><Variables><Variable Name="Show" Value="False"/></Variables>
<Page Name="Page1">
  <MasterData Name="MasterData1" DataSet="frdsRaw" Height="6" Visible="&lt;Show&gt;">
    <Header Name="Header1" Height="6"><Memo Name="mHdr" Width="80" Text="Дополнительно введено"/></Header>
    <Memo Name="mName" Width="80" Text="[&lt;frdsRaw.&quot;RAW_NAME&quot;&gt;]"/>
    <Footer Name="Footer1" Height="6"><Memo Name="mFtr" Width="80" Text="Итого"/></Footer>
  </MasterData>
</Page></Report>)"));
    report.EnableDataSet(&frdsRaw);
    for (bool show : {false, true}) {
        report.SetVariable(QStringLiteral("Show"), show);
        ASSERT_TRUE(report.PrepareReport());
        const TfrxPreparedPages& pages = report.PreparedPages();
        EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mHdr")).size(), show ? 1 : 0);
        EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mName")).size(), show ? 3 : 0);
        EXPECT_EQ(TextsOf(pages, 0, QStringLiteral("mFtr")).size(), show ? 1 : 0);
    }
}

// Money in a template is written by the program's one rule: thousands
// grouped, the decimals of the primary currency.
TEST(ReportComposedDocument, FormatMoneyWritesMoneyAsTheProgramDoes)
{
    TServicesScope services;
    TfrxReport report;
    services.On(report);
    report.LoadFromString(QStringLiteral(R"(<Report Name="M"><Page Name="Page1">
  <ReportTitle Name="ReportTitle1" Height="6"><Memo Name="mMoney" Width="80" Text="[FormatMoney(25525.5)]"/></ReportTitle>
</Page></Report>)"));
    ASSERT_TRUE(report.PrepareReport());
    EXPECT_EQ(TextsOf(report.PreparedPages(), 0, QStringLiteral("mMoney")), QStringList{FormatMoney(25525.5)});
    EXPECT_EQ(FormatMoney(25525.5), QStringLiteral("25") + FormatSettings().ThousandSeparator + QStringLiteral("525")
                                        + FormatSettings().DecimalSeparator + QStringLiteral("50"));
    services->MoneyPicture = [] { return MoneyPicture(false); };
    ASSERT_TRUE(report.PrepareReport());
    EXPECT_EQ(TextsOf(report.PreparedPages(), 0, QStringLiteral("mMoney")), QStringList{FormatMoney(25525.5, false)});
}
