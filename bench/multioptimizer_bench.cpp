// The joint optimisation of a feed programme of 20 compound feeds (the 8
// demo feeds composed from the demo price list, repeated, each with its
// production quantity) under 3 programme-wide limits (sunflower meal and
// soybean meal at most, peas at least): the joint road in fast mode (two
// touches, the price effects of the limits), the joint road with shadow and
// difference prices (and the same solving every probe, none spared), the
// joint solve alone (a new optimiser, its block
// built and solved cold) side by side with one cold CLP solve of the same
// linear problem, and the raw price sweep of sunflower meal over 11
// prices. A copy of the distribution database in a temporary folder;
// wall-clock time.

#include "bench/BenchClp.h"
#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRuns.h"
#include "tests/support/DemoRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "programmes/MultiBlendDataModule.h"
#include "programmes/Multioptimizer.h"
#include "programmes/RawParametricAnalysisFeedPrg.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const char* const Products[] = {"BR_START", "BR_GROW", "BR_FIN",   "LAYER_PEAK",
                                "PIG_GROW", "PIG_FIN", "SOW_LACT", "DAIRY_CONC"};
const double Tonnes[] = {100, 300, 600, 400, 500, 700, 200, 250};
constexpr int kRecipes = 20;

struct TProgramme {
    QTemporaryDir Dir;
    TFbDatabase Db{BenchClient()};
    TDemoRcpContext Ctx;
    std::unique_ptr<TRcpDbStore> Store;
    TMultiBlendHost Host;
    std::unique_ptr<TMultiBlendDM> DM;
    int Sunflower = 0;

    TProgramme()
    {
        const QString file = Dir.filePath(QStringLiteral("multioptimizer-bench.fdb"));
        OpenDistributionCopy(Db, file);
        Ctx.Load(&Db);
        Host.Rcp = &Ctx;
        Store = std::make_unique<TRcpDbStore>(Ctx, *Ctx.DbTran);
        DM = std::make_unique<TMultiBlendDM>(Host, Store.get());
        DM->CreateNewFeedProgram(TMultiBlendDM::fptCompoundFeed, 0, 0);
        DM->SetLockRawList(true);
        for (int i = 0; i < kRecipes; ++i) {
            const int prodID = Ctx.ProductID(QString::fromLatin1(Products[i % 8]));
            auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(Ctx, Ctx.DbTran.get(), prodID, RcpIDs::DocRcp);
            rcp->Header().SetHotRawListID(DemoSet::PriceList);
            ComposeFromHotRawList(*rcp, Ctx.PriceLists, false);
            rcp->RebuildQltLists();
            for (const auto& line : rcp->RawList())
                line->SetRoundDigits(2);
            rcp->Options().SetCalcNativeBAV(true);
            rcp->Header().SetProdQnt(Tonnes[i % 8]);
            // Sold at its raw cost: the limits' price effects are measured on selling prices.
            rcp->Prices().OVPCalculator().AddItem(oatValue, 2, QStringLiteral("Сырьё"));
            rcp->Prices().OVPCalculator().AddItem(oatSubTotal, 2);
            DM->AddRcp(std::move(rcp));
        }
        Sunflower = RawOf("SFM");
        DM->SetFeedPrgRawMax(Sunflower, 60);
        DM->SetFeedPrgRawMax(RawOf("SBM46"), 120);
        DM->SetFeedPrgRawMin(RawOf("PEAS"), 400);
        DM->Grids().BuildData(true);
    }
    int RawOf(const char* key)
    {
        IGCFIBQuery q = ExecFIBSQL(&Db, QStringLiteral("select RAW_ID from RAW_DICT where EXTERNAL_ID = ?"),
                                   {QString::fromLatin1(key)});
        return q->Eof() ? 0 : q->Fields(0).AsInteger();
    }
    ~TProgramme()
    {
        DM.reset();
        Store.reset();
        Ctx.Unload();
    }
};

TProgramme& Programme()
{
    static TProgramme programme;
    return programme;
}

// What a run leaves: the limits that bind and the programme's cost.
std::string Label(TMultioptimizer& opt)
{
    TMultiBlendDM& dm = *Programme().DM;
    int binding = 0;
    for (const auto& line : dm.GetRcp(0)->RawList())
        if (const TFeedPrgRawConstraint* limit = dm.GetFeedPrgRawConstraint(line->RawID());
            limit && limit->LimitType != 0)
            ++binding;
    std::string totals;
    for (const auto& line : dm.GetRcp(0)->RawList())
        if (const TFeedPrgRawConstraint* limit = dm.GetFeedPrgRawConstraint(line->RawID()))
            totals += " " + line->RawShortName().toStdString() + " " + std::to_string(limit->Min) + ".."
                      + std::to_string(limit->Max) + ": "
                      + std::to_string(dm.Costs().GetRawTotalQnt(line->RawID(), 0)) + " t";
    return totals + " result " + std::to_string(dm.OptResult()) + " limits binding " + std::to_string(binding) + " cost "
           + std::to_string(static_cast<long long>(opt.JointObjectiveValue())) + " solves "
           + std::to_string(opt.OptIterCount());
}

void BM_JointRoadFast(benchmark::State& state)
{
    TMultioptimizer opt(*Programme().DM);
    for (auto _ : state)
        benchmark::DoNotOptimize(opt.PerformOptimize(opFast));
    state.SetLabel(Label(opt));
}

void BM_JointRoadWithPrices(benchmark::State& state)
{
    TMultioptimizer opt(*Programme().DM);
    for (auto _ : state)
        benchmark::DoNotOptimize(opt.PerformOptimize());
    state.SetLabel(Label(opt));
}

// The same road solving every probe of the difference prices, also those
// whose moved limit the optimum leaves slack (what the road spares).
void BM_JointRoadWithPricesEveryProbeSolved(benchmark::State& state)
{
    TMultioptimizer opt(*Programme().DM);
    opt.SetEveryProbeSolved(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(opt.PerformOptimize());
    state.SetLabel(Label(opt));
}

// The joint problem built and solved once by a new optimiser: its block
// starts cold, as CLP's does below.
void BM_JointSolve(benchmark::State& state)
{
    TMultiBlendDM& dm = *Programme().DM;
    int columns = 0, rows = 0;
    for (auto _ : state) {
        TMultioptimizer opt(dm, {});
        opt.BeginOptimization();
        opt.AssignTempLimits();
        opt.BuildPBlock(opt.ResultPBlock());
        benchmark::DoNotOptimize(opt.SolveBlock(opt.ResultPBlock()));
        columns = opt.ResultPBlock().Columns();
        rows = static_cast<int>(opt.ResultPBlock().ModelRows().size());
    }
    state.SetLabel(std::to_string(columns) + " columns " + std::to_string(rows) + " rows");
}

// The build alone, for the share of the solve above.
void BM_JointBuild(benchmark::State& state)
{
    TMultiBlendDM& dm = *Programme().DM;
    for (auto _ : state) {
        TMultioptimizer opt(dm, {});
        opt.BeginOptimization();
        opt.AssignTempLimits();
        opt.BuildPBlock(opt.ResultPBlock());
        benchmark::DoNotOptimize(opt.ResultPBlock().BuildProblem());
    }
}

void BM_ClpJointLp(benchmark::State& state)
{
    TMultiBlendDM& dm = *Programme().DM;
    TMultioptimizer opt(dm, {});
    opt.BeginOptimization();
    opt.AssignTempLimits();
    opt.BuildPBlock(opt.ResultPBlock());
    const TLinearProblem problem = opt.ResultPBlock().BuildProblem();
    double cost = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cost = SolveWithClp(problem));
    state.SetLabel("cost " + std::to_string(static_cast<long long>(cost)));
}

void BM_SweepOf11Prices(benchmark::State& state)
{
    TMultiBlendDM& dm = *Programme().DM;
    TMultioptimizer opt(dm);
    opt.PerformOptimize(opFast);
    TRawParametricAnalysysFeedPrg sweep(dm, opt);
    double min = 0, max = 0, step = 0;
    sweep.GetRawParametricAnalysysDefaultParams(Programme().Sunflower, min, max, step);
    size_t prices = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sweep.MakeRawParametricAnalysys(Programme().Sunflower, min, max, step));
        prices = sweep.Table().Prices.size();
    }
    state.SetLabel(std::to_string(prices) + " prices");
}

BENCHMARK(BM_JointRoadFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JointSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JointBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClpJointLp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepOf11Prices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JointRoadWithPrices)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(1));
BENCHMARK(BM_JointRoadWithPricesEveryProbeSolved)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(1));

} // namespace

int main(int argc, char** argv)
{
    return RunDatabaseBenchmarks(argc, argv);
}
