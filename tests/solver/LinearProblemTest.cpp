// The solver on small problems whose optimum, duals and ranges are worked
// out by hand: each case is one table entry.

#include "solver/LinearProblem.h"
#include "solver/LpModel.h"
#include "solver/SolverError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();

struct TRowSpec {
    TRowSense Sense;
    double Rhs;
    std::vector<double> Coefficients; // dense, one per column
};

struct TColumnSpec {
    double Cost;
    double Lower = 0;
    double Upper = Inf;
};

TLinearProblem MakeProblem(const std::vector<TColumnSpec>& columns, const std::vector<TRowSpec>& rows)
{
    TLinearProblem p;
    for (size_t c = 0; c < columns.size(); ++c)
        p.AddColumn("x" + std::to_string(c + 1), columns[c].Cost, columns[c].Lower, columns[c].Upper);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = p.AddRow("r" + std::to_string(r + 1), rows[r].Sense, rows[r].Rhs);
        for (size_t c = 0; c < rows[r].Coefficients.size(); ++c)
            if (rows[r].Coefficients[c] != 0)
                p.SetCoefficient(row, static_cast<int>(c), rows[r].Coefficients[c]);
    }
    return p;
}

constexpr TRowSense GE = TRowSense::GreaterOrEqual;
constexpr TRowSense LE = TRowSense::LessOrEqual;
constexpr TRowSense EQ = TRowSense::Equal;

// What a case expects; an empty vector is not checked.
struct TSolveCase {
    const char* Name;
    std::vector<TColumnSpec> Columns;
    std::vector<TRowSpec> Rows;
    TSolveStatus Status;
    double Objective = 0;
    std::vector<double> Values = {};
    std::vector<double> Duals = {};
    std::vector<double> ReducedCosts = {};
    std::vector<double> DualsFrom = {}, DualsTill = {};
    std::vector<double> ObjFrom = {}, ObjTill = {};
};

void ExpectNear(const std::vector<double>& expected, const std::vector<double>& actual, const char* what)
{
    if (expected.empty())
        return;
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (std::isinf(expected[i]))
            EXPECT_EQ(expected[i], actual[i]) << what << "[" << i << "]";
        else
            EXPECT_NEAR(expected[i], actual[i], 1e-9) << what << "[" << i << "]";
    }
}

// min 2x + 3y, x + y >= 4, x + 3y >= 6: the corner (3, 1) at cost 9. The
// duals solve u1 + u2 = 2, u1 + 3 u2 = 3: 1.5 and 0.5. The corner stays
// optimal while c_x / c_y lies between 1/3 and 1: c_x in [1, 3], c_y in
// [2, 6]. The first right-hand side b keeps y = (6 - b)/2 and x = (3b - 6)/2
// non-negative for b in [2, 6]; the second, b, keeps y = (b - 4)/2 and
// x = (12 - b)/2 so for b in [4, 12].
const TSolveCase Cases[] = {
    {"TwoCoveringRows", {{2}, {3}}, {{GE, 4, {1, 1}}, {GE, 6, {1, 3}}}, TSolveStatus::Optimal, 9, {3, 1},
     {1.5, 0.5}, {0, 0}, {2, 4}, {6, 12}, {1, 2}, {3, 6}},
    // A third column z costing 5 with coefficients 1 and 1 stays out: its
    // reduced cost is 5 - 1.5 - 0.5 = 3, it enters below a cost of 2.
    {"ColumnPricedOut", {{2}, {3}, {5}}, {{GE, 4, {1, 1, 1}}, {GE, 6, {1, 3, 1}}}, TSolveStatus::Optimal, 9,
     {3, 1, 0}, {1.5, 0.5}, {0, 0, 3}, {}, {}, {1, 2, 2}, {3, 6, Inf}},
    // min x + 2y, x + y = 10, x <= 4: x at its bound, y = 6, cost 16; the
    // equality's dual is y's cost 2, x's reduced cost 1 - 2 = -1.
    {"EqualityAndUpperBound", {{1, 0, 4}, {2}}, {{EQ, 10, {1, 1}}}, TSolveStatus::Optimal, 16, {4, 6}, {2},
     {-1, 0}},
    // A feed of two raws summing to 1 with at least 14 % protein (raws of
    // 10 % and 30 %) and at most 70 % of the second: 0.8/0.2 at a cost of
    // 0.8 * 200 + 0.2 * 400 = 240. Duals: the protein row 1000 (400 - 200
    // per 0.2 of protein), the mass row 100 (200 - 0.1 * 1000).
    {"FeedMix", {{200}, {400}}, {{EQ, 1, {1, 1}}, {GE, 0.14, {0.1, 0.3}}, {LE, 0.7, {0, 1}}}, TSolveStatus::Optimal,
     240, {0.8, 0.2}, {100, 1000, 0}},
    // x + y <= 1 and x + y >= 2 cannot both hold.
    {"Infeasible", {{1}, {1}}, {{LE, 1, {1, 1}}, {GE, 2, {1, 1}}}, TSolveStatus::Infeasible},
    // min -x with x - y >= 0: x grows without limit.
    {"Unbounded", {{-1}, {0}}, {{GE, 0, {1, -1}}}, TSolveStatus::Unbounded},
    // A lower bound above the upper one of a column is refused before the
    // solve; a row x >= 5 with x <= 3 is a plain infeasible problem.
    {"BoundAgainstRow", {{1, 0, 3}}, {{GE, 5, {1}}}, TSolveStatus::Infeasible},
    // No rows: every column at its lower bound.
    {"NoRows", {{1, 2}, {3, 1.5}}, {}, TSolveStatus::Optimal, 6.5, {2, 1.5}},
};

class SolveCaseTest : public testing::TestWithParam<TSolveCase> {};

TEST_P(SolveCaseTest, GivesTheHandWorkedOptimumDualsAndRanges)
{
    const TSolveCase& c = GetParam();
    const TLinearSolution s = SolveLinearProblem(MakeProblem(c.Columns, c.Rows));
    ASSERT_EQ(c.Status, s.Status) << SolveStatusText(s.Status);
    if (!IsSolved(c.Status)) {
        EXPECT_TRUE(s.Sensitivity.Duals.empty());
        return;
    }
    EXPECT_NEAR(c.Objective, s.Objective, 1e-9);
    ExpectNear(c.Values, s.Values, "Values");
    ExpectNear(c.Duals, s.Sensitivity.Duals, "Duals");
    ExpectNear(c.ReducedCosts, s.Sensitivity.ReducedCosts, "ReducedCosts");
    ExpectNear(c.DualsFrom, s.Sensitivity.DualsFrom, "DualsFrom");
    ExpectNear(c.DualsTill, s.Sensitivity.DualsTill, "DualsTill");
    ExpectNear(c.ObjFrom, s.Sensitivity.ObjFrom, "ObjFrom");
    ExpectNear(c.ObjTill, s.Sensitivity.ObjTill, "ObjTill");
}

INSTANTIATE_TEST_SUITE_P(Problems, SolveCaseTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TSolveCase>& info) { return std::string(info.param.Name); });

// At a degenerate corner (three rows meet at (3, 1)) the duals are not
// unique; whichever the solver picks must price the corner: b . u equals
// the optimum, and no reduced cost is negative for a column at 0.
TEST(LinearProblemTest, DegenerateCornerHasDualsThatPriceTheOptimum)
{
    const TLinearProblem p =
        MakeProblem({{2}, {3}}, {{GE, 4, {1, 1}}, {GE, 6, {1, 3}}, {LE, 3, {1, 0}}});
    const TLinearSolution s = SolveLinearProblem(p);
    ASSERT_EQ(TSolveStatus::Optimal, s.Status);
    EXPECT_NEAR(9, s.Objective, 1e-9);
    ExpectNear({3, 1}, s.Values, "Values");
    double priced = 0;
    for (int r = 0; r < p.RowCount(); ++r)
        priced += p.Rows[r].Rhs * s.Sensitivity.Duals[r];
    EXPECT_NEAR(9, priced, 1e-9);
    EXPECT_GE(s.Sensitivity.Duals[0], -1e-12); // >= rows of a minimisation
    EXPECT_GE(s.Sensitivity.Duals[1], -1e-12);
    EXPECT_LE(s.Sensitivity.Duals[2], 1e-12); // a <= row
}

TEST(LinearProblemTest, ModelCanBeReloadedWithAnotherProblem)
{
    TLpModel model;
    ASSERT_TRUE(model.Load(MakeProblem({{1}, {1}}, {{LE, 1, {1, 1}}, {GE, 2, {1, 1}}})));
    EXPECT_EQ(TSolveStatus::Infeasible, model.Solve());
    ASSERT_TRUE(model.Load(MakeProblem({{2}, {3}}, {{GE, 4, {1, 1}}, {GE, 6, {1, 3}}})));
    EXPECT_EQ(2, model.RowCount());
    EXPECT_EQ(TSolveStatus::Optimal, model.Solve());
    EXPECT_NEAR(9, model.ObjectiveValue(), 1e-9);
    std::string lp;
    ASSERT_TRUE(model.WriteLp([&](const char* piece) { lp += piece; }));
    EXPECT_NE(std::string::npos, lp.find("min:")) << lp;
}

// A sequence of problems with the same rows and other limits, bounds and
// costs (as the stages of a relaxation load them) gives on one model what
// each gives on a model of its own, also after an infeasible one.
TEST(LinearProblemTest, ModelTakesNewLimitsBoundsAndCostsInPlace)
{
    const std::vector<TLinearProblem> stages = {
        MakeProblem({{2}, {3}}, {{GE, 4, {1, 1}}, {GE, 6, {1, 3}}, {LE, 3, {1, 1}}}),  // infeasible
        MakeProblem({{2}, {3}}, {{GE, 4, {1, 1}}, {GE, 6, {1, 3}}, {LE, 5, {1, 1}}}),
        MakeProblem({{2}, {3}}, {{GE, 2, {1, 1}}, {GE, 9, {1, 3}}, {LE, 5, {1, 1}}}),
        MakeProblem({{2, 0, 1}, {3}}, {{GE, 2, {1, 1}}, {GE, 9, {1, 3}}, {LE, 5, {1, 1}}}),
        MakeProblem({{5}, {3}}, {{GE, 2, {1, 1}}, {GE, 9, {1, 3}}, {LE, 5, {1, 1}}}),
        MakeProblem({{5}, {3}, {1}}, {{GE, 2, {1, 1, 1}}, {GE, 9, {1, 3, 0}}, {LE, 5, {1, 1, 0}}}), // another shape
    };
    TLpModel reused;
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(i);
        TLpModel fresh;
        ASSERT_TRUE(fresh.Load(stages[i]));
        ASSERT_TRUE(reused.Load(stages[i]));
        EXPECT_FALSE(fresh.LoadedInPlace());
        EXPECT_EQ(reused.LoadedInPlace(), i >= 1 && i <= 4) << "stages 1-4 only change limits, bounds and costs";
        const TSolveStatus status = fresh.Solve();
        ASSERT_EQ(reused.Solve(), status);
        EXPECT_EQ(reused.RowCount(), fresh.RowCount());
        EXPECT_EQ(reused.ColumnCount(), fresh.ColumnCount());
        if (!IsSolved(status))
            continue;
        EXPECT_NEAR(reused.ObjectiveValue(), fresh.ObjectiveValue(), 1e-9);
        const std::vector<double> a = reused.Values(), b = fresh.Values();
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_NEAR(a[k], b[k], 1e-9) << k;
        const TLpSensitivity sa = reused.Sensitivity(), sb = fresh.Sensitivity();
        ASSERT_EQ(sa.Duals.size(), sb.Duals.size());
        for (size_t k = 0; k < sa.Duals.size(); ++k)
            EXPECT_NEAR(sa.Duals[k], sb.Duals[k], 1e-9) << k;
    }
}

// A basis kept from an optimum: a solve of the same rows with a column
// priced out goes elsewhere, and the next solve started from the kept basis
// is at the optimum again; a basis of other rows, or a model loaded afresh,
// leaves the next solve alone; an infeasible solve gives no basis to keep.
TEST(LinearProblemTest, ModelStartsASolveFromAKeptBasis)
{
    const TLinearProblem problem = MakeProblem({{2}, {3}, {4}}, {{GE, 4, {1, 1, 1}}, {GE, 6, {1, 3, 2}}, {LE, 5, {1, 1, 1}}});
    TLinearProblem pricedOut = problem;
    pricedOut.Columns[1].Cost = 1e9;
    TLpModel model;
    EXPECT_TRUE(model.Basis().empty()) << "nothing solved";
    ASSERT_TRUE(model.Load(problem));
    ASSERT_EQ(model.Solve(), TSolveStatus::Optimal);
    const std::vector<int> optimum = model.Basis();
    const std::vector<double> values = model.Values();
    ASSERT_EQ(optimum.size(), 1u + 3 + 3);
    ASSERT_TRUE(model.Load(pricedOut));
    ASSERT_EQ(model.Solve(), TSolveStatus::Optimal);
    EXPECT_EQ(model.Values()[1], 0);
    EXPECT_NE(model.Basis(), optimum);
    model.StartNextSolveFrom(optimum);
    ASSERT_TRUE(model.Load(problem));
    ASSERT_TRUE(model.LoadedInPlace());
    ASSERT_EQ(model.Solve(), TSolveStatus::Optimal);
    EXPECT_EQ(model.Basis(), optimum);
    EXPECT_EQ(model.Values(), values);
    // A basis of the wrong size is not taken.
    model.StartNextSolveFrom({0, 1});
    ASSERT_TRUE(model.Load(pricedOut));
    ASSERT_EQ(model.Solve(), TSolveStatus::Optimal);
    EXPECT_EQ(model.Values()[1], 0);
    TLinearProblem infeasible = problem;
    infeasible.Rows[2].Rhs = 3;
    ASSERT_TRUE(model.Load(infeasible));
    ASSERT_EQ(model.Solve(), TSolveStatus::Infeasible);
    EXPECT_TRUE(model.Basis().empty());
}

// A basis handed from one model to another of the same rows: the fresh
// model starts there and ends on the same optimum; the basis an infeasible
// solve ended on is kept as its last one (not as an optimum); one of
// another size is not taken. The duals alone are those of the sensitivity.
TEST(LinearProblemTest, ModelStartsAFreshSolveFromTheBasisOfAnother)
{
    const TLinearProblem problem = MakeProblem({{2}, {3}, {4}}, {{GE, 4, {1, 1, 1}}, {GE, 6, {1, 3, 2}}, {LE, 5, {1, 1, 1}}});
    TLpModel solved;
    ASSERT_TRUE(solved.Load(problem));
    ASSERT_EQ(solved.Solve(), TSolveStatus::Optimal);
    EXPECT_EQ(solved.LastBasis(), solved.Basis());
    EXPECT_EQ(solved.Duals(), solved.Sensitivity().Duals);
    for (const std::vector<int>& start : {solved.Basis(), std::vector<int>{0, 1}}) {
        TLpModel fresh;
        ASSERT_TRUE(fresh.Load(problem));
        fresh.StartNextSolveAt(start);
        ASSERT_EQ(fresh.Solve(), TSolveStatus::Optimal);
        EXPECT_EQ(fresh.Basis(), solved.Basis());
        EXPECT_EQ(fresh.Values(), solved.Values());
    }
    TLinearProblem infeasible = problem;
    infeasible.Rows[2].Rhs = 3;
    TLpModel failed;
    ASSERT_TRUE(failed.Load(infeasible));
    ASSERT_EQ(failed.Solve(), TSolveStatus::Infeasible);
    EXPECT_TRUE(failed.Basis().empty());
    EXPECT_TRUE(failed.Duals().empty());
    const std::vector<int> last = failed.LastBasis();
    ASSERT_EQ(last.size(), 1u + 3 + 3);
    // The basis the failed solve stopped at starts the solve of the
    // problem widened again.
    TLpModel widened;
    ASSERT_TRUE(widened.Load(problem));
    widened.StartNextSolveAt(last);
    ASSERT_EQ(widened.Solve(), TSolveStatus::Optimal);
    EXPECT_EQ(widened.Values(), solved.Values());
}

// lp_solve keeps a coefficient rounded to 12 digits of its mantissa, and
// none below 1e-12: the model is loaded with what lp_solve would keep. One
// column, min x subject to c x >= b (or c x <= b for a negative c): the
// optimum is b over the coefficient as kept, to the bit.
struct TRoundingCase {
    double Coefficient;
    TRowSense Sense;
    double Rhs;
    TSolveStatus Status;
    double Value;
};

TEST(LinearProblemTest, ModelTakesEachCoefficientAsLpSolveKeepsIt)
{
    const TRoundingCase cases[] = {
        {1 + 3e-13, GE, 1, TSolveStatus::Optimal, 1},        // to its power of two's 12 digits: 1
        {3 - 2e-13, GE, 6, TSolveStatus::Optimal, 2},        // just below an integer: the integer
        {-(3 - 2e-13), LE, -6, TSolveStatus::Optimal, 2},    // on the other side as well
        {0.25, GE, 1, TSolveStatus::Optimal, 4},             // a figure of its own stays
        {1e-13, GE, 1, TSolveStatus::Infeasible, 0},         // as good as 0: left out
    };
    for (const TRoundingCase& c : cases) {
        TLinearProblem problem;
        problem.AddColumn("x", 1);
        problem.SetCoefficient(problem.AddRow("r", c.Sense, c.Rhs), 0, c.Coefficient);
        TLpModel model;
        ASSERT_TRUE(model.Load(problem, false));
        ASSERT_EQ(model.Solve(), c.Status) << c.Coefficient;
        if (c.Status == TSolveStatus::Optimal)
            EXPECT_EQ(model.Values(), std::vector<double>{c.Value}) << c.Coefficient;
    }
}

TEST(LinearProblemTest, ModelSolvesNothingBeforeALoad)
{
    TLpModel model;
    EXPECT_EQ(TSolveStatus::NotSolved, model.Solve());
    EXPECT_TRUE(model.Sensitivity().Duals.empty());
}

struct TRefusalCase {
    const char* Name;
    TLinearProblem Problem;
    const char* Named; // what the message must name
};

TLinearProblem WithColumn(double cost, double lower, double upper)
{
    TLinearProblem p;
    p.AddColumn("Barley", cost, lower, upper);
    p.SetCoefficient(p.AddRow("Protein", GE, 1), 0, 1);
    return p;
}

std::vector<TRefusalCase> RefusalCases()
{
    std::vector<TRefusalCase> cases;
    cases.push_back({"NanCost", WithColumn(Nan, 0, Inf), "\"Barley\""});
    cases.push_back({"InfiniteCost", WithColumn(Inf, 0, Inf), "\"Barley\""});
    cases.push_back({"NanBound", WithColumn(1, Nan, Inf), "\"Barley\""});
    cases.push_back({"LowerAboveUpper", WithColumn(1, 5, 2), "lower bound of column 1 \"Barley\""});
    cases.push_back({"LowerAtInfinity", WithColumn(1, Inf, Inf), "\"Barley\""});
    TLinearProblem nanRhs = WithColumn(1, 0, Inf);
    nanRhs.Rows[0].Rhs = Nan;
    cases.push_back({"NanRightHandSide", nanRhs, "row 1 \"Protein\""});
    TLinearProblem nanCoefficient = WithColumn(1, 0, Inf);
    nanCoefficient.Rows[0].Values[0] = Nan;
    cases.push_back({"NanCoefficient", nanCoefficient, "\"Barley\" in row 1 \"Protein\""});
    TLinearProblem outside = WithColumn(1, 0, Inf);
    outside.SetCoefficient(0, 3, 1);
    cases.push_back({"ColumnOutOfRange", outside, "row 1 \"Protein\" has a coefficient of column 4"});
    TLinearProblem twice = WithColumn(1, 0, Inf);
    twice.SetCoefficient(0, 0, 2);
    cases.push_back({"ColumnTwice", twice, "names column 1 \"Barley\" twice"});
    return cases;
}

class RefusalTest : public testing::TestWithParam<TRefusalCase> {};

TEST_P(RefusalTest, IsRefusedBeforeTheSolveNamingTheRowOrColumn)
{
    TLpModel model;
    ASSERT_TRUE(model.Load(MakeProblem({{2}, {3}}, {{GE, 4, {1, 1}}})));
    try {
        model.Load(GetParam().Problem);
        FAIL() << "accepted";
    } catch (const ESolverProblemError& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(GetParam().Named)) << e.what();
    }
    // The model keeps the problem it had.
    EXPECT_EQ(1, model.RowCount());
}

INSTANTIATE_TEST_SUITE_P(Problems, RefusalTest, testing::ValuesIn(RefusalCases()),
                         [](const testing::TestParamInfo<TRefusalCase>& info) { return std::string(info.param.Name); });

TEST(LinearProblemTest, CoefficientOfAMissingRowIsAnIndexError)
{
    TLinearProblem p;
    p.AddColumn("x", 1);
    EXPECT_THROW(p.SetCoefficient(0, 0, 1), ESolverIndexError);
}

} // namespace

namespace {

TEST(LinearProblemTest, SensitivityIsThereOnlyWhenAskedForBeforeTheSolve)
{
    const TLinearProblem p = MakeProblem({{2}, {3}}, {{GE, 4, {1, 1}}, {GE, 6, {1, 3}}});
    TLpModel model;
    ASSERT_TRUE(model.Load(p, false));
    ASSERT_EQ(TSolveStatus::Optimal, model.Solve());
    EXPECT_TRUE(model.Sensitivity().Duals.empty());
    std::vector<double> a, b, c, d;
    EXPECT_FALSE(model.ObjectiveRanging(a, b, c, d));
    ASSERT_TRUE(model.Load(p, true));
    ASSERT_EQ(TSolveStatus::Optimal, model.Solve());
    EXPECT_EQ(2u, model.Sensitivity().Duals.size());
}

} // namespace

// One column's lower cost limit read on demand is the full ranging's own
// figure, to the bit: for a column out of the basis at its lower bound, a
// basic one, one at its upper bound, a fixed one and a degenerate one. Each problem is solved afresh, then again in place with each cost
// raised in turn (a column priced out, as the shadow prices probe).
TEST(LinearProblemTest, OneColumnsObjectiveFromIsTheRangingsFigure)
{
    std::vector<TLinearProblem> problems = {
        MakeProblem({{2}, {3}, {4}}, {{EQ, 1, {1, 1, 1}}, {GE, 0.4, {0, 1, 1}}}),
        MakeProblem({{2}, {3}, {1, 0, 0.2}}, {{EQ, 1, {1, 1, 1}}, {GE, 0.5, {1, 0, 2}}}),  // one at its upper bound
        MakeProblem({{5}, {3}, {4, 0.1, 0.1}}, {{EQ, 1, {1, 1, 1}}, {LE, 0.3, {0, 1, 0}}}),  // a fixed one
        MakeProblem({{1}, {1}, {3}}, {{GE, 1, {1, 1, 0}}, {GE, 0, {1, -1, 1}}, {LE, 2, {1, 1, 1}}}),  // degenerate
    };
    // A few more, drawn from a fixed sequence: mixtures of one tonne with
    // nutrient rows of both senses.
    unsigned state = 12345;
    const auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16 & 0x7fff; };
    for (int k = 0; k < 12; ++k) {
        const int columns = 4 + k % 5;
        std::vector<TColumnSpec> specs;
        for (int c = 0; c < columns; ++c)
            specs.push_back({1.0 + next() % 100});
        std::vector<TRowSpec> rows = {{EQ, 1, std::vector<double>(columns, 1.0)}};
        for (int r = 0; r < 2 + k % 4; ++r) {
            std::vector<double> a(columns);
            for (double& v : a)
                v = next() % 2 ? 0.0 : next() % 10;
            rows.push_back({next() % 2 ? GE : LE, (next() % 5) / 10.0, a});
        }
        problems.push_back(MakeProblem(specs, rows));
    }
    int compared = 0;
    for (size_t i = 0; i < problems.size(); ++i) {
        // Both go the same way, from the same bases.
        TLpModel full, onDemand;
        onDemand.SetRangingOnDemand(true);
        for (int raised = -1; raised < problems[i].ColumnCount(); ++raised) {
            SCOPED_TRACE("problem " + std::to_string(i) + ", raised " + std::to_string(raised));
            TLinearProblem p = problems[i];
            if (raised >= 0)
                p.Columns[raised].Cost *= 50;
            ASSERT_TRUE(full.Load(p));
            ASSERT_TRUE(onDemand.Load(p));
            EXPECT_EQ(onDemand.LoadedInPlace(), raised >= 0);
            const TSolveStatus status = full.Solve();
            ASSERT_EQ(onDemand.Solve(), status);
            if (!IsSolved(status)) {
                EXPECT_TRUE(std::isnan(onDemand.ObjectiveFrom(0)));
                continue;
            }
            const std::vector<double> expected = full.Sensitivity().ObjFrom;
            ASSERT_EQ(static_cast<int>(expected.size()), p.ColumnCount());
            for (int c = 0; c < p.ColumnCount(); ++c, ++compared) {
                EXPECT_EQ(onDemand.ObjectiveFrom(c), expected[c]) << c;
            }
        }
    }
    EXPECT_GT(compared, 100);
    TLpModel unsolved;
    EXPECT_TRUE(std::isnan(unsolved.ObjectiveFrom(0)));
}
