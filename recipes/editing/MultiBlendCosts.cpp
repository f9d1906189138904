// The costs of the editing module's recipes: totals, their changes, and the
// bases taken when the document was opened.
#include "recipes/editing/AbstMultiBlendDM.h"

// Adds up what the recipes cost and keeps the totals that differences are taken from. GetTotalCost
// moves this state: a sum that differs from FCurrCost pushes the old one into FPrevCost and is
// announced, while GetPrevCost and GetDeltaCost only read those fields and announce the result.
// DocumentOpened takes the opening bases, which FSinceOpening selects over the last change. The
// bases of single recipes are keyed by object address, so RecipeLeft and RecipeReplaced must
// follow the recipe list; otherwise a later recipe at a reused address would inherit a foreign
// price.
TMultiBlendCosts::TMultiBlendCosts(TAbstMultiBlendDM& dm) : FDM(dm), FSinceOpening(dm.Host().ShowDeltaPriceSinceRcpOpen)
{
}

double TMultiBlendCosts::RcpOutCostSum(bool& notCalculated) const
{
    double sum = 0;
    notCalculated = false;
    for (const auto& rcp : FDM.Recipes()) {
        // One uncalculated recipe voids the sum: recipes worth 300 and 200 beside it still give 0
        // with the flag set, not 500.
        if (rcp->Calc().CalcState() == rcsRcpNotCalc) {
            notCalculated = true;
            return 0;
        }
        // The days come from the active recipe for every ration: cost 2, 50 heads and 10 days add
        // 1000, and without an active recipe a ration adds 0.
        if (rcp->IsRacion())
            sum += rcp->OutCost() * rcp->Header().HeadNumber()
                   * (FDM.ActiveRcp() ? FDM.ActiveRcp()->Header().DaysOfFeeding() : 0);
        else
            sum += rcp->OutCost() * rcp->Header().ProdQnt();
    }
    return sum;
}

double TMultiBlendCosts::GetTotalCost(bool lockAttributesChange)
{
    if (FDM.IsOptimizing() && !lockAttributesChange)
        return 0;
    bool notCalculated = false;
    const double sum = RcpOutCostSum(notCalculated);
    if (lockAttributesChange)
        return sum;
    // Repeated calls must not move the base: totals of 100, 120 and 120 again leave FPrevCost at
    // 100, so the difference stays 20.
    if (sum != FCurrCost) {
        FPrevCost = FCurrCost;
        FCurrCost = sum;
        FDM.Attributes().DoAttributeChange(paCost, sum);
        // The shown base follows the user's choice of differences.
        GetPrevCost();
        FDM.Attributes().DoAttributeChange(paCostWLost, GetCostWLost(0));
    }
    // Quantities can change while the sum stands still, so the average is announced outside the
    // test above.
    const double qnt = GetProdQnt();
    FDM.Attributes().DoAttributeChange(paAvgCost, qnt == 0 ? 0.0 : sum / qnt);
    return sum;
}

double TMultiBlendCosts::GetAverageCost()
{
    const double qnt = GetProdQnt();
    return qnt == 0 ? 0 : GetTotalCost(false) / qnt;
}

double TMultiBlendCosts::GetPrevCost()
{
    const double base = FSinceOpening ? FCostOnOpen : FPrevCost;
    FDM.Attributes().DoAttributeChange(paPrevCost, base);
    return base;
}

double TMultiBlendCosts::GetDeltaCost()
{
    double delta = 0;
    // Opened at 100, then 110, now 120: the difference is 20 since opening, else 10. A current
    // total of 0 gives 0, not a fall of 100.
    if (FCurrCost != 0 && FSinceOpening)
        delta = FCurrCost - FCostOnOpen;
    else if (FCurrCost != 0 && FPrevCost != 0)
        delta = FCurrCost - FPrevCost;
    FDM.Attributes().DoAttributeChange(paDeltaCost, delta);
    return delta;
}

double TMultiBlendCosts::GetRcpDeltaPrice(int rcpID) const
{
    const TMixedFeedRcpData* rcp = rcpID == 0 ? FDM.ActiveRcp() : FDM.GetRcpByID(rcpID);
    return rcp ? GetRcpDeltaPrice(*rcp) : 0;
}

double TMultiBlendCosts::GetRcpDeltaPrice(const TMixedFeedRcpData& rcp) const
{
    double base = rcp.Prices().PrevOutCost();
    if (FSinceOpening) {
        // A recipe added after opening has no price of that moment.
        const auto opened = FRcpCostOnOpen.find(&rcp);
        base = opened == FRcpCostOnOpen.end() ? 0 : opened->second;
    }
    return base == 0 ? 0 : rcp.OutCost() - base;
}

void TMultiBlendCosts::SetShowDeltaPriceSinceRcpOpen(bool value)
{
    FSinceOpening = value;
    FDM.RefreshAttributes();
}

double TMultiBlendCosts::GetProdQnt() const
{
    double sum = 0;
    for (const auto& rcp : FDM.Recipes())
        sum += rcp->Header().ProdQnt();
    return sum;
}

double TMultiBlendCosts::GetCostWLost(int rcpID) const
{
    const TMixedFeedRcpData* rcp = rcpID == 0 ? FDM.ActiveRcp() : FDM.GetRcpByID(rcpID);
    return rcp ? rcp->Sums().LostByRawSum() + rcp->RawCost() : 0;
}

double TMultiBlendCosts::GetRawTotalQnt(int rawID, int rcpID) const
{
    if (rcpID != 0) {
        const TMixedFeedRcpData* rcp = FDM.GetRcpByID(rcpID);
        return rcp ? rcp->GetRawTotalQnt(rawID) : 0;
    }
    double sum = 0;
    for (const auto& rcp : FDM.Recipes())
        sum += rcp->GetRawTotalQnt(rawID);
    return sum;
}

void TMultiBlendCosts::DocumentOpened()
{
    FCostOnOpen = GetTotalCost(false);
    FRcpCostOnOpen.clear();
    for (const auto& rcp : FDM.Recipes()) {
        FRcpCostOnOpen[rcp.get()] = rcp->OutCost();
        rcp->Prices().SetPrevOutCost(rcp->OutCost());
    }
}

void TMultiBlendCosts::RecipeLeft(const TMixedFeedRcpData& rcp)
{
    FRcpCostOnOpen.erase(&rcp);
}

void TMultiBlendCosts::RecipeReplaced(const TMixedFeedRcpData& old, const TMixedFeedRcpData& fresh)
{
    // Extracting a missing key gives an empty node, so a recipe without an opening price passes
    // none on.
    if (const auto node = FRcpCostOnOpen.extract(&old))
        FRcpCostOnOpen[&fresh] = node.mapped();
}
