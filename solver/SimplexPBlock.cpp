/*
 * Holds constraint rows with a >= and a <= side, turns them into a linear problem, solves it in a
 * TLpModel and brings the values back. Callers set the columns, add rows and fill the objective;
 * Simplex then builds the problem with FillProblem, unless one is ready, loads and solves it, and
 * FetchFromBasis copies the values out. FProblemCurrent tells that FProblem still matches the
 * block, and FProblemPrepared that the next Simplex may load it without rebuilding. Calls that
 * hand out or change block data clear both flags. The functions at the end read cost ranges and
 * result pairs after a solve.
 */
#include "solver/SimplexPBlock.h"

#include "solver/SimplexDump.h"
#include "solver/SolverError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <unistd.h>
#include <utility>

// ---------------------------------------------------------------------------
// TSimplexConstraintRow

TSimplexConstraintRow::TSimplexConstraintRow(int ARcpID, int AColumns)
    : FColumns(AColumns < 0 ? 0 : AColumns), FMin(FColumns, 0.0), FMax(FColumns, 0.0), FRcpID(ARcpID)
{}

TSimplexConstraintRow::TSimplexConstraintRow(const TSimplexConstraintRow& ARow) : FColumns(0)
{
    CopyFrom(ARow);
}

void TSimplexConstraintRow::Reset(int ARcpID, int AColumns)
{
    FActive = true;
    const int columns = AColumns < 0 ? 0 : AColumns;
    FConstrName.clear();
    FRelatedObject = nullptr;
    FIsQlt = false;
    // At the same width the cost depends on what was written: a row of 500 columns with the range
    // [10, 20) clears ten entries on each side. This must come before the range is emptied below,
    // or old coefficients would survive in the reused row.
    if (columns == FColumns) {
        // Only what was written can be other than 0.
        std::fill(FMin.begin() + FFirst, FMin.begin() + FEnd, 0.0);
        std::fill(FMax.begin() + FFirst, FMax.begin() + FEnd, 0.0);
    } else {
        FColumns = columns;
        FMin.assign(FColumns, 0.0);
        FMax.assign(FColumns, 0.0);
    }
    FFirst = FEnd = 0;
    FRcpID = ARcpID;
    FMinLimit = 0;
    FMaxLimit = 0;
    FIsMinLimitMandatory = false;
    FIsMaxLimitMandatory = false;
}

void TSimplexConstraintRow::CopyFrom(const TSimplexConstraintRow& ARow)
{
    FActive = ARow.FActive;
    FColumns = ARow.FColumns;
    FConstrName = ARow.FConstrName;
    FRelatedObject = ARow.FRelatedObject;
    FIsQlt = ARow.FIsQlt;
    FMin = ARow.FMin;
    FMax = ARow.FMax;
    // The range has to travel with the coefficients: Reset clears and FillProblem reads nothing
    // outside it.
    FFirst = ARow.FFirst;
    FEnd = ARow.FEnd;
    // Set explicitly because a reused row may still carry the id of its earlier use.
    FRcpID = 0;
    FMinLimit = ARow.FMinLimit;
    FMaxLimit = ARow.FMaxLimit;
    FIsMinLimitMandatory = ARow.FIsMinLimitMandatory;
    FIsMaxLimitMandatory = ARow.FIsMaxLimitMandatory;
}

void TSimplexConstraintRow::SetRelatedObject(void* AObject, bool AIsQlt)
{
    FRelatedObject = AObject;
    // Without an object the flag stays false, and then LoadsMaxSide depends on the mandatory flag
    // alone.
    FIsQlt = AObject && AIsQlt;
}

void TSimplexConstraintRow::CheckIndex(int Index, const char* side) const
{
    if (Index < 0 || Index >= FColumns)
        throw ESolverIndexError("Index " + std::to_string(Index) + " is invalid in TSimplexConstraintRow." + side);
}

double TSimplexConstraintRow::GetMin(int Index) const
{
    CheckIndex(Index, "Min");
    return FMin[Index];
}

double TSimplexConstraintRow::GetMax(int Index) const
{
    CheckIndex(Index, "Max");
    return FMax[Index];
}

void TSimplexConstraintRow::Touch(int first, int end)
{
    // An empty range is replaced, not widened; otherwise its 0 would pull the range down to column
    // 0. A first write to column 7 gives [7, 8), and a later one to column 3 gives [3, 8). Writing
    // a zero widens it as well, which costs time but keeps the invariant.
    if (FFirst == FEnd) {
        FFirst = first;
        FEnd = end;
    } else {
        FFirst = std::min(FFirst, first);
        FEnd = std::max(FEnd, end);
    }
}

void TSimplexConstraintRow::SetMin(int Index, double Value)
{
    CheckIndex(Index, "Min");
    FMin[Index] = Value;
    Touch(Index, Index + 1);
}

void TSimplexConstraintRow::SetMax(int Index, double Value)
{
    CheckIndex(Index, "Max");
    FMax[Index] = Value;
    Touch(Index, Index + 1);
}

void TSimplexConstraintRow::SetBothSides(const std::vector<double>& Values)
{
    // Checking the last index covers the whole list, and doing it before the copies leaves the row
    // unchanged when it throws. A list shorter than the row leaves the later columns as they were.
    if (!Values.empty())
        CheckIndex(static_cast<int>(Values.size()) - 1, "Min");
    std::copy(Values.begin(), Values.end(), FMin.begin());
    std::copy(Values.begin(), Values.end(), FMax.begin());
    // An empty list must not reach Touch: it would widen a range such as [5, 6) to [0, 6).
    if (!Values.empty())
        Touch(0, static_cast<int>(Values.size()));
}

// ---------------------------------------------------------------------------
// TSimplexPBlock

TSimplexPBlock::TSimplexPBlock(TSimplexOwner* AOpt, TSimplexPBlockOptions AOptions)
    : FOpt(AOpt), FOptions(std::move(AOptions)), FLPS(std::make_unique<TLpModel>())
{}

TSimplexPBlock::~TSimplexPBlock() = default;

// A negative count becomes 0, and elements that still fit keep their values. Rows already in the
// block keep their own width, so an active one that no longer matches makes FillProblem throw.
void TSimplexPBlock::SetColumns(int AColumns)
{
    FProblemPrepared = FProblemCurrent = false;
    FColumns = AColumns < 0 ? 0 : AColumns;
    FObjective.resize(FColumns, 0.0);
    FObjectiveNames.resize(FColumns);
    FResultValues.resize(FColumns, 0.0);
}

TSimplexConstraintRow& TSimplexPBlock::Row(int Index)
{
    // The const overload checks the index, so a bad one throws before the flags are touched.
    // Casting const away is valid because the rows themselves are not const objects.
    const TSimplexConstraintRow& row = std::as_const(*this).Row(Index);
    // Cleared even if the caller just reads, since the reference returned allows writing.
    FProblemPrepared = FProblemCurrent = false;
    return const_cast<TSimplexConstraintRow&>(row);
}

const TSimplexConstraintRow& TSimplexPBlock::Row(int Index) const
{
    if (Index < 0 || Index >= Rows())
        throw ESolverIndexError("Index " + std::to_string(Index) + " is invalid in TSimplexPBlock.Rows");
    return *B[Index];
}

TSimplexConstraintRow& TSimplexPBlock::AddConstraintRow(std::unique_ptr<TSimplexConstraintRow> ARow)
{
    if (!ARow)
        throw ESolverError("A constraint row of the linear problem is missing");
    FProblemPrepared = FProblemCurrent = false;
    B.push_back(std::move(ARow));
    // The reference stays valid while more rows are added, because the vector holds pointers and
    // the row itself does not move.
    return *B.back();
}

void TSimplexPBlock::ClearRows()
{
    FProblemPrepared = FProblemCurrent = false;
    // Rows move to the spare list instead of being destroyed. An old reference then points at a
    // row that NewRow or Assign may fill with other content.
    for (auto& row : B)
        FSpareRows.push_back(std::move(row));
    B.clear();
}

// The row is not part of the block until AddConstraintRow takes it, so the problem flags stay as
// they are. A spare row may come from a block of another width, hence the Reset to the current
// one.
std::unique_ptr<TSimplexConstraintRow> TSimplexPBlock::NewRow(int ARcpID)
{
    if (FSpareRows.empty())
        return std::make_unique<TSimplexConstraintRow>(ARcpID, FColumns);
    std::unique_ptr<TSimplexConstraintRow> row = std::move(FSpareRows.back());
    FSpareRows.pop_back();
    row->Reset(ARcpID, FColumns);
    return row;
}

// A linear search in row order, inactive rows included. A null AObject matches the first row that
// has no object.
TSimplexConstraintRow* TSimplexPBlock::GetRowByRelObject(const void* AObject) const
{
    for (const auto& row : B)
        if (row->RelatedObject() == AObject)
            return row.get();
    return nullptr;
}

void TSimplexPBlock::Assign(const TSimplexPBlock& Src)
{
    // Without this, ClearRows would empty the very rows about to be copied.
    if (&Src == this)
        return;
    FProblemPrepared = FProblemCurrent = false;
    FColumns = Src.FColumns;
    // This block's own rows become spares first, so the loop below can refill them and allocates a
    // new row just when they run out. The copies have recipe id 0, as CopyFrom leaves it.
    ClearRows();
    B.reserve(Src.B.size());
    for (const auto& row : Src.B) {
        if (FSpareRows.empty()) {
            B.push_back(std::make_unique<TSimplexConstraintRow>(*row));
        } else {
            B.push_back(std::move(FSpareRows.back()));
            FSpareRows.pop_back();
            B.back()->CopyFrom(*row);
        }
    }
    FObjective = Src.FObjective;
    FObjectiveNames = Src.FObjectiveNames;
    FResultValues = Src.FResultValues;
}

const char* TSimplexPBlock::LimitAsStr(TRowSense LType)
{
    switch (LType) {
    case TRowSense::Equal: return "=";
    case TRowSense::GreaterOrEqual: return ">=";
    case TRowSense::LessOrEqual: return "<=";
    }
    // Reached when the value is none of the enumerators.
    return "";
}

// Works on a problem of its own, so FProblem and both flags stay untouched; the row mapping is
// dropped.
TLinearProblem TSimplexPBlock::BuildProblem() const
{
    TLinearProblem problem;
    std::vector<TModelRow> modelRows;
    FillProblem(problem, modelRows);
    return problem;
}

TLinearProblem TSimplexPBlock::BuildProblem(std::vector<TModelRow>& modelRows) const
{
    TLinearProblem problem;
    FillProblem(problem, modelRows);
    return problem;
}

const TLinearProblem& TSimplexPBlock::PrepareProblem()
{
    // Cleared before filling: if FillProblem throws halfway, the partly written problem must not
    // pass for a ready one.
    FProblemPrepared = FProblemCurrent = false;
    FillProblem(FProblem, FNextModelRows);
    FProblemPrepared = FProblemCurrent = true;
    return FProblem;
}

void TSimplexPBlock::SetObjective(int column, double value)
{
    if (column < 0 || column >= static_cast<int>(FObjective.size()))
        throw ESolverIndexError("Index " + std::to_string(column) + " is invalid in TSimplexPBlock.Objective");
    FObjective[static_cast<size_t>(column)] = value;
    // With an outdated FProblem the new cost is kept in FObjective alone, and the next FillProblem
    // picks it up.
    if (!FProblemCurrent)
        return;
    FProblem.Columns[static_cast<size_t>(column)].Cost = value;
    // After a Simplex, FProblemCurrent is true and FProblemPrepared false. Setting the cost of
    // column 2 then patches FProblem and makes it prepared, so the next Simplex skips FillProblem.
    // A Simplex called with no such change in between fills the problem again.
    FProblemPrepared = true;
}

void TSimplexPBlock::FillProblem(TLinearProblem& problem, std::vector<TModelRow>& modelRows) const
{
    // Objective() and ObjectiveNames() hand out the vectors themselves, so their sizes may have
    // drifted from FColumns. The loop below indexes both by column and relies on this check.
    if (static_cast<int>(FObjective.size()) != FColumns || static_cast<int>(FObjectiveNames.size()) != FColumns)
        throw ESolverProblemError("The linear problem cannot be solved: its objective has "
                                  + std::to_string(FObjective.size()) + " coefficients for "
                                  + std::to_string(FColumns) + " columns.");
    // Written over what the problem held: a block solved stage after stage
    // keeps the room of its names and rows.
    problem.Columns.resize(FColumns);
    for (int c = 0; c < FColumns; ++c) {
        TLinearColumn& column = problem.Columns[c];
        column.Name = FObjectiveNames[c];
        column.Cost = FObjective[c];
        column.Lower = 0;
        column.Upper = std::numeric_limits<double>::infinity();
    }
    modelRows.clear();
    // Counts the rows written so far. Rows left from the previous problem are overwritten up to
    // this count, and the rest are cut off at the end.
    size_t used = 0;
    // Appends one side of a block row as one model row. A block row at index 4 with limit 14 below
    // and a mandatory limit 20 above yields two entries, {4, >=} and {4, <=}, so equal limits also
    // load as two inequalities.
    const auto addSide = [&](const TSimplexConstraintRow& row, int index, TRowSense sense) {
        const std::vector<double>& coefficients =
            sense == TRowSense::GreaterOrEqual ? row.MinCoefficients() : row.MaxCoefficients();
        if (used == problem.Rows.size())
            problem.Rows.emplace_back();
        // Taken after emplace_back, which may move the rows and leave an earlier reference
        // dangling.
        TLinearRow& out = problem.Rows[used++];
        // The fallback name counts from 1: index 4 becomes "row 5 of the block".
        if (row.ConstrName().empty())
            out.Name = "row " + std::to_string(index + 1) + " of the block";
        else
            out.Name = row.ConstrName();
        out.Sense = sense;
        out.Rhs = sense == TRowSense::GreaterOrEqual ? row.MinLimit() : row.MaxLimit();
        out.Columns.clear();
        out.Values.clear();
        // Zeros are left out: the solver would drop them anyway.
        for (int c = row.FirstSetColumn(); c < row.EndSetColumn(); ++c)
            if (coefficients[c] != 0) {
                out.Columns.push_back(c);
                out.Values.push_back(coefficients[c]);
            }
        // Pushed once per row written, so modelRows[i] describes problem.Rows[i].
        modelRows.push_back(TModelRow{index, sense});
    };
    for (int r = 0; r < Rows(); ++r) {
        const TSimplexConstraintRow& row = *B[r];
        // Skipped before the width check, so an inactive row of another width does not stop the
        // solve.
        if (!row.Active())
            continue;
        if (row.Columns() != FColumns)
            throw ESolverProblemError("The linear problem cannot be solved: the row \"" + row.ConstrName() + "\" has "
                                      + std::to_string(row.Columns()) + " coefficients for "
                                      + std::to_string(FColumns) + " columns.");
        if (row.LoadsMinSide())
            addSide(row, r, TRowSense::GreaterOrEqual);
        if (row.LoadsMaxSide())
            addSide(row, r, TRowSense::LessOrEqual);
    }
    // If the last problem had nine rows and this one six, the three old ones go here; otherwise
    // they would be solved along.
    problem.Rows.resize(used);
}

std::string TSimplexPBlock::Number(double value) const
{
    return FOptions.FormatNumber ? FOptions.FormatNumber(value) : FormatGeneral(value);
}

// Catches what derives from std::exception. A later failure replaces the text of an earlier one.
void TSimplexPBlock::TryDump(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        FLastDumpError = e.what();
    }
}

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The solver's log file, readable by its owner only.
std::unique_ptr<std::FILE, FileCloser> OpenLogFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "w");
    // Once fdopen succeeds, the stream owns the descriptor and closes it; on failure it is still
    // open and has to be closed here. The unique_ptr then holds null and does not call FileCloser.
    if (!file)
        ::close(fd);
    return std::unique_ptr<std::FILE, FileCloser>(file);
}

} // namespace

// Runs in a fixed order: name the folder, make the problem, dump it, choose a model, load, solve,
// dump the results, count the solve, and then report a cut-off by throwing. A problem refused by
// FillProblem leaves before the solve is counted.
TSimplexStatus TSimplexPBlock::Simplex()
{
    std::string root = FOptions.DumpRoot;
    if (!root.empty() && root.back() != '/')
        root += '/';
    // Fixed here for the whole solve, before IncIterCount moves the counter, so that all its files
    // land in one folder.
    FTmpDir = SimplexDumpFolder(root, FOpt ? FOpt->OptimizationCount() : 0, FOpt ? FOpt->OptIterCount() : 0,
                                FOpt ? FOpt->OptStage() : std::string());
    FLastDumpError.clear();
    // A bad problem is refused before anything is written or loaded.
    if (!FProblemPrepared) {
        FProblemCurrent = false;
        FillProblem(FProblem, FNextModelRows);
    }

    const bool debug = FOptions.DebugFlag;
    bool folderReady = false;
    if (debug)
        TryDump([&] {
            CreatePrivateFolders(FTmpDir);
            // Set before the model is dumped: if 1-model.csv fails, the log and the other dumps
            // are still tried, but without a folder they are all skipped.
            folderReady = true;
            DumpSimplexMatrix();
        });

    FLPS->SetWarmStart(FOptions.WarmStart);
    FLPS->SetRangingOnDemand(FOptions.RangingOnDemand);
    if (FOptions.WarmStart && !FLPS->LoadsInPlace(FProblem, FOptions.Sensitivity)) {
        // The rows differ from the last problem's: the model of the one
        // before takes this problem, the last one's is kept for a return.
        if (!FOtherLPS)
            FOtherLPS = std::make_unique<TLpModel>();
        // With row sets A, B, A in turn, B sends the model of A to FOtherLPS and the return to A
        // swaps it back. A third set C takes over the older of the two.
        FLPS->Swap(*FOtherLPS);
        // FLPS now holds what the other model held, so both settings are given again.
        FLPS->SetWarmStart(true);
        FLPS->SetRangingOnDemand(FOptions.RangingOnDemand);
    }
    // The next solve makes the problem again unless SetObjective is all
    // that changes the block (a refused problem leaves nothing made).
    FProblemPrepared = FProblemCurrent = false;
    const bool loaded = FLPS->Load(FProblem, FOptions.Sensitivity);
    // Set once Load has returned, so an exception there leaves the problem marked as outdated. A
    // solve that is cut off later still leaves it current for SetObjective.
    FProblemCurrent = true;
    // Copied, not moved: when SetObjective lets the next solve skip FillProblem, FNextModelRows is
    // needed again.
    FModelRows = FNextModelRows;
    std::unique_ptr<std::FILE, FileCloser> log;
    if (folderReady) {
        log = OpenLogFile(FTmpDir + "3-log.tst");
        if (!log)
            FLastDumpError = "Cannot create the file \"" + FTmpDir + "3-log.tst\"";
    }
    FLPS->SetLogStream(log.get());
    FLPS->StartNextSolveFrom(std::move(FStartBasis));
    // A start basis serves one solve. A moved-from vector may hold anything, so clear makes it
    // surely empty.
    FStartBasis.clear();
    if (loaded && !FLPS->LoadedInPlace())
        FLPS->StartNextSolveAt(std::move(FStartFreshBasis));
    // Dropped even when the problem was loaded in place, so that the basis cannot reach a later
    // solve it was not meant for.
    FStartFreshBasis.clear();
    FLPS->SetLimits(FOptions.Limits);
    const TSolveStatus status = loaded ? FLPS->Solve() : TSolveStatus::NotSolved;
    // The model must let go of the stream before log.reset() closes the file, or it would keep a
    // pointer to a closed one.
    FLPS->SetLogStream(nullptr);
    log.reset();

    if (folderReady) {
        TryDump([&] {
            std::string text;
            // The text is gathered in memory and written in one go. A false result becomes an
            // exception, so that TryDump records it like any other failure.
            if (!FLPS->WriteLp([&](const char* piece) { text += piece; }))
                throw ESolverError("Cannot write the model into \"" + FTmpDir + "2-matrix.tst\"");
            WriteDumpText(FTmpDir + "2-matrix.tst", text);
        });
        // A step of its own, so that a failed matrix dump does not cost the results.
        TryDump([&] { DumpResults(); });
    }
    // Comes before the throw below, so a solve that was cut off counts too.
    if (FOpt)
        FOpt->IncIterCount();
    // UserAbort is reported as Break; any other status that counts as cut off is reported as
    // Limit.
    if (IsCutOff(status))
        throw ESolveCutOff(status == TSolveStatus::UserAbort ? ESolveCutOff::TReason::Break : ESolveCutOff::TReason::Limit,
                           std::string("The solve was cut off (") + SolveStatusText(status) + ")");
    return IsSolved(status) ? TSimplexStatus::Solved : TSimplexStatus::NotSolved;
}

void TSimplexPBlock::FetchFromBasis(bool isRacion)
{
    // Columns for which the model gives no value read 0 instead of keeping the result of an
    // earlier solve.
    std::fill(FResultValues.begin(), FResultValues.end(), 0.0);
    const std::vector<double> values = FLPS->Values();
    // The two lengths can differ, for instance when SetColumns was called after the solve.
    const size_t n = std::min(values.size(), FResultValues.size());
    // A value of 0.125 is stored as 12.5 unless isRacion is set.
    for (size_t i = 0; i < n; ++i)
        FResultValues[i] = isRacion ? values[i] : values[i] * 100;
}

// Shows the block, not the problem loaded: inactive rows are listed, and so are sides that
// LoadsMinSide or LoadsMaxSide would leave out. It needs FTmpDir as Simplex sets it and the folder
// already made.
void TSimplexPBlock::DumpSimplexMatrix()
{
    std::vector<std::string> lines;
    // The leading separator leaves the first cell empty, above the row names.
    std::string header = ";";
    for (const std::string& name : FObjectiveNames)
        header += name + ";";
    lines.push_back(std::move(header));
    // One line holds the name, all coefficients including zeros, the sign and the limit, such as
    // "name;12;0;>=;14".
    const auto sideLine = [&](const TSimplexConstraintRow& row, const std::vector<double>& coefficients,
                              TRowSense sense, double limit) {
        std::string line = row.ConstrName() + ";";
        for (double c : coefficients)
            line += Number(c) + ";";
        return line + LimitAsStr(sense) + ";" + Number(limit);
    };
    for (const auto& row : B) {
        lines.push_back(sideLine(*row, row->MinCoefficients(), TRowSense::GreaterOrEqual, row->MinLimit()));
        if (row->MaxLimit() != 0 || row->IsMaxLimitMandatory())
            lines.push_back(sideLine(*row, row->MaxCoefficients(), TRowSense::LessOrEqual, row->MaxLimit()));
    }
    std::string objective = "Objective;";
    for (double c : FObjective)
        objective += Number(c) + ";";
    lines.push_back(std::move(objective));
    WriteDumpFile(FTmpDir + "1-model.csv", lines);
}

// Writes the values as the model gives them, without the factor 100 of FetchFromBasis. A column
// without a value is shown as 0.
void TSimplexPBlock::DumpResults()
{
    const std::vector<double> values = FLPS->Values();
    std::vector<std::string> lines;
    for (int c = 0; c < FColumns; ++c) {
        const double value = c < static_cast<int>(values.size()) ? values[c] : 0.0;
        lines.push_back(FormatName32(FObjectiveNames[c]) + " = " + Number(value));
    }
    WriteDumpFile(FTmpDir + "4-results.tst", lines);
}

// ---------------------------------------------------------------------------
// TSimplexSensitivity

void TSimplexSensitivity::CalcSensitivity()
{
    const size_t columns = static_cast<size_t>(FLPS.ColumnCount());
    ObjFrom.assign(columns, 0.0);
    ObjTill.assign(columns, 0.0);
    ObjFromValue.assign(columns, 0.0);
    ObjTillValue.assign(columns, 0.0);
    FLPS.ObjectiveRanging(ObjFrom, ObjTill, ObjFromValue, ObjTillValue);
}

double SimplexSensitivityValue(double value)
{
    // 12.5 passes unchanged, while -3, NaN and 1e27 itself all give 0. A result of 0 therefore
    // means that no usable value exists.
    return !std::isnan(value) && value > 0 && value < 1e27 ? value : 0.0;
}

TSimplexSensInfo TSimplexSensitivity::GetSensitivity(int Idx) const
{
    // Checked against the snapshot, not the model, so before the first CalcSensitivity any index
    // throws. One size serves for all four vectors because they are filled together.
    if (Idx < 0 || Idx >= static_cast<int>(ObjFrom.size()))
        throw ESolverIndexError("Index " + std::to_string(Idx) + " is invalid in TSimplexSensitivity");
    return TSimplexSensInfo{SimplexSensitivityValue(ObjFrom[Idx]), SimplexSensitivityValue(ObjTill[Idx]),
                            SimplexSensitivityValue(ObjFromValue[Idx]), SimplexSensitivityValue(ObjTillValue[Idx])};
}

// Asks the model directly and needs no CalcSensitivity before it.
double SimplexObjFrom(const TLpModel& model, int column)
{
    if (column < 0 || column >= model.ColumnCount())
        throw ESolverIndexError("Index " + std::to_string(column) + " is invalid in TSimplexSensitivity");
    return SimplexSensitivityValue(model.ObjectiveFrom(column));
}

std::pair<double, double> GetElasticPair(const TSimplexPBlock& ABlock, int Index)
{
    const std::vector<double>& values = ABlock.ResultValues();
    // Both members of the pair must exist: with five values, Index 3 is the last accepted and 4
    // throws. The values belong to the last solve once FetchFromBasis has run after it.
    if (Index < 0 || Index + 1 >= static_cast<int>(values.size()))
        throw ESolverIndexError("Index " + std::to_string(Index) + " is invalid in TSimplexPBlock.ResultValues");
    return {values[Index], values[Index + 1]};
}
