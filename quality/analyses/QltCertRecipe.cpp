/*
 * Answers two recipe lookups, each with a defined result for no match: factor 0, or nullopt, which
 * tells the caller to keep its code.
 */
#include "quality/analyses/QltCertRecipe.h"

double TQltCertRecipe::UnitFactor(int qltID) const
{
    const auto it = UnitFactors.find(qltID);
    return it == UnitFactors.end() ? 0.0 : it->second;
}

std::optional<QString> OkpOfProdType(int prodTypeID, const QString& recipeOkp)
{
    switch (prodTypeID) {
    case 1:
        return QStringLiteral("92 9606");
    case 2:
        return QStringLiteral("92 9604");
    case 4:
        return recipeOkp;
    default:
        return std::nullopt;
    }
}
