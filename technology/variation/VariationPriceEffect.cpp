/*
 * Prices one nutrient's limits by running the optimiser on a throwaway duplicate of the recipe.
 */
#include "technology/variation/VariationPriceEffect.h"

#include "recipes/model/RcpKinds.h"
#include "recipes/optimisation/SOptimizer.h"

#include <memory>

TPriceEffect TVariationPriceEffect::Of(int qltID, double min, double max) const
{
    std::unique_ptr<TAbstRcpData> copy = FRcp.Duplicate();
    auto* rcp = dynamic_cast<TMixedFeedRcpData*>(copy.get());
    // Duplicate returns the base type; a copy of another kind reports -1, as an unsolvable one
    // does.
    if (!rcp)
        return {0, -1};
    TSOptimizer opt(*rcp, FOptions);
    TPriceEffect effect;
    effect.Delta = opt.CalcPriceDeltaForQlt(qltID, min, max, effect.Status);
    return effect;
}
