#pragma once
// The editing module's reads beside its documents, on the module's
// transaction (a fresh read-committed one where the list is read as the
// database holds it now).

#include "recipes/editing/MultiBlendSourceReads.h"

class TFbTransaction;

class TDbMultiBlendSourceReads : public IMultiBlendSourceReads {
public:
    explicit TDbMultiBlendSourceReads(TFbTransaction& tran) : FTran(tran) {}

    void RawGroups(TMemTableEh& into) override;
    TRows RawList(int rawGroupID, std::optional<int> priceListID, bool fresh) override;
    TRows RecipeList(int docType, TDateTime start, TDateTime end, bool limited) override;
    bool IsOldVersionRecipe(int rcpID) override;
    std::vector<std::pair<int, double>> ArchivedIngredients(int rcpID) override;
    std::map<int, double> ArchivedNutrients(int rcpID) override;

private:
    TFbTransaction& FTran;
};
