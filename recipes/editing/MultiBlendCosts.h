#pragma once
// TMultiBlendCosts: what the recipes of an editing module cost. The total is
// each recipe's selling price times its quantity (a ration's times its heads
// and the days of feeding), 0 while a recipe is not calculated; its change
// is taken from the total before the last change, or from the total when the
// document was opened when the user wants that; each recipe's change of its
// selling price likewise. A total that changed is announced as the module's
// cost attributes.
//
//   dm.Costs().GetTotalCost();     // paCost, paPrevCost, paCostWLost when it changed
//   dm.Costs().GetDeltaCost();     // paDeltaCost

#include <unordered_map>

class TAbstMultiBlendDM;
class TMixedFeedRcpData;

class TMultiBlendCosts {
public:
    explicit TMultiBlendCosts(TAbstMultiBlendDM& dm);
    TMultiBlendCosts(const TMultiBlendCosts&) = delete;
    TMultiBlendCosts& operator=(const TMultiBlendCosts&) = delete;

    // 0 while an optimisation runs, unless the attributes are left alone
    // (lockAttributesChange: the sum, nothing announced).
    double GetTotalCost(bool lockAttributesChange = false);
    double GetAverageCost();
    // The base of the cost difference: the cost when the document was opened
    // while the user wants the change since then, else the cost before the
    // last change; the difference is 0 without a base.
    double GetPrevCost();
    double GetDeltaCost();
    // The change of a recipe's selling price (0: the active recipe) over the
    // same base; 0 without one.
    double GetRcpDeltaPrice(int rcpID) const;
    double GetRcpDeltaPrice(const TMixedFeedRcpData& rcp) const;
    // The user wants the differences since the document was opened (the
    // attributes are announced anew).
    bool ShowDeltaPriceSinceRcpOpen() const { return FSinceOpening; }
    void SetShowDeltaPriceSinceRcpOpen(bool value);
    double GetProdQnt() const;
    // A recipe's (0: the active one's) raw cost with its losses.
    double GetCostWLost(int rcpID) const;
    // The raw's quantity in the recipe (0: in every recipe).
    double GetRawTotalQnt(int rawID, int rcpID) const;

    // ---- The costs when the document was opened
    // Just opened, no price has changed yet: the document's total and each
    // recipe's selling price are the bases from now on.
    void DocumentOpened();
    void RecipeLeft(const TMixedFeedRcpData& rcp);
    void AllRecipesLeft() { FRcpCostOnOpen.clear(); }
    // A recipe saved as new takes the place, and the price, of the old one.
    void RecipeReplaced(const TMixedFeedRcpData& old, const TMixedFeedRcpData& fresh);

private:
    double RcpOutCostSum(bool& notCalculated) const;

    TAbstMultiBlendDM& FDM;
    bool FSinceOpening;
    double FPrevCost = 0;
    double FCurrCost = 0;
    double FCostOnOpen = 0;
    // Each recipe's selling price when the document was opened.
    std::unordered_map<const TMixedFeedRcpData*, double> FRcpCostOnOpen;
};
