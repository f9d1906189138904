// The analyses browser's lists and selections from a table of analyses:
// numbered as the chart's points, one clicked point, the marks of the
// recipe and product selections and what their marks give back.
#include "quality/charts/AnalysesByRcp.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// Checks the lists of analyses and the selections made from them on one small table. The
// information list numbers the rows that count, just as the chart numbers its points, while the
// selection list keeps all rows and uses the same Number field as a mark of 0 or 1. The marks are
// then collected back into a recipe selection, in which an empty list stands for every recipe.
const std::vector<TShuhartRow> kRows{
    {1, 20.0, 21.0}, {2, 0.0, 21.0}, {2, 19.0, 20.0}, {3, 18.0, std::nullopt}, {3, 18.0, 19.0}, {1, 22.0, 21.0},
};

std::vector<int> Numbers(const std::vector<TListedAnalysis>& listed)
{
    std::vector<int> n;
    for (const TListedAnalysis& a : listed)
        n.push_back(a.Number);
    return n;
}

TEST(AnalysesByRcpTest, InformationListNumbersAsTheChartDoes)
{
    // The second row has a zero value and the fourth no calculated value, so neither takes a
    // number and six rows give four.
    EXPECT_EQ(Numbers(CountedAnalyses(kRows, TRcpSelList())), (std::vector<int>{1, 2, 3, 4}));
    TRcpSelList built;
    built.Add(1);
    built.Add(3);
    const std::vector<TListedAnalysis> listed = CountedAnalyses(kRows, built);
    EXPECT_EQ(Numbers(listed), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(listed[1].Row.RcpID, 3);
    EXPECT_EQ(*listed[2].Row.QltVal, 22.0);
    // The numbers agree with the chart's X values.
    TShuhartPoints points;
    GetStabilityParam(kRows, TMethodCoeffs{}, 7, built, TShuhartView::ControlChart, &points);
    // Numbers start at 1 and the points at index 0, hence the minus one. Both calls must get the
    // same rows and selection, or the numbers would point at other analyses.
    for (const TListedAnalysis& a : listed)
        EXPECT_EQ(points.Actual[static_cast<size_t>(a.Number - 1)].y(), *a.Row.QltVal);

    struct Case {
        int Only;
        std::vector<int> Expected;
    } cases[] = {{2, {2}}, {4, {4}}, {5, {}}};
    // A single chosen analysis keeps the number it has in the full list, so 2 gives 2 and not 1; 5
    // is past the four counted rows and gives an empty list.
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(CountedAnalyses(kRows, TRcpSelList(), c.Only)), c.Expected);
}

TEST(AnalysesByRcpTest, RecipeSelectionMarksAndGivesBackItsRecipes)
{
    EXPECT_EQ(Numbers(MarkedAnalyses(kRows, TRcpSelList())), (std::vector<int>(6, 1)));
    TRcpSelList selection;
    selection.Add(2);
    std::vector<TListedAnalysis> marked = MarkedAnalyses(kRows, selection);
    EXPECT_EQ(Numbers(marked), (std::vector<int>{0, 1, 1, 0, 0, 0}));
    marked[0].Number = 1;
    CollectSelectedRecipes(marked, selection);
    // The marks replace the old selection, and each marked row adds its recipe, so recipe 2 with
    // two rows appears twice.
    EXPECT_EQ(selection.Values(), (std::vector<int>{1, 2, 2}));
    for (TListedAnalysis& a : marked)
        a.Number = 0;
    CollectSelectedRecipes(marked, selection);
    EXPECT_EQ(selection.Count(), 0); // every recipe again
}

TEST(AnalysesByRcpTest, ProductIsMarkedOnlyWhenAllItsRecipesAreChosen)
{
    const std::vector<TShuhartProductRow> rows{
        {{1, 20.0, 21.0}, 100}, {{2, 20.0, 21.0}, 100}, {{3, 20.0, 21.0}, 100}, {{4, 20.0, 21.0}, 200},
    };
    TRcpSelList selection;
    EXPECT_TRUE(IsProductSelected(rows, 100, selection));
    selection.Add(1);
    selection.Add(2);
    EXPECT_FALSE(IsProductSelected(rows, 100, selection));
    EXPECT_FALSE(IsProductSelected(rows, 200, selection));
    selection.Add(3);
    EXPECT_TRUE(IsProductSelected(rows, 100, selection));

    CollectSelectedProducts({200, 100}, rows, selection);
    // The old selection is replaced; recipes follow the order of the products asked for, then that
    // of the rows.
    EXPECT_EQ(selection.Values(), (std::vector<int>{4, 1, 2, 3}));
    CollectSelectedProducts({}, rows, selection);
    EXPECT_EQ(selection.Count(), 0);
}

} // namespace
