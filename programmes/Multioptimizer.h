#pragma once
// TMultioptimizer: the optimiser of a whole feed programme. Without
// programme-wide raw limits every recipe is optimised on its own; with them
// all recipes become one linear problem (one column per raw line of every
// recipe, each recipe's own rows over its own columns, and one row per
// programme-wide limit over every recipe's column of that raw, weighted by
// the recipe's production quantity), solved in two touches and distributed
// back recipe by recipe, each rounded to its own digits.
//
// The objective is the programme's total raw cost: each recipe's prices
// weighted by its production quantity, so that a scarce raw goes where it
// saves the most money rather than to the recipe with the smaller tonnage.
//
// A joint problem that cannot be solved is never relaxed: an elastic pass
// names the programme-wide limits that block it in the status lines, and
// (unless opFast) every recipe is then optimised alone, the programme-wide
// limits given up. After a solved run the shadow and difference prices of
// the recipes' raws and nutrients are worked out on the joint problem, and
// the price effect of every binding programme-wide limit is stored in its
// limit record (TFeedPrgRawConstraint).
//
// A ration programme stays on the recipe-by-recipe road: its recipes are
// amounts per head and day, its limits tonnes over the programme, and the
// two do not meet in one row.
//
//   TMultioptimizer opt(dm);                 // the module's solver options
//   if (!opt.PerformOptimize())              // or PerformOptimizeSingleRcp()
//       show(opt.StatusMsg().join("\n"));    // the blocking limits, the fallback
//   dm.Grids().BuildData(true);
//
// Everything runs on the calling thread; the module shows nothing.

#include "programmes/JointProbeOptimum.h"
#include "solver/SimplexPBlock.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

class TMultiBlendDM;
class TMixedFeedRcpData;
class TRcpRaw;
class TSOptimizer;

// The options of a programme optimisation, a set of flags.
enum TOptParameterItem : unsigned {
    // Accepted for the recipe road; nothing on the programme road.
    opFindLimitedQlt = 1u << 0,
    // No shadow or difference prices of the recipes and no fallback.
    opFast = 1u << 1,
};
using TOptParameter = unsigned;

class TMultioptimizer : public TSimplexOwner {
public:
    // The module's solver options (its host's SolverOptions).
    explicit TMultioptimizer(TMultiBlendDM& multiblend);
    TMultioptimizer(TMultiBlendDM& multiblend, TSimplexPBlockOptions options);
    ~TMultioptimizer() override;
    TMultioptimizer(const TMultioptimizer&) = delete;
    TMultioptimizer& operator=(const TMultioptimizer&) = delete;

    TMultiBlendDM& Multiblend() const { return FMultiblend; }

    // ---- The roads
    // The whole programme: jointly when it has programme-wide limits (and
    // forceDiscretMode is not set), else every recipe not composed by hand
    // on its own (true then). The limits' results are reset first.
    bool PerformOptimize(TOptParameter parameters = 0, bool forceDiscretMode = false);
    // The editor's command on the active recipe: with programme-wide limits
    // the whole programme jointly (the limits tie the recipes together),
    // else the active recipe alone (false without one). The grids are
    // built anew with their columns.
    bool PerformOptimizeSingleRcp(TOptParameter parameters = 0);
    // The programme's raw limits tie its recipes: every optimisation is joint.
    bool IsJointProgramme() const;
    // The recipes an optimisation of the programme (of its active recipe)
    // may change: the active recipe alone unless the programme is joint.
    std::vector<TMixedFeedRcpData*> RecipesChangedBy(bool activeOnly) const;
    // The joint road; true when the programme was solved.
    bool PerformMultiMixOptimize(TOptParameter parameters = 0);

    // ---- What the last run left
    // The programme's status lines (each recipe's prefixed with its number).
    const QStringList& StatusMsgList() const { return FStatusMsgList; }
    // What the editor shows: the active recipe's lines after it was
    // optimised alone, else the programme's.
    QStringList StatusMsg() const;
    // The last joint run gave up the programme-wide limits.
    bool GlobalRawConstraintRejectedByOptimizer() const { return FGlobalRawConstraintRejectedByOptimizer; }
    // The last solved programme, its shares rounded, breaks a programme-wide
    // limit as entered (named in the status lines).
    bool LimitsBrokenByRounding() const { return FLimitsBrokenByRounding; }
    bool OnlyActiveRcpOptimizationMode() const { return FOnlyActiveRcpOptimizationMode; }
    // The least programme cost of the last solved joint problem, before the
    // shares were rounded (0 when none was solved).
    double JointObjectiveValue() const { return FJointObjective; }
    // A recipe's raw cost per tonne in that solution, before rounding.
    double JointRcpCost(int rcpIndex) const;

    // ---- The joint problem
    // The column range of a recipe (its raw lines, programme order).
    int GetRcpFirstColumn(int rcpIndex) const;
    int GetRcpLastColumn(int rcpIndex) const;
    // A recipe's slice of the block's result values, out and back.
    void GetRcpResult(int rcpIndex, const TSimplexPBlock& block, std::vector<double>& values) const;
    void PutRcpResult(int rcpIndex, const std::vector<double>& values, TSimplexPBlock& block) const;
    // Every row of the joint problem from the recipes' temporary limits.
    void BuildPBlock(TSimplexPBlock& block);
    // Builds the block and solves it; solved: the result goes into the
    // recipes (1), else 4 (never relaxed).
    int FindSolution(TSimplexPBlock& block);
    TSimplexStatus SolveBlock(TSimplexPBlock& block);
    // Rounds each recipe's slice to its digits and gives it to the recipe.
    void ApplyResult(TSimplexPBlock& block, bool dumpAllowed);
    // The temporary limits of every recipe from its stored ones.
    void AssignTempLimits();
    // The elastic pass after an unsolved joint problem: true when the
    // programme-wide limits are what blocks it (they are named in the status).
    bool FindBlockingFeedPrgLimits();
    // The price effect of every binding programme-wide limit (after a solved run).
    void CalcFeedPrgRawDiffPrices();
    // Shadow prices of every recipe's raws on the joint problem.
    void CalcShadowPrices();
    // Difference prices of every recipe's raws and nutrients, each probe
    // the whole programme solved again.
    void CalcAllDiffPrices();
    // On: every probe of the difference prices is solved, also one whose
    // moved limit the optimum leaves slack (its solution is then the
    // optimum, which the probe takes without a solve when this is off, as
    // it is by default). The figures are the same either way.
    void SetEveryProbeSolved(bool on) { FEveryProbeSolved = on; }
    // The probes of the last run that took the optimum without a solve.
    int SparedProbes() const { return FSparedProbes; }
    // The largest raw price of the first recipe (-1 without one).
    double MaxRawPrice() const;
    // The relations check over all recipes' active relations.
    int CountActiveRelations() const;

    TSimplexPBlock& ResultPBlock() { return *FResultPBlock; }
    TSimplexPBlock& TempPBlock() { return *FTempPBlock; }
    TSimplexPBlock& PriceDiffPBlock() { return *FPriceDiffPBlock; }
    int RawCount() const { return FRawCount; }
    int Columns() const { return FColumns; }

    // ---- The blocks' owner
    int OptimizationCount() const override { return FOptimizationCount; }
    int OptIterCount() const override { return FOptIterCount; }
    std::string OptStage() const override { return FOptStage; }
    void IncIterCount() override { ++FOptIterCount; }
    void SetOptStage(std::string stage) { FOptStage = std::move(stage); }
    void BeginOptimization();

    // Appends a status line (a recipe's with its number); blank text adds nothing.
    void StatusMessage(const QString& text, const TMixedFeedRcpData* rcp = nullptr);

private:
    class TRcpRows;
    // How a probe moves the programme-wide limits.
    struct TVariation {
        int VaryRawID = 0;
        bool MaxSide = false;
        bool ShiftUp = false;
        bool DropSide = false;
    };
    // The module's status of the programme (its GetStatusMsg) follows the run.
    void PublishStatus();
    bool OptimizeEachRecipe(bool includeManual);
    void PrepareRecipeRows();
    TRcpRows& RowsOf(int rcpIndex) const;
    void BuildPBlockVaried(TSimplexPBlock& block, const TVariation& variation);
    // Where the next row of a block comes from: appended, or the row at
    // `at` written again (a block rebuilt in place).
    struct TRowSink {
        TSimplexPBlock& Block;
        int At = -1;
        TSimplexConstraintRow& Next(int rcpID);
    };
    // The rows of a recipe (the lines of one composed by hand, else its own
    // problem's rows) and of the programme-wide limits, into `sink`.
    void FillManualRows(TRowSink& sink, int rcpIndex);
    void FillRecipeRows(TRowSink& sink, int rcpIndex, const TSimplexPBlock& own);
    void FillVolumeRows(TRowSink& sink, const TVariation& variation);
    // The rows of recipe rcpIndex in the joint block: its own problem's
    // rows but those the mass row implies.
    int CountRecipeRows(int rcpIndex, const TSimplexPBlock& own) const;
    int CountVolumeRows() const;
    // The block of the difference prices' probes built again in place:
    // each probe moves a limit of one recipe, so only a recipe whose own
    // problem differs from the one the block holds is written again. False
    // (the block to be built anew) when the block's layout would change.
    bool RebuildProbeBlock(TSimplexPBlock& block);
    double RcpWeight(const TMixedFeedRcpData& rcp) const;
    double ProbeTotalCost(const TVariation& variation, double baseCost);
    void CalcRawShadowPrices(TSimplexPBlock& block);
    void KeepJointCosts(const TSimplexPBlock& block, double objective);
    void ApplyResult(TSimplexPBlock& block, bool dumpAllowed, double objective);
    // A probe of the difference prices whose solution is the optimum kept:
    // the optimum goes into the block's results and the recipes.
    bool TakeKeptOptimum(TSimplexPBlock& block);
    void ResetFeedPrgRawResults();
    void NameLimitsBrokenByRounding();

    TMultiBlendDM& FMultiblend;
    TSimplexPBlockOptions FOptions;
    std::unique_ptr<TSimplexPBlock> FTempPBlock, FPriceDiffPBlock, FResultPBlock;
    std::vector<std::unique_ptr<TRcpRows>> FRcpRows;
    // The block of the probes holds what the recipes' rows kept, from
    // FProbeVolumeRow on the programme-wide rows.
    bool FProbeBlockKept = false;
    int FProbeVolumeRow = 0;
    std::vector<int> FFirstColumns;
    int FRawCount = 0;
    int FColumns = 0;
    bool FElasticProg = false;
    // The supplementary columns' names of the elastic pass.
    std::vector<std::string> FElasticNames;
    QStringList FStatusMsgList;
    bool FGlobalRawConstraintRejectedByOptimizer = false;
    bool FLimitsBrokenByRounding = false;
    bool FOnlyActiveRcpOptimizationMode = false;
    double FJointObjective = 0;
    std::vector<double> FJointRcpCosts;
    // The programme's optimum while its difference prices are probed.
    TJointProbeOptimum FProbeOptimum;
    bool FEveryProbeSolved = false;
    int FSparedProbes = 0;
    int FOptimizationCount = 0;
    int FOptIterCount = 0;
    std::string FOptStage;
};
