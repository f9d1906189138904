#pragma once
// The optimum of a programme's joint problem, kept for the probes of its
// difference prices. A probe moves one limit of one recipe and solves the
// programme again; when the rows it moves are those the optimum leaves
// slack (under the limit as it was and as the probe moves it), the optimum
// is still feasible, and no better point exists: one would give a better
// point of the unmoved problem on the segment towards it, near the optimum,
// where the moved rows still hold. The probe's solution is then the optimum
// itself, and its solve is spared.
//
//   TJointProbeOptimum optimum;
//   optimum.Keep(block.BuildProblem(), block.LPS().Values(), block.LPS().ObjectiveValue());
//   if (optimum.Holds(probe.BuildProblem())) ... optimum.Values() ...

#include "solver/LinearProblem.h"

#include <vector>

class TJointProbeOptimum {
public:
    // The problem solved and its optimum (values per column, objective).
    void Keep(TLinearProblem problem, std::vector<double> values, double objective);
    // Nothing kept: no probe is spared.
    void Clear();
    bool Kept() const { return FKept; }

    // The optimum kept is the optimum of `probe`: the same columns, costs,
    // bounds, rows and coefficients, and each right-hand side that differs
    // belongs to a row the optimum holds with room to spare on both sides
    // of the move (an equality never).
    bool Holds(const TLinearProblem& probe) const;

    const std::vector<double>& Values() const { return FValues; }
    double Objective() const { return FObjective; }

private:
    // The optimum holds `row` with room under the right-hand side `rhs`.
    bool Slack(const TLinearRow& row, double rhs) const;

    bool FKept = false;
    TLinearProblem FProblem;
    std::vector<double> FValues;
    double FObjective = 0;
};
