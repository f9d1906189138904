// The nutrient values a line brings into its recipe: humidity and dry
// matter, values on dry matter, trace elements, the phytase line, the
// rounding of computed values, enzyme effects and dry matter 0.
#include "tests/support/MemoryRcpContext.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The members are public because the lambdas of a test reach them through a reference to this
// class, which protected members would not allow from the derived test classes.
class RcpRawQlt : public ::testing::Test {
public:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4, 2, 2);
        Ctx.Raw.AddQlt(193, 22); // a factor: does not follow dry matter
        Ctx.Raw.AddQlt(60, 6)->SetIsTraceElement(true);
        Ctx.AddRaw(-1, {{18, 88}, {7, 8.8}, {60, 30}, {193, 5}});
        Fresh();
    }
    // A new recipe with one line of raw -1.
    void Fresh()
    {
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Line = Rcp->AddIngredient(-1, 0, 0);
    }
    TRcpRawQlt& V(int qltID) { return *Line->RcpRawQltList().GetByID(qltID); }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TRcpRaw* Line = nullptr;
};

TEST_F(RcpRawQlt, ALineStartsWithItsRawsValues)
{
    // Raw -1 gives dry matter 88 and protein 8.8 as fed. Humidity follows as 100 - 88 = 12, and
    // protein on dry matter is 8.8 / 0.88 = 10.
    EXPECT_DOUBLE_EQ(V(18).ValueWOFerment(), 88);
    EXPECT_DOUBLE_EQ(V(17).ValueWOFerment(), 12);
    EXPECT_DOUBLE_EQ(V(7).ValueWOFerment(), 8.8);
    EXPECT_DOUBLE_EQ(V(7).ValueInDM(), 10);
    EXPECT_DOUBLE_EQ(V(17).ValueInDM(), 0);
    EXPECT_DOUBLE_EQ(V(18).ValueInDM(), 100);
    EXPECT_FALSE(V(7).FermentAffected());
    EXPECT_DOUBLE_EQ(Line->RcpRawQltList().ReadQlt(7), 8.8);
    EXPECT_DOUBLE_EQ(Line->RcpRawQltList().ReadQlt(4242), 0);
}

TEST_F(RcpRawQlt, HumidityAndDryMatterKeepEachOtherThroughEverySetter)
{
    struct C {
        const char* What;
        std::function<void(RcpRawQlt&)> Act;
        double Humidity, DryMatter, ProteinAsFed, ProteinOnDM;
    };
    // Which setter is used decides what stays. Dry matter going from 88 to 80 as fed keeps protein
    // at 8.8 and moves it on dry matter to 8.8 / 0.8 = 11. Through the other setters 10 on dry
    // matter stays and the value as fed becomes 10 x 0.8 = 8.
    const C cases[] = {
        {"as fed: the values as fed stay, on dry matter follow",
         [](RcpRawQlt& t) { t.V(17).SetValueInBaseUnits(20); }, 20, 80, 8.8, 11},
        {"on dry matter: the values on dry matter stay, as fed follow", [](RcpRawQlt& t) { t.V(17).SetValueInDM(20); },
         20, 80, 8, 10},
        {"through the current unit, dry matter goes on dry matter", [](RcpRawQlt& t) { t.V(18).SetValueWOFerment(80); },
         20, 80, 8, 10},
        {"clearing humidity", [](RcpRawQlt& t) { t.V(17).ClearValues(); }, 0, 100, 10, 10},
        {"a value as fed sets its value on dry matter", [](RcpRawQlt& t) { t.V(7).SetValueWOFerment(22); }, 12, 88, 22,
         25},
        {"a value on dry matter sets its value as fed", [](RcpRawQlt& t) { t.V(7).SetValueInDM(20); }, 12, 88, 17.6, 20},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts from a new line, as an earlier change of humidity would shift its
        // numbers.
        Fresh();
        c.Act(*this);
        EXPECT_DOUBLE_EQ(V(17).ValueWOFerment(), c.Humidity);
        EXPECT_DOUBLE_EQ(V(18).ValueWOFerment(), c.DryMatter);
        EXPECT_NEAR(V(7).ValueWOFerment(), c.ProteinAsFed, 1e-12);
        EXPECT_NEAR(V(7).ValueInDM(), c.ProteinOnDM, 1e-12);
        EXPECT_DOUBLE_EQ(V(193).ValueWOFerment(), 5) << "a factor stays";
    }
}

// A value on dry matter is a division by dry matter, so at 0 it is defined as 0. The other way
// round, 10 on dry matter gives 0 as fed, while a value entered as fed is kept.
TEST_F(RcpRawQlt, DryMatterZeroGivesZeroNeverInfinity)
{
    V(18).SetValueInBaseUnits(0);
    EXPECT_DOUBLE_EQ(V(17).ValueWOFerment(), 100);
    EXPECT_DOUBLE_EQ(V(7).ValueInDM(), 0);
    EXPECT_DOUBLE_EQ(V(7).GetValueInDMWOFerment(), 0);
    V(7).SetValueInDM(10);
    EXPECT_DOUBLE_EQ(V(7).ValueWOFerment(), 0);
    V(7).SetValueWOFerment(5);
    EXPECT_DOUBLE_EQ(V(7).ValueInDM(), 0);
    // Half of the 5 set above makes the expected 2.5. Normalising would divide by the recipe's dry
    // matter, which is 0, and is therefore skipped.
    Line->SetRawPct(50);
    Rcp->Options().SetHumidityNormalisation(hnDrying);
    Rcp->AddQltConstraint(17)->SetQltMin(12);
    for (int id : {7, 17, 18}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(std::isfinite(Rcp->GetQltByID(id)->Value()));
        EXPECT_TRUE(std::isfinite(Rcp->GetQltByID(id)->ValueInDM()));
    }
    EXPECT_DOUBLE_EQ(Rcp->GetQltByID(7)->Value(), 2.5) << "no dry matter: the value is not normalised";
}

TEST_F(RcpRawQlt, NativeTraceElementsCountOnlyWhenTheRecipeSaysSo)
{
    EXPECT_FALSE(Rcp->Options().CalcNativeBAV());
    EXPECT_DOUBLE_EQ(V(60).Value(), 0);
    EXPECT_DOUBLE_EQ(V(60).ValueWOFerment(), 0);
    // The stored number is hidden, not erased, so switching the option on brings the 30 back
    // without reading it again.
    EXPECT_DOUBLE_EQ(V(60).StoredValueWOFerment(), 30);
    Rcp->Options().SetCalcNativeBAV(true);
    EXPECT_DOUBLE_EQ(V(60).Value(), 30);
    Rcp->Options().SetCalcNativeBAV(false);
    Line->SetIsPremix(true);
    EXPECT_DOUBLE_EQ(V(60).Value(), 30) << "a premix raw keeps its trace elements";
    EXPECT_DOUBLE_EQ(V(17).Value(), 12) << "never touched";
}

// Raw 110 is treated as the phytase by its id alone: its nutrients read as 0 apart from moisture,
// although the raw has 3 for nutrient 7.
TEST_F(RcpRawQlt, ThePhytaseLineHasOnlyItsMoisture)
{
    Ctx.AddRaw(110, {{18, 95}, {7, 3}});
    TRcpRaw* phytase = Rcp->AddIngredient(110, 0, 0);
    EXPECT_DOUBLE_EQ(phytase->RcpRawQltList().GetByID(7)->ValueWOFerment(), 0);
    EXPECT_DOUBLE_EQ(phytase->RcpRawQltList().GetByID(7)->Value(), 3) << "the value starts from the stored number";
    EXPECT_DOUBLE_EQ(phytase->RcpRawQltList().GetByID(18)->ValueWOFerment(), 95);
}

TEST_F(RcpRawQlt, ComputedValuesAreRoundedByTheRecipeKind)
{
    struct C {
        int DocType;
        double Expected;
    };
    // Both recipes show 2 digits. Kind 21 keeps one more and turns 1.234567 into 1.235, kind 24
    // keeps two more and gives 1.2346.
    for (const C& c : {C{21, 1.235}, C{24, 1.2346}}) {
        SCOPED_TRACE(c.DocType);
        std::unique_ptr<TAbstRcpData> rcp = Ctx.KindRegistry.CreateNewRecipe(Ctx, &Ctx.Tran, 0, c.DocType);
        // The digits come from the recipe's constraint and must be set before the value is
        // assigned, as the rounding is done on assignment.
        rcp->GetQltByID(7)->SetRoundDigits(2);
        TRcpRaw* line = rcp->AddIngredient(-1, 0, 0);
        line->RcpRawQltList().AssignNewQltValue(7, 1.234567);
        EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(7)->ValueWOFerment(), c.Expected);
        line->RcpRawQltList().AssignNewQltValue(4242, 1); // no such constraint: nothing
    }
}

TEST_F(RcpRawQlt, AValueAssignedFromAnotherLineKeepsItsOwnParts)
{
    auto other = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    TRcpRaw* copy = other->AddIngredient(-1, 0, 0);
    V(7).SetValueNative(4);
    V(7).SetValuePremix(6);
    TRcpRawQlt& target = *copy->RcpRawQltList().GetByID(7);
    target.Assign(V(7));
    // Both lines come from raw -1 and hold 8.8 anyway, so it is the premix part of 6 that proves
    // the copy. The target counts as modified and will be written.
    EXPECT_DOUBLE_EQ(target.StoredValueWOFerment(), 8.8);
    EXPECT_DOUBLE_EQ(target.ValuePremix(), 6);
    EXPECT_TRUE(target.Modified());
}

TEST_F(RcpRawQlt, VisibilityFollowsTheRecipesConstraint)
{
    EXPECT_FALSE(V(7).Visible());
    // Without a constraint the nutrient is hidden, and even a negative value passes. Adding the
    // constraint is what makes the value visible.
    EXPECT_TRUE(V(7).IsValidValue(-5)) << "a hidden value is never checked";
    Rcp->AddQltConstraint(7);
    EXPECT_TRUE(V(7).Visible());
}

} // namespace
