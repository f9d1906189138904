// What the recipe charts draw: the balance bars from the limits, a
// nutrient spread over the lines and the raw cost spread over the lines.
#include "tests/support/MemoryRcpContext.h"

#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpChartData.h"

#include <gtest/gtest.h>

namespace {

// A limit of 0 counts as absent. With both limits the bar is a ratio to the broken one: 22 over 20
// gives 1.1, and 8 under 10 gives -0.8. With a single limit it is the deviation in percent, so 12
// over a minimum of 10 gives 20. A value within its limits, or exactly on one, gets a token bar of
// 0.01.
TEST(RcpChartData, BalanceBarsShowHowFarAValueLiesFromItsLimits)
{
    struct TCase {
        double Min, Max, Value, Bar;
    };
    const TCase cases[] = {
        {10, 20, 15, 0.01}, {10, 20, 22, 1.1}, {10, 20, 8, -0.8}, {10, 20, 20, 0.01},
        {10, 0, 12, 20},    {10, 0, 10, 0.01}, {0, 20, 25, 25},   {0, 0, 5, 0.01},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(BalanceBarValue(c.Min, c.Max, c.Value), c.Bar) << c.Min << ".." << c.Max << " at " << c.Value;
}

// Supplies three raws and a recipe builder shared by the chart tests. Raw -3 has no nutrient 7,
// and its line gets no share.
class RcpCharts : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4, 2, 2);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}})->SetName(QStringLiteral("Пшеница фуражная 3 класса"));
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}})->SetName(QStringLiteral("Шрот соевый"));
        Ctx.AddRaw(-3, {{18, 90}})->SetName(QStringLiteral("Мел"));
    }
    // The recipe type is a parameter because the same numbers mean percent in a feed and kilograms
    // in a ration, which changes the cost.
    template <class T>
    std::unique_ptr<T> Recipe(int docTypeID)
    {
        auto rcp = Ctx.NewRecipe<T>(docTypeID);
        // Raw ID, amount and price. The zero line carries a high price, so a wrongly included line
        // would show up as a third row.
        const std::tuple<int, double, double> lines[] = {{-2, 25, 12}, {-1, 75, 4}, {-3, 0, 100}};
        for (const auto& [id, pct, price] : lines) {
            TRcpRaw* line = rcp->AddIngredient(id, 0, 0);
            line->SetRawPct(pct);
            line->SetRawPrice(price);
        }
        rcp->AddQltConstraint(7);
        return rcp;
    }
    // The recipes returned by Recipe live in the test body and so end before this context does.
    TMemoryRcpContext Ctx;
};

TEST_F(RcpCharts, ANutrientIsSpreadOverTheLinesWithAShare)
{
    auto rcp = Recipe<TMixedFeedRcpData>(21);
    const std::vector<TRcpChartShare> rows = QltDistribution(*rcp, 7);
    ASSERT_EQ(rows.size(), 2u) << "the line without a share is left out";
    double total = 0;
    for (const TRcpChartShare& row : rows)
        total += row.RelValue;
    EXPECT_NEAR(total, 100, 0.01);
    // Rows are found by their nutrient content, so the test does not depend on their order; the
    // check for end() must come before the iterator is used.
    const auto soya = std::find_if(rows.begin(), rows.end(), [](const TRcpChartShare& r) { return r.Value == 40; });
    ASSERT_NE(soya, rows.end());
    // A quarter of the feed at 40 brings 10, and three quarters at 10 bring 7.5, so the whole is
    // 17.5 and this line supplies about 57.14 %.
    EXPECT_DOUBLE_EQ(soya->AbsValue, 10);
    EXPECT_NEAR(soya->RelValue, 10 * 100 / 17.5, 0.001);
    EXPECT_TRUE(QltDistribution(*rcp, 9).empty()) << "a nutrient the recipe has not";
    EXPECT_EQ(ChartLabel(QStringLiteral("Пшеница фуражная 3 класса")), QStringLiteral("Пшеница фуражная"));
}

TEST_F(RcpCharts, TheCostStructureGivesEachLinesPart)
{
    auto feed = Recipe<TMixedFeedRcpData>(21);
    const std::vector<TRcpChartShare> rows = CostStructure(*feed, QStringLiteral("руб"));
    ASSERT_EQ(rows.size(), 2u);
    const auto soya = std::find_if(rows.begin(), rows.end(), [](const TRcpChartShare& r) { return r.Value == 12; });
    ASSERT_NE(soya, rows.end());
    // 25 % at a price of 12 costs 3, and 75 % at 4 costs 3 as well, hence 50 % each.
    EXPECT_DOUBLE_EQ(soya->AbsValue, 3);
    EXPECT_EQ(soya->MeasureName, QStringLiteral("руб"));
    EXPECT_DOUBLE_EQ(soya->RelValue, 50);
    auto ration = Recipe<TRacionRcpData>(24);
    const std::vector<TRcpChartShare> rationRows = CostStructure(*ration, QString());
    const auto part = std::find_if(rationRows.begin(), rationRows.end(), [](const TRcpChartShare& r) { return r.Value == 12; });
    ASSERT_NE(part, rationRows.end());
    // In a ration the 25 are kilograms priced per tonne: 25 * 12 / 1000 = 0.3.
    EXPECT_DOUBLE_EQ(part->AbsValue, 0.3);
}

} // namespace
