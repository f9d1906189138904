// What the limits of a solved programme cost: the shadow prices of the
// recipes' raws from the joint problem's objective ranging, the difference
// prices of their raws and nutrients (each probe the whole programme solved
// again), and the price effect of each binding programme-wide limit.
#include "programmes/MultioptimizerRows.h"

#include "platform/base/ScopeGuard.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/model/RcpRaw.h"

#include <cmath>
#include <functional>
#include <utility>

namespace {

// A binding limit lies within 1 % of its value with its margin.
bool Binds(double limit, double margin, double total)
{
    return limit > 0 && std::fabs(margin * limit - total) / (margin * limit) <= 0.01;
}

double RoundHalfEven(double x)
{
    return std::nearbyint(x);
}

// The shares of every recipe, to start each recipe's probes from.
std::vector<std::vector<double>> SharesOf(const TMultiBlendDM& dm)
{
    std::vector<std::vector<double>> shares;
    for (const auto& rcp : dm.Recipes()) {
        std::vector<double>& mine = shares.emplace_back();
        for (const auto& line : rcp->RawList())
            mine.push_back(line->RawPct());
    }
    return shares;
}

// The programme's cost of the shares the recipes hold: each recipe's
// selling price times its tonnes, whether or not the recipe counts as
// calculated yet (a run's first solve leaves every recipe so until its end).
double ProgrammeCost(const TMultiBlendDM& dm)
{
    double sum = 0;
    for (const auto& rcp : dm.Recipes()) {
        rcp->CalcIntegrals();
        sum += rcp->OutCost() * rcp->Header().ProdQnt();
    }
    return sum;
}

} // namespace

// ---------------------------------------------------------------------------
// Shadow prices

void TMultioptimizer::CalcShadowPrices()
{
    // The copy's solve is read by nothing: it is made for its dump alone.
    if (FOptions.DebugFlag) {
        TempPBlock().Assign(ResultPBlock());
        SetOptStage("CalcShadowPrices");
        SolveBlock(TempPBlock());
    }
    CalcRawShadowPrices(ResultPBlock());
}

void TMultioptimizer::CalcRawShadowPrices(TSimplexPBlock& block)
{
    double probe = 5 * MaxRawPrice();
    if (probe <= 0)
        probe = 1000000;
    // The objective carries each recipe's prices times its quantity: a
    // price of the ranging is brought back to one tonne of the raw.
    const auto each = [&](const std::function<bool(TRcpRaw& line, int column, double weight)>& visit) {
        for (int r = 0; r < FMultiblend.RcpCount(); ++r) {
            TMixedFeedRcpData& rcp = *FMultiblend.GetRcp(r);
            const double weight = RcpWeight(rcp);
            for (int j = 0; j < rcp.RawList().Count(); ++j) {
                const int column = FFirstColumns[r] + j;
                if (column >= block.Columns())
                    return;
                if (!visit(*rcp.RawList().Items(j), column, weight))
                    return;
            }
        }
    };
    each([&](TRcpRaw& line, int column, double weight) {
        if (line.RawPct() == 0)
            line.SetShadowPrice(SimplexObjFrom(block.LPS(), column) / weight);
        return true;
    });
    // Each line is priced out of the programme's optimum, its solve started
    // from the optimum's basis; a line its minimum holds in keeps its share
    // at any price and is not probed.
    const std::vector<int> optimum = block.LPS().Basis();
    each([&](TRcpRaw& line, int column, double weight) {
        if (line.IsVirtualConcentrate() || line.RawPct() == 0 || line.RawPrice() == 0 || line.RawMin() == line.RawMax())
            return true;
        line.SetShadowPrice(0);
        if (line.TempRawMin() > 0 && !line.IsDisabledIngredient() && !FOptions.DebugFlag)
            return true;
        const double kept = std::as_const(block).Objective()[column];
        const auto restore = ScopeExit([&] { block.SetObjective(column, kept); });
        block.SetObjective(column, probe * weight);
        block.StartNextSolveFrom(optimum);
        SetOptStage("MultiMix.CalcRawMaxShadowPrices");
        if (SolveBlock(block) != TSimplexStatus::Solved)
            return false; // the pass stops; later lines keep what they had
        if (block.ResultValues()[column] == 0)
            line.SetShadowPrice(SimplexObjFrom(block.LPS(), column) / weight);
        return true;
    });
}

// ---------------------------------------------------------------------------
// Difference prices

void TMultioptimizer::CalcAllDiffPrices()
{
    // Each recipe's probes start from the programme's optimum, not from the
    // last probe of the recipe before it.
    const std::vector<std::vector<double>> optimum = SharesOf(FMultiblend);
    for (int r = 0; r < FMultiblend.RcpCount(); ++r) {
        for (int k = 0; k < FMultiblend.RcpCount(); ++k) {
            TMixedFeedRcpData& rcp = *FMultiblend.GetRcp(k);
            rcp.AssignResultToRcp(optimum[static_cast<size_t>(k)]);
            rcp.CalcIntegrals();
        }
        if (!FMultiblend.GetRcp(r)->Calc().ManualModifiedRcp())
            RowsOf(r).Opt().CalcAllDiffPrices();
    }
    AssignTempLimits();
}

// ---------------------------------------------------------------------------
// The price effect of the programme-wide limits

double TMultioptimizer::ProbeTotalCost(const TVariation& variation, double baseCost)
{
    BuildPBlockVaried(TempPBlock(), variation);
    SetOptStage("MultiMix.FeedPrgRawDiffPrices");
    if (SolveBlock(TempPBlock()) != TSimplexStatus::Solved)
        return 0;
    ApplyResult(TempPBlock(), true);
    return ProgrammeCost(FMultiblend) - baseCost;
}

void TMultioptimizer::CalcFeedPrgRawDiffPrices()
{
    FElasticProg = false;
    AssignTempLimits();
    BuildPBlock(ResultPBlock());
    TempPBlock().Assign(ResultPBlock());
    SetOptStage("MultiMix.FeedPrgRawBase");
    const TSimplexStatus status = SolveBlock(ResultPBlock());
    ApplyResult(ResultPBlock(), true);
    const double base = ProgrammeCost(FMultiblend);
    if (status == TSimplexStatus::Solved && FMultiblend.RcpCount() > 0) {
        for (const TRcpRaw* line : FMultiblend.ProgrammeRawLines()) {
            const int rawID = line->RawID();
            const TFeedPrgRawConstraint* limit = FMultiblend.GetFeedPrgRawConstraint(rawID);
            if (!limit)
                continue;
            const double min = limit->Min;
            const double max = limit->Max;
            const double total = FMultiblend.Costs().GetRawTotalQnt(rawID, 0);
            double priceDeltaMin = 0, priceDeltaMax = 0, shadowPrice = 0;
            int limitType = 0;
            const auto probe = [&](bool maxSide, bool shiftUp, bool dropSide) {
                return RoundHalfEven(ProbeTotalCost({dropSide ? 0 : rawID, maxSide, shiftUp, dropSide}, base));
            };
            if (Binds(max, 0.997, total)) {
                shadowPrice = probe(true, false, true);
                if (const double d = probe(true, true, false); d < 0) {
                    priceDeltaMax = d;
                    limitType = 2;
                }
                if (const double d = probe(true, false, false); d > 0) {
                    priceDeltaMin = d;
                    limitType = 2;
                }
            }
            if (Binds(min, 1.003, total)) {
                shadowPrice = probe(false, false, true);
                if (const double d = probe(false, false, false); d < 0) {
                    priceDeltaMin = d;
                    limitType = 1;
                }
                if (const double d = probe(false, true, false); d > 0) {
                    priceDeltaMax = d;
                    limitType = 1;
                }
            }
            FMultiblend.SetFeedPrgRawResults(rawID, priceDeltaMin, priceDeltaMax, shadowPrice, limitType);
        }
    }
    // The optimum again in the recipes.
    ProbeTotalCost({}, base);
}
