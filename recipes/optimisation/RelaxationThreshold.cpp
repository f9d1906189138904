#include "recipes/optimisation/RelaxationThreshold.h"

#include "core/NumericHelpers.h"
#include "solver/LinearProblem.h"
#include "solver/SolverError.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// The basis of the problem as built (`rows` rows, `columns` columns) as a
// start for the relaxation's problem: the same rows with `extra` more at
// their end, whose slacks are basic, and the relaxation's column after the
// others at its lower bound. With the costs all 0 but the relaxation's, any
// basis is dual feasible: the dual simplex goes on from where the problem
// as built stopped. Empty when `basis` is not of that problem.
std::vector<int> RelaxationStart(const std::vector<int>& basis, int rows, int columns, int extra)
{
    if (static_cast<int>(basis.size()) != 1 + rows + columns)
        return {};
    // lp_solve's layout: one unused element, the basic variables of every
    // row, then the nonbasic ones; a variable is its index (the rows'
    // slacks first, then the columns), negative at its lower bound.
    const auto moved = [&](int v) {
        const int index = std::abs(v);
        const int to = index <= rows ? index : index + extra;
        return v < 0 ? -to : to;
    };
    std::vector<int> start{0};
    start.reserve(1 + rows + extra + columns + 1);
    for (int k = 1; k <= rows; ++k)
        start.push_back(moved(basis[k]));
    for (int e = 1; e <= extra; ++e)
        start.push_back(-(rows + e));
    for (int k = rows + 1; k <= rows + columns; ++k)
        start.push_back(moved(basis[k]));
    start.push_back(-(rows + extra + columns + 1));
    return start;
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
                                           TSolveLimits limits, const std::vector<int>& start)
    : FRows(rows), FModel(std::make_unique<TLpModel>())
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
    FProblem = block.BuildProblem(modelRows);
    TLinearProblem& problem = FProblem;
    for (TLinearColumn& column : problem.Columns)
        column.Cost = 0;
    const int t = problem.AddColumn("Relaxation", 1, 0, 1);
    FColumn = t;
    const std::size_t built = problem.Rows.size();
    FSideOf.assign(built, -1);
    std::vector<int>& sideOf = FSideOf;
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
    TLpModel& model = *FModel;
    model.SetLimits(std::move(limits));
    model.SetRangingOnDemand(true);
    if (!model.Load(problem, true))
        return;
    model.StartNextSolveAt(RelaxationStart(start, static_cast<int>(built), t,
                                           problem.RowCount() - static_cast<int>(built)));
    const TSolveStatus status = model.Solve();
    if (IsCutOff(status))
        throw ESolveCutOff(status == TSolveStatus::UserAbort ? ESolveCutOff::TReason::Break : ESolveCutOff::TReason::Limit,
                           std::string("The solve was cut off (") + SolveStatusText(status) + ")");
    if (!IsSolved(status))
        return;
    const std::vector<double> x = model.Values();
    const std::vector<double> duals = model.Duals();
    if (static_cast<int>(x.size()) != problem.ColumnCount() || static_cast<int>(duals.size()) != problem.RowCount())
        return;
    FThreshold = std::clamp(x[t] * 100, 0.0, 100.0);
    double weight = 0;
    for (std::size_t k = 0; k < problem.Rows.size(); ++k) {
        const TLinearRow& row = problem.Rows[k];
        const double dual = duals[k];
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
}

TRelaxationThreshold::~TRelaxationThreshold() = default;

bool TRelaxationThreshold::SolveSpare()
{
    // The mix at the threshold meets every limit a step above it rounds
    // down to; one rounded up needs a mix with half a unit of the limit's
    // last digit to spare: the same problem with every relaxed limit
    // narrowed so, from the basis of the first solve.
    TLinearProblem& problem = FProblem;
    TLpModel& model = *FModel;
    const int t = FColumn;
    const std::size_t built = FSideOf.size();
    for (std::size_t k = 0; k < built; ++k)
        if (FSideOf[k] >= 0) {
            const TSide& side = FSides[FSideOf[k]];
            const TRelaxedRow& row = FRows[side.Row];
            const double spare = 0.5 * std::pow(10.0, -row.Digits) * (1 + 1e-6) + 1e-9;
            if (side.MinSide)
                problem.Rows[k].Rhs += spare;
            else if (problem.Rows[k].Rhs != 100 || !row.CapAt100)
                problem.Rows[k].Rhs -= spare;
        }
    if (!model.Load(problem, true))
        return false;
    const TSolveStatus spared = model.Solve();
    if (IsCutOff(spared))
        throw ESolveCutOff(spared == TSolveStatus::UserAbort ? ESolveCutOff::TReason::Break : ESolveCutOff::TReason::Limit,
                           std::string("The solve was cut off (") + SolveStatusText(spared) + ")");
    if (!IsSolved(spared))
        return false;
    const std::vector<double> y = model.Values();
    if (static_cast<int>(y.size()) != problem.ColumnCount())
        return false;
    for (std::size_t k = 0; k < built; ++k)
        if (FSideOf[k] >= 0)
            FSides[FSideOf[k]].SpareAmount = Amount(problem.Rows[k], y, t);
    return true;
}

bool TRelaxationThreshold::Misses(const TSide& side, double APercent, double amount) const
{
    const TRelaxedLimits limits = RelaxedLimits(FRows[side.Row], APercent);
    const double limit = side.MinSide ? limits.Min : limits.Max;
    // A limit of 0 is no limit (a minimum of 0 holds anyway when no
    // coefficient is negative).
    if (limit == 0)
        return false;
    const double tolerance = 1e-7 * std::max(1.0, std::fabs(limit));
    return side.MinSide ? amount < limit + tolerance : amount > limit - tolerance;
}

bool TRelaxationThreshold::MeetsAll(double APercent, bool spare) const
{
    return std::none_of(FSides.begin(), FSides.end(), [&](const TSide& side) {
        return Misses(side, APercent, spare ? side.SpareAmount : side.Amount);
    });
}

TRelaxVerdict TRelaxationThreshold::Verdict(double APercent)
{
    if (MeetsAll(APercent, false))
        return TRelaxVerdict::Feasible;
    double weight = FFixedWeight;
    bool weighs = true;
    for (const TSide& side : FSides) {
        if (side.Dual == 0)
            continue;
        const TRelaxedLimits limits = RelaxedLimits(FRows[side.Row], APercent);
        const double limit = side.MinSide ? limits.Min : limits.Max;
        if (limit == 0 && !(side.MinSide && side.NonNegative))
            weighs = false;
        weight += side.Dual * limit;
    }
    if (weighs && weight > Margin / 100)
        return TRelaxVerdict::Infeasible;
    if (!FSpareTried) {
        FSpareTried = true;
        FSpare = SolveSpare();
    }
    if (FSpare && MeetsAll(APercent, true))
        return TRelaxVerdict::Feasible;
    return TRelaxVerdict::Unsure;
}
