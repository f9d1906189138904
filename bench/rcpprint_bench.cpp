// The main print of a compound feed of 60 lines and 30 nutrients, made in
// memory: the print data module fills its tables, the program's six
// templates of the recipe print are loaded and prepared into one document,
// which is exported to PDF. Beside it, the floor: a minimal QPainter PDF
// of the same lines of text as the print draws them (the same texts, fonts,
// faces and page size; see BenchPdfFloor.h); and the print without its
// export, to tell the preparation from the PDF.
// Aim: the print under 400 ms, within 3x of the floor (Release build).

#include "bench/BenchPdfFloor.h"
#include "bench/BenchWidgetMain.h"
#include "tests/support/MemoryRcpContext.h"
#include "tests/support/MemorySettings.h"

#include "core/ProgramSettings.h"
#include "core/forms/ReportGlue.h"
#include "platform/report/ReportServices.h"

#include <memory>
#include "platform/report/ReportExport.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/MixedFeedRcpDM.h"
#include "recipes/print/forms/RcpFrxReport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 60;
constexpr int kNutrients = 30;
constexpr int kFirstQlt = 301;

struct TPrintedFeed {
    QTemporaryDir Dir;
    TMemorySettings Settings;
    TRcpPrintEnv Env;
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    // The document is exported, or only prepared.
    bool ExportPdf = true;
    // The pages of the last print, kept when asked for.
    bool KeepPages = false;
    // The program's report services, handed to each report loaded.
    std::shared_ptr<TfrxReportServices> Services = MakeProgramReportServices();
    TfrxPreparedPages Pages;

    TPrintedFeed()
    {
        Env.Settings = &Settings;
        Env.Reads = &RcpPrintQueriesOver;
        Env.NewReport = [this](const std::vector<TRcpReportDataSet>& dataSets) -> std::unique_ptr<IRcpReport> {
            return std::make_unique<TRcpFrxReport>(
                dataSets,
                [this](TfrxReport& report, const QString& name) {
                    report.SetServices(Services);
                    report.LoadFromFile(QStringLiteral(PABULON_PROGRAM_DIR "/reports/") + name + QStringLiteral(".fr3"));
                },
                [this](TfrxReport& report, const QString&) {
                    if (KeepPages)
                        Pages = report.PreparedPages();
                    if (ExportPdf)
                        ExportReport(report.PreparedPages(), TfrxExportKind::PDF, Dir.filePath(QStringLiteral("rcp.pdf")));
                });
        };
        Ctx.KindRegistry.RegisterPrintModule(rtRcp, [this](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
            return std::make_unique<TMixedFeedRcpDM>(rcp, Env);
        });
        for (int q = 0; q < kNutrients; ++q)
            Ctx.Raw.AddQlt(kFirstQlt + q, 4, 2, 1);
        for (int i = 1; i <= kLines; ++i) {
            TRaw* raw = Ctx.AddRaw(-i, {{18, 88}});
            raw->SetRawShortName4Report(QStringLiteral("Сырьё кормовое номер %1").arg(i));
            for (int q = 0; q < kNutrients; ++q)
                raw->RawQltList().GetByID(kFirstQlt + q)->SetValue(0.5 + (i * 7 + q * 3) % 40);
        }
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Rcp->Doc().STRNUM = QStringLiteral("КБ-60");
        for (int i = 1; i <= kLines; ++i) {
            TRcpRaw* line = Rcp->AddIngredient(-i, 0, 0);
            line->SetRawPct(100.0 / kLines);
            line->SetRawPrice(10000 + i * 250);
        }
        for (int q = 0; q < kNutrients; ++q)
            Rcp->AddQltConstraint(kFirstQlt + q);
        Rcp->CalcIntegrals();
    }
};

TPrintedFeed& Feed()
{
    static TPrintedFeed feed;
    return feed;
}

void BM_MainPrint60LinesToPdf(benchmark::State& state)
{
    TPrintedFeed& feed = Feed();
    for (auto _ : state)
        feed.Rcp->Print(QStringLiteral("acPrintRcp"));
}
BENCHMARK(BM_MainPrint60LinesToPdf)->Unit(benchmark::kMillisecond);

// The same print without the export: the tables, the six templates read
// and the document prepared.
void BM_MainPrint60LinesPrepared(benchmark::State& state)
{
    TPrintedFeed& feed = Feed();
    feed.ExportPdf = false;
    for (auto _ : state)
        feed.Rcp->Print(QStringLiteral("acPrintRcp"));
    feed.ExportPdf = true;
}
BENCHMARK(BM_MainPrint60LinesPrepared)->Unit(benchmark::kMillisecond);

// The floor: the lines of text of the same print, in its fonts, on a bare QPainter PDF.
void BM_QPainterPdf60Lines(benchmark::State& state)
{
    TPrintedFeed& feed = Feed();
    feed.ExportPdf = false;
    feed.KeepPages = true;
    feed.Rcp->Print(QStringLiteral("acPrintRcp"));
    feed.ExportPdf = true;
    feed.KeepPages = false;
    const TPdfFloor floor(feed.Pages);
    floor.Keep(feed.Pages, QStringLiteral("rcpprint"));
    const QString file = feed.Dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state)
        floor.Write(file);
    state.counters["pages"] = floor.Pages();
    state.counters["lines"] = floor.Lines();
    state.counters["fonts"] = floor.Fonts();
}
BENCHMARK(BM_QPainterPdf60Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
