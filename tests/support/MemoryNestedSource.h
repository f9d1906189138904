#pragma once
// Stored recipes to nest, in memory: every recipe id reads as the one
// recipe the test describes; the ids in Locked are open elsewhere. It
// counts the lock checks and the reads it answers.
#include "recipes/data/RcpNestedSource.h"

#include <set>
#include <vector>

class TMemoryNestedSource : public INestedRecipeSource {
public:
    void CheckNotLocked(int rcpID) override
    {
        ++LockChecks;
        if (Locked.count(rcpID))
            throw ENestedRecipeLocked(TDbNestedRecipeSource::LockedText());
    }
    TNestedRecipeHead Head(int) override { return Read(HeadRow); }
    std::vector<TNestedRecipeQlt> QltValues(int) override { return Read(Values); }
    std::vector<TNestedRecipeShare> Additives(int) override { return Read(AdditiveRows); }
    std::vector<TNestedRecipeShare> InnerIngredients(int) override { return Read(InnerRows); }
    double SellingPrice(int) override { return Read(Price); }

    std::set<int> Locked;
    TNestedRecipeHead HeadRow;
    std::vector<TNestedRecipeQlt> Values;
    std::vector<TNestedRecipeShare> AdditiveRows;
    std::vector<TNestedRecipeShare> InnerRows;
    double Price = 0;
    int LockChecks = 0;
    int Reads = 0;

private:
    template <typename T>
    T Read(const T& value)
    {
        ++Reads;
        return value;
    }
};
