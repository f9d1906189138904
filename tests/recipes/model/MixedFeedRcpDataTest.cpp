// The compound feed's own part: its concentrate, the shares inside it,
// costs, the product's requirements, its settings and the refusal of an
// unknown product.
#include "tests/support/MemoryRcpContext.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with a recipe that has a known product and no lines. Raws -1 to -4 and the
// concentrate's raw 100 are registered, but a test adds the lines it needs, so it also decides
// whether the recipe has a concentrate at all.
class MixedFeed : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.AddRaw(100, {{18, 0}});
        for (int id : {-1, -2, -3, -4})
            Ctx.AddRaw(id, {{18, 88}});
        // The product must be known before the recipe is created: creating one with an unknown
        // product code throws ERcpNoProduct.
        Ctx.AddProd(-50);
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21, -50);
    }
    // A line with its share, digits and whether it goes into the concentrate.
    TRcpRaw* Add(int id, double pct, bool concentrated, int digits = 2)
    {
        TRcpRaw* line = Rcp->AddIngredient(id, 0, 0);
        line->SetRoundDigits(digits);
        // The maximum is 100 unless a test lowers it afterwards, which matters where maxima are
        // added up.
        line->SetRawMax(100);
        line->SetRawPct(pct);
        line->SetConcentrated(concentrated);
        return line;
    }

    // Outlives the recipe, since members are destroyed in the reverse of their order here.
    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

TEST_F(MixedFeed, WithoutTheConcentrateLineNoShareIsWanted)
{
    Add(-1, 100, false);
    EXPECT_EQ(Rcp->DesiredConcPct(), 0);
    EXPECT_FALSE(Rcp->ConcPctRestricted());
    EXPECT_FALSE(Rcp->Concentrate());
    TRcpRaw* conc = Rcp->AddIngredient(100, 0, 0);
    conc->SetRawMax(100);
    conc->SetRawMin(30);
    EXPECT_EQ(Rcp->Concentrate(), conc);
    EXPECT_EQ(Rcp->DesiredConcPct(), 30);
    EXPECT_TRUE(Rcp->ConcPctRestricted());
    EXPECT_EQ(Rcp->NonConcRawList(), std::vector<TRcpRaw*>{Rcp->GetRawByID(-1)}) << "line 100 is in neither list";
}

TEST_F(MixedFeed, TheConcentrateIsAPartNeitherEmptyNorWhole)
{
    struct C {
        double Inside, Outside;
        bool Concentrated;
    };
    for (const C& c : {C{0, 100, false}, C{40, 60, true}, C{100, 0, false}}) {
        // A new recipe for each case, as the lines of the previous one would otherwise stay.
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21, -50);
        Rcp->AddIngredient(100, 0, 0); // the concentrate's own line
        Add(-1, c.Inside, true);
        Add(-2, c.Outside, false);
        EXPECT_EQ(Rcp->IsConcentrated(), c.Concentrated) << c.Inside;
    }
}

TEST_F(MixedFeed, SharesInsideTheConcentrateMake100WithTheirDigits)
{
    // Three equal shares of 10 out of 30 are 33.333 % each, rounded to 33.3 with one digit. They
    // make 99.9, and the missing 0.1 goes to the line at position 1.
    TRcpRaw* a = Add(-1, 10, true, 1);
    TRcpRaw* b = Add(-2, 10, true, 1);
    TRcpRaw* c = Add(-3, 10, true, 1);
    TRcpRaw* d = Add(-4, 70, false, 1);
    Rcp->AddIngredient(100, 0, 0); // the share is counted while the recipe has a concentrate
    Rcp->CalcIntegrals();
    EXPECT_DOUBLE_EQ(a->RawPctInConc(), 33.3);
    EXPECT_DOUBLE_EQ(b->RawPctInConc(), 33.4) << "the remainder on the largest share from position 1";
    EXPECT_DOUBLE_EQ(c->RawPctInConc(), 33.3);
    EXPECT_EQ(d->RawPctInConc(), 0);
    for (TRcpRaw* line : {a, b, c})
        line->SetConcentrated(false);
    // The shares inside the concentrate are brought up to date by this call, so it is repeated
    // after the marks are taken off.
    Rcp->CalcIntegrals();
    EXPECT_EQ(a->RawPctInConc(), 0) << "no concentrate: nothing inside it";
}

// The lines have maxima of 30, 20, 100 for the switched-off one and 100 for the outer dose. The
// concentrate's sum leaves out the switched-off line and gives 50; the recipe's sum includes it
// and gives 150.
TEST_F(MixedFeed, MaximaAddUpOverTheLinesThatCanTakeThem)
{
    Add(-1, 0, true)->SetRawMax(30);
    Add(-2, 0, true)->SetRawMax(20);
    Add(-2 - 1, 0, true)->SetIsDisabledIngredient(true);
    TRcpRaw* outer = Add(-4, 0, false);
    outer->SetIsOuterDoze(true);
    EXPECT_EQ(Rcp->ConcRawMaxSum(), 50);
    EXPECT_EQ(Rcp->RawMaxSum(), 150) << "a switched-off line still counts, an outer dose does not";
}

TEST_F(MixedFeed, CostsAreToTheKopeckAndNothingWithoutAShare)
{
    TRcpRaw* a = Add(-1, 0, false);
    a->SetRawPrice(1234.567);
    EXPECT_EQ(a->Cost(), 0) << "a price without a share costs nothing";
    // 1234.567 x 0.33333 = 411.518, rounded to 411.52.
    a->SetRawPct(33.333);
    EXPECT_DOUBLE_EQ(a->Cost(), 411.52);
    EXPECT_DOUBLE_EQ(Rcp->RawCost(), 411.52);
}

// Shares of 60 and 39.9 miss the whole by 0.1 and do not pass as 100 %. Of a quantity of 2.5 a
// share of 60 % is 1.5, and a raw that is not in the recipe gives 0 rather than an error.
TEST_F(MixedFeed, QuantitiesFollowTheShares)
{
    Add(-1, 60, false);
    Add(-2, 39.9, false);
    EXPECT_FALSE(Rcp->Is100Pct());
    Rcp->GetRawByID(-2)->SetRawPct(40);
    EXPECT_TRUE(Rcp->Is100Pct());
    Rcp->Header().SetProdQnt(2.5);
    EXPECT_DOUBLE_EQ(Rcp->GetRawTotalQnt(-1), 1.5);
    EXPECT_EQ(Rcp->GetRawTotalQnt(-3), 0);
    EXPECT_EQ(Rcp->DaylyFeedRequirement(), 0) << "no animal kind";
}

TEST_F(MixedFeed, AnUnknownProductIsAClearError)
{
    // The code is changed on an existing recipe, so the error comes from the later lookup of the
    // product; creating a recipe with the same code fails as well.
    Rcp->Header().SetProdID(-77);
    try {
        Rcp->ChangeProdOverPrice(0);
        FAIL() << "no error";
    } catch (const ERcpNoProduct& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Продукт с кодом -77 не найден в справочнике продукции."));
    }
    EXPECT_THROW(Ctx.NewRecipe<TMixedFeedRcpData>(21, -77), ERcpNoProduct);
    EXPECT_NO_THROW(Ctx.NewRecipe<TMixedFeedRcpData>(21, 0)) << "a recipe of no product has no surcharge to take";
}

TEST_F(MixedFeed, AssigningCopiesTheSettingsButNotTheDisplayMode)
{
    // The values differ from those of a fresh recipe where they are to be copied, so the
    // assignment must have brought them. The display mode and the optimisation result are changed
    // as well, to show that the target keeps its own.
    auto source = Ctx.NewRecipe<TMixedFeedRcpData>(21, -50);
    source->SetMinPrice(10);
    source->SetMaxPrice(20);
    source->SetCommerceMode(true);
    source->SetPrintQltWOFmnt(true);
    source->SetFeedConsumption(3.5);
    source->SetCurrentQltCalcSystem(7);
    source->SetRawDisplayMode(rdmConcentrateShort);
    source->SetOptResult(1);
    Rcp->AssignMixedFeed(*source);
    EXPECT_EQ(Rcp->MinPrice(), 10);
    EXPECT_EQ(Rcp->MaxPrice(), 20);
    // There is no setter for this one in the test; it follows from the copied price limits.
    EXPECT_TRUE(Rcp->PriceRestricted());
    EXPECT_TRUE(Rcp->CommerceMode());
    EXPECT_TRUE(Rcp->PrintQltWOFmnt());
    EXPECT_EQ(Rcp->FeedConsumption(), 3.5);
    EXPECT_EQ(Rcp->CurrentQltCalcSystem(), 7);
    EXPECT_EQ(Rcp->RawDisplayMode(), rdmConcentrateFull);
    EXPECT_EQ(Rcp->OptResult(), 0);
}

} // namespace
