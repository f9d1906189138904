#pragma once
// The solver itself: one lp_solve 5.5 model, owned, loaded from a
// TLinearProblem and solved as a minimisation with sensitivity analysis
// switched on, so that duals, reduced costs and ranging can be read after
// the solve. lp_solve's own header stays inside LpModel.cpp.
//
//   TLpModel model;
//   model.Load(problem);                     // refuses a bad problem
//   if (IsSolved(model.Solve())) {
//       const std::vector<double> x = model.Values();
//       const TLpSensitivity s = model.Sensitivity();
//   }

#include "solver/LinearProblem.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct _lprec;

// What one solve came to (lp_solve's return codes, by name).
enum class TSolveStatus {
    NotSolved,        // nothing loaded or the load failed
    Optimal,
    Suboptimal,       // stopped early with a feasible solution
    Infeasible,
    Unbounded,
    Degenerate,
    NumericalFailure,
    UserAbort,
    Timeout,
    Presolved,
    NoFeasibleFound,
    OutOfMemory,
    IterationLimit,   // cut off at TSolveLimits::MaxIterations
    Failed            // any other code of the solver
};

// A solve that ended at one of its limits or at its caller's break: no
// solution, and nothing the solve holds may be used.
bool IsCutOff(TSolveStatus status);

// How far one solve may go. A problem that makes the simplex cycle would
// otherwise never end, and nothing could break it.
struct TSolveLimits {
    // Far above any solve of a recipe or a programme (a few thousand
    // iterations at most), reached only by a solve that does not converge.
    static constexpr long long kDefaultMaxIterations = 250000;
    static constexpr long kDefaultTimeoutSeconds = 60;
    // Simplex iterations of one solve (IterationLimit); 0: none.
    long long MaxIterations = kDefaultMaxIterations;
    // Seconds of one solve (Timeout); 0: none.
    long TimeoutSeconds = kDefaultTimeoutSeconds;
    // Asked while the solve runs (about twice per iteration); true breaks
    // the solve (UserAbort). The caller's way to let a user stop it.
    std::function<bool()> BreakRequested;
};

// Optimal or suboptimal: a solution whose values may be used.
bool IsSolved(TSolveStatus status);
// The status in words, for logs and dumps ("optimal", "infeasible", ...).
const char* SolveStatusText(TSolveStatus status);

// The sensitivity of the last solve, as plain arrays. Values the solver
// reports as unlimited are +/- infinity. Empty when the solve gave none.
struct TLpSensitivity {
    // Per row: the dual value (change of the objective per unit increase
    // of the right-hand side) and the range of the right-hand side over
    // which it holds.
    std::vector<double> Duals, DualsFrom, DualsTill;
    // Per column: the reduced cost and the range of the column's value
    // over which it holds.
    std::vector<double> ReducedCosts, ReducedCostsFrom, ReducedCostsTill;
    // Per column: the range of its cost over which the solution stays
    // optimal, and the objective value at the lower end (for a column not
    // in the basis; unlimited for a basic one) and the upper end.
    std::vector<double> ObjFrom, ObjTill, ObjFromValue, ObjTillValue;
};

struct TLinearSolution {
    TSolveStatus Status = TSolveStatus::NotSolved;
    double Objective = 0;
    std::vector<double> Values;     // per column
    TLpSensitivity Sensitivity;
};

class TLpModel {
public:
    TLpModel();
    ~TLpModel();
    TLpModel(const TLpModel&) = delete;
    TLpModel& operator=(const TLpModel&) = delete;

    // Exchanges everything with `other` (each keeps its address, so that
    // whoever holds one sees what it holds now).
    void Swap(TLpModel& other) noexcept;
    // Empties the model; the lp_solve model is made by the next load (one
    // that is never loaded costs nothing).
    void Reset();
    // Loads the problem: columns with bounds, the rows in row-entry mode,
    // the costs. A problem that differs from the one loaded only in its
    // limits, bounds or costs is written into the model in place and
    // solved from the last basis; any other is loaded afresh. Throws
    // ESolverProblemError (nothing loaded) for a problem
    // ValidateLinearProblem refuses. Returns false when lp_solve refused
    // an addition; the model is then left empty.
    // With `sensitivity` the solve computes duals and ranging (they must
    // be asked for before the solve; they cost about a fifth of it).
    bool Load(const TLinearProblem& problem, bool sensitivity = true);
    // Where lp_solve writes its messages during the next Solve (a stream
    // the caller owns and keeps open through the solve); null: nowhere.
    void SetLogStream(std::FILE* stream);
    // The limits of every later solve (the defaults until set).
    void SetLimits(TSolveLimits limits) { FLimits = std::move(limits); }
    const TSolveLimits& Limits() const { return FLimits; }
    // Solves the loaded problem. A model whose load failed is not solved.
    // A solve cut off (IsCutOff) leaves no basis to start from: the next
    // load loads afresh.
    TSolveStatus Solve();
    TSolveStatus Status() const { return FStatus; }
    // The last Load wrote into the model it held (same rows and columns),
    // so that the next solve starts from the last basis.
    bool LoadedInPlace() const { return FLoadedInPlace; }
    // A Load of `problem` would write it into the model in place.
    bool LoadsInPlace(const TLinearProblem& problem, bool sensitivity) const
    {
        return FWarmStart && !FCutOff && SameMatrix(problem, sensitivity);
    }
    // Off: every Load loads afresh and every solve starts cold (what the
    // warm starts are compared with). On by default.
    void SetWarmStart(bool on) { FWarmStart = on; }
    bool WarmStart() const { return FWarmStart; }
    // On: a solve with sensitivity computes nothing more; the duals and
    // the ranging are made from its final basis when first read
    // (ObjectiveFrom reads one column's figure without the full ranging).
    // Off by default.
    void SetRangingOnDemand(bool on) { FRangingOnDemand = on; }

    int ColumnCount() const;
    int RowCount() const;
    double ObjectiveValue() const;
    // The variables as lp_solve holds them after the last solve (also a
    // failed one: then they mean nothing).
    std::vector<double> Values() const;
    // Empty arrays when the last solve gave no sensitivity (or was loaded
    // without).
    TLpSensitivity Sensitivity() const;
    // The duals of the rows alone (Sensitivity().Duals without the ranging,
    // which a model that makes it on demand then leaves unmade).
    std::vector<double> Duals() const;
    // The objective ranging alone, into four arrays of ColumnCount()
    // elements; false (arrays left as they are) when there is none.
    bool ObjectiveRanging(std::vector<double>& from, std::vector<double>& till,
                          std::vector<double>& fromValue, std::vector<double>& tillValue) const;
    // The lower end of `column`'s cost range, the very figure the full
    // ranging gives; worked out for that column alone when the ranging is
    // made on demand. NaN when the last solve gave no sensitivity.
    double ObjectiveFrom(int column) const;
    // The basis the last solve ended on when it found a solution (else
    // empty), to start a later solve of the same rows from it.
    std::vector<int> Basis() const;
    // The next solve of a problem written in place starts from `basis`
    // instead of the last one (a basis of other rows, or a problem loaded
    // afresh, leaves it unused).
    void StartNextSolveFrom(std::vector<int> basis) { FStartBasis = std::move(basis); }
    // The next solve, of a problem loaded afresh or in place, starts from
    // `basis` (given after the load; one of another size is not used): a
    // basis of the same rows solved in another model. A start basis given
    // through StartNextSolveFrom for the same solve goes first.
    void StartNextSolveAt(std::vector<int> basis) { FStartAnyBasis = std::move(basis); }
    // The basis the last solve ended on also when it found no solution (an
    // infeasible problem's), else empty (nothing solved, or cut off).
    std::vector<int> LastBasis() const;
    // The model in lp_solve's LP format, handed to `write` piece by piece.
    bool WriteLp(const std::function<void(const char*)>& write) const;

private:
    // The problem loaded has the same rows and columns as `problem`
    // (limits, bounds and costs aside), for the same kind of solve.
    bool SameMatrix(const TLinearProblem& problem, bool sensitivity) const;
    // Writes the limits, bounds and costs that differ into the model.
    bool UpdateInPlace(const TLinearProblem& problem);
    // lp_solve's abort callback during a solve: the iteration limit and the
    // caller's break.
    static int AbortSolve(_lprec* lp, void* model);

    _lprec* FLp = nullptr;
    // What the model holds now, to tell what the next load changes.
    TLinearProblem FLoadedProblem;
    bool FFreshBasis = true;
    std::vector<int> FStartBasis;
    std::vector<int> FStartAnyBasis;
    TSolveStatus FStatus = TSolveStatus::NotSolved;
    bool FLoaded = false;
    bool FLoadedInPlace = false;
    bool FSensitivity = false;
    bool FWarmStart = true;
    bool FRangingOnDemand = false;
    TSolveLimits FLimits;
    // Of the solve running: its iterations before it, and which limit cut it.
    long long FIterationsBefore = 0;
    bool FIterationLimitHit = false;
    bool FBreakSeen = false;
    bool FCutOff = false;
};

// Loads, solves and reads back everything in one call.
TLinearSolution SolveLinearProblem(const TLinearProblem& problem);
