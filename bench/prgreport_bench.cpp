// The report of a feed programme of 20 compound feeds of 60 lines each
// (every recipe a document of the database, 20 of its nutrients printed):
// the report module fills its tables, the program's templates of the
// programme report are prepared into one document, which is exported to
// PDF. Beside it, the floor: a minimal QPainter PDF of the same rows (the
// recipes, their lines and nutrients), a line of text each; and the report
// without its export, to tell the preparation from the PDF.
// Aim: the report under 3 s (Release build).

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchProgrammeDb.h"
#include "tests/support/MemorySettings.h"

#include "core/QueryHelpers.h"
#include "core/forms/ReportGlue.h"
#include "platform/base/Format.h"
#include "platform/report/ReportExport.h"
#include "programmes/MultiBlendDataModule.h"
#include "programmes/print/forms/FeedPrgReport.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/forms/RcpFrxReport.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRecipes = 20;
constexpr int kLines = BenchMix::Lines;
constexpr int kFirstRaw = BenchMix::FirstRaw;
constexpr int kPrintedQlts = 20;
constexpr int kPriceList = 2;

struct TReportedProgramme : bench_programme::TBenchProgrammeDbBase {
    TMemorySettings Settings;
    TRcpPrintEnv Env;
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TMultiBlendDM> DM;
    bool ExportPdf = true;
    int Pages = 0;
    // Why the last report was not shown.
    std::string Refusal;

    TReportedProgramme() : TBenchProgrammeDbBase(QStringLiteral("prgreport.fdb"))
    {
        InstallReportServices();
        Ctx.Tran.StartTransaction();
        std::vector<int> recipes;
        for (int i = 0; i < kRecipes; ++i)
            recipes.push_back(StoreRecipe(i));
        Ctx.Tran.Commit();
        Tran = std::make_unique<TFbTransaction>(Db.get());
        Store = std::make_unique<TRcpDbStore>(Ctx, *Tran);
        DM = std::make_unique<TMultiBlendDM>(Host, Store.get());
        DM->CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
        DM->SetLockRawList(true);
        for (const int id : recipes)
            DM->AddStoredRcp(id);
        DM->SetMixName(QStringLiteral("Программа 20 рецептов"));
        for (const auto& rcp : DM->Recipes())
            rcp->SetCalcState(rcsRcpOptimal, true);

        Settings.SetCurrencyShortName(QStringLiteral("руб."));
        Env.Settings = &Settings;
        Env.Prompt = [this](const QString& text, TSeverityCode, TMsgButtons) {
            Refusal = text.toStdString();
            return TMsgAnswer::Ok;
        };
        Env.NewReport = [this](const std::vector<TRcpReportDataSet>& dataSets) -> std::unique_ptr<IRcpReport> {
            return std::make_unique<TRcpFrxReport>(
                dataSets,
                [](TfrxReport& report, const QString& name) {
                    report.LoadFromFile(QStringLiteral(PABULON_PROGRAM_DIR "/reports/") + name + QStringLiteral(".fr3"));
                },
                [this](TfrxReport& report, const QString&) {
                    Pages = report.PreparedPages().Count();
                    if (ExportPdf)
                        ExportReport(report.PreparedPages(), TfrxExportKind::PDF, Dir.filePath(QStringLiteral("prg.pdf")));
                });
        };
    }
    int StoreRecipe(int variant)
    {
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        rcp->Doc().STRNUM = QStringLiteral("КП-%1").arg(variant + 1);
        for (int r = 0; r < kLines; ++r) {
            TRcpRaw* line = rcp->AddIngredient(kFirstRaw + r, 0, 0);
            line->SetRawPct(100.0 / kLines);
            line->SetRawPrice(10000 + r * 50 + variant);
        }
        for (int q = 0; q < kPrintedQlts; ++q)
            rcp->AddQltConstraint(BenchMix::FirstQlt + q);
        rcp->SetHotRawListID(kPriceList);
        rcp->SetProdQnt(100 + variant);
        rcp->CalcIntegrals();
        TRcpStorage::Save(*rcp);
        return rcp->RcpID();
    }
    ~TReportedProgramme()
    {
        DM.reset();
        Store.reset();
        if (Tran && Tran->Active())
            Tran->Rollback();
        Tran.reset();
        Ctx.Raw.Db = nullptr;
    }
};

TReportedProgramme& Programme()
{
    static TReportedProgramme* p = &KeepForRun(std::make_unique<TReportedProgramme>());
    return *p;
}

void BM_ProgrammeReport20RecipesToPdf(benchmark::State& state)
{
    TReportedProgramme& p = Programme();
    for (auto _ : state)
        if (!ShowFeedPrgReport(*p.DM, TFeedPrgRptDM::frtFull, p.Env))
            state.SkipWithError(p.Refusal.c_str());
    state.counters["pages"] = p.Pages;
}
BENCHMARK(BM_ProgrammeReport20RecipesToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProgrammeReport20RecipesPrepared(benchmark::State& state)
{
    TReportedProgramme& p = Programme();
    p.ExportPdf = false;
    for (auto _ : state)
        ShowFeedPrgReport(*p.DM, TFeedPrgRptDM::frtFull, p.Env);
    p.ExportPdf = true;
}
BENCHMARK(BM_ProgrammeReport20RecipesPrepared)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: the same rows as plain lines of text on a QPainter PDF.
void BM_QPainterPdfOfTheSameRows(benchmark::State& state)
{
    TReportedProgramme& p = Programme();
    const QString file = p.Dir.filePath(QStringLiteral("floor.pdf"));
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Sans"), 8));
        const int step = writer.height() / 60;
        int y = step;
        const auto text = [&](const QString& line) {
            painter.drawText(100, y, line);
            ++rows;
            y += step;
            if (y > writer.height() - step) {
                writer.newPage();
                y = step;
            }
        };
        for (const auto& rcp : p.DM->Recipes())
            text(Fmt(QStringLiteral("%s   %10.3f   %10.2f   %12.2f"), rcp->Doc().STRNUM, rcp->ProdQnt(), rcp->OutCost(),
                     rcp->OutCost() * rcp->ProdQnt()));
        for (const auto& rcp : p.DM->Recipes()) {
            text(rcp->Doc().STRNUM);
            for (const auto& line : rcp->RawList())
                text(Fmt(QStringLiteral("%s   %2.2f %%   %10.3f   %10.2f   %10.2f"), line->RawShortName4Report(), line->RawPct(),
                         line->RawPct() * rcp->ProdQnt() / 100, line->RawPrice(), line->RawPct() * line->RawPrice() / 100));
        }
        for (const auto& rcp : p.DM->Recipes())
            for (TRcpQlt* qlt : rcp->PrintableQltList())
                text(Fmt(QStringLiteral("%s   %s   %2.2f"), qlt->QltShortName4Report(), qlt->MeasureName4Report(), qlt->Value()));
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_QPainterPdfOfTheSameRows)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // The report engine needs widgets: an offscreen application unless a platform is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadClientAndRunBenchmarks(argc, argv);
    return 0;
}
