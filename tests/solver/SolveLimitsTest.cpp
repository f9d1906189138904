// Every solve ends: a solve that runs past its iteration limit is cut off,
// and a caller breaks a long solve through the block's options. Neither
// depends on the machine's speed: the limits the tests set count iterations
// or calls, never time. The limits are tried on a feed problem of their own
// that needs some hundreds of iterations; the dumped recipe stage on which
// lp_solve once cycled is kept to show that it ends now.

#include "solver/LpModel.h"
#include "solver/SimplexPBlock.h"
#include "solver/SolverError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One line of the optimiser's "1-model.csv": a side of a block row.
struct TDumpLine {
    std::string Name;
    bool Greater = true;
    double Limit = 0;
    std::vector<double> Coefficients;
};

struct TDump {
    std::vector<TDumpLine> Lines;
    std::vector<double> Objective;
};

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ';'))
        fields.push_back(field);
    if (!line.empty() && line.back() == ';')
        fields.emplace_back();
    return fields;
}

// The dump of a recipe's shadow-price stage on which lp_solve never ended.
TDump ReadHangDump()
{
    std::ifstream in(PABULON_SOLVER_FIXTURES "/lpbuild-solver-hang-model.csv");
    EXPECT_TRUE(in) << "fixture missing";
    TDump dump;
    std::string line;
    std::getline(in, line); // the column names (none in this dump)
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> f = Fields(line);
        if (f.empty())
            continue;
        if (f[0] == "Objective") {
            for (size_t i = 1; i < f.size(); ++i)
                if (!f[i].empty())
                    dump.Objective.push_back(std::stod(f[i]));
            continue;
        }
        TDumpLine side;
        side.Name = f[0];
        side.Greater = f[f.size() - 2] == ">=";
        side.Limit = std::stod(f.back());
        for (size_t i = 1; i + 2 < f.size(); ++i)
            side.Coefficients.push_back(std::stod(f[i]));
        dump.Lines.push_back(std::move(side));
    }
    return dump;
}

// The block the dump was written from: a ">=" side reaches the model when
// its limit is not 0, a named row's "<=" side (a nutrient's maximum, the
// ration volume) always, a raw line's maximum not at all.
void FillBlock(TSimplexPBlock& block, const TDump& dump)
{
    const int columns = static_cast<int>(dump.Objective.size());
    block.SetColumns(columns);
    block.Objective() = dump.Objective;
    for (size_t i = 0; i < dump.Lines.size(); ++i) {
        const TDumpLine& min = dump.Lines[i];
        ASSERT_TRUE(min.Greater) << i;
        auto row = std::make_unique<TSimplexConstraintRow>(1, columns);
        row->SetConstrName(min.Name);
        for (int c = 0; c < columns; ++c)
            row->SetMin(c, min.Coefficients[c]);
        row->SetMinLimit(min.Limit);
        if (i + 1 < dump.Lines.size() && !dump.Lines[i + 1].Greater) {
            const TDumpLine& max = dump.Lines[++i];
            for (int c = 0; c < columns; ++c)
                row->SetMax(c, max.Coefficients[c]);
            row->SetMaxLimit(max.Limit);
            row->SetIsMaxLimitMandatory(!max.Name.empty());
        }
        block.AddConstraintRow(std::move(row));
    }
}

// A dense feed problem in the dump's form, far larger than a recipe's
// stage: 150 raws, the mass and 100 nutrients each held in a band of 6 %
// around the level of the even mix. Drawn with a fixed seed, it is
// feasible and needs some hundreds of iterations.
TDump BusyFeed()
{
    constexpr int raws = 150;
    constexpr int nutrients = 100;
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> spread(0.2, 1.8);
    std::uniform_real_distribution<double> price(120, 650);
    TDump dump;
    for (int j = 0; j < raws; ++j)
        dump.Objective.push_back(price(random));
    TDumpLine massMin{"Mass", true, 1, std::vector<double>(raws, 1.0)};
    TDumpLine massMax{"Mass", false, 1, std::vector<double>(raws, 1.0)};
    dump.Lines.push_back(massMin);
    dump.Lines.push_back(massMax);
    for (int q = 0; q < nutrients; ++q) {
        TDumpLine min{"Nutrient " + std::to_string(q + 1), true, 0, {}};
        double level = 0;
        for (int j = 0; j < raws; ++j) {
            min.Coefficients.push_back(spread(random));
            level += min.Coefficients.back() / raws;
        }
        TDumpLine max = min;
        max.Greater = false;
        min.Limit = level * 0.97;
        max.Limit = level * 1.03;
        dump.Lines.push_back(std::move(min));
        dump.Lines.push_back(std::move(max));
    }
    return dump;
}

// The break questions of one whole solve of `dump` (about two an iteration).
int QuestionsOfAWholeSolve(const TDump& dump)
{
    TSimplexPBlockOptions options;
    options.Limits.MaxIterations = 0;
    options.Limits.TimeoutSeconds = 0;
    int asked = 0;
    options.Limits.BreakRequested = [&] {
        ++asked;
        return false;
    };
    TSimplexPBlock block(nullptr, options);
    FillBlock(block, dump);
    EXPECT_EQ(block.Simplex(), TSimplexStatus::Solved);
    return asked;
}

TEST(SolveLimits, TheBusyFeedNeedsFarMoreIterationsThanTheLimitsTried)
{
    // 20 iterations and 100 questions are what the tests below allow.
    EXPECT_GT(QuestionsOfAWholeSolve(BusyFeed()), 300);
}

TEST(SolveLimits, ASolvePastItsIterationLimitIsCutOff)
{
    const TDump dump = BusyFeed();
    TSimplexPBlock block(nullptr, {});
    FillBlock(block, dump);
    const TLinearProblem problem = block.BuildProblem();
    EXPECT_EQ(problem.RowCount(), 202);
    TLpModel model;
    TSolveLimits limits;
    limits.MaxIterations = 20;
    limits.TimeoutSeconds = 0;
    model.SetLimits(limits);
    ASSERT_TRUE(model.Load(problem));
    EXPECT_EQ(model.Solve(), TSolveStatus::IterationLimit);
    EXPECT_TRUE(IsCutOff(model.Status()));
    EXPECT_FALSE(IsSolved(model.Status()));

    // Without the limit the same model, loaded afresh, solves it.
    limits.MaxIterations = 0;
    model.SetLimits(limits);
    ASSERT_TRUE(model.Load(problem));
    EXPECT_FALSE(model.LoadedInPlace());
    EXPECT_EQ(model.Solve(), TSolveStatus::Optimal);
}

// The recipe's shadow-price stage on which lp_solve cycled: with one
// scaling pass it ends, well inside the default limit.
TEST(SolveLimits, TheDumpedProblemThatCycledEnds)
{
    const TDump dump = ReadHangDump();
    ASSERT_EQ(dump.Objective.size(), 76u);
    TSimplexPBlock block(nullptr, {});
    FillBlock(block, dump);
    const TLinearProblem problem = block.BuildProblem();
    EXPECT_EQ(problem.RowCount(), 38);
    TLpModel model;
    ASSERT_TRUE(model.Load(problem));
    EXPECT_TRUE(IsSolved(model.Solve()));
}

TEST(SolveLimits, EverySolveHasALimitOfItsOwnAndTheBlockEndsByIt)
{
    const TLpModel fresh;
    EXPECT_EQ(fresh.Limits().MaxIterations, TSolveLimits::kDefaultMaxIterations);
    EXPECT_GT(fresh.Limits().TimeoutSeconds, 0);
    EXPECT_EQ(TSimplexPBlockOptions{}.Limits.MaxIterations, TSolveLimits::kDefaultMaxIterations);

    // The block's limit, as the optimiser runs it (a lower one than the
    // default, which only a solve that does not converge reaches): the
    // solve ends by it and the block says so instead of answering.
    TSimplexPBlockOptions options;
    options.Limits.MaxIterations = 20;
    TSimplexPBlock block(nullptr, options);
    FillBlock(block, BusyFeed());
    try {
        block.Simplex();
        ADD_FAILURE() << "the solve was not cut off";
    } catch (const ESolveCutOff& e) {
        EXPECT_EQ(e.Reason(), ESolveCutOff::TReason::Limit);
    }
    EXPECT_TRUE(IsCutOff(block.LPS().Status()));
}

TEST(SolveLimits, ACallerBreaksALongSolveThroughTheBlocksOptions)
{
    TSimplexPBlockOptions options;
    options.Limits.MaxIterations = 0; // no limit of its own: only the break ends it
    options.Limits.TimeoutSeconds = 0;
    int asked = 0;
    options.Limits.BreakRequested = [&] { return ++asked == 100; };
    TSimplexPBlock block(nullptr, options);
    FillBlock(block, BusyFeed());
    try {
        block.Simplex();
        ADD_FAILURE() << "the solve was not broken";
    } catch (const ESolveCutOff& e) {
        EXPECT_EQ(e.Reason(), ESolveCutOff::TReason::Break);
    }
    EXPECT_EQ(asked, 100);
    EXPECT_EQ(block.LPS().Status(), TSolveStatus::UserAbort);

    // The same block with a problem that ends: solved, the break never
    // answering yes, and loaded afresh after the cut-off.
    asked = 0;
    options.Limits.BreakRequested = [&] {
        ++asked;
        return false;
    };
    block.SetOptions(options);
    block.ClearRows();
    block.SetColumns(2);
    block.Objective() = {2, 3};
    auto row = std::make_unique<TSimplexConstraintRow>(1, 2);
    row->SetBothSides({1, 1});
    row->SetMinLimit(1);
    block.AddConstraintRow(std::move(row));
    EXPECT_EQ(block.Simplex(), TSimplexStatus::Solved);
    EXPECT_FALSE(block.LPS().LoadedInPlace());
    block.FetchFromBasis(true);
    EXPECT_DOUBLE_EQ(block.ResultValues()[0], 1);
}

// A break that fails is a break: nothing passes through the solver's C code.
TEST(SolveLimits, ABreakQuestionThatThrowsStopsTheSolve)
{
    TSimplexPBlockOptions options;
    options.Limits.BreakRequested = []() -> bool { throw std::runtime_error("no"); };
    TSimplexPBlock block(nullptr, options);
    FillBlock(block, BusyFeed());
    EXPECT_THROW(block.Simplex(), ESolveCutOff);
}

} // namespace
