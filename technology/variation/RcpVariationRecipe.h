#pragma once
// The recipe in memory as the variation calculation reads it.

#include "technology/variation/VariationSource.h"

class TAbstRcpData;

class TRcpVariationRecipe : public IVariationRecipe {
public:
    explicit TRcpVariationRecipe(const TAbstRcpData& rcp) : FRcp(rcp) {}
    int RcpID() const override;
    // Every balanced nutrient (not the ratios), in the recipe's order.
    TListQltID BalancedQltIDs() const override;
    std::optional<TVariationNutrient> Nutrient(int qltID) const override;
    double RawValue(int rawID, int qltID) const override;

private:
    const TAbstRcpData& FRcp;
};
