// The least-cost optimisation of the demo compound feeds, each from a
// recipe composed from the demo price list: the whole road (compose, check,
// build, solve, staged relaxation when needed, price analysis, rounding,
// valuation), and the staged solve alone (with a new optimiser, as the
// program makes one for every optimisation) side by side with one cold CLP
// solve of the final linear problem it reached and with CLP going warm
// through the same stages. An infeasible variant (BR_START with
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

#include <cmath>
#include <utility>
#include <vector>

namespace {

const char* const Products[] = {"BR_START", "BR_GROW", "BR_FIN",   "LAYER_PEAK",
                                "PIG_GROW", "PIG_FIN", "SOW_LACT", "DAIRY_CONC"};
constexpr int Infeasible = 8; // BR_START beyond reach

struct TDemo {
    QTemporaryDir Dir;
    TFbDatabase Db{BenchClient()};
    TDemoRcpContext Ctx;
    TDemo()
    {
        const QString file = Dir.filePath(QStringLiteral("optimisation-bench.fdb"));
        OpenDistributionCopy(Db, file);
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
    rcp->Header().SetHotRawListID(DemoSet::PriceList);
    ComposeFromHotRawList(*rcp, ctx.PriceLists, false);
    rcp->RebuildQltLists();
    for (const auto& line : rcp->RawList())
        line->SetRoundDigits(2);
    rcp->Options().SetCalcNativeBAV(true);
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
    int solves = 0;
    for (auto _ : state) {
        auto rcp = Compose(product);
        TSOptimizer opt(*rcp, {});
        PerformOptimize(opt);
        result = rcp->OptResult();
        solves = opt.OptIterCount();
    }
    state.SetLabel(std::string(Products[product % 8]) + (product == Infeasible ? " infeasible" : "") + " result "
                   + std::to_string(result) + " solves " + std::to_string(solves));
}

// The staged solve of the recipe's problem (build, solve, relaxation) with
// a new optimiser each time, as the program makes one for every
// optimisation: each of its blocks starts cold.
void BM_StagedSolve(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    auto rcp = Compose(product);
    int solves = 0;
    for (auto _ : state) {
        TSOptimizer opt(*rcp, {});
        opt.AssignTempLimits();
        opt.BeginOptimization();
        benchmark::DoNotOptimize(opt.FindSolution(opt.ResultPBlock()));
        solves = opt.OptIterCount();
    }
    state.SetLabel(std::string(Products[product % 8]) + " solves " + std::to_string(solves));
}

// The same with the relaxation solving every step of its bisection (the
// road before its steps were told from the least feasible relaxation).
void BM_StagedSolveStageByStage(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    auto rcp = Compose(product);
    int solves = 0;
    for (auto _ : state) {
        TSOptimizer opt(*rcp, {});
        opt.SetRelaxStageByStage(true);
        opt.AssignTempLimits();
        opt.BeginOptimization();
        benchmark::DoNotOptimize(opt.FindSolution(opt.ResultPBlock()));
        solves = opt.OptIterCount();
    }
    state.SetLabel(std::string(Products[product % 8]) + " solves " + std::to_string(solves));
}

// The same on one optimiser kept from run to run: its blocks start from
// the bases of the last run (no road of the program does this).
void BM_StagedSolveOnAKeptOptimiser(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    auto rcp = Compose(product);
    TSOptimizer opt(*rcp, {});
    int solves = 0;
    for (auto _ : state) {
        opt.AssignTempLimits();
        opt.BeginOptimization();
        benchmark::DoNotOptimize(opt.FindSolution(opt.ResultPBlock()));
        solves = opt.OptIterCount();
    }
    state.SetLabel(std::string(Products[product % 8]) + " solves " + std::to_string(solves));
}

// The problems of the staged solve in order: as built, then (when that is
// infeasible) every nutrient relaxed fully and the bisection's steps, as
// the optimiser takes them; CLP tells which are feasible.
std::vector<TLinearProblem> StagedProblems(TMixedFeedRcpData& rcp)
{
    TSOptimizer opt(rcp, {});
    TSimplexPBlock block(nullptr, {});
    opt.AssignTempLimits();
    opt.BuildPBlock(block);
    std::vector<TLinearProblem> problems{block.BuildProblem()};
    if (ClpStatus(problems.back()) == 0)
        return problems;
    std::vector<std::pair<double, double>> limits;
    for (int r = 0; r < block.Rows(); ++r)
        limits.push_back({block.Row(r).MinLimit(), block.Row(r).MaxLimit()});
    const auto relaxed = [&](double percent) {
        for (int r = 0; r < block.Rows(); ++r) {
            block.Row(r).SetMinLimit(limits[r].first);
            block.Row(r).SetMaxLimit(limits[r].second);
        }
        opt.RelaxQltRows(block, percent);
        problems.push_back(block.BuildProblem());
        return ClpStatus(problems.back()) == 0;
    };
    if (!relaxed(100))
        return problems;
    double a = 0, b = 100, v = 50;
    for (;;) {
        const bool solved = relaxed(v);
        if (std::fabs(b - a) < 0.1 && solved)
            break;
        (solved ? b : a) = v;
        v = a + (b - a) / 2;
    }
    return problems;
}

// One CLP solve of the final problem the staged solve reached, cold.
void BM_ClpFinalLp(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    auto rcp = Compose(product);
    const TLinearProblem problem = StagedProblems(*rcp).back();
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveWithClp(problem));
    state.SetLabel(Products[product % 8]);
}

// CLP through every problem of the staged solve on one model, each solve
// from the basis of the last (the first one cold).
void BM_ClpStagedWarm(benchmark::State& state)
{
    const int product = static_cast<int>(state.range(0));
    auto rcp = Compose(product);
    const std::vector<TLinearProblem> problems = StagedProblems(*rcp);
    for (auto _ : state) {
        TClpWarm clp;
        for (const TLinearProblem& problem : problems)
            benchmark::DoNotOptimize(clp.Solve(problem));
    }
    state.SetLabel(std::string(Products[product % 8]) + " solves " + std::to_string(problems.size()));
}

void Products9(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i <= Infeasible; ++i)
        b->Arg(i);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WholeRoad)->Apply(Products9);
BENCHMARK(BM_StagedSolve)->Apply(Products9);
BENCHMARK(BM_StagedSolveStageByStage)->Apply(Products9);
BENCHMARK(BM_StagedSolveOnAKeptOptimiser)->Apply(Products9);
BENCHMARK(BM_ClpFinalLp)->Apply(Products9);
BENCHMARK(BM_ClpStagedWarm)->Apply(Products9);

} // namespace

int main(int argc, char** argv)
{
    return RunDatabaseBenchmarks(argc, argv);
}
