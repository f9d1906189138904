// The report engine: a price list of 2,000 rows in 40 groups, each group
// with its header and a footer summing its rows, laid out on 20 pages;
// preparing it, and exporting the prepared pages to PDF.
// Aims: prepare under 1 s, the PDF under 2 s (Release build).

#include "bench/BenchWidgetMain.h"

#include "core/forms/ReportGlue.h"
#include "platform/dataset/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportExport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The bands are 190 wide, an A4 page of 210 less two margins of 10, and the four columns fill that
// exactly: 12 + 118 + 30 + 30. The height gives the page count: 297 less the margins, the page
// header (6) and the page footer (5) leaves 266, while 2,000 rows of 2.45 and 40 groups of 3 + 3
// need 5,140, so a little over 19 pages, rounded up to 20. Changing a height or the number of rows
// moves that count.
const char* const kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report Name="PriceList">
  <Page Name="Page1" Paper="A4" Margins="10">
    <PageHeader Name="PageHeader1" Height="6">
      <Memo Name="mPageHeader" Width="190" Height="5" HAlign="Right" FontSize="7"
            Text="Прайс-лист, стр. [Page#] из [TotalPages#]"/>
    </PageHeader>
    <MasterData Name="MasterData1" DataSet="frdsRaw" Height="2.45">
      <GroupHeader Name="GroupHeader1" Condition="&lt;frdsRaw.&quot;GROUP_NAME&quot;&gt;" Height="3">
        <Memo Name="mGroup" Width="190" Height="3" FontSize="6" FontStyle="Bold" Fill="#E0E0E0"
              Text="[&lt;frdsRaw.&quot;GROUP_NAME&quot;&gt;]"/>
        <GroupFooter Name="GroupFooter1" Height="3">
          <Memo Name="mGroupSum" Left="10" Width="180" Height="3" FontSize="6" HAlign="Right" DisplayFormat="#,##0.00"
                Text="[SUM(&lt;frdsRaw.&quot;PRICE&quot;&gt;)]"/>
        </GroupFooter>
      </GroupHeader>
      <Memo Name="mNo" Width="12" Height="2.45" FontSize="6" Frame="All" Text="[Line#]"/>
      <Memo Name="mName" Left="12" Width="118" Height="2.45" FontSize="6" Frame="All"
            Text="[&lt;frdsRaw.&quot;RAW_NAME&quot;&gt;]"/>
      <Memo Name="mPrice" Left="130" Width="30" Height="2.45" FontSize="6" Frame="All" HAlign="Right"
            DisplayFormat="#,##0.00" Text="[&lt;frdsRaw.&quot;PRICE&quot;&gt;]"/>
      <Memo Name="mCost" Left="160" Width="30" Height="2.45" FontSize="6" Frame="All" HAlign="Right"
            Text="[FormatFloat('0.000', &lt;frdsRaw.&quot;PRICE&quot;&gt; * 1.2)]"/>
    </MasterData>
    <PageFooter Name="PageFooter1" Height="5">
      <Memo Name="mPageFooter" Width="190" Height="4" HAlign="Center" FontSize="7" Text="Страница [Page#]"/>
    </PageFooter>
  </Page>
</Report>
)";

// The order of the members matters: the data set takes the addresses of the owner and the table,
// and the report that of the owner, so both must be built before them and destroyed after them.
struct TPriceList {
    TMemTableEh Raw;
    TfrxDataSetOwner Owner;
    // The expressions of the template find the data set by this name, so the two must change
    // together.
    TfrxDBDataset frdsRaw{&Owner, QStringLiteral("frdsRaw"), &Raw};
    TfrxReport Report{&Owner};

    TPriceList()
    {
        Report.SetServices(MakeProgramReportServices());
        Raw.AddField(QStringLiteral("RAW_ID"), ftInteger);
        Raw.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
        Raw.AddField(QStringLiteral("PRICE"), ftFloat);
        Raw.AddField(QStringLiteral("GROUP_NAME"), ftWideString, 64);
        Raw.CreateDataSet();
        std::vector<std::vector<QVariant>> rows;
        // The cells follow the order of the AddField calls. Integer division puts 50 rows in a
        // group: i = 50 gives group 1, i = 51 group 2, i = 2000 group 40. The rows of a group stay
        // adjacent, as the group header's condition needs. The first group's prices run from
        // 101.25 to 162.50, and its footer sums them to 6,593.75.
        for (int i = 1; i <= 2000; ++i)
            rows.push_back({i, QStringLiteral("Сырьё кормовое номер %1").arg(i), 100.0 + i * 1.25,
                            QStringLiteral("Группа %1").arg((i - 1) / 50 + 1)});
        Raw.AppendRows(rows);
        Report.LoadFromString(QString::fromUtf8(kTemplate), QStringLiteral("PriceList.fr3"));
        Report.EnableDataSet(&frdsRaw);
    }
};

// Built at the first call and shared by both benchmarks, so filling the table and reading the
// template stay outside the timed loops.
TPriceList& PriceList()
{
    static TPriceList list;
    return list;
}

void BM_PrepareReport2000Rows(benchmark::State& state)
{
    TPriceList& list = PriceList();
    for (auto _ : state)
        list.Report.PrepareReport();
    state.counters["pages"] = list.Report.PreparedPages().Count();
}
BENCHMARK(BM_PrepareReport2000Rows)->Unit(benchmark::kMillisecond);

void BM_ExportPdf20Pages(benchmark::State& state)
{
    TPriceList& list = PriceList();
    // Prepared here as well, so that the export has its pages when a filter runs this benchmark
    // alone.
    list.Report.PrepareReport();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PriceList.pdf"));
    for (auto _ : state)
        ExportReport(list.Report.PreparedPages(), TfrxExportKind::PDF, file);
    state.counters["pages"] = list.Report.PreparedPages().Count();
}
BENCHMARK(BM_ExportPdf20Pages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
