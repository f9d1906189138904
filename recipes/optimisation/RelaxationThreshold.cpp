#include "recipes/optimisation/RelaxationThreshold.h"

#include "core/NumericHelpers.h"
#include "solver/LinearProblem.h"
#include "solver/SolverError.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

namespace {

// How near the threshold, in percent, a step's limits leave the verdict to
// a solve: far above the solver's tolerances, far below the rounding of a
// limit or a step of the bisection.
constexpr double Margin = 1e-4;

// The amount of a row in a mix, the relaxation column aside.
double Amount(const TLinearRow& row, const std::vector<double>& x, int t)
{
    double amount = 0;
    for (std::size_t c = 0; c < row.Columns.size(); ++c)
        if (row.Columns[c] != t)
            amount += row.Values[c] * x[row.Columns[c]];
    return amount;
}

} // namespace

TRelaxedLimits RelaxedLimits(const TRelaxedRow& row, double APercent)
{
    TRelaxedLimits limits;
    const double m = RoundToDigits(row.Min * (100 - APercent) / 100, row.Digits);
    if (m >= 0) {
        limits.Min = m;
        limits.SetsMin = true;
    } else {
        limits.Min = row.Min;
    }
    double M = APercent != 100 ? row.Max + row.Max * APercent / 100 : 0;
    M = RoundToDigits(M, row.Digits);
    if (row.CapAt100 && M > 100)
        M = 100;
    limits.Max = M;
    return limits;
}

TRelaxationThreshold::TRelaxationThreshold(const TSimplexPBlock& block, const std::vector<TRelaxedRow>& rows,
                                           TSolveLimits limits)
    : FRows(rows)
{
    std::vector<int> relaxed(block.Rows(), -1);
    for (size_t i = 0; i < FRows.size(); ++i) {
        if (FRows[i].Min < 0 || FRows[i].Max < 0)
            return;
        relaxed[FRows[i].Row] = static_cast<int>(i);
    }
    // The relaxation t (a share, 0 to 1) as a column of its own, the only
    // cost: Min * (1 - t) <= a x becomes a x + Min t >= Min, and
    // a x <= Max * (1 + t) becomes a x - Max t <= Max; a capped maximum
    // also keeps a x <= 100 (for a maximum of 100 or more, that alone).
    std::vector<TSimplexPBlock::TModelRow> modelRows;
    TLinearProblem problem = block.BuildProblem(modelRows);
    for (TLinearColumn& column : problem.Columns)
        column.Cost = 0;
    const int t = problem.AddColumn("Relaxation", 1, 0, 1);
    const std::size_t built = problem.Rows.size();
    std::vector<int> sideOf(built, -1);
    for (std::size_t k = 0; k < built; ++k) {
        const int i = relaxed[modelRows[k].BlockRow];
        if (i < 0)
            continue;
        const TRelaxedRow& row = FRows[i];
        const bool minSide = modelRows[k].Side == TRowSense::GreaterOrEqual;
        if (minSide ? row.Min == 0 : row.Max == 0)
            continue; // a mandatory limit of 0 the relaxation keeps
        sideOf[k] = static_cast<int>(FSides.size());
        const std::vector<double>& values = problem.Rows[k].Values;
        FSides.push_back({i, minSide, 0, 0, std::all_of(values.begin(), values.end(), [](double v) { return v >= 0; })});
        if (minSide) {
            problem.SetCoefficient(static_cast<int>(k), t, row.Min);
        } else if (row.CapAt100 && row.Max >= 100) {
            problem.Rows[k].Rhs = 100;
        } else {
            if (row.CapAt100) {
                TLinearRow capped = problem.Rows[k];
                capped.Name += " at 100";
                capped.Rhs = 100;
                problem.Rows.push_back(std::move(capped));
            }
            problem.SetCoefficient(static_cast<int>(k), t, -row.Max);
        }
    }
    TLpModel model;
    model.SetLimits(std::move(limits));
    model.SetRangingOnDemand(true);
    if (!model.Load(problem, true))
        return;
    const TSolveStatus status = model.Solve();
    if (IsCutOff(status))
        throw ESolveCutOff(status == TSolveStatus::UserAbort ? ESolveCutOff::TReason::Break : ESolveCutOff::TReason::Limit,
                           std::string("The solve was cut off (") + SolveStatusText(status) + ")");
    if (!IsSolved(status))
        return;
    const std::vector<double> x = model.Values();
    const TLpSensitivity sensitivity = model.Sensitivity();
    if (static_cast<int>(x.size()) != problem.ColumnCount()
        || static_cast<int>(sensitivity.Duals.size()) != problem.RowCount())
        return;
    FThreshold = std::clamp(x[t] * 100, 0.0, 100.0);
    double weight = 0;
    for (std::size_t k = 0; k < problem.Rows.size(); ++k) {
        const TLinearRow& row = problem.Rows[k];
        const double dual = sensitivity.Duals[k];
        weight += dual * row.Rhs;
        if (k >= built || sideOf[k] < 0) {
            FFixedWeight += dual * row.Rhs;
            continue;
        }
        TSide& side = FSides[sideOf[k]];
        side.Dual = dual;
        side.Amount = Amount(row, x, t);
    }
    // The duals prove what they should only when they weigh the limits
    // to the threshold itself.
    if (!std::isfinite(weight) || std::fabs(weight - x[t]) > 1e-9)
        FSides.clear();
    FFound = FThreshold < 100 - Margin && !FSides.empty();
    if (!FFound)
        return;
    // The mix at the threshold meets every limit a step above it rounds
    // down to; one rounded up needs a mix with half a unit of the limit's
    // last digit to spare: the same problem with every relaxed limit
    // narrowed so, from the basis just found.
    for (std::size_t k = 0; k < built; ++k)
        if (sideOf[k] >= 0) {
            const TSide& side = FSides[sideOf[k]];
            const TRelaxedRow& row = FRows[side.Row];
            const double spare = 0.5 * std::pow(10.0, -row.Digits) * (1 + 1e-6) + 1e-9;
            if (side.MinSide)
                problem.Rows[k].Rhs += spare;
            else if (problem.Rows[k].Rhs != 100 || !row.CapAt100)
                problem.Rows[k].Rhs -= spare;
        }
    if (!model.Load(problem, true))
        return;
    const TSolveStatus spared = model.Solve();
    if (IsCutOff(spared))
        throw ESolveCutOff(spared == TSolveStatus::UserAbort ? ESolveCutOff::TReason::Break : ESolveCutOff::TReason::Limit,
                           std::string("The solve was cut off (") + SolveStatusText(spared) + ")");
    if (!IsSolved(spared))
        return;
    const std::vector<double> y = model.Values();
    if (static_cast<int>(y.size()) != problem.ColumnCount())
        return;
    for (std::size_t k = 0; k < built; ++k)
        if (sideOf[k] >= 0)
            FSides[sideOf[k]].SpareAmount = Amount(problem.Rows[k], y, t);
    FSpare = true;
}

TRelaxVerdict TRelaxationThreshold::Verdict(double APercent) const
{
    bool meets = true;
    bool spareMeets = FSpare;
    double weight = FFixedWeight;
    bool weighs = true;
    for (const TSide& side : FSides) {
        const TRelaxedLimits limits = RelaxedLimits(FRows[side.Row], APercent);
        const double limit = side.MinSide ? limits.Min : limits.Max;
        // A limit of 0 is no limit (a minimum of 0 holds anyway when no
        // coefficient is negative).
        const bool none = limit == 0;
        const double tolerance = 1e-7 * std::max(1.0, std::fabs(limit));
        const auto misses = [&](double amount) {
            return !none && (side.MinSide ? amount < limit + tolerance : amount > limit - tolerance);
        };
        if (misses(side.Amount))
            meets = false;
        if (misses(side.SpareAmount))
            spareMeets = false;
        if (side.Dual != 0) {
            if (none && !(side.MinSide && side.NonNegative))
                weighs = false;
            weight += side.Dual * limit;
        }
    }
    if (meets || spareMeets)
        return TRelaxVerdict::Feasible;
    if (weighs && weight > Margin / 100)
        return TRelaxVerdict::Infeasible;
    return TRelaxVerdict::Unsure;
}
