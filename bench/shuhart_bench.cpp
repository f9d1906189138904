// The control chart's counting over 10,000 analyses with its points, the
// yearly statistics of eight nutrients by month over 10,000 analyses a
// nutrient kept in memory (the reads are the database's share), and those
// statistics saved as eight workbooks.
#include "quality/charts/ShuhartChart.h"
#include "quality/charts/ShuhartSource.h"
#include "quality/charts/ShuhartStatistics.h"
#include "quality/charts/ShuhartStatisticsXlsx.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <vector>

namespace {

constexpr int kAnalyses = 10000;

std::vector<TShuhartRow> MakeRows(int count)
{
    std::vector<TShuhartRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double calc = 20.0 + (i % 7) * 0.5;
        const double f = i % 5 == 4 ? 1.12 : 1.0 + ((i * 37) % 13 - 6) * 0.005;
        rows.push_back({1 + i % 40, calc * f, calc});
    }
    return rows;
}

// 10,000 analyses over a year, by their day.
class TBenchSource : public IShuhartSource {
public:
    TBenchSource()
    {
        const std::vector<TShuhartRow> rows = MakeRows(kAnalyses);
        for (int i = 0; i < kAnalyses; ++i)
            FRows.emplace(QDate(2025, 1, 1).addDays(i % 365), rows[static_cast<size_t>(i)]);
    }
    std::vector<TShuhartRow> QltValues(int, int, const QDate& first, const QDate& last) override
    {
        std::vector<TShuhartRow> out;
        for (auto it = FRows.lower_bound(first); it != FRows.end() && it->first <= last; ++it)
            out.push_back(it->second);
        return out;
    }
    TMethodCoeffs MethodCoeffs(int) override { return {0.01, 0.02, 0.02, 0.04}; }

private:
    std::multimap<QDate, TShuhartRow> FRows;
};

} // namespace

static void BM_ShuhartChartPoints(benchmark::State& state)
{
    const std::vector<TShuhartRow> rows = MakeRows(kAnalyses);
    const TMethodCoeffs coeffs{0.01, 0.02, 0.02, 0.04};
    for (auto _ : state) {
        TShuhartPoints points;
        benchmark::DoNotOptimize(
            GetStabilityParam(rows, coeffs, 49, TRcpSelList(), TShuhartView::ControlChart, &points));
        benchmark::DoNotOptimize(points.Actual.data());
    }
}
BENCHMARK(BM_ShuhartChartPoints)->Unit(benchmark::kMillisecond);

static void BM_ShuhartYearlyStatisticsEightNutrients(benchmark::State& state)
{
    TBenchSource source;
    const std::vector<int> months{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (auto _ : state)
        for (int index = 0; index < ChartQltCount(); ++index)
            benchmark::DoNotOptimize(
                LoadYearlyStatistics(source, 1, QltIDOfChartIndex(index), 2025, 2025, months, TRcpSelList()));
}
BENCHMARK(BM_ShuhartYearlyStatisticsEightNutrients)->Unit(benchmark::kMillisecond);

static void BM_ShuhartYearlyStatisticsWorkbooks(benchmark::State& state)
{
    TBenchSource source;
    const std::vector<int> months{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::vector<TYearlyStatistics> stats;
    for (int index = 0; index < ChartQltCount(); ++index)
        stats.push_back(LoadYearlyStatistics(source, 1, QltIDOfChartIndex(index), 2025, 2025, months, TRcpSelList()));
    QTemporaryDir dir;
    for (auto _ : state)
        for (size_t i = 0; i < stats.size(); ++i)
            WriteStatisticsWorkbook(dir.filePath(QStringLiteral("Statistics%1.xlsx").arg(i)), stats[i].StatusText,
                                    stats[i].Lines);
}
BENCHMARK(BM_ShuhartYearlyStatisticsWorkbooks)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
