/*
 * Answers the variation calculation from a recipe held by reference: each call reads the recipe's
 * current state, nothing is cached, and the recipe must outlive the object.
 */
#include "technology/variation/RcpVariationRecipe.h"

#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRawQlt.h"

int TRcpVariationRecipe::RcpID() const { return FRcp.RcpID(); }

TListQltID TRcpVariationRecipe::BalancedQltIDs() const
{
    TListQltID ids;
    for (const TRcpQlt* q : FRcp.BalancedQltList())
        if (q->Balanced() && !q->isRelation())
            ids.push_back(q->QltID());
    return ids;
}

std::optional<TVariationNutrient> TRcpVariationRecipe::Nutrient(int qltID) const
{
    const TRcpQlt* q = FRcp.GetQltByID(qltID);
    if (!q)
        return std::nullopt;
    return TVariationNutrient{qltID, q->QltName(), q->Value(), q->QltMin(), q->QltMax()};
}

double TRcpVariationRecipe::RawValue(int rawID, int qltID) const
{
    const TRcpRawQlt* v = FRcp.GetRawQltByID(rawID, qltID);
    // A component without this nutrient gives 0.0, which the caller cannot tell from a stored
    // zero.
    return v ? v->ValueWOFerment() : 0.0;
}
