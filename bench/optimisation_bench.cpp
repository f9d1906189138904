// The least-cost optimisation of the demo compound feeds, each from a
// recipe composed from the demo price list: the whole road (compose, check,
// build, solve, staged relaxation when needed, price analysis, rounding,
// valuation), and the staged solve alone side by side with one CLP solve of
// the final linear problem it reached. An infeasible variant (BR_START with
// its protein limits raised to 32-34 %) times the relaxation stages. A copy
// of the distribution database in a temporary folder; wall-clock time.

#include "bench/BenchClp.h"
#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "tests/support/DemoRcpContext.h"

#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const char* const Products[] = {"BR_START", "BR_GROW", "BR_FIN",   "LAYER_PEAK",
                                "PIG_GROW", "PIG_FIN", "SOW_LACT", "DAIRY_CONC"};
constexpr int Infeasible = 8; // BR_START beyond reach

struct TDemo {
    QTemporaryDir Dir;
    TFbDatabase Db;
    TDemoRcpContext Ctx;
    TDemo()
    {
        const QString file = Dir.filePath(QStringLiteral("optimisation-bench.fdb"));
        CopyDistributionDb(file);
        Db.SetDatabaseName(file);
        Db.Open();
        Ctx.Load(&Db);
    }
    ~TDemo() { Ctx.Unload(); }
};

TDemo& Demo()
{
    static TDemo demo;
    return demo;
}

std::unique_ptr<TMixedFeedRcpData> Compose(int product)
{
    TDemoRcpContext& ctx = Demo().Ctx;
    const int prodID = ctx.ProductID(QString::fromLatin1(Products[product % 8]));
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(ctx, ctx.DbTran.get(), prodID, RcpIDs::DocRcp);
    rcp->SetHotRawListID(DemoSet::PriceList);
    ComposeFromHotRawList(*rcp, ctx.PriceLists.get(), false);
    rcp->RebuildQltLists();
    for (const auto& line : rcp->RawList())
        line->SetRoundDigits(2);
    rcp->SetCalcNativeBAV(true);
    if (product == Infeasible) {
        TRcpQlt* protein = rcp->GetQltByID(RcpIDs::Protein);
        protein->SetQltMax(34);
        protein->SetQltMin(32);
    }
    return rcp;
}

void BM_WholeRoad(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    Demo(); // the database is read once, outside the timing
    int result = 0;
    for (auto _ : state) {
        auto rcp = Compose(product);
        TSOptimizer opt(*rcp, {});
        PerformOptimize(opt);
        result = rcp->OptResult();
    }
    state.SetLabel(std::string(Products[product % 8]) + (product == Infeasible ? " infeasible" : "") + " result "
                   + std::to_string(result));
}

// The staged solve of the recipe's problem (build, solve, relaxation).
void BM_StagedSolve(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    auto rcp = Compose(product);
    TSimplexPBlockOptions options;
    options.Sensitivity = false;
    TSOptimizer opt(*rcp, options);
    int solves = 0;
    for (auto _ : state) {
        opt.AssignTempLimits();
        opt.BeginOptimization();
        benchmark::DoNotOptimize(opt.FindSolution(opt.ResultPBlock()));
        solves = opt.OptIterCount();
    }
    state.SetLabel(std::string(Products[product % 8]) + " solves " + std::to_string(solves));
}

// One CLP solve of the final problem the staged solve reached.
void BM_ClpFinalLp(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    auto rcp = Compose(product);
    TSOptimizer opt(*rcp, {});
    opt.AssignTempLimits();
    opt.FindSolution(opt.ResultPBlock());
    const TLinearProblem problem = opt.ResultPBlock().BuildProblem();
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveWithClp(problem));
    state.SetLabel(Products[product % 8]);
}

void Products9(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i <= Infeasible; ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WholeRoad)->Apply(Products9);
BENCHMARK(BM_StagedSolve)->Apply(Products9);
BENCHMARK(BM_ClpFinalLp)->Apply(Products9);

} // namespace

int main(int argc, char** argv)
{
    return RunDatabaseBenchmarks(argc, argv);
}
