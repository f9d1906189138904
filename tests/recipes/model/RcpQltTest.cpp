// Nutrient constraints and ratios: the values summed from the lines, the
// limit steps, the price-range test, the humidity pair, nutrient 282's
// scaling, the guaranteed bounds, the rounding check, units and ratios.
#include "tests/support/MemoryRcpContext.h"

#include "dictionaries/reference/Measure.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class RcpQlt : public ::testing::Test {
protected:
    // The order matters: the nutrients enter the dictionary before the raws that have values for
    // them, and the recipe and its lines come last. Nutrient 18 is dry matter and 17 humidity;
    // only 18 is given, as humidity follows as 100 minus it. The shares of 60 and 40 are what the
    // expected sums below rest on.
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4, 2, 2);
        Ctx.Raw.AddQlt(9, 4, 2, 2);
        Ctx.Raw.AddQlt(88, 6, 2, 0);   // mg/kg
        Ctx.Raw.AddQlt(123, 2, 2, 1);  // kcal/100 g
        Ctx.Raw.AddQlt(175, 4, 2, 1);
        Ctx.Raw.AddQlt(50, 4, 2, 1);
        Ctx.Raw.AddQlt(282, 4);
        TQltDctItem* trace = Ctx.Raw.AddQlt(60, 6);
        trace->SetIsTraceElement(true);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}, {9, 3}, {88, 40}, {175, 0.4}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 20}, {9, 5}, {88, 100}});
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        A = Rcp->AddIngredient(-1, 0, 0);
        B = Rcp->AddIngredient(-2, 0, 0);
        A->SetRawPct(60);
        B->SetRawPct(40);
    }
    // Dereferences the lookup unchecked, so it is only for ids the recipe knows.
    TRcpQlt& Q(int id) { return *Rcp->GetQltByID(id); }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TRcpRaw* A = nullptr;
    TRcpRaw* B = nullptr;
};

TEST_F(RcpQlt, ValuesAreTheLinesSharesTimesTheirValues)
{
    // 0.6 x 10 + 0.4 x 20 = 14; 0.6 x 3 + 0.4 x 5 = 3.8; dry matter 88.8.
    EXPECT_DOUBLE_EQ(Q(7).Value(), 14);
    EXPECT_DOUBLE_EQ(Q(7).PureValue(), 14);
    EXPECT_DOUBLE_EQ(Q(9).Value(), 3.8);
    EXPECT_DOUBLE_EQ(Q(18).Value(), 88.8);
    EXPECT_DOUBLE_EQ(Q(17).Value(), 11.2);
    EXPECT_NEAR(Q(7).ValueInDM(), 15.77, 1e-9) << "14 / 0.888, to 2 digits";
    EXPECT_DOUBLE_EQ(Q(7).ValueInRaw(), 0) << "no maximum on any line";
    // Only lines with a maximum count here. With one on line A alone the result is A's own 10, not
    // the 6 it adds to the mix.
    A->SetRawMax(100);
    EXPECT_DOUBLE_EQ(Q(7).ValueInRaw(), 10);
    EXPECT_FALSE(Q(7).FmntAffected());
    TRcpQltValues all;
    Q(7).CalcAllValues(all);
    EXPECT_DOUBLE_EQ(all.Value, 14);
    EXPECT_DOUBLE_EQ(all.ValueInDM, 0) << "the pass values on dry matter only in a ration";
    EXPECT_DOUBLE_EQ(Rcp->GetQltValue(7), 14);
    EXPECT_DOUBLE_EQ(Rcp->GetQltValue(999), 0);
}

TEST_F(RcpQlt, ValuesRoundInTheCurrentUnit)
{
    // 0.6 x 40 + 0.4 x 100 = 64 mg/kg; in percent 0.0064, to 2 digits 0.01.
    EXPECT_DOUBLE_EQ(Q(88).Value(), 64);
    // Rounding happens in the current unit, but the result comes back in the base unit: 64 x
    // 0.0001 = 0.0064, rounded to 0.01, and 0.01 / 0.0001 = 100. A coarse display unit can
    // therefore move the base value a long way.
    Q(88).SetCurrentMeasureID(4);
    Q(88).SetRoundDigits(2);
    EXPECT_DOUBLE_EQ(Q(88).BaseToCurrent(), 0.0001);
    EXPECT_NEAR(Q(88).Value(), 100, 1e-9);
    EXPECT_EQ(Q(88).MeasureName(), QStringLiteral("u4"));
}

TEST_F(RcpQlt, AUnitPairWithoutConversionRaisesNeverZero)
{
    // The setter accepts the unit; it is the reading of the value that throws.
    Q(123).SetCurrentMeasureID(4); // kcal/100 g has no path to percent
    EXPECT_THROW(Q(123).Value(), EMeasureConvertError);
}

TEST_F(RcpQlt, TheLimitStepsOfNutrients)
{
    struct C {
        double Limit, Step;
    };
    // The pairs sit on both sides of the bounds, and a bound itself takes the larger step: 19.99
    // moves by 0.1 but 20 by 1, 999.9 by 1 but 1000 by 10.
    for (const C& c : {C{0.005, 0.001}, C{0.01, 0.01}, C{19.99, 0.1}, C{20, 1}, C{999.9, 1}, C{1000, 10}}) {
        SCOPED_TRACE(c.Limit);
        EXPECT_DOUBLE_EQ(TRcpQlt::GetQltDelta(c.Limit), c.Step);
        // The flag gives the direction, true up and false down: a limit of 20 becomes 21 or 19.
        EXPECT_DOUBLE_EQ(Q(7).CalcQltConstraintDiff(c.Limit, true), c.Limit + c.Step);
        EXPECT_DOUBLE_EQ(Q(7).CalcQltConstraintDiff(c.Limit, false), c.Limit - c.Step);
    }
}

TEST_F(RcpQlt, APriceRangeIsNeededAtALimit)
{
    struct C {
        double ShareA, ShareB;
        int QltID;
        double Min, Max;
        bool Need;
    };
    // Protein: 10 at 100/0, 12 at 80/20; nutrient 123 (unit 2) valued through 9.
    for (const C& c : {C{100, 0, 7, 0, 10.004, true}, C{100, 0, 7, 0, 10.02, false}, C{80, 20, 7, 0, 12.1, true},
                       C{80, 20, 7, 12.5, 0, false}, C{100, 0, 7, 0, 0, false}}) {
        SCOPED_TRACE(c.Max);
        A->SetRawPct(c.ShareA);
        B->SetRawPct(c.ShareB);
        // Both limits are written in every pass, with 0 standing for no limit, so none is left
        // over from the case before. The last case has neither limit and needs no price range.
        Q(c.QltID).SetQltMin(c.Min);
        Q(c.QltID).SetQltMax(c.Max);
        EXPECT_EQ(Q(c.QltID).NeedDiffPrice(), c.Need);
    }
    // A nutrient in unit 2 with 500 against a minimum of 300 still counts.
    Ctx.Raw.AddQlt(124, 2);
    // A new recipe, made after nutrient 124 joined the dictionary. Raw -1 has no value for it, so
    // the 500 is set on the line itself.
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    TRcpRaw* line = rcp->AddIngredient(-1, 0, 0);
    line->RcpRawQltList().GetByID(124)->SetValueInBaseUnits(500);
    line->SetRawPct(100);
    rcp->GetQltByID(124)->SetQltMin(300);
    EXPECT_TRUE(rcp->GetQltByID(124)->NeedDiffPrice());
}

TEST_F(RcpQlt, WithHumidityNormalisationHumidityAndDryMatterKeepEachOther)
{
    // Switched on before the limit is set, since it is this mode that ties the two nutrients: a
    // humidity minimum of 12 also becomes its maximum, and dry matter is held at 100 - 12 = 88.
    Rcp->Options().SetHumidityNormalisation(hnDrying);
    int refreshes = 0;
    // Only the fact of a refresh is checked, not how many there are, as one edit changes several
    // limits.
    Rcp->Events().OnRefreshRequired = [&](const void*) { ++refreshes; };
    Q(17).SetQltMin(12);
    EXPECT_DOUBLE_EQ(Q(17).QltMin(), 12);
    EXPECT_DOUBLE_EQ(Q(17).QltMax(), 12);
    EXPECT_DOUBLE_EQ(Q(18).QltMin(), 88);
    EXPECT_DOUBLE_EQ(Q(18).QltMax(), 88);
    EXPECT_GT(refreshes, 0);
    // Every value is re-expressed at 12 % humidity: protein of line A on 88 %
    // dry matter stays 10, of line B on 90 % becomes 20 x 88 / 90.
    EXPECT_NEAR(Q(7).Value(), std::round((0.6 * 10 + 0.4 * 20 * 88 / 90) * 100) / 100, 1e-9);
    EXPECT_DOUBLE_EQ(Q(17).Value(), 12);
    // The value at natural humidity leaves the 12 % out of account and stays 0.6 x 10 + 0.4 x 20 =
    // 14, while the normalised one is 13.82.
    EXPECT_DOUBLE_EQ(Q(7).PureValueOnNaturalHumidity(), 14);
}

// The setters neither swap, clamp nor refuse a crossed pair, so code that reads the limits must
// expect a minimum above the maximum.
TEST_F(RcpQlt, MinAboveMaxIsKeptAsEntered)
{
    Q(7).SetQltMin(20);
    Q(7).SetQltMax(10);
    EXPECT_DOUBLE_EQ(Q(7).QltMin(), 20);
    EXPECT_DOUBLE_EQ(Q(7).QltMax(), 10);
    EXPECT_DOUBLE_EQ(Q(7).TempQltMin(), 20);
}

TEST_F(RcpQlt, NutrientsWithoutAMaximumRefuseOneOutsideLoading)
{
    // A try block instead of EXPECT_THROW, because the text shown to the user is checked as well.
    try {
        Q(282).SetQltMax(5);
        FAIL() << "accepted";
    } catch (const ERcpEditRefused& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("У данного показателя питательности ограничения максимума не существует!"));
    }
    EXPECT_EQ(Q(282).QltMax(), 0);
    // Between BeginLoading and EndLoading the same setter takes the maximum, and the value stays
    // once loading ends.
    Rcp->Calc().BeginLoading();
    Q(282).SetQltMax(5);
    Rcp->Calc().EndLoading();
    EXPECT_EQ(Q(282).QltMax(), 5);
}

// Limits are scaled by the old amount over the new one: nutrient 282 going from 10 to 20 halves 16
// and 18 to 8 and 9. The first entry, from 0 to 10, has no such ratio and leaves them alone.
TEST_F(RcpQlt, ChangingTheDailyFeedScalesTheOrdinaryLimits)
{
    Q(7).SetQltMin(16);
    Q(7).SetQltMax(18);
    Q(60).SetQltMin(30);
    Q(282).SetQltMin(10);
    EXPECT_DOUBLE_EQ(Q(7).QltMin(), 16) << "from 0 nothing scales";
    Q(282).SetQltMin(20);
    EXPECT_DOUBLE_EQ(Q(7).QltMin(), 8);
    EXPECT_DOUBLE_EQ(Q(7).QltMax(), 9);
    EXPECT_DOUBLE_EQ(Q(60).QltMin(), 30) << "trace elements stay";
    EXPECT_DOUBLE_EQ(Q(282).QltMin(), 20) << "virtual nutrients stay";
}

TEST_F(RcpQlt, GuaranteedBounds)
{
    struct C {
        int QltID;
        bool Min;
        double Expected;
    };
    // Protein 14 (2 %: 0.28), nutrient 9 3.8, humidity without a maximum.
    Q(17).SetQltMax(14);
    for (const C& c : {C{7, true, 13.72}, C{7, false, 0}, C{9, true, 3.8}, C{9, false, 0}, C{17, true, 0}, C{17, false, 14},
                       C{18, true, 88.8}, C{18, false, 88.8}}) {
        SCOPED_TRACE(c.QltID);
        EXPECT_NEAR(Q(c.QltID).GuarantedQltRange(c.Min, 0), c.Expected, 1e-9);
    }
    // A second argument other than 0 takes the place of the maximum of 14 that was set.
    EXPECT_DOUBLE_EQ(Q(17).GuarantedQltRange(false, 13), 13);
}

TEST_F(RcpQlt, RoundingThatMovesAPrintedValueFarMakesTheRecipeStaleExceptFor175And177)
{
    // Nutrient 175: 0.6 x 0.4 = 0.24, shown with 1 digit... and 50 with 0.04 at 1 digit.
    Ctx.Raw.Raws.GetByID(-1)->RawQltList().GetByID(50)->SetValue(0.04 / 0.6);
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    TRcpRaw* line = rcp->AddIngredient(-1, 0, 0);
    line->SetRawPct(60);
    // Raw -1 brings 0.4 for nutrient 175, so the line's value is overwritten to give the same
    // 0.04. Both nutrients then differ in nothing but their id.
    line->RcpRawQltList().GetByID(175)->SetValueInBaseUnits(0.04 / 0.6);
    for (int id : {175, 50}) {
        SCOPED_TRACE(id);
        // Set anew in each pass and after the edits of the line, so that a change of state can
        // only come from the steps below.
        rcp->Calc().SetCalcState(rcsRcpOptimal);
        rcp->AddQltConstraint(id)->SetRoundDigits(1);
        EXPECT_DOUBLE_EQ(rcp->GetQltByID(id)->Value(), 0);
        EXPECT_EQ(rcp->Calc().CalcState(), id == 175 ? rcsRcpOptimal : rcsRcpNotCalc);
    }
}

TEST_F(RcpQlt, RawCompCoeffDividesByTheLimitOrGivesZero)
{
    Q(7).SetQltMin(0);
    // A minimum of 0 would be a division by zero, so the coefficient is 0; with 4 it is 5 / 4 =
    // 1.25.
    EXPECT_EQ(Q(7).RawCompCoeff(5), 0);
    Q(7).SetQltMin(4);
    EXPECT_DOUBLE_EQ(Q(7).RawCompCoeff(5), 1.25);
}

// ---------------------------------------------------------------------------
// Ratios

TEST_F(RcpQlt, RatioValuesDigitsAndNames)
{
    TRcpQltRelation* ratio = Rcp->AddQltRelConstraint(7, 9);
    EXPECT_EQ(ratio->Name(), QStringLiteral("Q7/Q9"));
    EXPECT_EQ(ratio->MeasureName(), QString()) << "same unit: the units cancel";
    // The quotient itself is not rounded. RoundDigits only tells how many digits suit its size.
    EXPECT_DOUBLE_EQ(ratio->Value(), 14 / 3.8);
    EXPECT_EQ(ratio->RoundDigits(), 2);
    EXPECT_TRUE(ratio->Visible());
    EXPECT_EQ(Rcp->AddQltRelConstraint(7, 88)->MeasureName(), QStringLiteral("u4/u6"));

    struct C {
        double ShareA, ShareB;
        int Digits;
    };
    // 7/88: 14 / 64 = 0.22 (3 digits); 9 and 88 with B alone 5/100 = 0.05.
    TRcpQltRelation* small = Rcp->AddQltRelConstraint(7, 88);
    // Smaller quotients get more digits: 0.22 has 3, 3.68 has 2, 16.8 and 20 have 1, 150 has none.
    // A quotient of 0 gets 3, like the small ones.
    EXPECT_EQ(small->RoundDigits(), 3);
    TRcpQltRelation* big = Rcp->AddQltRelConstraint(88, 9);
    EXPECT_EQ(big->RoundDigits(), 1) << "64 / 3.8 = 16.8";
    A->SetRawPct(0);
    B->SetRawPct(100);
    EXPECT_EQ(big->RoundDigits(), 1) << "100 / 5 = 20";
    // The ratio is not told of this edit: value and digits are worked out from the lines when
    // asked for, so the same pointer gives new answers.
    Rcp->GetRawByID(-2)->RcpRawQltList().GetByID(88)->SetValueInBaseUnits(750);
    EXPECT_EQ(big->RoundDigits(), 0) << "750 / 5 = 150";
    Rcp->GetRawByID(-2)->RcpRawQltList().GetByID(9)->SetValueInBaseUnits(0);
    EXPECT_EQ(big->Value(), 0) << "a divisor of 0 gives 0";
    EXPECT_EQ(big->RoundDigits(), 3);
}

TEST_F(RcpQlt, RatioLimitsComeFromTheNutrientsLimits)
{
    // The nutrients' limits come before the ratio is added: 1.2 / 0.8 = 1.5 is the minimum. No
    // maximum is set on either nutrient, so the fallback of 1.5 x 1.1 = 1.65 applies.
    Q(7).SetQltMin(1.2);
    Q(9).SetQltMin(0.8);
    TRcpQltRelation* ratio = Rcp->AddQltRelConstraint(7, 9);
    EXPECT_DOUBLE_EQ(ratio->QltMin(), 1.5);
    EXPECT_DOUBLE_EQ(ratio->QltMax(), 1.65) << "a maximum below the minimum becomes minimum x 1.1";
}

TEST_F(RcpQlt, RatioDeviationIsThePercentageOutsideTheLimits)
{
    TRcpQltRelation* ratio = Rcp->AddQltRelConstraint(7, 9);
    ratio->SetQltMin(1.5);
    ratio->SetQltMax(2);
    struct C {
        double Quotient, Expected;
    };
    // Divisor 1 (line B alone, nutrient 9 = 1), quotient as given.
    A->SetRawPct(0);
    B->SetRawPct(100);
    TRcpRawQltList& values = B->RcpRawQltList();
    // With a divisor of 1 the value of nutrient 7 is the quotient itself, so each case sets just
    // one number.
    values.GetByID(9)->SetValueInBaseUnits(1);
    for (const C& c : {C{1.49, (1.49 / 1.5 - 1) * 100}, C{2.5, 25}, C{1.8, 0}}) {
        SCOPED_TRACE(c.Quotient);
        values.GetByID(7)->SetValueInBaseUnits(c.Quotient);
        EXPECT_NEAR(ratio->Delta(), c.Expected, 1e-9);
    }
}

// The ratios share their first nutrient, so a lookup by that alone could return the wrong one. The
// second id is part of the key, and a pair that was not added gives null.
TEST_F(RcpQlt, TwoRatiosWithTheSameQuotientAreFoundByTheirPairs)
{
    TRcpQltRelation* first = Rcp->AddQltRelConstraint(7, 9);
    TRcpQltRelation* second = Rcp->AddQltRelConstraint(7, 88);
    EXPECT_EQ(Rcp->GetQltByID(7, 9), first);
    EXPECT_EQ(Rcp->GetQltByID(7, 88), second);
    EXPECT_EQ(Rcp->QltRelList().GetByID(7, 18), nullptr);
    // Built directly and not added to the recipe, with a divisor the dictionary lacks: the value
    // is 0, the name empty and the digits 2, without an exception.
    TRcpQltRelation missing(Rcp.get(), 7, 4242);
    EXPECT_EQ(missing.Value(), 0);
    EXPECT_EQ(missing.RoundDigits(), 2);
    EXPECT_EQ(missing.Name(), QString());
}

TEST_F(RcpQlt, CompoundFeedDeviationIsThePercentageOutsideTheLimits)
{
    Q(7).SetQltMin(16);
    EXPECT_NEAR(Q(7).Delta(), (14.0 / 16 - 1) * 100, 1e-9);
    // The minimum is cleared before the maximum is set, so that only one limit can be broken: 14 /
    // 10 is 40 % over.
    Q(7).SetQltMin(0);
    Q(7).SetQltMax(10);
    EXPECT_NEAR(Q(7).Delta(), 40, 1e-9);
    // To one digit more than the value has (2 + 1): a deviation below that is none.
    Q(7).SetQltMax(0);
    // The deviation here is about -0.00007 %, which rounds to 0 at 3 digits.
    Q(7).SetQltMin(14.00001);
    EXPECT_EQ(Q(7).Delta(), 0);
    Q(7).SetQltMin(14.3);
    EXPECT_DOUBLE_EQ(Q(7).Delta(), -2.098) << "(14 / 14.3 - 1) x 100 to 3 digits";
}

} // namespace
