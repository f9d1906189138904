#include "solver/LpModel.h"

#include "solver/SolverError.h"

#include <lpsolve/lp_lib.h>
#include <lpsolve/lp_matrix.h>
#include <lpsolve/lp_scale.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

TSolveStatus StatusOf(int code)
{
    switch (code) {
    case OPTIMAL: return TSolveStatus::Optimal;
    case SUBOPTIMAL: return TSolveStatus::Suboptimal;
    case INFEASIBLE: return TSolveStatus::Infeasible;
    case UNBOUNDED: return TSolveStatus::Unbounded;
    case DEGENERATE: return TSolveStatus::Degenerate;
    case NUMFAILURE: return TSolveStatus::NumericalFailure;
    case USERABORT: return TSolveStatus::UserAbort;
    case TIMEOUT: return TSolveStatus::Timeout;
    case PRESOLVED: return TSolveStatus::Presolved;
    case NOFEASFOUND: return TSolveStatus::NoFeasibleFound;
    case NOMEMORY: return TSolveStatus::OutOfMemory;
    default: return TSolveStatus::Failed;
    }
}

// lp_solve's bound for "unlimited" both ways.
double ToSolver(double value, double infinity)
{
    if (value >= infinity)
        return infinity;
    if (value <= -infinity)
        return -infinity;
    return value;
}

void FromSolver(std::vector<double>& values, double infinity)
{
    for (double& v : values) {
        if (v >= infinity)
            v = Infinity;
        else if (v <= -infinity)
            v = -Infinity;
    }
}

// 2 to the power `e`, for e well inside the normal exponents.
double PowerOfTwo(int e)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(e + 1023) << 52;
    double power = 0;
    std::memcpy(&power, &bits, sizeof power);
    return power;
}

// The value lp_solve keeps of a matrix element it is given (it rounds each
// to `precision` relative to its power of two), worked out to the bit as
// lp_solve works it out, without its calls of the C library: the load hands
// the model elements rounded already, and the model takes them as they are.
// `value` is finite and above `precision` (1e-12) in size, so it is a
// normal number; below 2^52 a double converts to an integer exactly.
double RoundedAsTheMatrix(double value, double precision)
{
    const double sign = value < 0 ? -1.0 : 1.0;
    value = std::fabs(value);
    if (value < precision)
        return 0;
    if (value >= 4503599627370496.0) // 2^52: an integer
        return value * sign;
    if (value == static_cast<double>(static_cast<long long>(value)))
        return value * sign;
    // Just below an integer: the integer.
    const double above = value + precision;
    if (above - static_cast<double>(static_cast<long long>(above)) < precision)
        return sign * static_cast<double>(static_cast<long long>(value + 0.5));
    // The mantissa in [0.5, 1), whose power of ten is 1, rounded to the
    // precision, then its power of two again.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1022;
    bits = (bits & 0x800fffffffffffffULL) | (std::uint64_t(1022) << 52);
    double mantissa = 0;
    std::memcpy(&mantissa, &bits, sizeof mantissa);
    double rounded = static_cast<double>(static_cast<long long>(mantissa / precision + 0.5));
    rounded *= sign * precision;
    return exponent != 0 ? rounded * PowerOfTwo(exponent) : rounded;
}

int ToLpSense(TRowSense sense)
{
    switch (sense) {
    case TRowSense::LessOrEqual: return LE;
    case TRowSense::Equal: return EQ;
    case TRowSense::GreaterOrEqual:
    default: return GE;
    }
}

} // namespace

bool IsCutOff(TSolveStatus status)
{
    return status == TSolveStatus::UserAbort || status == TSolveStatus::Timeout
           || status == TSolveStatus::IterationLimit;
}

bool IsSolved(TSolveStatus status)
{
    return status == TSolveStatus::Optimal || status == TSolveStatus::Suboptimal;
}

const char* SolveStatusText(TSolveStatus status)
{
    switch (status) {
    case TSolveStatus::NotSolved: return "not solved";
    case TSolveStatus::Optimal: return "optimal";
    case TSolveStatus::Suboptimal: return "suboptimal";
    case TSolveStatus::Infeasible: return "infeasible";
    case TSolveStatus::Unbounded: return "unbounded";
    case TSolveStatus::Degenerate: return "degenerate";
    case TSolveStatus::NumericalFailure: return "numerical failure";
    case TSolveStatus::UserAbort: return "aborted";
    case TSolveStatus::Timeout: return "timed out";
    case TSolveStatus::Presolved: return "presolved";
    case TSolveStatus::NoFeasibleFound: return "no feasible solution found";
    case TSolveStatus::OutOfMemory: return "out of memory";
    case TSolveStatus::IterationLimit: return "iteration limit reached";
    case TSolveStatus::Failed: break;
    }
    return "failed";
}

TLpModel::TLpModel() = default;

TLpModel::~TLpModel()
{
    if (FLp)
        delete_lp(FLp);
}

void TLpModel::Reset()
{
    // The lp_solve model itself is made by the next load: a block that is
    // never solved makes none.
    if (FLp)
        delete_lp(FLp);
    FLp = nullptr;
    FStatus = TSolveStatus::NotSolved;
    FLoaded = false;
    FLoadedInPlace = false;
    FSensitivity = false;
    FLoadedProblem = TLinearProblem();
    FFreshBasis = true;
    FStartBasis.clear();
    FStartAnyBasis.clear();
    FCutOff = false;
}

void TLpModel::Swap(TLpModel& other) noexcept
{
    std::swap(FLp, other.FLp);
    std::swap(FLoadedProblem, other.FLoadedProblem);
    std::swap(FFreshBasis, other.FFreshBasis);
    std::swap(FStartBasis, other.FStartBasis);
    std::swap(FStartAnyBasis, other.FStartAnyBasis);
    std::swap(FStatus, other.FStatus);
    std::swap(FLoaded, other.FLoaded);
    std::swap(FLoadedInPlace, other.FLoadedInPlace);
    std::swap(FSensitivity, other.FSensitivity);
    std::swap(FWarmStart, other.FWarmStart);
    std::swap(FRangingOnDemand, other.FRangingOnDemand);
    std::swap(FLimits, other.FLimits);
    std::swap(FIterationsBefore, other.FIterationsBefore);
    std::swap(FIterationLimitHit, other.FIterationLimitHit);
    std::swap(FBreakSeen, other.FBreakSeen);
    std::swap(FCutOff, other.FCutOff);
}

namespace {

// A new lp_solve model of `rows` empty rows and no columns, silent until a log stream is given.
_lprec* NewLp(int rows = 0)
{
    _lprec* lp = make_lp(rows, 0);
    if (!lp)
        throw std::bad_alloc();
    set_verbose(lp, NEUTRAL);
    set_outputfile(lp, const_cast<char*>(""));
    // One geometric scaling pass in powers of two. On a feed problem the
    // default's repeated passes took most of a cold solve and led to the
    // same iterations and optimum; powers of two scale and unscale every
    // number exactly, so a solve started from a kept basis ends on the
    // values of the cold one to the bit.
    set_scaling(lp, SCALE_GEOMETRIC + SCALE_POWER2);
    set_scalelimit(lp, 1);
    return lp;
}

} // namespace

bool TLpModel::SameMatrix(const TLinearProblem& problem, bool sensitivity) const
{
    if (!FLoaded || sensitivity != FSensitivity || problem.ColumnCount() != FLoadedProblem.ColumnCount()
        || problem.RowCount() != FLoadedProblem.RowCount())
        return false;
    for (int r = 0; r < problem.RowCount(); ++r) {
        const TLinearRow& a = problem.Rows[r];
        const TLinearRow& b = FLoadedProblem.Rows[r];
        if (a.Sense != b.Sense || a.Columns != b.Columns || a.Values != b.Values)
            return false;
    }
    return true;
}

bool TLpModel::UpdateInPlace(const TLinearProblem& problem)
{
    // What is written is noted in the loaded problem as it goes: the rows
    // and columns themselves are the same, so no copy of them is needed.
    const double infinity = get_infinite(FLp);
    bool ok = true;
    for (int r = 0; ok && r < problem.RowCount(); ++r) {
        double& was = FLoadedProblem.Rows[r].Rhs;
        if (problem.Rows[r].Rhs != was) {
            ok = set_rh(FLp, r + 1, problem.Rows[r].Rhs);
            was = problem.Rows[r].Rhs;
        }
    }
    for (int c = 0; ok && c < problem.ColumnCount(); ++c) {
        const TLinearColumn& now = problem.Columns[c];
        TLinearColumn& was = FLoadedProblem.Columns[c];
        if (now.Lower != was.Lower || now.Upper != was.Upper) {
            ok = set_bounds(FLp, c + 1, ToSolver(now.Lower, infinity), ToSolver(now.Upper, infinity));
            was.Lower = now.Lower;
            was.Upper = now.Upper;
        }
        if (ok && now.Cost != was.Cost) {
            ok = set_mat(FLp, 0, c + 1, now.Cost);
            was.Cost = now.Cost;
        }
    }
    return ok;
}

bool TLpModel::Load(const TLinearProblem& problem, bool sensitivity)
{
    FLoadedInPlace = false;
    // The same rows with other limits, bounds or costs (the stages of a
    // relaxation, a raw priced out): changed in place, and the next solve
    // starts from the basis of the last one. Its rows were checked when
    // they were loaded: only the numbers that may differ are checked again.
    const bool sameMatrix = FWarmStart && !FCutOff && SameMatrix(problem, sensitivity);
    if (sameMatrix)
        ValidateLinearProblemLimits(problem);
    else
        ValidateLinearProblem(problem);
    if (sameMatrix) {
        if (UpdateInPlace(problem)) {
            FLoadedInPlace = true;
            return true;
        }
    }
    Reset();
    FLp = NewLp(problem.RowCount());
    const double infinity = get_infinite(FLp);
    const int rows = problem.RowCount();
    const int columns = problem.ColumnCount();
    // The rows first, empty, then the matrix column by column as lp_solve
    // holds it, without the row-entry mode's turning of rows into columns.
    bool ok = resize_lp(FLp, rows, columns);
    for (int r = 0; ok && r < rows; ++r)
        ok = set_constr_type(FLp, r + 1, ToLpSense(problem.Rows[r].Sense)) && set_rh(FLp, r + 1, problem.Rows[r].Rhs);
    // Each column's entries in row order (lp_solve numbers rows from 1, the
    // cost is row 0), gathered into one buffer.
    std::vector<int> starts(static_cast<std::size_t>(columns) + 1, 0);
    for (const TLinearRow& row : problem.Rows)
        for (const int c : row.Columns)
            ++starts[static_cast<std::size_t>(c) + 1];
    for (int c = 0; c < columns; ++c)
        starts[c + 1] += starts[c] + 1; // and the cost's place
    std::vector<int> rowno(static_cast<std::size_t>(starts[columns]));
    std::vector<double> values(rowno.size());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    // An element lp_solve would reject as 0 is left out, the others go in
    // rounded as it rounds them; meanwhile the model rounds nothing itself
    // (its rounding, a logarithm and powers per element, took half the load).
    const double precision = FLp->matA->epsvalue;
    // (Any other precision than lp_solve's own, 1e-12, is left to it.)
    const bool rounds = precision > 0 && precision < 1e-6;
    const auto place = [&](int c, int r, double value) {
        if (std::fabs(value) > precision) {
            const int at = next[c]++;
            rowno[at] = r;
            values[at] = rounds ? RoundedAsTheMatrix(value, precision) : value;
        }
    };
    for (int c = 0; c < columns; ++c)
        place(c, 0, problem.Columns[c].Cost);
    for (int r = 0; r < rows; ++r) {
        const TLinearRow& row = problem.Rows[r];
        for (std::size_t k = 0; k < row.Columns.size(); ++k)
            place(row.Columns[k], r + 1, row.Values[k]);
    }
    if (rounds)
        FLp->matA->epsvalue = 0;
    for (int c = 0; ok && c < columns; ++c) {
        const TLinearColumn& column = problem.Columns[c];
        ok = add_columnex(FLp, next[c] - starts[c], values.data() + starts[c], rowno.data() + starts[c])
             && set_bounds(FLp, c + 1, ToSolver(column.Lower, infinity), ToSolver(column.Upper, infinity));
    }
    FLp->matA->epsvalue = precision;
    if (!ok) {
        // A partial model must not be solved as if it were the problem.
        Reset();
        return false;
    }
    set_minim(FLp);
    // The duals and ranging are computed during the solve only when asked
    // for, and not at all when they are made on demand.
    if (sensitivity && !FRangingOnDemand)
        set_presolve(FLp, PRESOLVE_SENSDUALS, get_presolveloops(FLp));
    FSensitivity = sensitivity;
    FLoaded = true;
    FLoadedProblem = problem;
    return true;
}

void TLpModel::SetLogStream(std::FILE* stream)
{
    if (!FLp)
        return; // nothing loaded: nothing is solved to log
    if (stream)
        set_outputstream(FLp, stream);
    else
        set_outputfile(FLp, const_cast<char*>(""));
}

TSolveStatus TLpModel::Solve()
{
    if (!FLoaded)
        return FStatus = TSolveStatus::NotSolved;
    if (FFreshBasis)
        set_BFP(FLp, nullptr); // the default basis factorisation
    FFreshBasis = false;
    std::vector<int> start;
    start.swap(FStartBasis);
    std::vector<int> any;
    any.swap(FStartAnyBasis);
    const int size = 1 + RowCount() + ColumnCount();
    if (FLoadedInPlace && static_cast<int>(start.size()) == size)
        set_basis(FLp, start.data(), TRUE);
    else if (static_cast<int>(any.size()) == size)
        set_basis(FLp, any.data(), TRUE);
    set_timeout(FLp, FLimits.TimeoutSeconds > 0 ? FLimits.TimeoutSeconds : 0);
    FIterationsBefore = static_cast<long long>(get_total_iter(FLp));
    FIterationLimitHit = false;
    FBreakSeen = false;
    put_abortfunc(FLp, &TLpModel::AbortSolve, this);
    const int code = solve(FLp);
    put_abortfunc(FLp, nullptr, nullptr);
    // A break the solver saw too late to stop (it was asked between its
    // phases) still ends the solve: the caller wants no more of it.
    if (FBreakSeen)
        FStatus = TSolveStatus::UserAbort;
    else
        FStatus = code == USERABORT && FIterationLimitHit ? TSolveStatus::IterationLimit : StatusOf(code);
    FCutOff = IsCutOff(FStatus);
    return FStatus;
}

int TLpModel::AbortSolve(_lprec* lp, void* handle)
{
    auto* model = static_cast<TLpModel*>(handle);
    const TSolveLimits& limits = model->FLimits;
    if (limits.MaxIterations > 0
        && static_cast<long long>(get_total_iter(lp)) - model->FIterationsBefore >= limits.MaxIterations) {
        model->FIterationLimitHit = true;
        return TRUE;
    }
    if (model->FBreakSeen)
        return TRUE; // asked once is enough
    try {
        model->FBreakSeen = limits.BreakRequested && limits.BreakRequested();
    } catch (...) {
        // Nothing may pass through lp_solve's C code: a failing question
        // stops the solve as a break would.
        model->FBreakSeen = true;
    }
    return model->FBreakSeen ? TRUE : FALSE;
}

std::vector<int> TLpModel::Basis() const
{
    if (!FLoaded || !IsSolved(FStatus))
        return {};
    // lp_solve's layout: one unused element, then the basic variables of
    // every row, then the nonbasic ones.
    std::vector<int> basis(1 + RowCount() + ColumnCount(), 0);
    get_basis(FLp, basis.data(), TRUE);
    return basis;
}

std::vector<int> TLpModel::LastBasis() const
{
    if (!FLoaded || FStatus == TSolveStatus::NotSolved || FCutOff)
        return {};
    std::vector<int> basis(1 + RowCount() + ColumnCount(), 0);
    get_basis(FLp, basis.data(), TRUE);
    return basis;
}

int TLpModel::ColumnCount() const
{
    return FLp ? get_Ncolumns(FLp) : 0;
}

int TLpModel::RowCount() const
{
    return FLp ? get_Nrows(FLp) : 0;
}

double TLpModel::ObjectiveValue() const
{
    return FLp ? get_objective(FLp) : 0;
}

std::vector<double> TLpModel::Values() const
{
    std::vector<double> values(ColumnCount(), 0.0);
    REAL* variables = nullptr;
    if (FLoaded && FStatus != TSolveStatus::NotSolved && get_ptr_variables(FLp, &variables) && variables)
        values.assign(variables, variables + values.size());
    return values;
}

TLpSensitivity TLpModel::Sensitivity() const
{
    TLpSensitivity s;
    if (!IsSolved(FStatus) || !FSensitivity)
        return s;
    const int rows = RowCount();
    const int columns = ColumnCount();
    const double infinity = get_infinite(FLp);
    // lp_solve gives the rows first, then the columns, in one array.
    std::vector<double> duals(rows + columns), from(rows + columns), till(rows + columns);
    if (!get_sensitivity_rhs(FLp, duals.data(), from.data(), till.data()))
        return s;
    FromSolver(duals, infinity);
    FromSolver(from, infinity);
    FromSolver(till, infinity);
    s.Duals.assign(duals.begin(), duals.begin() + rows);
    s.DualsFrom.assign(from.begin(), from.begin() + rows);
    s.DualsTill.assign(till.begin(), till.begin() + rows);
    s.ReducedCosts.assign(duals.begin() + rows, duals.end());
    s.ReducedCostsFrom.assign(from.begin() + rows, from.end());
    s.ReducedCostsTill.assign(till.begin() + rows, till.end());
    if (ObjectiveRanging(s.ObjFrom, s.ObjTill, s.ObjFromValue, s.ObjTillValue)) {
        FromSolver(s.ObjFrom, infinity);
        FromSolver(s.ObjTill, infinity);
        FromSolver(s.ObjFromValue, infinity);
        FromSolver(s.ObjTillValue, infinity);
    }
    return s;
}

std::vector<double> TLpModel::Duals() const
{
    if (!IsSolved(FStatus) || !FSensitivity)
        return {};
    const int rows = RowCount();
    REAL* duals = nullptr;
    if (!get_ptr_sensitivity_rhs(FLp, &duals, nullptr, nullptr) || !duals)
        return {};
    std::vector<double> values(duals, duals + rows);
    FromSolver(values, get_infinite(FLp));
    return values;
}

bool TLpModel::ObjectiveRanging(std::vector<double>& from, std::vector<double>& till,
                                std::vector<double>& fromValue, std::vector<double>& tillValue) const
{
    if (!IsSolved(FStatus) || !FSensitivity)
        return false;
    const int columns = ColumnCount();
    std::vector<double> f(columns, 0.0), t(columns, 0.0), fv(columns, 0.0), tv(columns, 0.0);
    if (!get_sensitivity_objex(FLp, f.data(), t.data(), fv.data(), tv.data()))
        return false;
    from = std::move(f);
    till = std::move(t);
    fromValue = std::move(fv);
    tillValue = std::move(tv);
    return true;
}

namespace {

// The lower end of one column's cost range, worked out from the final
// basis exactly as lp_solve's full objective ranging works it out for that
// column (the reduced costs, and for a basic column its row of the
// tableau), without ranging every other column as well.
double OneColumnObjectiveFrom(lprec* lp, int i)
{
    const REAL infinite = lp->infinite;
    const REAL epsvalue = lp->epsmachine;
    std::vector<int> coltarget(size_t(lp->columns) + 1);
    if (!get_colIndexA(lp, SCAN_USERVARS + USE_NONBASICVARS, coltarget.data(), FALSE))
        return std::numeric_limits<double>::quiet_NaN();
    std::vector<REAL> drow(size_t(lp->sum) + 1, 0.0);
    bsolve(lp, 0, drow.data(), nullptr, epsvalue * DOUBLEROUND, 1.0);
    prod_xA(lp, coltarget.data(), drow.data(), nullptr, epsvalue, 1.0, drow.data(), nullptr,
            MAT_ROUNDDEFAULT | MAT_ROUNDRC);
    const REAL cost = get_mat(lp, 0, i);
    const int varnr = lp->rows + i;
    REAL from = -infinite;
    if (!lp->is_basic[varnr]) {
        // Only this column's cost changes: below its cost less its reduced
        // cost it enters (fixed columns are ranged too, as lp_solve does).
        REAL a = unscaled_mat(lp, drow[varnr], 0, i);
        if (is_maxim(lp))
            a = -a;
        if (((lp->is_lower[varnr] != 0) == (is_maxim(lp) == FALSE)) && (a > -epsvalue))
            from = cost - a;
        return from;
    }
    int row_nr = 1;
    while (row_nr <= lp->rows && lp->var_basic[row_nr] != varnr)
        ++row_nr;
    if (row_nr > lp->rows)
        return from;
    // The column's row of the tableau: the first nonbasic column whose
    // reduced cost it drives to zero ends the range.
    std::vector<REAL> prow(size_t(lp->sum) + 1, 0.0);
    bsolve(lp, row_nr, prow.data(), nullptr, epsvalue * DOUBLEROUND, 1.0);
    prod_xA(lp, coltarget.data(), prow.data(), nullptr, epsvalue, 1.0, prow.data(), nullptr, MAT_ROUNDDEFAULT);
    const REAL sign = my_chsign(lp->is_lower[row_nr], -1);
    REAL min1 = infinite;
    REAL min2 = infinite;
    for (int l = 1; l <= lp->sum; ++l)
        if (!lp->is_basic[l] && lp->upbo[l] > 0.0 && std::fabs(prow[l]) > epsvalue &&
            drow[l] * (lp->is_lower[l] ? -1 : 1) < epsvalue) {
            const REAL a = unscaled_mat(lp, std::fabs(drow[l] / prow[l]), 0, i);
            if (prow[l] * sign * (lp->is_lower[l] ? 1 : -1) < 0.0) {
                if (a < min1)
                    min1 = a;
            } else if (a < min2) {
                min2 = a;
            }
        }
    if ((lp->is_lower[varnr] == 0) == (is_maxim(lp) == FALSE))
        std::swap(min1, min2);
    if (min1 < infinite)
        from = cost - min1;
    const REAL a = lp->solution[varnr];
    if (is_maxim(lp)) {
        if (a - lp->lowbo[varnr] < epsvalue)
            from = -infinite;
    } else if (a - lp->lowbo[varnr] >= epsvalue && lp->upbo[varnr] != 0.0 &&
               lp->lowbo[varnr] + lp->upbo[varnr] - a < epsvalue) {
        from = -infinite;
    }
    return from;
}

} // namespace

double TLpModel::ObjectiveFrom(int column) const
{
    const double nothing = std::numeric_limits<double>::quiet_NaN();
    if (!IsSolved(FStatus) || !FSensitivity || column < 0 || column >= ColumnCount() || !FLp->basis_valid)
        return nothing;
    const double value = FLp->objfrom ? FLp->objfrom[column + 1] : OneColumnObjectiveFrom(FLp, column + 1);
    const double infinity = get_infinite(FLp);
    return value >= infinity ? Infinity : value <= -infinity ? -Infinity : value;
}

namespace {

int WritePiece(void* handle, char* text)
{
    (*static_cast<const std::function<void(const char*)>*>(handle))(text);
    return static_cast<int>(std::strlen(text));
}

} // namespace

bool TLpModel::WriteLp(const std::function<void(const char*)>& write) const
{
    auto* handle = const_cast<std::function<void(const char*)>*>(&write);
    if (FLp)
        return write_lpex(FLp, handle, WritePiece);
    // Nothing loaded: the empty model.
    _lprec* empty = NewLp();
    const bool written = write_lpex(empty, handle, WritePiece);
    delete_lp(empty);
    return written;
}

TLinearSolution SolveLinearProblem(const TLinearProblem& problem)
{
    TLinearSolution solution;
    TLpModel model;
    if (!model.Load(problem))
        return solution;
    solution.Status = model.Solve();
    solution.Values = model.Values();
    if (IsSolved(solution.Status)) {
        solution.Objective = model.ObjectiveValue();
        solution.Sensitivity = model.Sensitivity();
    }
    return solution;
}
