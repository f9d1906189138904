// What a recipe answers about itself: its cost and share sums, dry matter,
// deviations, the rounding check, its raw and ingredient lists and the
// supplement text; and its valuation: every value of a constraint in one
// pass, the energy rescaling, the text of a value, status messages and the
// switches of the calculation mode and of humidity.
#include "tests/support/MemoryRcpContext.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/undo/UndoRedoMgr.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A compound feed of 60 % Wheat and 40 % Soya, whose sums the tests count on: protein (7) 0.6 x 10
// + 0.4 x 20 = 14, nutrient 9 0.6 x 3 + 0.4 x 5 = 3.8, energy (5) 2800, nutrient 177 0.6 x 0.05 =
// 0.03, and a cost of 120 + 200 = 320. Changing a share or value in SetUp changes expected numbers
// throughout.
class RecipeSums : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument gives the rounding digits of the constraint: two for 7 and 9, none for
        // 5, one for 177.
        Ctx.Raw.AddQlt(7, 4, 2, 2);
        Ctx.Raw.AddQlt(9, 4, 2, 2);
        Ctx.Raw.AddQlt(5, 4, 2, 0);   // energy of animal kind 6
        Ctx.Raw.AddQlt(177, 4, 2, 1);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}, {9, 3}, {5, 2800}, {177, 0.05}})->SetName(QStringLiteral("Wheat"));
        Ctx.AddRaw(-2, {{18, 90}, {7, 20}, {9, 5}, {5, 2800}})->SetName(QStringLiteral("Soya"));
        // The enzyme is known to the context but is no line of the recipe yet; tests that need it
        // add it themselves.
        TRaw* enzyme = Ctx.AddRaw(-3, {{18, 90}});
        enzyme->SetName(QStringLiteral("Xylanase"));
        enzyme->SetIsFerment(true);
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        A = Rcp->AddIngredient(-1, 0, 0);
        B = Rcp->AddIngredient(-2, 0, 0);
        A->SetRawPct(60);
        B->SetRawPct(40);
        A->SetRawPrice(200);
        B->SetRawPrice(500);
    }
    // Dereferences without a test, so the id must be a nutrient the context knows.
    TRcpQlt& Q(int id) { return *Rcp->GetQltByID(id); }

    // Declared before Rcp, so that the recipe is destroyed first and its context outlives it.
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    // A and B point at lines that belong to Rcp, and are valid while those lines stay in the
    // recipe.
    TRcpRaw* A = nullptr;
    TRcpRaw* B = nullptr;
};

TEST_F(RecipeSums, CostsSplitByTollingRawsWithAShare)
{
    EXPECT_DOUBLE_EQ(Rcp->RawCost(), 0.6 * 200 + 0.4 * 500);
    B->SetIsDavalRaw(true);
    // The share goes to 0 while the tolling flag stays, which separates the flag from its effect:
    // the cost is then simply 0.6 x 200 = 120.
    B->SetRawPct(0);
    EXPECT_DOUBLE_EQ(Rcp->Sums().DavalPct(), 0) << "a tolling raw without a share";
    EXPECT_DOUBLE_EQ(Rcp->RawCost(), 120) << "the full sum";
    B->SetRawPct(40);
    EXPECT_DOUBLE_EQ(Rcp->Sums().DavalPct(), 40);
    // With its 40 % back, the tolling raw costs 0.4 x 500 = 200 and the other 0.6 x 200 = 120.
    // RawCost then answers with the part that is not tolling, while RawCostWOConc still counts
    // both, 320.
    EXPECT_DOUBLE_EQ(Rcp->Sums().DavalRawCost(), 200);
    EXPECT_DOUBLE_EQ(Rcp->Sums().NonDavalRawCost(), 120);
    EXPECT_DOUBLE_EQ(Rcp->RawCost(), 120);
    EXPECT_DOUBLE_EQ(Rcp->RawCostWOConc(), 320);
    A->SetConcentrated(true);
    // The share of the concentrate is read from the line of raw 100, so it is 0 here although a
    // line of 60 % is marked. RawCostWOConc goes by the flag and drops that line: 320 - 120 = 200.
    EXPECT_DOUBLE_EQ(Rcp->ConcPct(), 0) << "no virtual concentrate line";
    EXPECT_DOUBLE_EQ(Rcp->RawCostWOConc(), 200);
}

TEST_F(RecipeSums, LossesCreditAndDryMatter)
{
    A->SetPctLost(2);
    A->SetCreditPct(3.333);
    B->SetCreditPct(1);
    // The loss is taken on the cost of the line that has it: 120 x 2 % = 2.4. The other line has
    // no loss set and adds nothing.
    EXPECT_DOUBLE_EQ(Rcp->Sums().LostByRawSum(), 0.6 * 200 * 0.02);
    EXPECT_NEAR(Rcp->CalcCreditPercent(), 2 + 0.4, 1e-12) << "0.6 x 3.333 = 1.9998 rounds to 2.00";
    // The setting is changed after the recipe was made and still counts, so it is read at each
    // calculation and not kept by the recipe.
    Ctx.RcpSettings.PrimaryCurrencyHasParts = false;
    EXPECT_DOUBLE_EQ(Rcp->CalcCreditPercent(), 2) << "whole units: 2 + 0";
    EXPECT_NEAR(Rcp->Sums().DryMatterValue(), 0.6 * 88 + 0.4 * 90, 1e-12);
    // The largest number of digits among the lines is the answer, so raising one line is enough.
    A->SetRoundDigits(3);
    EXPECT_EQ(Rcp->Sums().MaxRoundDigits(), 3);
    EXPECT_DOUBLE_EQ(Rcp->NeedFeedG(), 0);
}

TEST_F(RecipeSums, IngredientsAndTheOverallRawList)
{
    A->AddNestedIngredient(-3);
    // An ingredient's share is in percent of its line, and the total converts it to percent of the
    // recipe: 60 x 0.01 / 100 = 0.006 for -3, and 40 x 10 / 100 = 4 for -1.
    A->SetNestedIngredientPct(-3, 0.01);
    B->AddNestedIngredient(-1);
    B->SetNestedIngredientPct(-1, 10);
    EXPECT_EQ(Rcp->Sums().BuildOverallRawList(),
              (QStringList{QStringLiteral("-1"), QStringLiteral("-2"), QStringLiteral("-3")}))
        << "a raw that is a line and an ingredient once";
    TNestedIngredientsList all(nullptr);
    Rcp->Sums().GetNestedIngredients(&all, false);
    ASSERT_EQ(all.Count(), 2);
    // Just the part nested in the other line counts here. The 60 % that raw -1 has as a line of
    // its own is not added.
    EXPECT_DOUBLE_EQ(all.GetIngredientByRawID(-1)->Pct(), 4);
    EXPECT_NEAR(all.GetIngredientByRawID(-3)->Pct(), 0.006, 1e-15);
    TNestedIngredientsList inConc(nullptr);
    Rcp->Sums().GetNestedIngredients(&inConc, true);
    EXPECT_EQ(inConc.Count(), 0) << "no line is in the concentrate";
    // A null list is accepted.
    Rcp->Sums().GetNestedIngredients(nullptr, false);
    EXPECT_TRUE(Rcp->Sums().FmntInclusion());
    // The cost is taken from enzyme lines. Here the enzyme is present solely as an ingredient
    // inside a line, so the cost is 0 while the inclusion is still true.
    EXPECT_DOUBLE_EQ(Rcp->Sums().FmntCost(), 0) << "no enzyme line";
}

TEST_F(RecipeSums, TheSupplementsOfCertificates)
{
    EXPECT_EQ(Rcp->Sums().GetSuppRawComponents(false, true), QString());
    Rcp->AddIngredient(-3, 0, 0)->SetRawPct(0.01);
    // 0.01 % of a tonne is 1 000 000 g x 0.0001 = 100 g. The second flag decides whether the
    // amount is written after the name.
    EXPECT_EQ(Rcp->Sums().GetSuppRawComponents(false, true), QStringLiteral("Ферменты: Xylanase 100.00 г/т."));
    EXPECT_EQ(Rcp->Sums().GetSuppRawComponents(false, false), QStringLiteral("Ферменты: Xylanase."));
}

TEST_F(RecipeSums, DeviationsAndTheRoundingCheck)
{
    Rcp->AddQltConstraint(7)->SetQltMin(16);  // 14: 12.5 % below
    Rcp->AddQltConstraint(9)->SetQltMax(4);   // 3.8: inside
    // The deviation is measured against the limit that is broken, (16 - 14) / 16 = 12.5 %. It is
    // reported here without a sign, whereas Delta in CalcAllValues is negative below a minimum.
    EXPECT_DOUBLE_EQ(Rcp->Sums().MaxQltDelta(), 12.5);
    EXPECT_TRUE(Rcp->Sums().IsQltDeviation());
    Q(7).SetQltMin(10);
    EXPECT_DOUBLE_EQ(Rcp->Sums().MaxQltDelta(), 0);
    EXPECT_FALSE(Rcp->Sums().IsQltDeviation());
    // Validate judges the error made by rounding, not the limits. 14 and 3.8 fit into two digits,
    // so nothing is lost.
    EXPECT_TRUE(Rcp->Sums().Validate());
    EXPECT_EQ(Rcp->ValidateErrorText(), QString());
    // 177: 0.03 to 1 digit is 0.0 - exempt while that small.
    Rcp->AddQltConstraint(177);
    EXPECT_TRUE(Rcp->Sums().Validate());
    Q(9).SetRoundDigits(0); // 3.8 to 4: 5 %
    EXPECT_TRUE(Rcp->Sums().Validate());
    // The shares now add up to 61, and the sums are not scaled back to 100: protein is 0.6 x 10 +
    // 0.01 x 20 = 6.2.
    B->SetRawPct(1); // 9: 1.8 + 0.05 = 1.85 to 2: 8 %; 7: 6.2
    // Negative digits round to the left of the decimal point. 6.2 becomes 10, an error of 3.8 /
    // 6.2 or about 61 %, far more than the 5 % accepted above.
    Q(7).SetRoundDigits(-1);
    EXPECT_FALSE(Rcp->Sums().Validate()) << "6.2 to tens is 10";
    const QString text = Rcp->ValidateErrorText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Округление следующих показателей питательности\r\nпривело к недопустимым "
                                               "ошибкам:Показатель 7:\r\nЗначение без округления = 6.2, округленное значение = 10\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Показатель 177:"))) << "listed although exempt from the check";
    EXPECT_TRUE(text.endsWith(QStringLiteral("Исправьте настройки округления.\r\n")));
}

TEST_F(RecipeSums, EnergyLimitsFollowANewEnergyLevel)
{
    Rcp->Header().SetBeastType(6);
    // Animal kind 6 selects nutrient 5 as the energy entry. CorrectMetabolizableEnergy needs that
    // entry, so the kind is set first.
    ASSERT_EQ(Rcp->Sums().EnergyEntry(), &Q(5));
    Rcp->AddQltConstraint(5)->SetQltMin(2800);
    Rcp->AddQltConstraint(7)->SetQltMin(14);
    Q(7).SetQltMax(20);
    Rcp->AddQltConstraint(9);
    // Limits are scaled by the new level over the old energy minimum, 3000 / 2800 = 1.0714. So 14
    // becomes 15, and 20 becomes 21.4286, rounded to the two digits of the constraint.
    Rcp->CorrectMetabolizableEnergy(3000);
    EXPECT_DOUBLE_EQ(Q(5).QltMin(), 3000);
    EXPECT_DOUBLE_EQ(Q(7).QltMin(), 15);
    EXPECT_DOUBLE_EQ(Q(7).QltMax(), 21.43);
    EXPECT_DOUBLE_EQ(Q(9).QltMin(), 0) << "a limit of 0 stays";
    // The old minimum is the divisor of that factor. At 0 there is no factor, and the limits have
    // to stay untouched.
    Q(5).SetQltMin(0);
    Rcp->CorrectMetabolizableEnergy(2000);
    EXPECT_DOUBLE_EQ(Q(7).QltMin(), 15) << "no energy minimum: nothing";
    Rcp->Header().SetBeastType(0);
    EXPECT_FALSE(Rcp->Sums().EnergyEntry());
}

TEST_F(RecipeSums, TextsAndMessages)
{
    // The text is padded on the left to ten characters so that values line up in a column. A value
    // of 0 or an unknown nutrient gives an empty text without padding.
    EXPECT_EQ(Rcp->Sums().FormatQltValue(7, 3.14159), QStringLiteral("      3.14"));
    EXPECT_EQ(Rcp->Sums().FormatQltValue(7, 0), QString());
    EXPECT_EQ(Rcp->Sums().FormatQltValue(4242, 1), QString());
    Rcp->Calc().PrintStatusMessage(QStringLiteral("m"), true);
    // With true a message that is already in the list is not added again; with false the same text
    // is added once more.
    Rcp->Calc().PrintStatusMessage(QStringLiteral("m"), true);
    EXPECT_EQ(Rcp->Calc().StatusMsg().size(), 1);
    Rcp->Calc().PrintStatusMessage(QStringLiteral("m"), false);
    EXPECT_EQ(Rcp->Calc().StatusMsg().size(), 2);
    // Neither the empty message nor the one sent while messages are ignored may be added; the size
    // check below covers both.
    Rcp->Calc().PrintStatusMessage(QString(), false);
    Rcp->Calc().SetIgnoreStatusMessages(true);
    Rcp->Calc().PrintStatusMessage(QStringLiteral("n"), false);
    EXPECT_EQ(Rcp->Calc().StatusMsg().size(), 2);
    EXPECT_EQ(Rcp->RecipeSpecString(), QStringLiteral("Рецепт"));
}

TEST_F(RecipeSums, TheCalculationModeIsAnUndoStepOfCompoundFeedsAndRations)
{
    TUndoRedoMgr undo;
    Rcp->Calc().SetUndoRedoMgr(&undo);
    // A shadow price belongs to an optimised result. It is set here so that its clearing by manual
    // mode can be seen.
    A->SetShadowPrice(3);
    Rcp->Calc().SetCalcMode(rcmManually);
    EXPECT_EQ(undo.Count(), 1);
    EXPECT_DOUBLE_EQ(A->ShadowPrice(), 0) << "manual mode clears the ranges";
    // The undo must go through the recipe's own mode, which is back at optimisation afterwards.
    undo.Undo();
    EXPECT_EQ(Rcp->Calc().CalcMode(), rcmOptimization);
    auto premix = Ctx.NewRecipe<TPremixRcpData>(22);
    premix->Calc().SetUndoRedoMgr(&undo);
    premix->Calc().SetCalcMode(rcmManually);
    EXPECT_EQ(undo.Count(), 1) << "a premix records none";
}

TEST_F(RecipeSums, NormalisingHumidityShowsHumidityAndDryMatter)
{
    int refreshed = 0;
    Rcp->Events().OnRefreshRequired = [&](const void*) { ++refreshed; };
    Rcp->Options().SetHumidityNormalisation(hnDrying);
    EXPECT_TRUE(Q(17).Balanced() && Q(17).Visible() && Q(17).Printable());
    EXPECT_TRUE(Q(18).Balanced());
    // One call changes flags on two constraints but asks for a single refresh, so that listeners
    // do not redraw once per flag.
    EXPECT_EQ(refreshed, 1);
    Rcp->Options().SetHumidityNormalisation(hnNone);
    EXPECT_TRUE(Q(17).Balanced()) << "switching off changes nothing else";
}

// ---------------------------------------------------------------------------

TEST_F(RecipeSums, OnePassGivesEveryValueAndTheDeviation)
{
    struct C {
        const char* What;
        // Signed percent of the broken limit, to one decimal more than the constraint's two
        // digits: (14 - 16) / 16 = -12.5 and (14 - 12) / 12 = 16.667. A limit of 0 counts as not
        // set.
        double Min, Max, Delta;
    };
    // Protein 14 in a 2-digit constraint; in percent of its limits.
    const C cases[] = {
        {"below the minimum", 16, 0, -12.5},
        {"above the maximum, one decimal more than the digits", 0, 12, 16.667},
        {"no limits", 0, 0, 0},
        {"inside", 10, 20, 0},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        // Both limits are written in each round, so that no case inherits a limit from the one
        // before.
        Q(7).SetQltMin(c.Min);
        Q(7).SetQltMax(c.Max);
        TRcpQltValues v;
        Q(7).CalcAllValues(v);
        EXPECT_DOUBLE_EQ(v.Delta, c.Delta);
        EXPECT_DOUBLE_EQ(v.Value, 14);
        EXPECT_DOUBLE_EQ(v.PureValue, 14);
        EXPECT_DOUBLE_EQ(v.ValueWORounding, 14);
        EXPECT_FALSE(v.FmntAffected);
        // The value on dry matter is left at 0 for a compound feed; a ration fills it.
        EXPECT_DOUBLE_EQ(v.ValueInDM, 0);
    }
    B->SetRawPct(40.001); // 14.0002: the unrounded sum only with effects on
    TRcpQltValues v;
    Q(7).CalcAllValues(v);
    EXPECT_NEAR(v.ValueWORounding, 14.0002, 1e-9);
    // Without enzyme effects there is no separate unrounded sum, and the field repeats the pure
    // value at two digits.
    Rcp->Options().SetCalcFmntAffection(false);
    Q(7).CalcAllValues(v);
    EXPECT_DOUBLE_EQ(v.ValueWORounding, 14) << "without effects: the rounded pure value";
}

// The row values of every constraint, found in one walk over the lines,
// are those of its getters to the bit.
void ExpectRowValuesOfTheGetters(TAbstRcpData& rcp)
{
    const std::vector<TRcpQltRowValues> rows = rcp.QltList().RowValues();
    // ASSERT, because the loop uses one index for the rows and the constraints; row i belongs to
    // constraint i.
    ASSERT_EQ(rows.size(), static_cast<size_t>(rcp.QltList().Count()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const TRcpQlt& qlt = *rcp.QltList().Items(static_cast<int>(i));
        SCOPED_TRACE(qlt.ID());
        // Exact equality on purpose: the single walk must add the lines in a way that gives the
        // same floating-point result as the getter. A tolerance would hide a different order of
        // rounding.
        EXPECT_EQ(rows[i].Value, qlt.Value());
        EXPECT_EQ(rows[i].ValueNative, qlt.ValueNative());
        EXPECT_EQ(rows[i].ValuePremix, qlt.ValuePremix());
        EXPECT_EQ(rows[i].PureValue, qlt.PureValue());
    }
}

TEST_F(RecipeSums, TheRowValuesOfEveryConstraintAreThoseOfItsGetters)
{
    struct C {
        const char* What;
        // A function and not a ready value: the change runs when the loop reaches its case, not
        // while the table is being built.
        std::function<void()> Change;
    };
    // Each case keeps the changes of those before it.
    const C cases[] = {
        {"as made", [] {}},
        {"shares that leave digits", [&] { A->SetRawPct(33.3333); B->SetRawPct(66.6667); }},
        {"an enzyme line", [&] { Rcp->AddIngredient(-3, 0, 0)->SetRawPct(0.01); }},
        {"humidity normalised", [&] { Rcp->Options().SetHumidityNormalisation(hnDrying); }},
        {"without enzyme effects", [&] { Rcp->Options().SetCalcFmntAffection(false); }},
        {"a line of a premix", [&] { A->SetIsPremix(true); }},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.What);
        c.Change();
        ExpectRowValuesOfTheGetters(*Rcp);
    }
}

TEST_F(RecipeSums, TheRowValuesMakeTheCalculationStaleAsValueDoes)
{
    // Nutrient 9 at 0.0055 rounds to 0 whole units: moved by 100 %.
    A->SetRawPct(0.1);
    // Nutrient 9 is now 0.001 x 3 + 0.0005 x 5 = 0.0055.
    B->SetRawPct(0.05);
    Q(9).SetRoundDigits(0);
    Q(9).SetVisible(true);
    Q(9).SetPrintable(true);
    // Set after all the edits, so that the state can be lost through reading the values and
    // nothing else.
    Rcp->Calc().SetCalcState(rcsRcpOptimal);
    ASSERT_EQ(Rcp->Calc().CalcState(), rcsRcpOptimal);
    const std::vector<TRcpQltRowValues> rows = Rcp->QltList().RowValues();
    EXPECT_EQ(rows[static_cast<size_t>(Rcp->QltList().IndexOf(&Q(9)))].Value, 0);
    // Reading is not free of effects: a printed value that rounding moves too far marks the
    // calculation as stale, and RowValues must do so just as Value does.
    EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpNotCalc);
    Q(9).SetPrintable(false);
    Rcp->Calc().SetCalcState(rcsRcpOptimal);
    // The result is dropped; what matters is that the state survives the call.
    Rcp->QltList().RowValues();
    EXPECT_EQ(Rcp->Calc().CalcState(), rcsRcpOptimal) << "a value not printed leaves it";
}

TEST(RecipeValuation, ARationValuesOnDryMatter)
{
    TMemoryRcpContext ctx;
    ctx.Raw.AddQlt(7, 4, 2, 2);
    ctx.AddRaw(-1, {{18, 20}, {7, 2.5}});
    auto rcp = ctx.NewRecipe<TRacionRcpData>(24);
    // A ration's share has the factor 1, so one kilogram of the raw gives its 2.5 of nutrient 7
    // unscaled.
    rcp->AddIngredient(-1, 0, 0)->SetRawPct(1); // one kilogram
    rcp->GetQltByID(7)->SetRoundDigits(2);
    TRcpQltValues v;
    rcp->GetQltByID(7)->CalcAllValues(v);
    EXPECT_DOUBLE_EQ(v.Value, 2.5);
    EXPECT_DOUBLE_EQ(v.ValueInDM, 2.5) << "no dry-matter constraint: the value itself";
    // Once the dry matter constraint is switched on, the value is divided by the dry matter of 20.
    // Two digits alone would not hold 0.125, hence the minimum of three decimals.
    rcp->AddQltConstraint(18);
    rcp->GetQltByID(7)->CalcAllValues(v);
    EXPECT_DOUBLE_EQ(v.ValueInDM, 0.125) << "2.5 / 20 to at least 3 decimals";
    // Takes the dry matter of the only line away, so the divisor becomes 0. The same v is used
    // again, so the 0 expected below must be written over the earlier 0.125.
    rcp->RawList().Items(0)->RcpRawQltList().GetByID(18)->SetValueInBaseUnits(0);
    rcp->GetQltByID(7)->CalcAllValues(v);
    EXPECT_DOUBLE_EQ(v.ValueInDM, 0) << "no dry matter: 0";
}

} // namespace
