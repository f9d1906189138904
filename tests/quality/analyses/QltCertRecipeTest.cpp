// The certificate code a batch's product type gives, and the unit factor
// of a nutrient the recipe lacks.
#include "quality/analyses/QltCertRecipe.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(QltCertRecipe, TheProductTypeGivesTheFixedCodesOrTheRecipesOwn)
{
    const struct {
        int ProdType;
        std::optional<QString> Okp;
    } cases[] = {{1, QStringLiteral("92 9606")}, {2, QStringLiteral("92 9604")}, {3, std::nullopt},
                 {4, QStringLiteral("10.91")},   {0, std::nullopt},             {5, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(OkpOfProdType(c.ProdType, QStringLiteral("10.91")), c.Okp) << c.ProdType;
}

TEST(QltCertRecipe, ANutrientTheRecipeLacksIsNotShown)
{
    TQltCertRecipe recipe;
    recipe.UnitFactors = {{7, 10.0}, {9, 1.0}};
    EXPECT_DOUBLE_EQ(recipe.UnitFactor(7), 10.0);
    EXPECT_DOUBLE_EQ(recipe.UnitFactor(9), 1.0);
    EXPECT_DOUBLE_EQ(recipe.UnitFactor(8), 0.0);
    EXPECT_DOUBLE_EQ(recipe.UnitFactor(0), 0.0);
}

} // namespace
