// What needs the database's generators: raw materials with dose-response
// tables. A copy of the distribution database through the embedded engine.
#include "tests/recipes/model/RecipeDbCopy.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawQltTensor.h"

#include <gtest/gtest.h>

namespace {

// The fixture puts a plain raw and a matrix raw, whose protein depends on its dose, into a context
// backed by a real database copy.
class RecipeWithDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy is opened before the tables are filled, since their rows need the database's
        // generators. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(Copy.Open(Ctx, QStringLiteral("recipe.fdb")));
        Ctx.Raw.AddQlt(7, 4);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        // A matrix raw: its protein follows its dose (g/t) in kind 5.
        Matrix = Ctx.AddRaw(-3, {{18, 95}});
        Matrix->RawQltTensorList().SetCoefficient(5, 7, 100, 2.0);
        Matrix->RawQltTensorList().SetCoefficient(5, 7, 300, 4.0);
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        // The recipe's kind has to match the 5 under which the coefficients were stored.
        Rcp->Header().SetBeastType(5);
    }
    void TearDown() override { Rcp.reset(); }

    TMemoryRcpContext Ctx;
    // Declared after the context, so it is destroyed first and can still clear the context's
    // database pointer.
    TRecipeDbCopy Copy;
    TRaw* Matrix = nullptr;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

TEST_F(RecipeWithDb, AMatrixRawTakesItsValueFromItsTableAtItsDose)
{
    TRcpRaw* line = Rcp->AddIngredient(-3, 0, 0);
    ASSERT_TRUE(line);
    line->SetRawMin(0.02); // 200 g/t
    line->SetRawPct(0.02);
    // 200 g/t lies halfway between the points 100 and 300, so the value is halfway between 2.0 and
    // 4.0.
    EXPECT_NEAR(line->RcpRawQltList().GetByID(7)->Value(), 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(7)->ValueWOFerment(), 0) << "the stored value is untouched";
    Rcp->Calc().SetCalcMode(rcmManually); // the dose is the share: 0.03 % = 300 g/t
    line->SetRawPct(0.03);
    // The minimum is still 0.02, which would give 3.0; reading 4.0 shows that manual mode takes
    // the dose from the share.
    EXPECT_NEAR(line->RcpRawQltList().GetByID(7)->Value(), 4.0, 1e-9);
    EXPECT_NEAR(Rcp->GetQltByID(7)->ValueWORounding(), 0.0003 * 4.0, 1e-12) << "it counts in the recipe";
}

TEST_F(RecipeWithDb, AMatrixRawIsRefusedASecondTime)
{
    ASSERT_TRUE(Rcp->AddIngredient(-3, 0, 0));
    const QString text = QString::fromUtf8("Сырье R-3 с матричной питательностью уже присутствует в виде ингредиента или "
                                           "вложенного ингредиента, продолжение невозможно");
    try {
        Rcp->AddIngredient(-3, 0, 0);
        FAIL() << "added";
    } catch (const ECantAddRaw& e) {
        EXPECT_EQ(e.Message(), text);
    }
    TRcpRaw* other = Rcp->AddIngredient(-1, 0, 0);
    try {
        // Nesting the raw in another line must meet the same refusal with the same text, and leave
        // neither a nested entry nor a further line behind.
        other->AddNestedIngredient(-3);
        FAIL() << "added as an ingredient";
    } catch (const ECantAddRaw& e) {
        EXPECT_EQ(e.Message(), text);
    }
    EXPECT_EQ(other->NestedIngredients().Count(), 0);
    EXPECT_EQ(Rcp->RawList().Count(), 2);
}

} // namespace
