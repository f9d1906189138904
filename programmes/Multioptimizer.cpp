// The joint optimisation of a feed programme: the roads, the run and its
// epilogue. The rows of the joint problem are in MultioptimizerRows.cpp,
// the prices of the solution in MultioptimizerPrices.cpp.
#include "programmes/Multioptimizer.h"
#include "programmes/MultioptimizerRows.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "solver/SimplexDump.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace {

TSimplexPBlockOptions HostOptions(const TMultiBlendDM& dm)
{
    return dm.SolverOptions();
}

// The ranging is read from the main block only.
TSimplexPBlockOptions WithoutRanging(TSimplexPBlockOptions options)
{
    options.Sensitivity = false;
    return options;
}

// The main block's ranging is read one column at a time, in the shadow
// prices alone: it is made then, not in every solve.
TSimplexPBlockOptions RangedOnDemand(TSimplexPBlockOptions options)
{
    options.RangingOnDemand = true;
    return options;
}

} // namespace

TMultioptimizer::TMultioptimizer(TMultiBlendDM& multiblend) : TMultioptimizer(multiblend, HostOptions(multiblend)) {}

// Three separate problem blocks, so that building a probe does not overwrite the main result. They
// are made from FOptions and not from the parameter, which has been moved from by then.
TMultioptimizer::TMultioptimizer(TMultiBlendDM& multiblend, TSimplexPBlockOptions options)
    : FMultiblend(multiblend), FOptions(std::move(options)),
      FTempPBlock(std::make_unique<TSimplexPBlock>(this, WithoutRanging(FOptions))),
      FPriceDiffPBlock(std::make_unique<TSimplexPBlock>(this, WithoutRanging(FOptions))),
      FResultPBlock(std::make_unique<TSimplexPBlock>(this, RangedOnDemand(FOptions)))
{}

TMultioptimizer::~TMultioptimizer() = default;

// Prepares each solve series: counters, the probe block and the row builders. The rows are
// prepared before the loop, which then starts each recipe's own optimiser through them.
void TMultioptimizer::BeginOptimization()
{
    ++FOptimizationCount;
    FOptIterCount = 0;
    // The recipes may have been edited since: the probes' block starts anew.
    FProbeBlockKept = false;
    PrepareRecipeRows();
    for (const auto& rows : FRcpRows)
        rows->Opt().BeginOptimization();
}

QStringList TMultioptimizer::StatusMsg() const
{
    // In the mode for one recipe the lines are kept by the recipe itself, so they are read from
    // there.
    if (FOnlyActiveRcpOptimizationMode && FMultiblend.ActiveRcp())
        return FMultiblend.ActiveRcp()->Calc().StatusMsg();
    return FStatusMsgList;
}

void TMultioptimizer::StatusMessage(const QString& text, const TMixedFeedRcpData* rcp)
{
    // Blank texts are dropped, so callers may pass on a message without testing it.
    if (text.trimmed().isEmpty())
        return;
    const QString prefix = rcp ? Fmt(QStringLiteral("%s: "), rcp->Doc().STRNUM) : QString();
    FStatusMsgList.append(prefix + text);
}

double TMultioptimizer::JointRcpCost(int rcpIndex) const
{
    // An index out of range gives 0. So does every index after a recipe-by-recipe run, because the
    // list is cleared then.
    return rcpIndex >= 0 && rcpIndex < static_cast<int>(FJointRcpCosts.size()) ? FJointRcpCosts[rcpIndex] : 0;
}

// ---------------------------------------------------------------------------
// The roads

bool TMultioptimizer::IsJointProgramme() const
{
    // A ration programme's limits are tonnes over the programme, its
    // recipes amounts per head and day: it goes recipe by recipe.
    return FMultiblend.HasGlobalRawConstraint() && !FMultiblend.IsRacion();
}

// Hands the flags and a copy of the status lines to the module, whose GetStatusMsg builds the
// user's text from them. Lines added later do not reach the module until this is called again.
void TMultioptimizer::PublishStatus()
{
    FMultiblend.SetOptimizationStatus(FStatusMsgList, FOnlyActiveRcpOptimizationMode,
                                      FGlobalRawConstraintRejectedByOptimizer, FLimitsBrokenByRounding);
}

// Chooses between two roads. Without limits over the whole programme, for rations, or when forced,
// each recipe is optimised alone and those composed by hand are left out. This road returns true
// whatever the single results are; they are found in each recipe's state. Otherwise all recipes
// are solved as one problem.
bool TMultioptimizer::PerformOptimize(TOptParameter parameters, bool forceDiscretMode)
{
    FOnlyActiveRcpOptimizationMode = false;
    FLimitsBrokenByRounding = false;
    FStatusMsgList.clear();
    ResetFeedPrgRawResults();
    if (forceDiscretMode || !IsJointProgramme()) {
        FJointObjective = 0;
        FJointRcpCosts.clear();
        // Published before the recipes are run, so the module no longer holds the flags of the
        // previous run. The later summary counts the states of the recipes themselves.
        PublishStatus();
        for (const auto& rcp : FMultiblend.Recipes())
            if (!rcp->Calc().ManualModifiedRcp())
                FMultiblend.PerformOptimization(*rcp);
        return true;
    }
    return PerformMultiMixOptimize(parameters);
}

bool TMultioptimizer::PerformOptimizeSingleRcp(TOptParameter parameters)
{
    bool result = false;
    // The recipes of a joint programme share its limits, so one of them cannot be solved alone:
    // the whole programme is run.
    if (IsJointProgramme()) {
        result = PerformOptimize(parameters, false);
    } else {
        FOnlyActiveRcpOptimizationMode = true;
        PublishStatus();
        if (TMixedFeedRcpData* rcp = FMultiblend.ActiveRcp()) {
            FMultiblend.PerformOptimization(*rcp);
            // Both the solver's result and the recipe's calculation state must be good. Without an
            // active recipe the result stays false.
            result = rcp->OptResult() != OptResults::NoSolution && rcp->Calc().CalcState() != rcsRcpNotCalc;
        }
    }
    // The caller shows what changed (TMultiBlendGrids::ShowRecipeChanges).
    return result;
}

std::vector<TMixedFeedRcpData*> TMultioptimizer::RecipesChangedBy(bool activeOnly) const
{
    // Follows the same choice as PerformOptimizeSingleRcp: a request for the active recipe changes
    // all of them when the programme is solved jointly. The list is empty when no recipe is
    // active.
    if (activeOnly && !IsJointProgramme())
        return FMultiblend.ActiveRcp() ? std::vector<TMixedFeedRcpData*>{FMultiblend.ActiveRcp()}
                                       : std::vector<TMixedFeedRcpData*>{};
    std::vector<TMixedFeedRcpData*> all;
    for (const auto& rcp : FMultiblend.Recipes())
        all.push_back(rcp.get());
    return all;
}

bool TMultioptimizer::OptimizeEachRecipe(bool includeManual)
{
    TOptimizeOptions options;
    options.RunInDebugMode = FMultiblend.Host().RunInDebugMode;
    // In the loop the call stands left of the &&, so a failed recipe does not keep the following
    // ones from being optimised; it only turns the result to false.
    bool all = true;
    for (const auto& rcp : FMultiblend.Recipes())
        if (includeManual || !rcp->Calc().ManualModifiedRcp())
            all = OptimizeRecipe(*rcp, FOptions, options) && all;
    return all;
}

// ---------------------------------------------------------------------------
// The joint run

bool TMultioptimizer::PerformMultiMixOptimize(TOptParameter parameters)
{
    // The joint run has three parts: checks that may end it early, two solves with the prices
    // drawn from them, and an epilogue that restores the recipes' state. An early end comes before
    // prices are locked, so it owes no epilogue and only publishes the status.
    FStatusMsgList.clear();
    FLimitsBrokenByRounding = false;
    FJointObjective = 0;
    FJointRcpCosts.clear();
    FSparedProbes = 0;
    FProbeOptimum.Clear();
    const auto& recipes = FMultiblend.Recipes();
    PrepareRecipeRows();
    for (size_t r = 0; r < recipes.size(); ++r) {
        TMixedFeedRcpData& rcp = *recipes[r];
        rcp.Calc().StatusMsg().clear();
        // The price limits go through the selling-price calculator's Downsize before the optimiser
        // uses them. A limit of 0 means none and is passed on as 0.
        rcp.SetMinPriceConstr(rcp.MinPrice() != 0 ? rcp.Prices().OVPCalculator().Downsize(rcp.MinPrice()) : 0);
        rcp.SetMaxPriceConstr(rcp.MaxPrice() != 0 ? rcp.Prices().OVPCalculator().Downsize(rcp.MaxPrice()) : 0);
        rcp.Calc().ClearCalcError();
        // A recipe composed by hand keeps its shares in the joint problem, so one that could not
        // be calculated stops the whole run. The raise records the error by throwing, hence the
        // empty catch.
        if (rcp.Calc().ManualModifiedRcp() && rcp.Calc().CalcState() == rcsRcpNotCalc) {
            try {
                rcp.Calc().RaiseRcpCalcError(
                    RcpCalcErrors::ManuallyComposed,
                    LC(" Нельзя оптимизировать кормовую программу, содержащую некорректный ручной рецепт!"));
            } catch (const ERcpCalcError&) {
                // Recorded in the recipe and its status lines.
            }
            PublishStatus();
            return false;
        }
        if (!ValidateOptConstraints(RowsOf(static_cast<int>(r)).Opt())) {
            PublishStatus();
            return false;
        }
        CleanRawLimitations(rcp);
        CleanQltLimitations(rcp);
    }

    FGlobalRawConstraintRejectedByOptimizer = false;
    QElapsedTimer timer;
    timer.start();
    // Every lock taken here is released in the epilogue, on the normal way out and after an
    // exception.
    for (const auto& rcp : recipes)
        rcp->Prices().LockPrice();
    FMultiblend.BeginOptimization();
    // Tells the epilogue that the recipes were optimised one by one. Their states and messages are
    // then their own and must not be overwritten with the joint result.
    bool fellBack = false;
    // What every end of the run does, also when an exception passes.
    const auto epilogue = [&] {
        FMultiblend.EndOptimization();
        // Publishing waits for the end of the epilogue, so the lines added below are included. The
        // guard also covers the early return after a fallback.
        const auto publish = ScopeExit([this] { PublishStatus(); });
        for (const auto& rcp : recipes) {
            rcp->Calc().SetIgnoreStatusMessages(false);
            // The costs are refreshed while the prices are still locked; unlocking and the
            // integrals follow in separate passes over all recipes.
            rcp->Prices().RefreshOutCost();
        }
        for (const auto& rcp : recipes)
            rcp->Prices().UnLockPrice();
        for (const auto& rcp : recipes)
            rcp->CalcIntegrals();
        if (fellBack)
            return;
        const bool optimal = FMultiblend.OptResult() == OptResults::Optimal;
        for (size_t r = 0; r < recipes.size(); ++r) {
            TMixedFeedRcpData& rcp = *recipes[r];
            // An unsolved programme leaves the recipes it optimised with
            // cleared shares: no recipe, whatever they were before.
            if (!optimal && !rcp.Calc().ManualModifiedRcp()) {
                rcp.Calc().SetCalcState(rcsRcpNotCalc);
                continue;
            }
            QString text;
            // A recipe that fails its validation gets its message with its number in front, and is
            // not marked optimal here.
            if (rcp.ValidateRcp(text, false) != vsOK) {
                StatusMessage(text, &rcp);
            } else if (optimal) {
                rcp.Calc().SetCalcState(rcsRcpOptimal);
                // As after the recipe's own optimisation: its state and
                // lines are those of the shares it keeps, rounded.
                if (!rcp.Calc().ManualModifiedRcp()) {
                    rcp.WarnQltDeviationAfterRounding();
                    if (!rcp.IsRacion())
                        RowsOf(static_cast<int>(r)).Opt().ValidateOptimalResult();
                }
            }
        }
        if (optimal)
            NameLimitsBrokenByRounding();
    };
    int res = OptResults::NoSolution;
    try {
        for (const auto& rcp : recipes) {
            // The old cost is kept before CleanResults runs, so that the change in cost can still
            // be told afterwards.
            rcp->Prices().SetPrevOutCost(rcp->OutCost());
            if (!rcp->Calc().ManualModifiedRcp())
                CleanResults(*rcp);
            ::AssignTempLimits(*rcp);
        }
        // The optimised recipes start with each limited raw at its minimum: a line with a minimum
        // of 3 starts at a share of 3. Lines without a minimum stay as CleanResults left them, and
        // recipes composed by hand are not touched.
        for (const auto& rcp : recipes)
            if (!rcp->Calc().ManualModifiedRcp())
                for (const auto& line : rcp->RawList())
                    if (line->RawMin() != 0)
                        line->SetRawPct(line->RawMin());

        BeginOptimization();
        // Captures res by reference, so it must be called after each solve to pass on the latest
        // result.
        const auto setResult = [&] {
            for (const auto& rcp : recipes)
                if (!rcp->Calc().ManualModifiedRcp())
                    rcp->SetOptResult(res);
        };
        SetOptStage("MultiMix.FirstTouch");
        res = FindSolution(ResultPBlock());
        setResult();
        for (const auto& rcp : recipes)
            rcp->FermentAdditivityData().Reset();
        // The second solve runs with the ferment data reset and the temporary limits assigned
        // anew. Its result replaces the first one, so the programme counts as unsolved when this
        // solve fails, even though the first succeeded.
        if (res != OptResults::NoSolution) {
            AssignTempLimits();
            SetOptStage("MultiMix.SecondPhaseOpt");
            res = FindSolution(ResultPBlock());
            setResult();
        }
        for (const auto& rcp : recipes)
            rcp->CalcVirtualPhytase();

        if (res == OptResults::Optimal) {
            // The fast mode skips the shadow and difference prices of the recipes. The difference
            // prices of the programme's raws are still calculated below.
            if (!(parameters & opFast)) {
                // The probes apply trial results to the recipes, whose messages would mean nothing
                // to the user. The epilogue switches the messages on again.
                for (const auto& rcp : recipes)
                    rcp->Calc().SetIgnoreStatusMessages(true);
                // The probes of the difference prices start from the
                // optimum: kept until they are done.
                FProbeOptimum.Keep(ResultPBlock().BuildProblem(), ResultPBlock().LPS().Values(),
                                   ResultPBlock().LPS().ObjectiveValue());
                // The kept optimum belongs to this run only. The guard clears it also when a probe
                // throws.
                const auto forget = ScopeExit([this] { FProbeOptimum.Clear(); });
                CalcShadowPrices();
                CalcAllDiffPrices();
            }
            CalcFeedPrgRawDiffPrices();
        }
        if (res != OptResults::Optimal && FindBlockingFeedPrgLimits())
            res = OptResults::NoSolution;
        // The fallback drops the limits over the programme and optimises each recipe alone, those
        // composed by hand included. In fast mode there is no fallback and the programme just
        // stays unsolved.
        if (!(parameters & opFast) && res == OptResults::NoSolution) {
            if (FMultiblend.HasGlobalRawConstraint()) {
                FGlobalRawConstraintRejectedByOptimizer = true;
                StatusMessage(LC("Производится оптимизация без учета глобальных ограничений на ввод сырья"));
            }
            // Set before the recipes are run, so that the epilogue leaves their states alone even
            // if one of them throws.
            fellBack = true;
            FJointObjective = 0;
            FJointRcpCosts.clear();
            OptimizeEachRecipe(true);
        }
        if (res != OptResults::Optimal)
            FJointObjective = 0;
        if (FMultiblend.Host().RunInDebugMode)
            StatusMessage(Fmt(LC(" На оптимизацию затрачено %10d мс"), static_cast<int>(timer.elapsed())));
    } catch (...) {
        // The epilogue is called by hand on both ways out, so the prices do not stay locked when
        // the exception is passed on.
        epilogue();
        throw;
    }
    epilogue();
    // A programme that gave up its limits is no solution of the programme asked for.
    return res == OptResults::Optimal;
}

// ---------------------------------------------------------------------------
// Solving and distributing

TSimplexStatus TMultioptimizer::SolveBlock(TSimplexPBlock& block)
{
    const TSimplexStatus status = block.Simplex();
    // The flag chooses the unit of the values: a ration's are taken as solved, the others times
    // 100, so a solved 0.25 reads as 25. Code that uses ResultValues has to allow for this.
    block.FetchFromBasis(FMultiblend.IsRacion());
    return status;
}

// Builds the problem, solves it and gives the result to the recipes. A probe may reuse the block
// built before; otherwise the block is built in full. Without a solution nothing is applied, so
// the recipes keep the shares they had.
int TMultioptimizer::FindSolution(TSimplexPBlock& block)
{
    if (!RebuildProbeBlock(block))
        BuildPBlock(block);
    if (TakeKeptOptimum(block))
        return OptResults::Optimal;
    if (SolveBlock(block) != TSimplexStatus::Solved)
        return OptResults::NoSolution;
    ApplyResult(block, true);
    return OptResults::Optimal;
}

// Spares a difference-price probe its solve when the kept optimum also holds for the probe's
// problem. The quick tests come first, as the problem is prepared only if all of them pass. On
// true the result has already been applied to the recipes, as after a solve.
bool TMultioptimizer::TakeKeptOptimum(TSimplexPBlock& block)
{
    // With the dumps on, every probe is solved for its dump.
    if (&block != FPriceDiffPBlock.get() || FEveryProbeSolved || FOptions.DebugFlag || !FProbeOptimum.Kept()
        || !FProbeOptimum.Holds(block.PrepareProblem()))
        return false;
    // As FetchFromBasis gives a solve's values.
    const bool racion = FMultiblend.IsRacion();
    const std::vector<double>& values = FProbeOptimum.Values();
    std::vector<double>& out = block.ResultValues();
    // Cleared first, because the probe may have more columns than the kept solution; those stay 0.
    // Only the common length is copied: 0.125 becomes 12.5, or stays 0.125 in a ration.
    std::fill(out.begin(), out.end(), 0.0);
    const size_t n = std::min(values.size(), out.size());
    for (size_t i = 0; i < n; ++i)
        out[i] = racion ? values[i] : values[i] * 100;
    // The kept objective is passed along, because this block was not solved and has no objective
    // of its own for the problem.
    ApplyResult(block, true, FProbeOptimum.Objective());
    ++FSparedProbes;
    return true;
}

// Splits the cost of the joint solution by recipe. With objective coefficients 20 and 10 and
// values 30 and 70, a recipe that is no ration costs 20 * 30 / 100 + 10 * 70 / 100 = 13, and with
// a weight of 2 its joint cost is 6.5.
void TMultioptimizer::KeepJointCosts(const TSimplexPBlock& block, double objective)
{
    FJointObjective = objective;
    const double unit = FMultiblend.IsRacion() ? 1 : 100;
    FJointRcpCosts.assign(FRcpRows.size(), 0.0);
    for (int r = 0; r < static_cast<int>(FRcpRows.size()); ++r) {
        const TMixedFeedRcpData& rcp = RowsOf(r).Rcp();
        double cost = 0;
        for (int c = GetRcpFirstColumn(r); c <= GetRcpLastColumn(r); ++c)
            cost += block.Objective()[c] * block.ResultValues()[c] / unit;
        FJointRcpCosts[r] = cost / RcpWeight(rcp);
    }
}

void TMultioptimizer::ApplyResult(TSimplexPBlock& block, bool dumpAllowed)
{
    ApplyResult(block, dumpAllowed, block.LPS().ObjectiveValue());
}

void TMultioptimizer::ApplyResult(TSimplexPBlock& block, bool dumpAllowed, double objective)
{
    // Must come before the loop, which writes rounded values back into the block: the costs are
    // those of the exact solution.
    KeepJointCosts(block, objective);
    std::vector<double> values;
    for (int r = 0; r < static_cast<int>(FRcpRows.size()); ++r) {
        TMixedFeedRcpData& rcp = RowsOf(r).Rcp();
        GetRcpResult(r, block, values);
        // Each recipe's columns are cut out, rounded by the recipe's own rules, put back and then
        // assigned, so the block and the recipe hold the same rounded shares.
        rcp.RoundByVal(values, false);
        PutRcpResult(r, values, block);
        rcp.AssignResultToRcp(values);
    }
    if (!dumpAllowed || !FOptions.DebugFlag)
        return;
    std::vector<std::string> lines;
    for (const auto& rcp : FMultiblend.Recipes())
        for (const auto& line : rcp->RawList()) {
            // Room for the longest int: a sign, ten digits and the closing zero take 12
            // characters.
            char id[16];
            std::snprintf(id, sizeof id, "%10d", line->RawID());
            lines.push_back(std::string(id) + " " + FormatName32(line->RawName().toStdString()) + " = "
                            + (FOptions.FormatNumber ? FOptions.FormatNumber(line->RawPct())
                                                     : FormatGeneral(line->RawPct())));
        }
    try {
        WriteDumpFile(block.TmpDir() + "simplex-5.tst", lines);
    } catch (const std::exception&) {
        // A dump never stops an optimisation.
    }
}

void TMultioptimizer::GetRcpResult(int rcpIndex, const TSimplexPBlock& block, std::vector<double>& values) const
{
    const auto& all = block.ResultValues();
    // The last column belongs to the recipe, hence the + 1: columns 4 to 6 give three values.
    values.assign(all.begin() + GetRcpFirstColumn(rcpIndex), all.begin() + GetRcpLastColumn(rcpIndex) + 1);
}

void TMultioptimizer::PutRcpResult(int rcpIndex, const std::vector<double>& values, TSimplexPBlock& block) const
{
    // The values must be no more than the recipe's columns, as from GetRcpResult; a longer list
    // would run into the columns of the next recipe.
    std::copy(values.begin(), values.end(), block.ResultValues().begin() + GetRcpFirstColumn(rcpIndex));
}

void TMultioptimizer::AssignTempLimits()
{
    // The leading :: calls the free function for one recipe. Without it the name would find this
    // method, which takes no argument.
    for (const auto& rcp : FMultiblend.Recipes())
        ::AssignTempLimits(*rcp);
}

void TMultioptimizer::NameLimitsBrokenByRounding()
{
    // The problem holds each limit with a margin, which the rounding of
    // the shares to their digits may still use up: a limit the rounded
    // programme breaks, as the user entered it, is named.
    FLimitsBrokenByRounding = false;
    for (const TRcpRaw* line : FMultiblend.ProgrammeRawLines()) {
        const double min = FMultiblend.GetFeedPrgRawMin(line->RawID());
        const double max = FMultiblend.GetFeedPrgRawMax(line->RawID());
        // A limit of 0 is no limit, so a raw with neither is skipped before its tonnage is added
        // up.
        if (min <= 0 && max <= 0)
            continue;
        const double tonnes = FMultiblend.Costs().GetRawTotalQnt(line->RawID(), 0);
        // The tolerance grows with the limit but never falls below 1e-9: for a limit of 500 tonnes
        // it is 5e-7, for 0.2 it is 1e-9. This keeps floating-point noise from being reported as a
        // broken limit.
        const auto beyond = [](double a, double b) { return a - b > 1e-9 * std::max(1.0, std::fabs(b)); };
        if (min > 0 && beyond(min, tonnes))
            StatusMessage(Fmt(LC("После округления рецептов ввод сырья %s в кормовую программу (%nт.) меньше "
                                 "глобального ограничения мин. %nт."),
                              line->RawShortName(), tonnes, min));
        else if (max > 0 && beyond(tonnes, max))
            StatusMessage(Fmt(LC("После округления рецептов ввод сырья %s в кормовую программу (%nт.) больше "
                                 "глобального ограничения макс. %nт."),
                              line->RawShortName(), tonnes, max));
        else
            continue;
        // Reached only after a message, since a raw within its limits continues above. The flag
        // keeps GetStatusMsg from calling the programme optimal.
        FLimitsBrokenByRounding = true;
    }
}

void TMultioptimizer::ResetFeedPrgRawResults()
{
    FMultiblend.ResetFeedPrgRawResults();
}
