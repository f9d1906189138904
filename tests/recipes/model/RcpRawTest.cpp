// Recipe lines: limit steps, the acceptable moves, the price-range test,
// dry matter and the share derived from it, names of nested recipes, the
// print order, losses, prices and the enzyme reset on a lower limit.
#include "tests/support/MemoryRcpContext.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The fixture gives each test a fresh context and a mixed-feed recipe with one line. Raw -1 has 88
// for nutrient 18, the dry matter; raw -2 has no values, so a line made from it has no dry matter
// to divide by.
class RcpRaw : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.AddRaw(-1, {{18, 88}});
        Ctx.AddRaw(-2, {});
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        Line = Rcp->AddIngredient(-1, 0, 0);
    }
    // Members are destroyed in reverse order, so the recipe goes before the context it was created
    // from.
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TRcpRaw* Line = nullptr;
};

TEST_F(RcpRaw, TheLimitStepsOfLines)
{
    struct C {
        double Limit, Step;
    };
    // The step depends on the band the limit falls in, and the samples sit on both sides of a
    // change: 19.99 moves by 0.1, 20 by 1, 99.99 still by 1, and from 100 the step is 0.
    for (const C& c : {C{0.005, 0.001}, C{0.01, 0.01}, C{19.99, 0.1}, C{20, 1}, C{99.99, 1}, C{100, 0}, C{150, 0}}) {
        SCOPED_TRACE(c.Limit);
        EXPECT_DOUBLE_EQ(TRcpRaw::GetRawDelta(c.Limit), c.Step);
    }
    // With a step of 0 at 100, both directions return 100 itself; a limit of 5 moves up by 0.1 to
    // 5.1.
    EXPECT_DOUBLE_EQ(Line->CalcRawConstraintDiff(100, true), 100);
    EXPECT_DOUBLE_EQ(Line->CalcRawConstraintDiff(100, false), 100);
    EXPECT_DOUBLE_EQ(Line->CalcRawConstraintDiff(5, true), 5.1);
}

TEST_F(RcpRaw, AMoveIsAcceptableWithinTheLimitsOrByHand)
{
    Line->SetRawMin(10);
    Line->SetRawMax(20);
    struct C {
        double Value, Delta;
        bool Ok;
    };
    // A value already outside the limits may move back towards them: 5 + 1 and 25 - 1 pass
    // although 6 and 24 are still outside 10 to 20. From a limit outwards, as in 10 - 1, the move
    // is refused.
    for (const C& c : {C{15, 1, true}, C{10, -1, false}, C{20, 1, false}, C{5, 1, true}, C{25, -1, true}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(Line->IsAcceptableValue(c.Value, c.Delta), c.Ok);
    }
    // Manual mode lifts the check: the move from 10 by -1 refused in the table now passes.
    Rcp->Calc().SetCalcMode(rcmManually);
    EXPECT_TRUE(Line->IsAcceptableValue(10, -1));
}

TEST_F(RcpRaw, APriceRangeIsNeededAtALimit)
{
    struct C {
        double Share, Min, Max;
        bool Need;
    };
    // A gap of 0.004 to the maximum counts as being at it, a gap of 0.006 does not. Closeness is
    // not the sole trigger, since 12 within 0 to 20 also needs the range. A share of 0 resting on
    // a minimum of 0 does not, and a share below its minimum does.
    for (const C& c : {C{10, 0, 10.004, true}, C{10, 0, 10.006, false}, C{12, 0, 20, true}, C{0.5, 0, 0.6, false},
                       C{0, 0, 10, false}, C{5, 5.2, 0, true}}) {
        SCOPED_TRACE(c.Share);
        Line->SetRawPct(c.Share);
        Line->SetRawMin(c.Min);
        Line->SetRawMax(c.Max);
        EXPECT_EQ(Line->NeedDiffPrice(), c.Need);
    }
    // The share equals its maximum here, so the outer-dose flag alone has to switch the answer to
    // false.
    Line->SetRawPct(10);
    Line->SetRawMax(10);
    Line->SetIsOuterDoze(true);
    EXPECT_FALSE(Line->NeedDiffPrice()) << "an outer dose";
}

TEST_F(RcpRaw, TheShareFollowsADryMatterAmount)
{
    std::vector<QString> warnings;
    Rcp->Events().OnWarning = [&](const QString& text) { warnings.push_back(text); };
    Line->SetRoundDigits(2);
    // The share is the amount divided by the dry-matter fraction: 5 / 0.88 = 5.6818, which two
    // digits keep as 5.68, close enough for no warning.
    Line->DoSetDMValue(5, false);
    EXPECT_DOUBLE_EQ(Line->DMValue(), 5);
    EXPECT_DOUBLE_EQ(Line->RawPct(), 5.68);
    EXPECT_TRUE(warnings.empty());
    Line->SetRoundDigits(0);
    Line->DoSetDMValue(5, true);
    EXPECT_DOUBLE_EQ(Line->RawPct(), 6);
    ASSERT_EQ(warnings.size(), 1u) << "6 is more than 1 % from 5.6818";
    EXPECT_TRUE(warnings[0].contains(QString::fromUtf8("Рекомендуется повысить точность округления.")));
    // Entering a share drops the stored dry-matter amount, so the amount is derived again: 7 x
    // 0.88 = 6.16, shown as 6.
    Line->SetRawPct(7);
    EXPECT_FALSE(Line->HasStoredDMValue()) << "the share is the entered quantity again";
    EXPECT_DOUBLE_EQ(Line->DMValue(), 6) << "0.88 x 7 to 0 digits";
}

TEST_F(RcpRaw, WithoutDryMatterTheShareIsZeroAndTheErrorClear)
{
    TRcpRaw* dry = Rcp->AddIngredient(-2, 0, 0);
    dry->SetRawPct(10);
    // Raw -2 has no dry matter to divide by. The refusal also takes the earlier share of 10 down
    // to 0, and the amount read afterwards must be a number, not NaN.
    EXPECT_THROW(dry->DoSetDMValue(5, false), ERcpNoDryMatter);
    EXPECT_EQ(dry->RawPct(), 0);
    EXPECT_FALSE(std::isnan(dry->DMValue()));
    EXPECT_NO_THROW(dry->DoSetDMValue(0, true)) << "nothing asked for, nothing refused";
}

TEST_F(RcpRaw, TheConcentrateLineSumsTheDryMatterOfTheConcentratedLines)
{
    Ctx.AddRaw(100, {{18, 50}});
    Ctx.AddRaw(-3, {{18, 90}});
    TRcpRaw* conc = Rcp->AddIngredient(100, 0, 0);
    TRcpRaw* other = Rcp->AddIngredient(-3, 0, 0);
    Line->SetRawPct(10);
    other->SetRawPct(20);
    Line->SetConcentrated(true);
    other->SetConcentrated(true);
    conc->SetConcentrated(true);
    // The shares add up to 10 + 20. The dry matter is 10 x 0.88 + 20 x 0.90 = 26.8 and not 30 x
    // 0.50 = 15, so the line's own content of 50 plays no part.
    EXPECT_DOUBLE_EQ(conc->RawPct(), 30);
    EXPECT_DOUBLE_EQ(conc->DMValue(), 8.8 + 18);
}

TEST_F(RcpRaw, NamesOfNestedRecipesExpandTheFormat)
{
    // A doubled dollar sign gives one, a known name is replaced even in lower case, and an unknown
    // name stays as written with its signs.
    EXPECT_EQ(TRcpRaw::ExpandNameFormat(QStringLiteral("$$ $kprod$ $X$"), QStringLiteral("5"), QStringLiteral("K1"), {}),
              QStringLiteral("$ K1 $X$"));
    // A name that runs to the end of the text needs no closing sign.
    EXPECT_EQ(TRcpRaw::ExpandNameFormat(QStringLiteral("a$DOC_NUM"), QStringLiteral("5"), {}, {}), QStringLiteral("a5"));
    Ctx.AddProd(-50);
    TRcpRaw* nested = Rcp->AddIngredient(-50, 0, 777);
    // The spaces around the number and the comment are trimmed in the line's name.
    nested->SetDocTexts(QStringLiteral(" 12 "), QStringLiteral("12-A"), QStringLiteral("winter "));
    EXPECT_EQ(nested->LineName(), QString::fromUtf8("K-50 №12 winter"));
    // The name follows the format in the settings when it is read, so a changed format shows on a
    // line that already exists.
    Ctx.RcpSettings.RcpRawNameFormat = QStringLiteral("$COMMENT$/$DOC_NUM$");
    EXPECT_EQ(nested->LineName(), QStringLiteral("winter/12"));
}

TEST_F(RcpRaw, ThePrintOrderKey)
{
    Line->SetSequenceID(12);
    Line->SetRawPct(0);
    Line->SetConcentrated(true);
    // The key is a sum of weights: 100000000 for a zero share, 90000000 for a concentrated line,
    // then the sequence number. Zero-share lines therefore sort behind the others.
    EXPECT_EQ(Line->SortingValue(), 100000000 + 90000000 + 12);
    Line->SetRawPct(3);
    Line->RefreshSortOptions();
    EXPECT_EQ(Line->SortingValue(), 90000000 + 12);
    // With descending order on, the sequence number 12 no longer enters the key; the line's own
    // print number does, and it is 0 until set to 7.
    Ctx.RcpSettings.PrintRawInDescendingOrder = true;
    Line->SetConcentrated(false);
    EXPECT_EQ(Line->SortingValue(), 0);
    Line->SetRcpRawSequenceID(7);
    EXPECT_EQ(Line->SortingValue(), 7);
}

TEST_F(RcpRaw, SwitchingTheLowerLimitOnOrOffResetsTheEnzymeState)
{
    // Adding the line may already have reset the state, so the counts are compared with this
    // starting value.
    const int before = Rcp->FermentAdditivityData().ResetCount();
    Line->SetRawMin(5);
    EXPECT_EQ(Rcp->FermentAdditivityData().ResetCount(), before + 1);
    // Going from 5 to 6 keeps the limit switched on, so nothing is reset, but the temporary
    // minimum still follows.
    Line->SetRawMin(6);
    EXPECT_EQ(Rcp->FermentAdditivityData().ResetCount(), before + 1);
    EXPECT_DOUBLE_EQ(Line->TempRawMin(), 6);
    Line->RemoveNestedIngredient(-2);
    EXPECT_EQ(Rcp->FermentAdditivityData().ResetCount(), before + 2) << "even when it was no ingredient";
}

TEST_F(RcpRaw, LossesFollowTheSetting)
{
    Line->SetCoeffLost(0);
    EXPECT_DOUBLE_EQ(Line->CoeffLost(), 1.0) << "0 takes the sheet's coefficient";
    Line->SetCoeffLost(1.025);
    // The percentage is the coefficient's excess over one: (1.025 - 1) x 100 = 2.5.
    EXPECT_DOUBLE_EQ(Line->PctLost(), 2.5);
    Ctx.RcpSettings.PctLostByRaw = false;
    EXPECT_DOUBLE_EQ(Line->CoeffLost(), 1.0) << "the sheet's coefficient";
}

TEST_F(RcpRaw, PricesInACurrencyUseTheRecipesRate)
{
    Line->SetCurrencyID(2);
    Line->SetCurrencyPrice(100);
    EXPECT_DOUBLE_EQ(Line->RawPrice(), 100) << "no rate: the value itself";
    Rcp->Prices().SetCurrencyRate(2, 90.5);
    // The price is entered again once the rate is known: 10 x 90.5 = 905. Half the recipe at that
    // price costs 452.5, which is also the recipe's cost, as there is no other line.
    Line->SetCurrencyPrice(10);
    EXPECT_DOUBLE_EQ(Line->RawPrice(), 905);
    Line->SetRawPct(50);
    EXPECT_DOUBLE_EQ(Line->Cost(), 452.5);
    EXPECT_DOUBLE_EQ(Rcp->RawCost(), 452.5);
}

TEST_F(RcpRaw, ASecondLineOfARawIdIsRefusedByTheIndex)
{
    // The line is built by hand and put straight into the list, so it is the list's index that
    // meets the duplicate id. The refused line must leave the count at 1.
    auto line = Rcp->NewRcpRaw();
    line->MarkLoadedInMemory();
    line->SetRawID(-1);
    EXPECT_THROW(Rcp->RawList().Add(std::move(line)), EListError);
    EXPECT_EQ(Rcp->RawList().Count(), 1);
}

} // namespace
