// The report of a feed programme of 20 compound feeds of 60 lines each
// (every recipe a document of the database, 20 of its nutrients printed):
// the report module fills its tables, the program's templates of the
// programme report are prepared into one document, which is exported to
// PDF. Beside it, the floor: a minimal QPainter PDF of the same lines of
// text as the report draws them (the same texts, fonts, faces and page
// size; see BenchPdfFloor.h); and the report without its export, to tell
// the preparation from the PDF.
// Aim: the report under 3 s, within 3x of the floor (Release build).

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchPdfFloor.h"
#include "bench/BenchProgrammeDb.h"
#include "bench/BenchRuns.h"
#include "bench/BenchWidgetMain.h"
#include "tests/support/MemorySettings.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/ReportGlue.h"
#include "platform/report/ReportServices.h"
#include "platform/report/ReportExport.h"
#include "programmes/MultiBlendDataModule.h"
#include "programmes/print/forms/FeedPrgReport.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/forms/RcpFrxReport.h"

#include <QApplication>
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
    // The pages of the last report, kept when asked for.
    bool KeepPages = false;
    // The program's report services, handed to each report loaded.
    std::shared_ptr<TfrxReportServices> Services = MakeProgramReportServices();
    TfrxPreparedPages Prepared;
    // Why the last report was not shown.
    std::string Refusal;

    TReportedProgramme() : TBenchProgrammeDbBase(QStringLiteral("prgreport.fdb"))
    {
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
            rcp->Calc().SetCalcState(rcsRcpOptimal, true);

        Settings.SetCurrencyShortName(QStringLiteral("руб."));
        Env.Settings = &Settings;
        Env.Prompt = [this](const QString& text, TSeverityCode, TMsgButtons) {
            Refusal = text.toStdString();
            return TMsgAnswer::Ok;
        };
        Env.NewReport = [this](const std::vector<TRcpReportDataSet>& dataSets) -> std::unique_ptr<IRcpReport> {
            return std::make_unique<TRcpFrxReport>(
                dataSets,
                [this](TfrxReport& report, const QString& name) {
                    report.SetServices(Services);
                    report.LoadFromFile(QStringLiteral(PABULON_PROGRAM_DIR "/reports/") + name + QStringLiteral(".fr3"));
                },
                [this](TfrxReport& report, const QString&) {
                    Pages = report.PreparedPages().Count();
                    if (KeepPages)
                        Prepared = report.PreparedPages();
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
        rcp->Header().SetHotRawListID(kPriceList);
        rcp->Header().SetProdQnt(100 + variant);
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
BENCHMARK(BM_ProgrammeReport20RecipesToPdf)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_ProgrammeReport20RecipesPrepared(benchmark::State& state)
{
    TReportedProgramme& p = Programme();
    p.ExportPdf = false;
    for (auto _ : state)
        ShowFeedPrgReport(*p.DM, TFeedPrgRptDM::frtFull, p.Env);
    p.ExportPdf = true;
}
BENCHMARK(BM_ProgrammeReport20RecipesPrepared)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

// The floor: the lines of text of the same report, in its fonts, on a bare QPainter PDF.
void BM_QPainterPdfOfTheSameRows(benchmark::State& state)
{
    TReportedProgramme& p = Programme();
    p.ExportPdf = false;
    p.KeepPages = true;
    if (!ShowFeedPrgReport(*p.DM, TFeedPrgRptDM::frtFull, p.Env))
        state.SkipWithError(p.Refusal.c_str());
    p.ExportPdf = true;
    p.KeepPages = false;
    const TPdfFloor floor(p.Prepared);
    floor.Keep(p.Prepared, QStringLiteral("prgreport"));
    const QString file = p.Dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state)
        floor.Write(file);
    state.counters["pages"] = floor.Pages();
    state.counters["lines"] = floor.Lines();
    state.counters["fonts"] = floor.Fonts();
}
BENCHMARK(BM_QPainterPdfOfTheSameRows)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

} // namespace

int main(int argc, char** argv) { return RunWidgetDatabaseBenchmarks(argc, argv); }
