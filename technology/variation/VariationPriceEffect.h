#pragma once
// What guaranteeing a nutrient's limits costs: the change of the recipe's
// selling price when the optimiser must keep the nutrient within them. Each
// limit is priced on its own copy of the recipe, so that the recipe open in
// the editor, and its solution, stay as the user had them.
//
//   TVariationPriceEffect price(rcp);
//   const TPriceEffect e = price.Of(qltID, guaranteedMin, guaranteedMax);
//   if (e.Status == -1) ...  // no solution within the limits

#include "solver/SimplexPBlock.h"

class TMixedFeedRcpData;

struct TPriceEffect {
    double Delta = 0; // the selling price after minus before
    int Status = 0;   // -1 when no optimal solution keeps the limits
};

class TVariationPriceEffect {
public:
    explicit TVariationPriceEffect(const TMixedFeedRcpData& rcp, TSimplexPBlockOptions options = {})
        : FRcp(rcp), FOptions(options)
    {
    }
    // The limits 0 mean none.
    TPriceEffect Of(int qltID, double min, double max) const;

private:
    const TMixedFeedRcpData& FRcp;
    TSimplexPBlockOptions FOptions;
};
