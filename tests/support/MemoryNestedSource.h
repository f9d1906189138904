#pragma once
// Stored recipes to nest, in memory: every recipe id reads as the one
// recipe the test describes; the ids in Locked are open elsewhere.
#include "recipes/data/RcpNestedSource.h"

#include <set>
#include <vector>

class TMemoryNestedSource : public INestedRecipeSource {
public:
    void CheckNotLocked(int rcpID) override
    {
        if (Locked.count(rcpID))
            throw ENestedRecipeLocked(TDbNestedRecipeSource::LockedText());
    }
    TNestedRecipeHead Head(int) override { return HeadRow; }
    std::vector<TNestedRecipeQlt> QltValues(int) override { return Values; }
    std::vector<TNestedRecipeShare> Additives(int) override { return AdditiveRows; }
    std::vector<TNestedRecipeShare> InnerIngredients(int) override { return InnerRows; }
    double SellingPrice(int) override { return Price; }

    std::set<int> Locked;
    TNestedRecipeHead HeadRow;
    std::vector<TNestedRecipeQlt> Values;
    std::vector<TNestedRecipeShare> AdditiveRows;
    std::vector<TNestedRecipeShare> InnerRows;
    double Price = 0;
};
