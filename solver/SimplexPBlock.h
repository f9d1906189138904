#pragma once
// The linear problem of one optimisation step in the form the optimiser
// builds it: a number of columns (raw materials, elastic columns), an
// ordered list of constraint rows each of which may stand for a lower
// bound, an upper bound or both, an objective with a name per column, and
// the result vector of the last solve. The block loads itself into its own
// solver model (TLpModel), solves as a minimisation, and in debug mode
// writes the model, the solver's log and the results into a dump folder.
//
//   TSimplexPBlock block(&optimiser, options);
//   block.SetColumns(3);
//   auto row = std::make_unique<TSimplexConstraintRow>(rcpId, 3);
//   row->SetMin(0, 12.0); row->SetMinLimit(14.0);
//   block.AddConstraintRow(std::move(row));
//   if (block.Simplex() == TSimplexStatus::Solved) block.FetchFromBasis(false);

#include "solver/LinearProblem.h"
#include "solver/LpModel.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What a block needs of the optimiser that owns it: the counters and the
// stage that name the dump folder of a solve, and the count of solves.
class TSimplexOwner {
public:
    virtual ~TSimplexOwner() = default;
    virtual int OptimizationCount() const = 0;
    virtual int OptIterCount() const = 0;
    virtual std::string OptStage() const = 0;
    virtual void IncIterCount() = 0;
};

struct TSimplexPBlockOptions {
    // The debug switch ("SimplexDebugFlag"): write the dumps of every solve.
    bool DebugFlag = false;
    // The folder that holds "DebugSimplex" (the program folder, or the
    // per-user data folder when that is not writable: the caller decides).
    std::string DumpRoot;
    // A number in the dumps ("%g" in the program's format settings); when
    // empty, FormatGeneral with '.'.
    std::function<std::string(double)> FormatNumber;
    // Compute duals and ranging in every solve, for a TSimplexSensitivity
    // read afterwards; a block whose ranging nobody reads saves the time.
    bool Sensitivity = true;
    // Start a solve whose problem differs from the last one only in its
    // limits and costs from the last basis, and let the optimiser keep the
    // coefficients it has read. Off: every solve from scratch on a problem
    // built afresh (what the warm starts are compared with).
    bool WarmStart = true;
    // With Sensitivity: the ranging is made when it is read, not in every
    // solve (for a block whose solves are read one column at a time).
    bool RangingOnDemand = false;
    // How far each solve may go, and the caller's break (TSolveLimits).
    TSolveLimits Limits = TSolveLimits();
};

// The outcome of one solve of a block; the values are those the optimiser
// keeps and compares.
enum class TSimplexStatus { NotSolved = 4, Solved = 5 };

class TSimplexConstraintRow {
public:
    // An active row of AColumns zero coefficients, limits 0, nothing
    // mandatory, for the recipe with id ARcpID.
    TSimplexConstraintRow(int ARcpID, int AColumns);
    // A copy of another row, all but the recipe id (which stays 0).
    TSimplexConstraintRow(const TSimplexConstraintRow& ARow);
    TSimplexConstraintRow& operator=(const TSimplexConstraintRow&) = delete;
    // Back to a new row of ARcpID with AColumns zero coefficients, keeping
    // the room of its coefficients and name.
    void Reset(int ARcpID, int AColumns);
    // Becomes a copy of ARow as the copy constructor makes it, in its own room.
    void CopyFrom(const TSimplexConstraintRow& ARow);

    int Columns() const { return FColumns; }
    int RcpID() const { return FRcpID; }
    const std::string& ConstrName() const { return FConstrName; }
    // A name given by reference is copied into the room the row's name has.
    void SetConstrName(const std::string& AName) { FConstrName = AName; }
    void SetConstrName(std::string&& AName) { FConstrName = std::move(AName); }
    // The recipe object the row stands for (not owned; the block never
    // looks inside), and whether it is a nutrient constraint or a ratio.
    void* RelatedObject() const { return FRelatedObject; }
    void SetRelatedObject(void* AObject, bool AIsQlt = false);
    bool Active() const { return FActive; }
    void SetActive(bool AActive) { FActive = AActive; }
    double MinLimit() const { return FMinLimit; }
    void SetMinLimit(double AValue) { FMinLimit = AValue; }
    double MaxLimit() const { return FMaxLimit; }
    void SetMaxLimit(double AValue) { FMaxLimit = AValue; }
    bool IsMinLimitMandatory() const { return FIsMinLimitMandatory; }
    void SetIsMinLimitMandatory(bool AValue) { FIsMinLimitMandatory = AValue; }
    bool IsMaxLimitMandatory() const { return FIsMaxLimitMandatory; }
    void SetIsMaxLimitMandatory(bool AValue) { FIsMaxLimitMandatory = AValue; }

    // The coefficients of the >= side (Min) and of the <= side (Max); an
    // index outside the columns throws ESolverIndexError.
    double GetMin(int Index) const;
    double GetMax(int Index) const;
    void SetMin(int Index, double Value);
    void SetMax(int Index, double Value);
    // The same coefficients on both sides for the first columns, one value
    // each (more values than columns throw ESolverIndexError).
    void SetBothSides(const std::vector<double>& Values);
    const std::vector<double>& MinCoefficients() const { return FMin; }
    const std::vector<double>& MaxCoefficients() const { return FMax; }
    // The columns [first, last) outside which both sides are 0: a row of a
    // wide block (a programme of many recipes) that touches one recipe's
    // columns is read over those alone.
    int FirstSetColumn() const { return FFirst; }
    int EndSetColumn() const { return FEnd; }

    bool IsEquality() const { return FMinLimit == FMaxLimit; }
    bool IsQlt() const { return FIsQlt; }
    // Which sides the solver model receives.
    bool LoadsMinSide() const { return FMinLimit != 0 || FIsMinLimitMandatory; }
    bool LoadsMaxSide() const { return (FIsQlt && FMaxLimit != 0) || FIsMaxLimitMandatory; }

private:
    void CheckIndex(int Index, const char* side) const;
    // Widens the columns written to [first, end).
    void Touch(int first, int end);

    bool FActive = true;
    int FColumns;
    std::string FConstrName;
    void* FRelatedObject = nullptr;
    bool FIsQlt = false;
    std::vector<double> FMin;
    std::vector<double> FMax;
    // Every coefficient outside [FFirst, FEnd) is 0 on both sides.
    int FFirst = 0;
    int FEnd = 0;
    int FRcpID = 0;
    double FMinLimit = 0;
    double FMaxLimit = 0;
    bool FIsMinLimitMandatory = false;
    bool FIsMaxLimitMandatory = false;
};

class TSimplexPBlock {
public:
    // AOpt may be null (no counters: the dumps go to 000000/000000-).
    TSimplexPBlock(TSimplexOwner* AOpt, TSimplexPBlockOptions AOptions);
    ~TSimplexPBlock();
    TSimplexPBlock(const TSimplexPBlock&) = delete;
    TSimplexPBlock& operator=(const TSimplexPBlock&) = delete;

    const TSimplexPBlockOptions& Options() const { return FOptions; }
    void SetOptions(TSimplexPBlockOptions AOptions) { FOptions = std::move(AOptions); }

    int Columns() const { return FColumns; }
    // Sets the column count and sizes the objective, the names and the
    // results to it (new elements 0 and empty).
    void SetColumns(int AColumns);
    // The dump folder of the last solve.
    const std::string& TmpDir() const { return FTmpDir; }

    int Rows() const { return static_cast<int>(B.size()); }
    TSimplexConstraintRow& Row(int Index);
    const TSimplexConstraintRow& Row(int Index) const;
    // Appends; the block owns the row.
    TSimplexConstraintRow& AddConstraintRow(std::unique_ptr<TSimplexConstraintRow> ARow);
    // Removes every row; their room serves the next rows NewRow gives.
    void ClearRows();
    // A new row of the block's width for the recipe ARcpID (as the row's
    // constructor makes it), made of the room of a removed row when there
    // is one: a block built again and again allocates nothing for its rows.
    std::unique_ptr<TSimplexConstraintRow> NewRow(int ARcpID);
    // The first row that stands for AObject, else null.
    TSimplexConstraintRow* GetRowByRelObject(const void* AObject) const;
    // A deep copy of Src's columns, rows, objective, names and results; the
    // solver model and the dump folder stay this block's own.
    void Assign(const TSimplexPBlock& Src);

    std::vector<double>& Objective()
    {
        FProblemPrepared = FProblemCurrent = false;
        return FObjective;
    }
    const std::vector<double>& Objective() const { return FObjective; }
    std::vector<std::string>& ObjectiveNames()
    {
        FProblemPrepared = FProblemCurrent = false;
        return FObjectiveNames;
    }
    const std::vector<std::string>& ObjectiveNames() const { return FObjectiveNames; }
    const std::vector<double>& ResultValues() const { return FResultValues; }
    // The recipe rounds the shares here before it takes them.
    std::vector<double>& ResultValues() { return FResultValues; }

    // Loads the block into its model and solves. Throws ESolverProblemError
    // for a problem the solver would reject (naming the row or column), and
    // ESolveCutOff for a solve cut off by its limits or its break (after
    // the dumps): it gave no answer, so no stage may go on as if it had.
    // The dumps, in debug mode, never stop the solve: a dump that fails is
    // skipped and its error kept in LastDumpError().
    TSimplexStatus Simplex();
    // Copies the variables of the last solve into ResultValues: as they are
    // for a ration, times 100 (fractions into percent) otherwise. Also
    // after a failed solve, when they mean nothing.
    void FetchFromBasis(bool isRacion);

    // The problem the model receives: the >= side of an active row when
    // LoadsMinSide, its <= side when LoadsMaxSide, every column >= 0.
    TLinearProblem BuildProblem() const;
    // Which block row and side each row of the model stands for.
    struct TModelRow {
        int BlockRow;
        TRowSense Side;
    };
    const std::vector<TModelRow>& ModelRows() const { return FModelRows; }
    // The problem BuildProblem gives, and which block row and side each of
    // its rows stands for.
    TLinearProblem BuildProblem(std::vector<TModelRow>& modelRows) const;
    // The problem the next Simplex loads, made now in the block's own room
    // for the caller to look at first; that Simplex loads it as made. Any
    // call that may change the block (Row, Objective, ...) in between has
    // it made again; a reference kept from before must not write.
    const TLinearProblem& PrepareProblem();
    // One cost of the objective. After a Simplex (or PrepareProblem) with
    // nothing changed since, it is written into the problem loaded as well,
    // and the next Simplex loads that: a column priced out and back is
    // solved without the problem made anew.
    void SetObjective(int column, double value);
    // The solver model (the last problem solved with this block).
    const TLpModel& LPS() const { return *FLPS; }
    // The next solve, when it writes its problem into the model in place,
    // starts from `basis` (a TLpModel::Basis of the same rows) instead of
    // the basis the last solve ended on.
    void StartNextSolveFrom(std::vector<int> basis) { FStartBasis = std::move(basis); }
    // The next solve, when its problem is loaded afresh (not written into
    // the model in place), starts from `basis`: the TLpModel::LastBasis of
    // a problem of the same rows solved in another model.
    void StartNextFreshSolveAt(std::vector<int> basis) { FStartFreshBasis = std::move(basis); }

    static const char* LimitAsStr(TRowSense LType);

    // The debug files "1-model.csv" and "4-results.tst" of the dump folder.
    void DumpSimplexMatrix();
    void DumpResults();
    const std::string& LastDumpError() const { return FLastDumpError; }

private:
    // Writes the problem the model receives, and which block row each of
    // its rows stands for, over `problem` and `modelRows`.
    void FillProblem(TLinearProblem& problem, std::vector<TModelRow>& modelRows) const;
    std::string Number(double value) const;
    // Runs one dump step; a failure is kept, not raised.
    void TryDump(const std::function<void()>& step);

    TSimplexOwner* FOpt;
    TSimplexPBlockOptions FOptions;
    int FColumns = 0;
    std::string FTmpDir;
    std::vector<std::unique_ptr<TSimplexConstraintRow>> B;
    std::vector<std::unique_ptr<TSimplexConstraintRow>> FSpareRows;
    std::vector<double> FObjective;
    std::vector<std::string> FObjectiveNames;
    std::unique_ptr<TLpModel> FLPS;
    // The model of the problem solved before the last one when its rows
    // were others: a block that goes back and forth between two sets of
    // rows (the relaxation's fully relaxed problem and its steps) solves
    // each in place, from its own last basis. The two exchange what they
    // hold: FLPS stays the model of the last solve.
    std::unique_ptr<TLpModel> FOtherLPS;
    std::vector<double> FResultValues;
    std::vector<TModelRow> FModelRows;
    // The problem of the last solve and the rows of the next, kept so that
    // a block solved stage after stage reuses their room.
    TLinearProblem FProblem;
    std::vector<TModelRow> FNextModelRows;
    // FProblem and FNextModelRows hold the block's problem as it is now,
    // and the next Simplex loads them as they are.
    bool FProblemCurrent = false;
    bool FProblemPrepared = false;
    std::string FLastDumpError;
    std::vector<int> FStartBasis;
    std::vector<int> FStartFreshBasis;
};

// The objective ranging of one column.
struct TSimplexSensInfo {
    double ObjFrom = 0;
    double ObjTill = 0;
    double ObjFromValue = 0;
    double ObjTillValue = 0;
};

// The objective ranging of the last solve of a model, read column by column.
class TSimplexSensitivity {
public:
    explicit TSimplexSensitivity(const TLpModel& ALPS) : FLPS(ALPS) {}
    // Reads the ranging of every column of the model; columns the solver
    // gives none for read 0.
    void CalcSensitivity();
    // The ranging of column Idx, each value 0 unless it is a number
    // strictly between 0 and 1e27. Throws ESolverIndexError for an index
    // outside the columns read.
    TSimplexSensInfo GetSensitivity(int Idx) const;

private:
    const TLpModel& FLPS;
    std::vector<double> ObjFrom, ObjTill, ObjFromValue, ObjTillValue;
};

// The validity rule of the ranging: a value counts when it is a number
// strictly between 0 and 1e27 (so not the solver's "unlimited", 1e30);
// otherwise it reads as 0.
double SimplexSensitivityValue(double value);

// The lower end of the cost range of `column` in the last solve of
// `model` under the validity rule above; only that column is ranged
// where the solver allows. Throws ESolverIndexError outside the columns.
double SimplexObjFrom(const TLpModel& model, int column);

// The result values at Index and Index + 1 (an elastic column pair).
std::pair<double, double> GetElasticPair(const TSimplexPBlock& ABlock, int Index);
