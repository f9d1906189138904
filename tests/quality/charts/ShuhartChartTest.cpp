// The control chart's figures from tables of cases: the tolerance of a
// method, the side each nutrient is checked on, the rows that count, the
// stability measure and its grades, the deviation view and the yearly
// statistics over a source kept in memory.
#include "quality/charts/ShuhartChart.h"
#include "quality/charts/ShuhartSource.h"
#include "quality/charts/ShuhartStatistics.h"

#include <QDate>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace {

// Checks the control chart's calculations from single figures up to a whole year's statistics.
// Rows of actual and calculated values pass through GetStabilityParam, which filters them, counts
// those outside the tolerance and fills the chart's points; the counts then become a stability
// measure, a grade and texts. The yearly statistics repeat this month by month over a source kept
// in memory, which also records the periods it was asked for. Titles, axis scrolling, sorting and
// clipboard text are checked on their own.
TShuhartRow Row(double val, double calc, int rcp = 1)
{
    return {rcp, val, calc};
}

TEST(ShuhartChartTest, ToleranceFollowsTheMethodsSwitches)
{
    // The first two coefficients switch the absolute and the relative part on, and the last two
    // are the parts themselves. With both on, the tolerance is 0.3 + 0.05 * 20 = 1.3.
    struct Case {
        TMethodCoeffs Coeffs;
        double Calc;
        double Expected;
    } cases[] = {
        {{0, 1, 0, 0.05}, 20, 1.0},     // relative part only
        {{1, 0, 0.3, 0.05}, 20, 0.3},   // absolute part only
        {{1, 1, 0.3, 0.05}, 20, 1.3},   // both
        {{0, 0, 0.3, 0.05}, 20, 0.0},   // neither
        {{}, 20, 0.0},                  // no method
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ShuhartTolerance(c.Coeffs, c.Calc), c.Expected);
}

TEST(ShuhartChartTest, EachNutrientIsCheckedOnItsSideWithStrictLimits)
{
    const TMethodCoeffs coeffs{0, 1, 0, 0.05}; // d = 1 around 20: limits 19 and 21
    struct Case {
        int Qlt;
        double Val;
        int Bag;
    } cases[] = {
        {7, 18.9, 1},  {7, 19.0, 0},  {7, 25.0, 0},  // lower
        {10, 21.0, 0}, {10, 21.1, 1}, {10, 10.0, 0}, // upper: exactly on the limit is inside
        {49, 18.9, 1}, {49, 21.1, 1}, {49, 20.5, 0}, {55, 19.0, 0}, // both
        {18, 99.0, 0}, {18, 1.0, 0},                 // not on the chart's list: never out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Qlt << " " << c.Val);
        const TStabilityParam p = GetStabilityParam({Row(c.Val, 20)}, coeffs, c.Qlt, TRcpSelList());
        // The row counts as a sample even for a nutrient that is not on the chart's list; only the
        // count of those outside depends on the side checked.
        EXPECT_EQ(p.CountAll, 1);
        EXPECT_EQ(p.CountBag, c.Bag);
    }
}

TEST(ShuhartChartTest, OnlySelectedRowsWithBothValuesTakeANumber)
{
    // A missing or zero value on either side leaves the row out. That keeps 19, 22 and 18 as
    // numbers 1, 2 and 3; with limits of 19 and 21 the first is inside and the other two are out.
    const std::vector<TShuhartRow> rows{
        Row(19, 20, 1), {1, std::nullopt, 20.0}, Row(0, 20, 1), Row(18, 0, 2), {2, 18.0, std::nullopt},
        Row(22, 20, 2), Row(18, 20, 3),
    };
    TShuhartPoints points;
    const TMethodCoeffs coeffs{0, 1, 0, 0.05};
    TStabilityParam p = GetStabilityParam(rows, coeffs, 49, TRcpSelList(), TShuhartView::ControlChart, &points);
    EXPECT_EQ(p.CountAll, 3);
    EXPECT_EQ(p.CountBag, 2);
    // Stops the test here if the size is wrong, since the indexing below would otherwise read past
    // the end.
    ASSERT_EQ(points.Actual.size(), 3u);
    EXPECT_EQ(points.Actual[1], QPointF(2, 22));
    EXPECT_EQ(points.Actual[2], QPointF(3, 18));
    EXPECT_EQ(points.Max[2], QPointF(3, 21));
    EXPECT_EQ(points.Min[2], QPointF(3, 19));
    EXPECT_EQ(points.Calc[0], QPointF(1, 20));
    EXPECT_TRUE(points.Deviation.empty());

    TRcpSelList selection;
    // Added as 3, then 1, yet the points keep the order of the rows: recipe 1 is number 1 and
    // recipe 3 is number 2.
    selection.Add(3);
    selection.Add(1);
    EXPECT_TRUE(selection.IsSelected(1));
    EXPECT_FALSE(selection.IsSelected(2));
    TShuhartPoints selected;
    p = GetStabilityParam(rows, coeffs, 49, selection, TShuhartView::ControlChart, &selected);
    EXPECT_EQ(p.CountAll, 2);
    EXPECT_EQ(p.CountBag, 1);
    ASSERT_EQ(selected.Actual.size(), 2u);
    EXPECT_EQ(selected.Actual[1], QPointF(2, 18)); // numbered after the filter
    selection.Clear();
    EXPECT_TRUE(selection.IsSelected(2)); // empty again: every recipe
}

TEST(ShuhartChartTest, LowerAndUpperNutrientsDrawOnlyTheirLimit)
{
    // An absolute tolerance of 0.5 puts the limits around 20 at 19.5 and 20.5. The side that is
    // not checked for the nutrient stays empty instead of being drawn.
    const TMethodCoeffs coeffs{1, 0, 0.5, 0};
    TShuhartPoints lower, upper;
    GetStabilityParam({Row(20, 20)}, coeffs, 7, TRcpSelList(), TShuhartView::ControlChart, &lower);
    GetStabilityParam({Row(20, 20)}, coeffs, 10, TRcpSelList(), TShuhartView::ControlChart, &upper);
    EXPECT_TRUE(lower.Max.empty());
    ASSERT_EQ(lower.Min.size(), 1u);
    EXPECT_EQ(lower.Min[0], QPointF(1, 19.5));
    EXPECT_TRUE(upper.Min.empty());
    ASSERT_EQ(upper.Max.size(), 1u);
    EXPECT_EQ(upper.Max[0], QPointF(1, 20.5));
}

TEST(ShuhartChartTest, DeviationViewPlotsTheDifferenceAndCountsNothingOut)
{
    TShuhartPoints points;
    // With no coefficients the tolerance is zero, so on the control chart 18 would lie below the
    // lower limit of 20. The deviation view plots actual minus calculated and leaves the count at
    // 0.
    const TStabilityParam p = GetStabilityParam({Row(25, 20), Row(18, 20), Row(20, 20)}, TMethodCoeffs{}, 7,
                                                TRcpSelList(), TShuhartView::Deviation, &points);
    EXPECT_EQ(p.CountAll, 3);
    EXPECT_EQ(p.CountBag, 0);
    ASSERT_EQ(points.Deviation.size(), 3u);
    EXPECT_EQ(points.Deviation[0], QPointF(1, 5));
    EXPECT_EQ(points.Deviation[1], QPointF(2, -2));
    // The zero line runs from 0 to one past the last number, here 4 for three points, so it
    // reaches beyond the points on both sides. Without points it is not drawn at all.
    ASSERT_EQ(points.ZeroLine.size(), 2u);
    EXPECT_EQ(points.ZeroLine[0], QPointF(0, 0));
    EXPECT_EQ(points.ZeroLine[1], QPointF(4, 0));
    EXPECT_TRUE(points.Actual.empty());
    EXPECT_EQ(StabilityTexts(p).Stability, QStringLiteral("1 (отлично)"));

    TShuhartPoints none;
    GetStabilityParam({}, TMethodCoeffs{}, 7, TRcpSelList(), TShuhartView::Deviation, &none);
    EXPECT_TRUE(none.ZeroLine.empty());
}

TEST(ShuhartChartTest, StabilityAndItsGrade)
{
    // The measure is 1 minus the binary entropy of the share outside, so it is 0 at one half and
    // returns to 1 when every sample is out. The grade therefore follows the share and not the
    // measure: 20 of 20 is bad with a stability of 1. A share of 0.05 is already good and no
    // longer excellent, and 0.15 is already bad. With no samples the text has no grade word.
    struct Case {
        int Bag;
        int All;
        double Stability;
        const char* Text;
        TStabilityGrade Grade;
    } cases[] = {
        {0, 0, 1.0, "1", TStabilityGrade::NoSamples},
        {0, 20, 1.0, "1 (отлично)", TStabilityGrade::Excellent},
        {1, 20, 1.0 - (-0.05 * std::log2(0.05) - 0.95 * std::log2(0.95)), "0.714 (хорошо)", TStabilityGrade::Good},
        {15, 100, 1.0 - (-0.15 * std::log2(0.15) - 0.85 * std::log2(0.85)), "0.39 (плохо)", TStabilityGrade::Bad},
        {14, 100, 1.0 - (-0.14 * std::log2(0.14) - 0.86 * std::log2(0.86)), "0.416 (хорошо)", TStabilityGrade::Good},
        {10, 20, 0.0, "0 (плохо)", TStabilityGrade::Bad},
        {20, 20, 1.0, "1 (плохо)", TStabilityGrade::Bad},
        {1, 21, 1.0 - (-1.0 / 21 * std::log2(1.0 / 21) - 20.0 / 21 * std::log2(20.0 / 21)), "0.724 (отлично)",
         TStabilityGrade::Excellent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Bag << "/" << c.All);
        EXPECT_NEAR(GetStabilityProcess(c.Bag, c.All), c.Stability, 1e-12);
        // The parameter takes the count of all samples first, the reverse of the argument order of
        // GetStabilityProcess above.
        const TStabilityTexts texts = StabilityTexts({c.All, c.Bag});
        EXPECT_EQ(texts.Grade, c.Grade);
        EXPECT_EQ(texts.CountAll, QString::number(c.All));
        EXPECT_EQ(texts.CountBag, QString::number(c.Bag));
        EXPECT_EQ(texts.Stability, QString::fromUtf8(c.Text));
    }
}

TEST(ShuhartChartTest, ChartListMapsIndexesToNutrients)
{
    const int expected[] = {7, 9, 10, 20, 23, 49, 50, 55};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(QltIDOfChartIndex(i), expected[i]);
    // An index outside the list, on either side, falls back to the first nutrient.
    EXPECT_EQ(QltIDOfChartIndex(-1), 7);
    EXPECT_EQ(QltIDOfChartIndex(8), 7);
    EXPECT_EQ(ChartQltName(4), QStringLiteral("Метионин+Цистин"));
}

// Analyses kept by their day; the method is the same for every nutrient.
class TMemoryShuhartSource : public IShuhartSource {
public:
    // A multimap, because several analyses may share a day; its date order lets a period be read
    // as one range.
    std::multimap<QDate, TShuhartRow> Rows;
    TMethodCoeffs Coeffs{0, 1, 0, 0.05};
    // The periods asked for, in the order of the calls, so that a test can check the bounds of the
    // months.
    std::vector<std::pair<QDate, QDate>> Periods;

    std::vector<TShuhartRow> QltValues(int, int, const QDate& first, const QDate& last) override
    {
        Periods.emplace_back(first, last);
        std::vector<TShuhartRow> out;
        // Both ends of the period are included, so an analysis on the last day of a month belongs
        // to that month.
        for (auto it = Rows.lower_bound(first); it != Rows.end() && it->first <= last; ++it)
            out.push_back(it->second);
        return out;
    }
    TMethodCoeffs MethodCoeffs(int) override { return Coeffs; }
};

TEST(ShuhartChartTest, YearlyStatisticsCountEachChosenMonth)
{
    TMemoryShuhartSource source;
    source.Rows.insert({QDate(2025, 2, 1), Row(20, 20, 1)});
    source.Rows.insert({QDate(2025, 2, 28), Row(18, 20, 2)}); // out
    source.Rows.insert({QDate(2025, 3, 1), Row(20, 20, 1)});
    source.Rows.insert({QDate(2025, 12, 31), Row(20, 20, 1)});
    source.Rows.insert({QDate(2026, 2, 10), Row(18, 20, 1)}); // out

    // The months are sorted, the repeated 2 is taken once and 13 is dropped, which leaves February
    // and December for each of two years: four lines in order of time.
    const TYearlyStatistics stats =
        LoadYearlyStatistics(source, 1, 7, 2025, 2026, {12, 2, 2, 13}, TRcpSelList());
    ASSERT_EQ(stats.Lines.size(), 4u);
    EXPECT_EQ(source.Periods[0], std::make_pair(QDate(2025, 2, 1), QDate(2025, 2, 28)));
    EXPECT_EQ(source.Periods[1], std::make_pair(QDate(2025, 12, 1), QDate(2025, 12, 31)));
    EXPECT_EQ(source.Periods[2], std::make_pair(QDate(2026, 2, 1), QDate(2026, 2, 28)));
    EXPECT_EQ(stats.Lines[0].MonthName(), QStringLiteral("Февраль"));
    EXPECT_EQ(stats.Lines[0].SamplesText(), QStringLiteral("2"));
    EXPECT_EQ(stats.Lines[0].OutsideText(), QStringLiteral("1"));
    // One of two samples is out, a share of one half, so the stability is 0. In February 2026 the
    // single sample is out and the stability is 1 again.
    EXPECT_EQ(stats.Lines[0].StabilityText(), QStringLiteral("0"));
    EXPECT_EQ(stats.Lines[1].SamplesText(), QStringLiteral("1"));
    EXPECT_EQ(stats.Lines[1].StabilityText(), QStringLiteral("1"));
    EXPECT_EQ(stats.Lines[2].Year, 2026);
    EXPECT_EQ(stats.Lines[2].SamplesText(), QStringLiteral("1"));
    EXPECT_EQ(stats.Lines[2].StabilityText(), QStringLiteral("1"));
    // A month without analyses still gets its line, with words in place of figures, and it alone
    // makes AllHaveData false.
    EXPECT_EQ(stats.Lines[3].SamplesText(), QStringLiteral("нет данных"));
    EXPECT_EQ(stats.Lines[3].OutsideText(), QStringLiteral("нет данных"));
    EXPECT_EQ(stats.Lines[3].StabilityText(), QStringLiteral("нет данных"));
    EXPECT_FALSE(stats.AllHaveData);
    EXPECT_EQ(stats.StatusText, QStringLiteral("Статистический анализ сырого протеина за 2025-2026 год"));

    TRcpSelList only2;
    only2.Add(2);
    // The selection reaches the monthly counts: of the two analyses in February 2025 only that of
    // recipe 2 is left, and it is out.
    const TYearlyStatistics selected = LoadYearlyStatistics(source, 1, 7, 2025, 2025, {2}, only2);
    ASSERT_EQ(selected.Lines.size(), 1u);
    EXPECT_EQ(selected.Lines[0].SamplesText(), QStringLiteral("1"));
    EXPECT_EQ(selected.Lines[0].OutsideText(), QStringLiteral("1"));
    EXPECT_TRUE(selected.AllHaveData);
}

TEST(ShuhartChartTest, CopiedLinesGiveSeptemberOneTabFewer)
{
    TMonthStatistics aug{2025, 8, TStabilityParam{20, 1}};
    TMonthStatistics sep{2025, 9, std::nullopt};
    // August has two tabs after its name and September one; the later gaps are two tabs in both. A
    // line ends in a carriage return without a line feed, and the stability has four decimals here
    // against three in the chart's text.
    EXPECT_EQ(StatisticsClipboardText({aug, sep}),
              QStringLiteral("2025\tАвгуст\t\t20\t\t1\t\t0.7136\r") +
                  QStringLiteral("2025\tСентябрь\tнет данных\t\tнет данных\t\tнет данных\r"));
    EXPECT_TRUE(StatisticsClipboardText({}).isEmpty());
}

TEST(ShuhartChartTest, TitleAndScrolledAxis)
{
    // The number is an index into the chart's list and not a nutrient id: index 5 is nutrient 49.
    EXPECT_EQ(ShuhartChartTitle(TShuhartView::ControlChart, 5), QStringLiteral("Карта Шухарта. Кальций."));
    EXPECT_EQ(ShuhartChartTitle(TShuhartView::Deviation, 0),
              QStringLiteral("Отклонение фактического значения от расчетного. Сырой протеин."));
    struct Case {
        double Percent, Min, Max;
    } cases[] = {{10, 11, 111}, {-10, -9, 91}, {100, 101, 201}, {0, 1, 101}};
    for (const Case& c : cases) {
        // Both ends move by the same amount, so the width of 100 is kept: 10 percent takes 1 and
        // 101 to 11 and 111.
        const TAxisRange r = ScrollAxisRange({1, 101}, c.Percent);
        EXPECT_DOUBLE_EQ(r.Min, c.Min);
        EXPECT_DOUBLE_EQ(r.Max, c.Max);
    }
}

TEST(ShuhartChartTest, StatisticsSortByTheirColumn)
{
    const std::vector<TMonthStatistics> lines{
        {2026, 1, TStabilityParam{9, 1}},
        {2025, 9, TStabilityParam{10, 0}},
        {2025, 2, TStabilityParam{2, 1}},
    };
    const auto order = [&](TStatisticsColumn column, bool all) {
        // Sorts a fresh copy, so that lines with equal keys start from the same order in each
        // check.
        std::vector<TMonthStatistics> sorted = lines;
        SortStatistics(sorted, column, all);
        std::vector<int> months;
        for (const TMonthStatistics& l : sorted)
            months.push_back(l.Month);
        return months;
    };
    // The two lines of 2025 keep their original order, 9 before 2: equal keys are not rearranged.
    EXPECT_EQ(order(TStatisticsColumn::Year, true), (std::vector<int>{9, 2, 1}));
    EXPECT_EQ(order(TStatisticsColumn::Month, true), (std::vector<int>{9, 2, 1})); // Сентябрь, Февраль, Январь
    EXPECT_EQ(order(TStatisticsColumn::Samples, true), (std::vector<int>{2, 1, 9})); // 2, 9, 10
    // With the flag off the figures are compared as text, which puts "10" before "2".
    EXPECT_EQ(order(TStatisticsColumn::Samples, false), (std::vector<int>{9, 2, 1})); // "10", "2", "9"
    EXPECT_EQ(order(TStatisticsColumn::Outside, true), (std::vector<int>{9, 1, 2}));
    EXPECT_EQ(order(TStatisticsColumn::Stability, true), (std::vector<int>{2, 1, 9})); // "0", "0.53…", "1"
}

} // namespace
