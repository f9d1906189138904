// The recipe's own exchange rates and the repricing of its lines.
#include "tests/support/MemoryRcpContext.h"

#include <gtest/gtest.h>

namespace {

// Sets one line priced in currency 2 against one priced directly, so each test can show that
// repricing reaches the first and spares the second.
class RcpCurrencyRates : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.AddRaw(-1, {{18, 88}});
        Ctx.AddRaw(-2, {{18, 88}});
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        // The rate has five decimals on purpose: with a shorter one, rounded and unrounded prices
        // could be equal.
        Rcp->Prices().SetCurrencyRate(2, 3.14159);
        Line = Rcp->AddIngredient(-1, 0, 0);
        Line->SetCurrencyID(2);
        Other = Rcp->AddIngredient(-2, 0, 0);
        Other->SetRawPrice(50);
    }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TRcpRaw* Line = nullptr;
    TRcpRaw* Other = nullptr;
};

TEST_F(RcpCurrencyRates, RefreshingRoundsWhereTheLineDoesNot)
{
    // Setting the price in currency converts at once, 10 * 3.14159 = 31.4159. RefreshRawPrice
    // repeats the conversion but rounds to two decimals, 31.42.
    Line->SetCurrencyPrice(10);
    EXPECT_DOUBLE_EQ(Line->RawPrice(), 31.4159);
    Rcp->Prices().RefreshRawPrice();
    EXPECT_DOUBLE_EQ(Line->RawPrice(), 31.42);
    EXPECT_DOUBLE_EQ(Other->RawPrice(), 50) << "a line in a currency without price keeps its price";
}

TEST_F(RcpCurrencyRates, ANewRateRepricesTheLinesOfItsCurrencyOnly)
{
    Line->SetCurrencyPrice(10);
    // Changing a rate stores it and reprices in one step, 10 * 2.5 = 25, without a separate
    // RefreshRawPrice.
    Rcp->Prices().ChangeCurrencyRate(2, 2.5);
    EXPECT_DOUBLE_EQ(Rcp->CurrencyRate(2), 2.5);
    EXPECT_DOUBLE_EQ(Line->RawPrice(), 25);
    EXPECT_DOUBLE_EQ(Other->RawPrice(), 50);
    Rcp->Prices().ChangeCurrencyRate(3, 7);
    EXPECT_DOUBLE_EQ(Rcp->CurrencyRate(3), 7) << "a currency no line uses is kept";
    EXPECT_DOUBLE_EQ(Line->RawPrice(), 25);
    EXPECT_DOUBLE_EQ(Other->RawPrice(), 50);
}

TEST_F(RcpCurrencyRates, ALinePricedAtZeroInCurrencyKeepsItsPrice)
{
    // The line belongs to currency 2 but has no price in it. Converting 0 would wipe out the 12
    // entered directly, so the refresh must skip it.
    Line->SetRawPrice(12);
    Rcp->Prices().RefreshRawPrice();
    EXPECT_DOUBLE_EQ(Line->RawPrice(), 12);
}

} // namespace
