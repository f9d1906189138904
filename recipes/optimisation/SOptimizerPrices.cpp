// What the limits of an optimal recipe cost: the selling-price change of
// moving a binding limit one step (each a full re-optimisation on the price
// block), and the shadow price of each raw material from the solver's
// objective ranging.
#include "recipes/optimisation/SOptimizer.h"

#include "core/NumericHelpers.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/RcpQltRelation.h"

namespace {

constexpr auto Solved = TSimplexStatus::Solved;

} // namespace

double TSOptimizer::SellingPrice()
{
    FRcp.CalcIntegrals();
    return FRcp.OutCost();
}

void TSOptimizer::CalcAllDiffPrices()
{
    FOldPrice = SellingPrice();
    CalcRawDiffPrices();
    CalcQltDiffPrices();
}

// ---------------------------------------------------------------------------
// Raw lines

double TSOptimizer::CalcSingleRawDiffPrice(TRcpRaw& CurrRaw, bool TouchMin, bool ShiftUp)
{
    AssignTempLimits();
    const double l = TouchMin ? CurrRaw.TempRawMin() : CurrRaw.TempRawMax();
    double moved = CurrRaw.CalcRawConstraintDiff(l, ShiftUp);
    if (TouchMin && ShiftUp)
        moved = std::min(moved, CurrRaw.TempRawMax());
    if (!TouchMin && !ShiftUp)
        moved = std::max(moved, CurrRaw.TempRawMin());
    if (TouchMin)
        CurrRaw.SetTempRawMin(moved);
    else
        CurrRaw.SetTempRawMax(moved);
    SetOptStage("CalcRawShadowPrices");
    if (FindSolution(PriceDiffPBlock()) == OptResults::NoSolution)
        return 0;
    return SellingPrice();
}

void TSOptimizer::CalcRawDiffPrices()
{
    const auto D = [this](double p) { return -RoundToDigits(FOldPrice - p, 2); };
    for (int i = 0; i < FRcp.RawList().Count(); ++i) {
        TRcpRaw& raw = *FRcp.RawList().Items(i);
        raw.SetLimitType(0);
        raw.SetPriceDeltaMin(0);
        raw.SetPriceDeltaMax(0);
        if (!raw.NeedDiffPrice())
            continue;
        if (const double a = D(CalcSingleRawDiffPrice(raw, false, true)); a < 0) {
            raw.SetPriceDeltaMax(a);
            raw.SetLimitType(2);
        }
        if (const double c = D(CalcSingleRawDiffPrice(raw, false, false)); c > 0) {
            raw.SetPriceDeltaMin(c);
            raw.SetLimitType(2);
        }
        if (raw.RawMin() > 0) {
            if (const double f = D(CalcSingleRawDiffPrice(raw, true, false)); f < 0) {
                raw.SetPriceDeltaMin(f);
                raw.SetLimitType(1);
            }
            if (const double g = D(CalcSingleRawDiffPrice(raw, true, true)); g > 0) {
                raw.SetPriceDeltaMax(g);
                raw.SetLimitType(1);
            }
        }
        if (raw.RawMin() == raw.RawMax()) {
            if (const double d = D(CalcSingleRawDiffPrice(raw, true, false)); d != 0) {
                raw.SetPriceDeltaMin(d);
                raw.SetLimitType(1);
            }
            if (const double d = D(CalcSingleRawDiffPrice(raw, false, true)); d != 0) {
                raw.SetPriceDeltaMax(d);
                raw.SetLimitType(2);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Nutrients and ratios

double TSOptimizer::CalcSingleQltDiffPrice(TRcpQlt& AQlt, bool TouchMin, bool ShiftUp)
{
    AssignTempLimits();
    const double l = TouchMin ? AQlt.TempQltMin() : AQlt.TempQltMax();
    double moved = AQlt.CalcQltConstraintDiff(l, ShiftUp);
    if (TouchMin && ShiftUp && AQlt.TempQltMax() > 0)
        moved = std::min(moved, AQlt.TempQltMax());
    if (!TouchMin && !ShiftUp)
        moved = std::max(moved, AQlt.TempQltMin());
    if (TouchMin)
        AQlt.SetTempQltMin(moved);
    else
        AQlt.SetTempQltMax(moved);
    if (const auto* ratio = dynamic_cast<const TRcpQltRelation*>(&AQlt))
        SetOptStage("CalcQltShadowPricesQltID=" + std::to_string(AQlt.ID()) + "QLTId2=" + std::to_string(ratio->QltID_2()));
    else
        SetOptStage("CalcQltShadowPricesQltID=" + std::to_string(AQlt.ID()));
    if (FindSolution(PriceDiffPBlock()) == OptResults::NoSolution)
        return 0;
    return SellingPrice();
}

void TSOptimizer::CalculateSingleQltEntry(TRcpQlt& AQlt)
{
    const auto D = [this](double p) { return -RoundToDigits(FOldPrice - p, 2); };
    AQlt.SetPriceDeltaMin(0);
    AQlt.SetPriceDeltaMax(0);
    AQlt.SetLimitType(0);
    if (!AQlt.NeedDiffPrice())
        return;
    if (const double d = D(CalcSingleQltDiffPrice(AQlt, true, false)); d < 0) {
        AQlt.SetPriceDeltaMin(d);
        AQlt.SetLimitType(1);
    }
    if (const double p = D(CalcSingleQltDiffPrice(AQlt, true, true)); p > 0)
        AQlt.SetPriceDeltaMax(p);
    if (AQlt.QltMax() != 0) {
        if (const double d = D(CalcSingleQltDiffPrice(AQlt, false, true)); d < 0) {
            AQlt.SetPriceDeltaMax(d);
            AQlt.SetLimitType(2);
        }
        if (const double d = D(CalcSingleQltDiffPrice(AQlt, false, false)); d > 0)
            AQlt.SetPriceDeltaMin(d);
    }
    if (AQlt.QltMin() == AQlt.QltMax()) {
        if (const double d = D(CalcSingleQltDiffPrice(AQlt, true, false)); d != 0) {
            AQlt.SetPriceDeltaMin(d);
            AQlt.SetLimitType(1);
        }
        if (const double d = D(CalcSingleQltDiffPrice(AQlt, false, true)); d != 0) {
            AQlt.SetPriceDeltaMax(d);
            AQlt.SetLimitType(2);
        }
    }
}

void TSOptimizer::CalcQltDiffPrices()
{
    // The probes change the lists' members only, never the lists.
    const std::vector<TRcpQlt*> balanced = FRcp.BalancedQltList();
    for (TRcpQlt* qlt : balanced)
        CalculateSingleQltEntry(*qlt);
    for (const auto& ratio : FRcp.QltRelList())
        CalculateSingleQltEntry(*ratio);
}

// ---------------------------------------------------------------------------
// Shadow prices

void TSOptimizer::CalcShadowPrices()
{
    // The copy's solve is read by nothing: it is made for its dump alone.
    if (FOptions.DebugFlag) {
        TempPBlock().Assign(ResultPBlock());
        SetOptStage("CalcShadowPrices");
        SolveBlock(TempPBlock());
    }
    CalcRawShadowPrices(ResultPBlock());
}

void TSOptimizer::CalcRawShadowPrices(TSimplexPBlock& block)
{
    TSimplexSensitivity sensitivity(block.LPS());
    sensitivity.CalcSensitivity();
    const int lines = std::min(FRcp.RawList().Count(), block.Columns());
    for (int i = 0; i < lines; ++i) {
        TRcpRaw& raw = *FRcp.RawList().Items(i);
        if (raw.RawPct() == 0)
            raw.SetShadowPrice(sensitivity.GetSensitivity(i).ObjFrom);
    }
    // Each line is priced out of the optimal recipe: its solve starts from
    // the optimum's basis, not from the last line's (priced out, and in
    // again now), and only the one line has to leave. A recipe the
    // relaxation reached was not solved on this block's model: its lines
    // go on from basis to basis.
    const std::vector<int> optimum = block.LPS().Basis();
    for (int i = 0; i < lines; ++i) {
        TRcpRaw& raw = *FRcp.RawList().Items(i);
        if (raw.IsVirtualConcentrate() || raw.RawPct() == 0 || raw.RawPrice() == 0 || raw.RawMin() == raw.RawMax())
            continue;
        raw.SetShadowPrice(0);
        // A line its minimum holds in keeps its share at any price: pricing
        // it out finds no price at which it leaves (with the dumps on, the
        // solve is made for its dump).
        if (raw.TempRawMin() > 0 && !raw.IsDisabledIngredient() && !FOptions.DebugFlag)
            continue;
        const double kept = block.Objective()[i];
        auto restore = ScopeExit([&] { block.Objective()[i] = kept; });
        block.Objective()[i] = 1e9;
        block.StartNextSolveFrom(optimum);
        if (SolveBlock(block) == Solved && block.ResultValues()[i] == 0) {
            sensitivity.CalcSensitivity();
            raw.SetShadowPrice(sensitivity.GetSensitivity(i).ObjFrom);
        }
    }
}

double TSOptimizer::CalcPriceDeltaForQlt(int QltID, double Min, double Max, int& Status)
{
    Status = 0;
    AssignTempLimits();
    TRcpQlt* qlt = FRcp.GetQltByID(QltID);
    if (!qlt) {
        Status = -1;
        return 0;
    }
    const double p0 = SellingPrice();
    int r = OptResults::NoSolution;
    {
        const bool balanced = qlt->Balanced();
        auto restore = ScopeExit([&] {
            qlt->SetBalanced(balanced);
            FRcp.RebuildQltLists();
        });
        qlt->SetBalanced(true);
        FRcp.RebuildQltLists();
        qlt->SetTempQltMin(Min);
        qlt->SetTempQltMax(Max);
        TSimplexPBlock& temp = TempPBlock();
        // FindSolution rebuilds from the temporary limits set here.
        r = FindSolution(temp);
    }
    if (r != OptResults::Optimal) {
        Status = -1;
        return 0;
    }
    // FindSolution has rounded the result and written it into the recipe.
    return SellingPrice() - p0;
}
