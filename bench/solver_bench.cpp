// One least-cost feed problem, dense: 60 raws, 80 rows (the mass, 50 nutrient
// minima, 29 nutrient maxima, every raw in every row), loaded and solved
// from scratch as the optimiser does for the first solve of each block; the
// same problem through COIN-OR CLP beside it for comparison. The warm cases
// re-solve on one model with the nutrient limits moved by 2 % every other
// time (as the stages of a relaxation move them), both solvers alike.

// Beside this file: the solver layer's view has no source root.
#include "BenchClp.h"
#include "solver/LpModel.h"
#include "solver/SimplexPBlock.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr int Raws = 60;
constexpr int Minima = 50;
constexpr int Maxima = 29;

struct TFeed {
    std::vector<double> Price;                    // per raw
    std::vector<std::vector<double>> Content;     // per nutrient row, per raw
    std::vector<double> Limit;                    // per nutrient row
    std::vector<double> RawMax;                   // per raw (column bound)
};

// Contents and prices drawn with a fixed seed; the limits lie 10 % on
// either side of the level of the even mix, so the problem is feasible and
// the limits bind.
const TFeed& Feed()
{
    static const TFeed feed = [] {
        TFeed f;
        std::mt19937 random(20261217);
        std::uniform_real_distribution<double> spread(0.2, 1.8);
        std::uniform_real_distribution<double> price(120, 650);
        for (int j = 0; j < Raws; ++j) {
            f.Price.push_back(price(random));
            f.RawMax.push_back(j % 3 == 0 ? 0.08 : 0.4);
        }
        for (int q = 0; q < Minima + Maxima; ++q) {
            const double base = std::pow(10.0, static_cast<int>(random() % 5) - 2);
            std::vector<double> row;
            double level = 0;
            for (int j = 0; j < Raws; ++j) {
                row.push_back(base * spread(random));
                level += row.back() / Raws;
            }
            f.Content.push_back(std::move(row));
            f.Limit.push_back(q < Minima ? level * 0.9 : level * 1.1);
        }
        return f;
    }();
    return feed;
}

TLinearProblem FeedProblem(double shift = 0)
{
    const TFeed& f = Feed();
    TLinearProblem p;
    for (int j = 0; j < Raws; ++j)
        p.AddColumn("Raw " + std::to_string(j + 1), f.Price[j], 0, f.RawMax[j]);
    const int mass = p.AddRow("Mass", TRowSense::Equal, 1);
    for (int j = 0; j < Raws; ++j)
        p.SetCoefficient(mass, j, 1);
    for (int q = 0; q < Minima + Maxima; ++q) {
        const int row = p.AddRow("Nutrient " + std::to_string(q + 1),
                                 q < Minima ? TRowSense::GreaterOrEqual : TRowSense::LessOrEqual,
                                 f.Limit[q] * (q < Minima ? 1 - shift : 1 + shift));
        for (int j = 0; j < Raws; ++j)
            p.SetCoefficient(row, j, f.Content[q][j]);
    }
    return p;
}

// The same problem in the solver block's form: dense rows, raw limits as
// rows of their own are left to the column bounds of the other two cases,
// so the block carries them as 60 more rows (the optimiser's way).
void FillBlock(TSimplexPBlock& block)
{
    const TFeed& f = Feed();
    block.SetColumns(Raws);
    for (int j = 0; j < Raws; ++j) {
        block.Objective()[j] = f.Price[j];
        block.ObjectiveNames()[j] = "Raw " + std::to_string(j + 1);
    }
    static int nutrient = 0;
    for (int q = 0; q < Minima + Maxima; ++q) {
        auto row = std::make_unique<TSimplexConstraintRow>(1, Raws);
        row->SetRelatedObject(&nutrient, true);
        for (int j = 0; j < Raws; ++j) {
            row->SetMin(j, f.Content[q][j]);
            row->SetMax(j, f.Content[q][j]);
        }
        (q < Minima ? row->SetMinLimit(f.Limit[q]) : row->SetMaxLimit(f.Limit[q]));
        block.AddConstraintRow(std::move(row));
    }
    for (int j = 0; j < Raws; ++j) {
        auto row = std::make_unique<TSimplexConstraintRow>(1, Raws);
        row->SetMin(j, 1);
        row->SetMax(j, 1);
        row->SetMaxLimit(f.RawMax[j]);
        row->SetIsMinLimitMandatory(true);
        row->SetIsMaxLimitMandatory(true);
        block.AddConstraintRow(std::move(row));
    }
    auto mass = std::make_unique<TSimplexConstraintRow>(1, Raws);
    for (int j = 0; j < Raws; ++j) {
        mass->SetMin(j, 1);
        mass->SetMax(j, 1);
    }
    mass->SetMinLimit(1);
    mass->SetMaxLimit(1);
    mass->SetIsMinLimitMandatory(true);
    mass->SetIsMaxLimitMandatory(true);
    block.AddConstraintRow(std::move(mass));
}

double SolveWithLpSolve(const TLinearProblem& p, bool sensitivity)
{
    TLpModel model;
    model.Load(p, sensitivity);
    if (model.Solve() != TSolveStatus::Optimal) {
        std::fprintf(stderr, "lp_solve did not solve the feed problem\n");
        std::abort();
    }
    return model.ObjectiveValue();
}

// Both solvers must agree before their times mean anything.
void CheckAgreement()
{
    static const bool checked = [] {
        const TLinearProblem p = FeedProblem();
        const double a = SolveWithLpSolve(p, true), b = SolveWithClp(p);
        if (std::fabs(a - b) > 1e-6 * std::max(1.0, std::fabs(b))) {
            std::fprintf(stderr, "lp_solve %.9g and CLP %.9g disagree\n", a, b);
            std::abort();
        }
        return true;
    }();
    (void)checked;
}

} // namespace

static void BM_FeedLpSolve(benchmark::State& state)
{
    CheckAgreement();
    const TLinearProblem p = FeedProblem();
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveWithLpSolve(p, false));
}
BENCHMARK(BM_FeedLpSolve)->Unit(benchmark::kMicrosecond);

static void BM_FeedLpSolveWithSensitivity(benchmark::State& state)
{
    const TLinearProblem p = FeedProblem();
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveLinearProblem(p));
}
BENCHMARK(BM_FeedLpSolveWithSensitivity)->Unit(benchmark::kMicrosecond);

// The optimiser's road: a new block builds its model from dense rows,
// solves and fetches the shares.
static void BM_FeedSimplexPBlock(benchmark::State& state)
{
    for (auto _ : state) {
        TSimplexPBlock block(nullptr, {});
        FillBlock(block);
        if (block.Simplex() != TSimplexStatus::Solved)
            state.SkipWithError("the block did not solve the feed problem");
        block.FetchFromBasis(false);
        benchmark::DoNotOptimize(block.ResultValues().data());
    }
}
BENCHMARK(BM_FeedSimplexPBlock)->Unit(benchmark::kMicrosecond);

// One block solved again and again, its nutrient limits moved by 2 % every
// other solve: each solve starts from the basis of the last.
static void BM_FeedSimplexPBlockWarm(benchmark::State& state)
{
    TSimplexPBlock block(nullptr, {});
    FillBlock(block);
    std::vector<double> limits;
    for (int r = 0; r < Minima + Maxima; ++r)
        limits.push_back(r < Minima ? block.Row(r).MinLimit() : block.Row(r).MaxLimit());
    int n = 0;
    for (auto _ : state) {
        const double shift = n++ % 2 ? 0.02 : 0;
        for (int r = 0; r < Minima + Maxima; ++r)
            (r < Minima ? block.Row(r).SetMinLimit(limits[r] * (1 - shift))
                        : block.Row(r).SetMaxLimit(limits[r] * (1 + shift)));
        if (block.Simplex() != TSimplexStatus::Solved)
            state.SkipWithError("the block did not solve the feed problem");
        block.FetchFromBasis(false);
        benchmark::DoNotOptimize(block.ResultValues().data());
    }
}
BENCHMARK(BM_FeedSimplexPBlockWarm)->Unit(benchmark::kMicrosecond);

static void BM_FeedClp(benchmark::State& state)
{
    CheckAgreement();
    const TLinearProblem p = FeedProblem();
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveWithClp(p));
}
BENCHMARK(BM_FeedClp)->Unit(benchmark::kMicrosecond);

static void BM_FeedClpWarm(benchmark::State& state)
{
    const TLinearProblem problems[2] = {FeedProblem(), FeedProblem(0.02)};
    TClpWarm clp;
    int n = 0;
    for (auto _ : state)
        if (clp.Solve(problems[n++ % 2]) != 0)
            state.SkipWithError("CLP did not solve the feed problem");
}
BENCHMARK(BM_FeedClpWarm)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
