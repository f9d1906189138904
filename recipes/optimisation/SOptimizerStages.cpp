// The staged solve: relaxation of every nutrient by one bisected
// percentage, the ratios that block a recipe, and the elastic pass that
// names the limiting nutrients.
#include "recipes/optimisation/SOptimizer.h"

#include "localisation/LCStrings.h"
#include "core/NumericHelpers.h"
#include "dictionaries/reference/Measure.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/optimisation/RelaxationThreshold.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr auto Solved = TSimplexStatus::Solved;

// "RelaxStep50.0", "RelaxStep12.50", "RelaxStep38.-50": both parts rounded
// to the nearest integer, ties to even.
std::string RelaxStepName(double v)
{
    const double whole = std::nearbyint(v);
    const double part = std::nearbyint((v - whole) * 100);
    return "RelaxStep" + std::to_string(static_cast<long long>(whole)) + "."
           + std::to_string(static_cast<long long>(part));
}

// One ratio the check found to blame, with its deviation.
struct TLocRec {
    // Index among the active ratios: the same number that ExcludedRelNo and IncludedRelNoList
    // take.
    int RelNo;
    TRcpQltRelation* Relation;
    TMixedFeedRcpData* Rcp;
    // Absolute value of the ratio's Delta(), so which side it missed on is lost.
    double Deviation;
};

QString RelationBlocksText(const TLocRec& rec)
{
    return Fmt(LC("Отношение %s мешает получить оптимальный рецепт с отклонением на %8.1f%%"),
               rec.Relation->QltShortName(), rec.Deviation);
}

using TRowLimits = TSOptimizer::TRowLimits;

// Snapshot of the limits by row index. RelaxStep puts it back before each widening, so it has to
// come from the block as built.
std::vector<TRowLimits> RowLimits(const TSimplexPBlock& block)
{
    std::vector<TRowLimits> limits;
    limits.reserve(block.Rows());
    for (int r = 0; r < block.Rows(); ++r)
        limits.push_back({block.Row(r).MinLimit(), block.Row(r).MaxLimit()});
    return limits;
}

// Expects a snapshot with an entry for each row of the block: rows are matched by index and the
// size is not checked.
void SetRowLimits(TSimplexPBlock& block, const std::vector<TRowLimits>& limits)
{
    for (int r = 0; r < block.Rows(); ++r) {
        block.Row(r).SetMinLimit(limits[r].Min);
        block.Row(r).SetMaxLimit(limits[r].Max);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Relaxation

std::vector<TRelaxedRow> TSOptimizer::RelaxedRows(const TSimplexPBlock& block) const
{
    // Picks the nutrient rows that a percentage may widen and notes their current limits. The last
    // member is true just for a nutrient measured in percent outside a ration; a nutrient without
    // a measure gets false.
    const bool racion = Rcp().IsRacion();
    std::vector<TRelaxedRow> rows;
    for (int r = 0; r < block.Rows(); ++r) {
        const TSimplexConstraintRow& row = block.Row(r);
        // A row with an equality keeps its limits even in the full relaxation.
        if (!row.IsQlt() || row.IsEquality())
            continue;
        const auto* qlt = static_cast<const TRcpQlt*>(row.RelatedObject());
        const TMeasure* unit = qlt->CurrentMeasure();
        rows.push_back({r, row.MinLimit(), row.MaxLimit(), qlt->RoundDigits(),
                        unit && unit->ID() == RcpIDs::PercentMeasure && !racion});
    }
    return rows;
}

// Widens from the limits the rows hold now, so calling it twice without restoring them compounds
// the two percentages. The row and its nutrient's temporary limits get the same numbers. Zero
// percent leaves both as they are.
void TSOptimizer::RelaxQltRows(TSimplexPBlock& block, double APercent)
{
    if (APercent == 0)
        return;
    for (const TRelaxedRow& relaxed : RelaxedRows(block)) {
        TSimplexConstraintRow& row = block.Row(relaxed.Row);
        auto* qlt = static_cast<TRcpQlt*>(row.RelatedObject());
        const TRelaxedLimits limits = RelaxedLimits(relaxed, APercent);
        // The lower limit moves only when RelaxedLimits says so; the upper one is written for each
        // relaxed row.
        if (limits.SetsMin) {
            row.SetMinLimit(limits.Min);
            qlt->SetTempQltMin(limits.Min);
        }
        row.SetMaxLimit(limits.Max);
        qlt->SetTempQltMax(limits.Max);
    }
}

// One trial at a given percentage: restore, widen, solve, record. The block is left with this
// trial's limits and solution, which the callers rely on when the last trial is the accepted one.
bool TSOptimizer::RelaxStep(TSimplexPBlock& block, const std::vector<TRowLimits>& original, double APercent,
                            std::string stage)
{
    // Without the restore this step would widen the limits the previous step had already widened.
    SetRowLimits(block, original);
    RelaxQltRows(block, APercent);
    SetOptStage(std::move(stage));
    const bool solved = SolveBlock(block) == Solved;
    // The name comes from FOptStage because `stage` was moved from above. The final true marks a
    // step that was really solved; RelaxToThreshold writes false for steps it only judged.
    FRelaxSteps.push_back({FOptStage, solved, true});
    return solved;
}

// Looks for the smallest percentage that solves, between 0 and 100. The result is a value for
// which `solved` has just returned true, on the last call made. The upper end 100 is taken as
// solvable and is not tried here, so callers establish that first; otherwise the loop might not
// end.
double TSOptimizer::Bisect(const std::function<bool(double)>& solved)
{
    double a = 0, b = 100, v = 50;
    for (;;) {
        const bool s = solved(v);
        // The width is tested before this step narrows it. Ten halvings bring 100 down to 0.098,
        // so the eleventh trial is the earliest that can return: if all succeed, the result is
        // about 0.049. A failed trial in a narrow interval keeps the search going towards b.
        if (std::fabs(b - a) < 0.1 && s)
            return v;
        if (s)
            b = v;
        else
            a = v;
        v = a + (b - a) / 2;
    }
}

bool TSOptimizer::RelaxStageByStage(TSimplexPBlock& temp, const std::vector<TRowLimits>& original)
{
    // Drops the steps a failed RelaxToThreshold may have recorded, so the list describes this walk
    // alone.
    FRelaxSteps.clear();
    // If even the full relaxation does not solve, no smaller percentage is tried.
    if (!RelaxStep(temp, original, 100, "MaximumRelax"))
        return false;
    // The returned percentage is not needed: the last trial was the accepted one, so temp already
    // holds its solution.
    Bisect([&](double v) { return RelaxStep(temp, original, v, RelaxStepName(v)); });
    return true;
}

// Does the same bisection as RelaxStageByStage but takes most verdicts from one threshold computed
// up front. False means the caller has to walk the stages instead: either no threshold was found
// or the closing solve failed.
bool TSOptimizer::RelaxToThreshold(TSimplexPBlock& temp, const std::vector<TRowLimits>& original,
                                   const std::vector<int>& start)
{
    FRelaxSteps.clear();
    // RelaxedRows and the threshold read the rows' current limits, so these must be the limits as
    // built.
    SetRowLimits(temp, original);
    TRelaxationThreshold threshold(temp, RelaxedRows(temp), FOptions.Limits, start);
    if (!threshold.Found())
        return false;
    // Every step's verdict follows from the threshold (a full relaxation
    // is wider than any): only a step too near it to tell is solved, and
    // the last step once, for its optimum.
    FRelaxSteps.push_back({"MaximumRelax", true, false});
    // The first step solved goes on from where the problem as built
    // stopped (the same rows with other limits), unless its model holds
    // those rows already.
    temp.StartNextFreshSolveAt(start);
    // Percentage of the latest real solve if it succeeded, otherwise -1, which no trial percentage
    // can equal.
    double solvedLast = -1;
    const double v = Bisect([&](double percent) {
        const TRelaxVerdict verdict = threshold.Verdict(percent);
        if (verdict != TRelaxVerdict::Unsure) {
            FRelaxSteps.push_back({RelaxStepName(percent), verdict == TRelaxVerdict::Feasible, false});
            return verdict == TRelaxVerdict::Feasible;
        }
        const bool solved = RelaxStep(temp, original, percent, RelaxStepName(percent));
        solvedLast = solved ? percent : -1;
        return solved;
    });
    // The accepted step was itself solved, so temp holds its optimum. Had it been merely judged
    // feasible, temp would still carry the limits of some earlier state.
    if (solvedLast == v)
        return true;
    // RelaxStep records the final step again under the same name, this time as solved, so the
    // judged entry goes first.
    FRelaxSteps.pop_back();
    return RelaxStep(temp, original, v, RelaxStepName(v));
}

bool TSOptimizer::RelaxByBisection(TSimplexPBlock& APBlock)
{
    // Relaxing changes the limits of the rows alone: every step starts
    // from the limits as built, which are kept (the working block may be
    // the one asked for).
    TSimplexPBlock& temp = TempPBlock();
    temp.Assign(APBlock);
    const std::vector<TRowLimits> original = RowLimits(temp);
    // The debug switch dumps the solve of every stage: it walks them all.
    // So does a problem whose threshold the one problem does not settle.
    // The one problem of the threshold goes on from the basis the problem
    // as built ended on, unless every solve is to start cold.
    const std::vector<int> start = FOptions.WarmStart ? APBlock.LPS().LastBasis() : std::vector<int>();
    // The debug and stage-by-stage switches skip the threshold altogether. Otherwise the walk is
    // the fallback when the threshold returns false.
    if (FOptions.DebugFlag || FRelaxStageByStage || !RelaxToThreshold(temp, original, start))
        if (!RelaxStageByStage(temp, original))
            return false;
    // The caller's block receives the relaxed limits together with their solution; after a failure
    // this copy is not made.
    APBlock.Assign(temp);
    return true;
}

// Builds and solves the problem, and relaxes it if it does not solve as built. Optimal means the
// original limits held, Relaxed that they had to be widened. For NoSolution ApplyResult is not
// called. The feed programme mode is not relaxed.
int TSOptimizer::FindSolution(TSimplexPBlock& APBlock)
{
    int result = OptResults::NoSolution;
    BuildPBlock(APBlock);
    if (SolveBlock(APBlock) == Solved) {
        result = OptResults::Optimal;
    } else {
        if (FOptimizationMode == omFeedPrg || !RelaxByBisection(APBlock))
            return OptResults::NoSolution;
        result = OptResults::Relaxed;
    }
    ApplyResult(APBlock, true);
    return result;
}

// ---------------------------------------------------------------------------
// Ratios

bool TSOptimizer::CheckRelations()
{
    // The three switches steer the builds inside FindSolution, so they are put back on each way
    // out, the early returns included.
    auto cleanUp = ScopeExit([this] {
        DoNotBuildRelConstraints = false;
        ExcludedRelNo = -1;
        IncludedRelNoList.clear();
    });
    const int n = CountActiveRelations();
    DoNotBuildRelConstraints = true;
    // A trial that relaxes overwrites the nutrients' temporary limits, so AssignTempLimits
    // precedes each FindSolution here.
    AssignTempLimits();
    SetOptStage("RelationsProblemCheck");
    const int r = FindSolution(ResultPBlock());
    DoNotBuildRelConstraints = false;
    // Relaxed counts as a failure too: the ratios are questioned only when the limits hold without
    // them.
    if (r != OptResults::Optimal)
        return false;
    const auto deviation = [](TRcpQltRelation* ratio) { return std::fabs(ratio->Delta()); };
    std::vector<TLocRec> list;
    TMixedFeedRcpData* rcp = nullptr;
    // With a single ratio the solve above has already shown it to blame, so no further trial is
    // made.
    if (n < 2) {
        TRcpQltRelation* ratio = GetActiveRelation(0, rcp);
        if (ratio)
            StatusMessage(RelationBlocksText({0, ratio, rcp, deviation(ratio)}));
        return true;
    }
    for (int i = 0; i < n; ++i) {
        ExcludedRelNo = i;
        AssignTempLimits();
        SetOptStage("Relation_" + std::to_string(i) + "_ProblemCheck");
        if (FindSolution(ResultPBlock()) == OptResults::Optimal)
            if (TRcpQltRelation* ratio = GetActiveRelation(i, rcp))
                list.push_back({i, ratio, rcp, deviation(ratio)});
    }
    if (!list.empty()) {
        // Ascending, with ties kept in ratio order: deviations 4.0, 1.5 and 1.5 for ratios 0, 1
        // and 2 put ratio 1 in front, and that is the one left out below.
        std::stable_sort(list.begin(), list.end(),
                         [](const TLocRec& x, const TLocRec& y) { return x.Deviation < y.Deviation; });
        // The last trial may have excluded another ratio, so the recipe is solved again to leave
        // ResultPBlock with the chosen one.
        ExcludedRelNo = list.front().RelNo;
        AssignTempLimits();
        SetOptStage("RejectTheMostBadRelation");
        FindSolution(ResultPBlock());
        ExcludedRelNo = -1;
        StatusMessage(RelationBlocksText(list.front()));
        if (list.size() > 1) {
            StatusMessage(LC(", а также"));
            for (size_t k = 1; k < list.size(); ++k)
                StatusMessage(RelationBlocksText(list[k]));
        }
        return true;
    }
    StatusMessage(LC("Отношения мешают получить оптимальный рецепт"));
    // The exclusion loop leaves this at n - 1; the include phase works from its own list.
    ExcludedRelNo = -1;
    for (int i = 0; i < n; ++i) {
        // Greedy: a ratio stays if the recipe is still optimal together with those kept before it,
        // so the order matters. If 0 and 1 fit together and 2 clashes with them, the list ends as
        // 0, 1 and ratio 2 is reported.
        IncludedRelNoList.push_back(i);
        AssignTempLimits();
        SetOptStage("Relation_" + std::to_string(i) + "_ProblemCheck_IncludePhase");
        if (FindSolution(ResultPBlock()) != OptResults::Optimal) {
            IncludedRelNoList.pop_back();
            if (TRcpQltRelation* ratio = GetActiveRelation(i, rcp))
                list.push_back({i, ratio, rcp, deviation(ratio)});
        }
    }
    AssignTempLimits();
    SetOptStage("RelationProblemCheckAllIncludePhase");
    // An empty list alone does not switch the ratios off: the exclusion trials above ran with it
    // empty.
    if (IncludedRelNoList.empty())
        DoNotBuildRelConstraints = true; // every ratio dropped: none is built
    FindSolution(ResultPBlock());
    for (const TLocRec& rec : list)
        StatusMessage(rec.Relation->QltShortName());
    return true;
}

// ---------------------------------------------------------------------------
// The elastic pass

void TSOptimizer::CollectElasticCoeffs(TSimplexPBlock& block)
{
    FElasticCoeffs.clear();
    // The bound admits whole pairs only: with a count of 5, k takes 0 and 1.
    for (int k = 0; 2 * k + 1 < FSuppConstrCount; ++k) {
        const auto [e1, e2] = GetElasticPair(block, FRawCount + 2 * k);
        const double value = e1 != 0 ? e1 : -e2;
        if (value != 0)
            if (TRcpQlt* qlt = GetBalancedQlt(k))
                FElasticCoeffs[qlt] = value;
    }
}

void TSOptimizer::AbsRelaxElasticQlts()
{
    // The elastic value is the share of the limit that was missed (percent
    // of it outside rations): the limit moves by that share of itself.
    const double scale = Rcp().IsRacion() ? 1 : 0.01;
    for (const auto& [qlt, value] : FElasticCoeffs) {
        // The sign chooses the limit and also the direction of the shift. Outside a ration, a
        // value of 5 with a minimum of 20 passes 5 * 0.01 * 20 = 1; a value of -5 with a maximum
        // of 20 passes -1. The absolute value keeps a negative limit from turning the direction
        // round.
        const double limit = value > 0 ? qlt->TempQltMin() : qlt->TempQltMax();
        AbsRelaxSimplexLine(*qlt, value * scale * std::fabs(limit));
    }
}

// Solves the plain problem first and returns if that works. Otherwise an elastic solve names the
// nutrients that miss their limits, one solve per such nutrient fills FLimitedNutrients, and a
// last plain solve uses the limits moved by the shares missed.
int TSOptimizer::FindElasticSolution()
{
    FElaticNutrientsFoundAtFirstPass.clear();
    FLimitedNutrients.clear();
    BuildPBlock(ResultPBlock());
    TSimplexPBlock& temp = TempPBlock();
    temp.Assign(ResultPBlock());
    if (SolveBlock(temp) == Solved) {
        ApplyResult(temp, false);
        return OptResults::Optimal;
    }
    int result = OptResults::NoSolution;
    BuildPBlockEx(temp, true, 0);
    SetOptStage("ElasticSolutionFirstTouch");
    if (SolveBlock(temp) == Solved) {
        // Set by the first elastic solve and kept even if the last solve fails; in that case
        // ResultPBlock is not replaced.
        result = OptResults::RatioOrElastic;
        CollectElasticCoeffs(temp);
        for (const auto& [qlt, value] : FElasticCoeffs)
            if (!FElaticNutrientsFoundAtFirstPass.contains(qlt->QltName()))
                FElaticNutrientsFoundAtFirstPass << qlt->QltName();
        // The coefficients are keyed by pointer, so they come in address order; sorting makes the
        // message the same from run to run.
        FElaticNutrientsFoundAtFirstPass.sort();
        // The loop below rebuilds and solves again, so it walks a copy, and the first pass's
        // values are put back before the limits move.
        const std::map<TRcpQlt*, double> found = FElasticCoeffs;
        for (const auto& [qlt, value] : found) {
            BuildPBlockEx(temp, true, qlt->ID());
            SetOptStage("ElasticSolutionTouchQlt");
            if (SolveBlock(temp) == Solved && !FLimitedNutrients.contains(qlt->QltName()))
                FLimitedNutrients << qlt->QltName();
        }
        FLimitedNutrients.sort();
        FElasticCoeffs = found;
        // Has to come before the last build, which is to pick up the moved limits.
        AbsRelaxElasticQlts();
        BuildPBlockEx(temp, false, 0);
        SetOptStage("ElasticSolutionLastTouch");
        if (SolveBlock(temp) == Solved) {
            ResultPBlock().Assign(temp);
            ApplyResult(temp, false);
        }
    }
    if (!FElaticNutrientsFoundAtFirstPass.isEmpty()) {
        StatusMessage(FElaticNutrientsFoundAtFirstPass.size() == 1 ? LC("\r\nЛимитирующий показатель:")
                                                                   : LC("\r\nЛимитирующие показатели:"));
        for (const QString& name : FElaticNutrientsFoundAtFirstPass)
            StatusMessage(name);
        StatusMessage(QStringLiteral("\r\n"));
    }
    return result;
}
