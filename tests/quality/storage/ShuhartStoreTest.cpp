// The control chart's reads on a copy of the distribution database: the
// demo laboratory's year of the broiler starter counted as the chart and
// the yearly statistics count it, a period without analyses and a nutrient
// without a method.
#include "quality/charts/ShuhartChart.h"
#include "quality/charts/ShuhartStatistics.h"
#include "quality/storage/ShuhartStore.h"
#include "tests/quality/storage/QualityDbFixture.h"

#include <QDate>
#include <algorithm>
#include <optional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ShuhartStoreTest = QualityDbTest;

// Rows are read by animal kind, nutrient and period, and the statistics code counts them into
// totals, chart points and texts. The selection of recipes is applied to rows already read, so one
// read serves both the whole kind and a single recipe. The expected numbers rest on the demo year:
// each recipe has 24 batches, 15 days apart from 6 January 2025, with every fifth one out of
// tolerance. The other tests cover the empty cases and the lookups that lead from a row to its
// product and analysis.
TEST_F(ShuhartStoreTest, DemoYearGivesEveryFifthBatchOutsideTheTolerance)
{
    const int rcp = RecipeOf("BR_START");
    ASSERT_NE(rcp, 0);
    // The chart reads by animal kind, so analyses of other recipes for the same kind are counted
    // as well.
    const int bst = Scalar(QStringLiteral("select BST_ID from RCPLIST where RCP_ID = ?"), {rcp}).toInt();
    const int analyses = Scalar(QStringLiteral("select count(*) from RCP_ANALYSES a join RCPLIST r on r.RCP_ID = "
                                               "a.RCP_ID where r.BST_ID = ?"),
                                {bst})
                             .toInt();
    ASSERT_GE(analyses, 24);
    // A whole number of demo years, so the divisions by 24 below are exact.
    ASSERT_EQ(analyses % 24, 0);
    TShuhartStore store(Db.get(), nullptr);

    // Calcium is checked on both sides, crude fibre above: the batches 12 %
    // above their recipe are out, the others (within 3 %) inside.
    for (int qlt : {49, 10}) {
        SCOPED_TRACE(qlt);
        const std::vector<TShuhartRow> rows = store.QltValues(bst, qlt, QDate(2025, 1, 1), QDate(2025, 12, 31));
        ASSERT_EQ(static_cast<int>(rows.size()), analyses);
        TShuhartPoints points;
        // The empty selection means no restriction to chosen recipes. The points are an extra
        // output, filled alongside the counts.
        const TStabilityParam p =
            GetStabilityParam(rows, store.MethodCoeffs(qlt), qlt, TRcpSelList(), TShuhartView::ControlChart, &points);
        EXPECT_EQ(p.CountAll, analyses);
        // Of 24 batches the 5th, 10th, 15th and 20th are out, which makes 4; two recipes of the
        // kind would give 48 analyses and 8 out.
        EXPECT_EQ(p.CountBag, analyses / 24 * 4);
        EXPECT_EQ(StabilityTexts(p).Grade, TStabilityGrade::Bad);
        ASSERT_EQ(static_cast<int>(points.Actual.size()), analyses);
        EXPECT_GT(points.Actual[4].y(), points.Max[4].y()); // the fifth batch
        EXPECT_LT(points.Actual[0].y(), points.Max[0].y());

        // Month by month the same samples, split by their day.
        const TYearlyStatistics stats = LoadYearlyStatistics(store, bst, qlt, 2025, 2025,
                                                             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, TRcpSelList());
        ASSERT_EQ(stats.Lines.size(), 12u);
        int all = 0, bag = 0;
        // Counts is tested before use because a month without analyses has none. The sums over the
        // months must equal the count for the whole year, so no sample is lost or taken twice at a
        // month's edge.
        for (const TMonthStatistics& line : stats.Lines)
            if (line.Counts) {
                all += line.Counts->CountAll;
                bag += line.Counts->CountBag;
            }
        EXPECT_EQ(all, analyses);
        EXPECT_EQ(bag, p.CountBag);
        EXPECT_TRUE(stats.AllHaveData);
    }

    // Only the chosen recipe: its own 24 batches.
    TRcpSelList one;
    one.Add(rcp);
    // The rows are still those of the whole kind; GetStabilityParam narrows them to the recipe in
    // the selection.
    const std::vector<TShuhartRow> rows = store.QltValues(bst, 49, QDate(2025, 1, 1), QDate(2025, 12, 31));
    const TStabilityParam p = GetStabilityParam(rows, store.MethodCoeffs(49), 49, one);
    EXPECT_EQ(p.CountAll, 24);
    EXPECT_EQ(p.CountBag, 4);

    // The last day counts whole: the first analysis is on 6 January.
    EXPECT_EQ(store.QltValues(bst, 49, QDate(2025, 1, 1), QDate(2025, 1, 5)).size(), 0u);
    // First and last day are the same, so both ends of the period are included. One analysis per
    // recipe falls on that day, hence a 24th of all.
    EXPECT_EQ(static_cast<int>(store.QltValues(bst, 49, QDate(2025, 1, 6), QDate(2025, 1, 6)).size()),
              analyses / 24);
}

TEST_F(ShuhartStoreTest, EmptyPeriodAndUnknownMethodCountNothingAndDivideByNothing)
{
    const int bst =
        Scalar(QStringLiteral("select BST_ID from RCPLIST where RCP_ID = ?"), {RecipeOf("BR_START")}).toInt();
    TShuhartStore store(Db.get(), nullptr);
    // The demo analyses are all from 2025, so the year before is empty.
    const std::vector<TShuhartRow> none = store.QltValues(bst, 49, QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_TRUE(none.empty());
    const TStabilityParam p = GetStabilityParam(none, store.MethodCoeffs(49), 49, TRcpSelList());
    const TStabilityTexts texts = StabilityTexts(p);
    EXPECT_EQ(texts.CountAll, QStringLiteral("0"));
    EXPECT_EQ(texts.CountBag, QStringLiteral("0"));
    // With no samples there is no share to work out, and the text is 1, fully stable, instead of
    // the result of a division by zero.
    EXPECT_EQ(texts.Stability, QStringLiteral("1"));

    // A nutrient without a method gives zero coefficients and no exception. Calcium below has real
    // ones, so zero is not simply what the read returns for everything.
    const TMethodCoeffs unknown = store.MethodCoeffs(-5);
    EXPECT_EQ(unknown.Kcer, 0.0);
    EXPECT_EQ(unknown.ConvergenceK2, 0.0);
    const TMethodCoeffs calcium = store.MethodCoeffs(49);
    EXPECT_DOUBLE_EQ(calcium.ConvergenceK2, 0.04);
    EXPECT_DOUBLE_EQ(calcium.Kcer, 0.01);
}

TEST_F(ShuhartStoreTest, ProductsAndTheAnalysisBehindAPointComeFromTheProcedures)
{
    const int rcp = RecipeOf("BR_START");
    const int bst = Scalar(QStringLiteral("select BST_ID from RCPLIST where RCP_ID = ?"), {rcp}).toInt();
    const int prod = Scalar(QStringLiteral("select PROD_ID from RCPLIST where RCP_ID = ?"), {rcp}).toInt();
    TShuhartStore store(Db.get(), nullptr);
    const QDate first(2025, 1, 1), last(2025, 12, 31);

    const std::vector<TShuhartRow> rows = store.QltValues(bst, 49, first, last);
    const std::vector<TShuhartProductRow> byProduct = store.QltValuesByProduct(bst, 49, first, last);
    // The loop below compares the two lists by index, so they must be equally long, and it also
    // requires them to be in the same order.
    ASSERT_EQ(byProduct.size(), rows.size());
    int ofRecipe = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(byProduct[i].Row.RcpID, rows[i].RcpID);
        if (byProduct[i].Row.RcpID == rcp) {
            EXPECT_EQ(byProduct[i].ProdID, prod);
            ++ofRecipe;
        }
    }
    EXPECT_EQ(ofRecipe, 24);

    const std::vector<TShuhartProduct> products = store.Products(bst, 49, first, last);
    ASSERT_FALSE(products.empty());
    const auto it = std::find_if(products.begin(), products.end(), [&](const TShuhartProduct& p) { return p.ProdID == prod; });
    ASSERT_NE(it, products.end());
    // The name must be the one the dictionary view gives for the product.
    EXPECT_EQ(it->Name, Scalar(QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = ?"), {prod}).toString());

    // The first analysis of the recipe: made on 6 January 2025.
    const auto first24 = std::find_if(rows.begin(), rows.end(), [&](const TShuhartRow& r) { return r.RcpID == rcp; });
    ASSERT_NE(first24, rows.end());
    const std::optional<TShuhartAnalysisInfo> info = store.AnalysisInfo(*first24);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->CDate.date(), QDate(2025, 1, 6));
    EXPECT_EQ(info->RcpName, it->Name);
    EXPECT_FALSE(info->StrNum.isEmpty()) << "the product's code when the recipe has none";
    // Every analysis by its own id: its own day, also where two share their values.
    std::vector<QDate> days;
    // The list keeps the order of the rows, which lets the dates below be checked by position.
    for (const TShuhartRow& r : rows)
        if (r.RcpID == rcp)
            days.push_back(store.AnalysisInfo(r)->CDate.date());
    ASSERT_EQ(days.size(), 24u);
    // Index 0 is 6 January and index 23 is 345 days later, 17 December. A lookup by values alone
    // could return the same day for two batches.
    for (size_t i = 0; i < days.size(); ++i)
        EXPECT_EQ(days[i], QDate(2025, 1, 6).addDays(static_cast<qint64>(i) * 15)) << i;
    // No analysis has this recipe or these values, so the result must be empty and not the nearest
    // match.
    TShuhartRow none;
    none.RcpID = -1;
    none.QltVal = -1;
    none.QltInCalc = -1;
    EXPECT_FALSE(store.AnalysisInfo(none).has_value());

    EXPECT_FALSE(store.AnimalKindName(bst).isEmpty());
    // An unknown kind gives an empty name, not an error.
    EXPECT_TRUE(store.AnimalKindName(-77).isEmpty());
}

} // namespace
