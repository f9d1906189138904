// The optimum a probe of the difference prices may take without a solve:
// only a probe that moves rows the optimum leaves slack, before and after
// the move, and changes nothing else; the solver then finds that optimum.
#include "programmes/JointProbeOptimum.h"

#include "solver/LpModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// min x + 2y:  x + y >= 2 (binds),  x <= 5,  x + 3y <= 10,  x - y = 2;
// the optimum x = 2, y = 0.
TLinearProblem Problem()
{
    // The cases below address rows and columns by the order of adding: rows 0 to 3, x as column 0,
    // y as column 1. At x = 2, y = 0 row 1 has 3 to spare (2 of 5) and row 2 has 8 (2 of 10),
    // while rows 0 and 3 are met exactly.
    TLinearProblem p;
    const int x = p.AddColumn("x", 1);
    const int y = p.AddColumn("y", 2);
    const int r0 = p.AddRow("mass", TRowSense::GreaterOrEqual, 2);
    p.SetCoefficient(r0, x, 1);
    p.SetCoefficient(r0, y, 1);
    const int r1 = p.AddRow("x at most", TRowSense::LessOrEqual, 5);
    p.SetCoefficient(r1, x, 1);
    const int r2 = p.AddRow("mixed", TRowSense::LessOrEqual, 10);
    p.SetCoefficient(r2, x, 1);
    p.SetCoefficient(r2, y, 3);
    const int r3 = p.AddRow("difference", TRowSense::Equal, 2);
    p.SetCoefficient(r3, x, 1);
    p.SetCoefficient(r3, y, -1);
    return p;
}

// One probe: Move changes a copy of the base problem, Holds tells whether the kept optimum must
// still be accepted for it.
struct TCase {
    const char* Name;
    std::function<void(TLinearProblem&)> Move;
    bool Holds;
};

class JointProbeOptimum : public ::testing::TestWithParam<TCase> {};

TEST_P(JointProbeOptimum, SparesOnlyAProbeOfSlackRows)
{
    const TLinearProblem base = Problem();
    const TLinearSolution optimum = SolveLinearProblem(base);
    ASSERT_EQ(optimum.Status, TSolveStatus::Optimal);
    ASSERT_EQ(optimum.Values, (std::vector<double>{2, 0}));
    TJointProbeOptimum kept;
    kept.Keep(base, optimum.Values, optimum.Objective);
    ASSERT_TRUE(kept.Kept());

    TLinearProblem probe = base;
    GetParam().Move(probe);
    EXPECT_EQ(kept.Holds(probe), GetParam().Holds);
    if (GetParam().Holds) {
        // What the solve it spares would have found.
        const TLinearSolution solved = SolveLinearProblem(probe);
        // The values are compared exactly, with no tolerance: the spared solve must give the very
        // same numbers.
        ASSERT_EQ(solved.Status, TSolveStatus::Optimal);
        EXPECT_EQ(solved.Values, kept.Values());
        EXPECT_EQ(solved.Objective, kept.Objective());
    }
}

// The cases from CoefficientChanged to RowAdded also lower row 1 to 4, which alone would be
// accepted, so the refusal comes from the second change. A probe equal to the base is refused as
// well.
INSTANTIATE_TEST_SUITE_P(
    Probes, JointProbeOptimum,
    ::testing::Values(
        TCase{"SlackMaximumLowered", [](TLinearProblem& p) { p.Rows[1].Rhs = 4; }, true},
        TCase{"SlackMaximumRaised", [](TLinearProblem& p) { p.Rows[1].Rhs = 6; }, true},
        TCase{"TwoSlackRowsMoved",
              [](TLinearProblem& p) {
                  // Both rows stay slack: 2 is below 4 and below 9.
                  p.Rows[1].Rhs = 4;
                  p.Rows[2].Rhs = 9;
              },
              true},
        TCase{"MaximumLoweredOntoTheOptimum", [](TLinearProblem& p) { p.Rows[1].Rhs = 2; }, false},
        TCase{"MaximumLoweredBelowTheOptimum", [](TLinearProblem& p) { p.Rows[1].Rhs = 1.5; }, false},
        TCase{"BindingMinimumRaised", [](TLinearProblem& p) { p.Rows[0].Rhs = 2.5; }, false},
        TCase{"BindingMinimumLowered", [](TLinearProblem& p) { p.Rows[0].Rhs = 1; }, false},
        TCase{"EqualityMoved", [](TLinearProblem& p) { p.Rows[3].Rhs = 2.5; }, false},
        TCase{"CoefficientChanged",
              [](TLinearProblem& p) {
                  p.Rows[1].Rhs = 4;
                  // With y = 0 the row's sum is still 2, yet a changed coefficient is enough for a
                  // refusal.
                  p.Rows[2].Values[1] = 4;
              },
              false},
        TCase{"CostChanged",
              [](TLinearProblem& p) {
                  p.Rows[1].Rhs = 4;
                  // The cost at the optimum stays 2, since y = 0, but another column's price could
                  // move the optimum.
                  p.Columns[1].Cost = 3;
              },
              false},
        TCase{"BoundChanged",
              [](TLinearProblem& p) {
                  p.Rows[1].Rhs = 4;
                  // x = 2 fits under the new bound; any change of a bound is refused all the same.
                  p.Columns[0].Upper = 8;
              },
              false},
        TCase{"RowAdded",
              [](TLinearProblem& p) {
                  p.Rows[1].Rhs = 4;
                  // A row without coefficients reads 0 >= 0 and excludes nothing; the added row
                  // itself is the reason for refusal.
                  p.AddRow("more", TRowSense::GreaterOrEqual, 0);
              },
              false},
        TCase{"NothingMoved", [](TLinearProblem&) {}, false}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.Name); });

TEST(JointProbeOptimumKept, NothingAfterClearOrForValuesOfAnotherProblem)
{
    // The slack row lowered to 4 would be accepted against a kept optimum, so each refusal below
    // comes from there being none.
    TLinearProblem probe = Problem();
    probe.Rows[1].Rhs = 4;
    TJointProbeOptimum kept;
    EXPECT_FALSE(kept.Holds(probe));
    kept.Keep(Problem(), {2}, 2);
    EXPECT_FALSE(kept.Kept()) << "one value for two columns";
    EXPECT_FALSE(kept.Holds(probe));
    kept.Keep(Problem(), {2, 0}, 2);
    EXPECT_TRUE(kept.Holds(probe));
    kept.Clear();
    EXPECT_FALSE(kept.Holds(probe));
}

} // namespace
