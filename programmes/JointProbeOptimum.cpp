#include "programmes/JointProbeOptimum.h"

#include <cmath>
#include <utility>

namespace {

// The room a row must leave to count as slack: far above the solver's
// feasibility tolerance, so that no solve could take it as binding.
double Room(double rhs)
{
    return 1e-7 * (1 + std::fabs(rhs));
}

bool SameRowBut(const TLinearRow& a, const TLinearRow& b)
{
    return a.Sense == b.Sense && a.Columns == b.Columns && a.Values == b.Values;
}

} // namespace

void TJointProbeOptimum::Keep(TLinearProblem problem, std::vector<double> values, double objective)
{
    FProblem = std::move(problem);
    FValues = std::move(values);
    FObjective = objective;
    FKept = static_cast<int>(FValues.size()) == FProblem.ColumnCount();
}

void TJointProbeOptimum::Clear()
{
    FKept = false;
    FProblem = {};
    FValues.clear();
    FObjective = 0;
}

bool TJointProbeOptimum::Slack(const TLinearRow& row, double rhs) const
{
    double activity = 0;
    for (size_t k = 0; k < row.Columns.size(); ++k)
        activity += row.Values[k] * FValues[static_cast<size_t>(row.Columns[k])];
    if (!std::isfinite(activity) || !std::isfinite(rhs))
        return false;
    switch (row.Sense) {
    case TRowSense::GreaterOrEqual:
        return activity - rhs > Room(rhs);
    case TRowSense::LessOrEqual:
        return rhs - activity > Room(rhs);
    case TRowSense::Equal:
        return false;
    }
    return false;
}

bool TJointProbeOptimum::Holds(const TLinearProblem& probe) const
{
    if (!FKept || probe.ColumnCount() != FProblem.ColumnCount() || probe.RowCount() != FProblem.RowCount())
        return false;
    for (int c = 0; c < probe.ColumnCount(); ++c) {
        const TLinearColumn& now = probe.Columns[static_cast<size_t>(c)];
        const TLinearColumn& was = FProblem.Columns[static_cast<size_t>(c)];
        if (now.Cost != was.Cost || now.Lower != was.Lower || now.Upper != was.Upper)
            return false;
    }
    bool moved = false;
    for (int r = 0; r < probe.RowCount(); ++r) {
        const TLinearRow& now = probe.Rows[static_cast<size_t>(r)];
        const TLinearRow& was = FProblem.Rows[static_cast<size_t>(r)];
        if (!SameRowBut(now, was))
            return false;
        if (now.Rhs == was.Rhs)
            continue;
        if (!Slack(was, was.Rhs) || !Slack(now, now.Rhs))
            return false;
        moved = true;
    }
    // An unmoved problem is solved as it is: its solution is the solver's
    // answer to it, whichever of equal optima that is.
    return moved;
}
