// The control chart's counting over 10,000 analyses with its points, the
// yearly statistics of eight nutrients by month over 10,000 analyses a
// nutrient kept in memory (the reads are the database's share), those
// statistics saved as eight workbooks, and the chart window's build over
// 10,000 analyses of a database copy: the query through the database's
// procedure, the method's coefficients, the counting and the chart drawn.
#include "quality/charts/ShuhartChart.h"
#include "quality/charts/ShuhartSource.h"
#include "quality/charts/ShuhartStatistics.h"
#include "quality/charts/ShuhartStatisticsXlsx.h"
#include "quality/forms/ChartShuhart.h"
#include "quality/storage/ShuhartStore.h"

#include "bench/BenchWidgetMain.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <optional>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <map>
#include <vector>

namespace {

// The database block further down and the checks on its rows write 10000 out themselves, so a new
// count has to be set there too.
constexpr int kAnalyses = 10000;

// Builds the rows by rule, without random numbers, so that runs can be compared. The calculated
// value steps from 20 to 23 by 0.5, and the first field goes round from 1 to 40.
std::vector<TShuhartRow> MakeRows(int count)
{
    std::vector<TShuhartRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double calc = 20.0 + (i % 7) * 0.5;
        // Every fifth row lies 12 % above its calculated value; the others stray by at most 3 %
        // either way, in steps of 0.5 %. Row 0 gets 0.97 and becomes 19.4 against 20; row 4 gets
        // 1.12 and becomes 24.64 against 22.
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
        // The 10,000 rows go round the 365 days of 2025 27 times with 145 left over, so a day
        // holds 27 or 28 of them. This is why the map has to allow equal keys.
        for (int i = 0; i < kAnalyses; ++i)
            FRows.emplace(QDate(2025, 1, 1).addDays(i % 365), rows[static_cast<size_t>(i)]);
    }
    // Ignores the two ids, so all nutrients get the same rows. Both end days are included: January
    // 2025 gives 31 * 28 = 868 rows, in order of day. A last day before the first gives an empty
    // list.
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
        // A new object in each pass, so that the points of one pass do not pile up on those of the
        // last.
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
    // One iteration is the whole set of nutrients, not one of them. The year asked for must be
    // 2025, where the source has its rows.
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
    // The statistics are worked out before the timing starts, which leaves the writing of the
    // workbooks as the measured part.
    for (int index = 0; index < ChartQltCount(); ++index)
        stats.push_back(LoadYearlyStatistics(source, 1, QltIDOfChartIndex(index), 2025, 2025, months, TRcpSelList()));
    QTemporaryDir dir;
    for (auto _ : state)
        for (size_t i = 0; i < stats.size(); ++i)
            WriteStatisticsWorkbook(dir.filePath(QStringLiteral("Statistics%1.xlsx").arg(i)), stats[i].StatusText,
                                    stats[i].Lines);
}
BENCHMARK(BM_ShuhartYearlyStatisticsWorkbooks)->Unit(benchmark::kMillisecond);

namespace {

// A copy of the distribution database with 10,000 analyses of one broiler
// recipe in 2026 (calcium measured), and the chart window over it.
struct TChartRun {
    // The order of the members matters, as they are destroyed from the last to the first: the
    // chart before the store and the shared state it points to, the store before its database, and
    // the database before the folder with its file.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TShuhartStore> Store;
    TShuhartShared Shared;
    std::unique_ptr<TfmChartShuhart> Chart;
    int Bst = 0;
};

// Built on the first call and then shared by the chart benchmarks, each of which calls it ahead of
// its timed loop. It therefore works for whichever of them runs first, and the costly filling is
// done once.
TChartRun& ChartRun()
{
    static TChartRun* run = [] {
        auto r = std::make_unique<TChartRun>();
        r->Db = OpenDistributionCopy(r->Dir.filePath(QStringLiteral("shuhart.fdb")));
        // Takes the first recipe of the product and its calculated value for nutrient 49, then
        // writes the analyses with the same spread as MakeRows, but around this one value. The
        // days run from 1 January to 31 December 2026. The rows are committed so that later
        // transactions can see them.
        ExecCommitted(r->Db.get(), QStringLiteral(
            "execute block as "
            "declare variable RCP integer; declare variable N integer = 0; declare variable AID integer; "
            "declare variable CALC double precision; "
            "begin "
            "  select first 1 r.RCP_ID from RCPLIST r join RAW_DICT w on w.RAW_ID = r.PROD_ID "
            "    where w.EXTERNAL_ID = 'BR_START' order by r.RCP_ID into :RCP; "
            "  select first 1 c.QLT_IN_CALC from RCPCORRQ c where c.RCP_ID = :RCP and c.QLT_ID = 49 "
            "    and c.QLT_ID_2 is null order by c.PKGEN_ID into :CALC; "
            "  while (N < 10000) do begin "
            "    AID = gen_id(RCP_ANALYSES_GEN, 1); "
            "    insert into RCP_ANALYSES (PKGEN_ID, RCP_ID, MAKE_DATE) "
            "      values (:AID, :RCP, dateadd(mod(:N, 365) day to timestamp '2026-01-01 08:00:00')); "
            "    insert into RCP_ANALYSES_QLT (PKGEN_ID, QLT_ID, QLT_VAL) "
            "      values (:AID, 49, :CALC * iif(mod(:N, 5) = 4, 1.12, 1 + (mod(:N * 37, 13) - 6) * 0.005)); "
            "    N = N + 1; "
            "  end "
            "end"));
        {
            // The inner block ends the query and then the transaction before the store starts to
            // work on the same database.
            TFbTransaction tr(r->Db.get());
            tr.StartTransaction();
            TFbQuery q(r->Db.get(), &tr);
            // The same condition and order as in the block above, so that the animal kind belongs
            // to the very recipe that got the analyses.
            q.SetSQL(QStringLiteral("select first 1 r.BST_ID from RCPLIST r join RAW_DICT w on w.RAW_ID = r.PROD_ID "
                                    "where w.EXTERNAL_ID = 'BR_START' order by r.RCP_ID"));
            q.ExecQuery();
            r->Bst = q.Fields(0).AsInteger();
            tr.Commit();
        }
        r->Store = std::make_unique<TShuhartStore>(r->Db.get(), nullptr);
        TChartShuhartEnv env;
        env.Source = r->Store.get();
        env.Shared = &r->Shared;
        const int bst = r->Bst;
        // Answers with the recipe's kind at once, so that no user is needed to choose one. The id
        // is captured by value, so the function does not depend on r, which is moved away below.
        env.SelectAnimalKind = [bst](QWidget*, int) { return std::optional<TAnimalKindChoice>({bst, QString()}); };
        r->Chart = std::make_unique<TfmChartShuhart>(env);
        // A fixed size keeps the drawing work equal from run to run; the pending events of showing
        // the window are handled before the fields are set.
        r->Chart->resize(1180, 760);
        r->Chart->show();
        QApplication::processEvents();
        // The period covers all days written above; a shorter one would leave the count under
        // 10,000.
        r->Chart->BeginDateTime->setDate(QDate(2026, 1, 1));
        r->Chart->EndDateTime->setDate(QDate(2026, 12, 31));
        // Entry 5 has to be nutrient 49, for which the analyses were written.
        r->Chart->cbQLT->setCurrentIndex(5);
        r->Chart->pnlCurrentBeast->click();
        return &KeepForRun(std::move(r));
    }();
    return *run;
}

} // namespace

static void BM_ShuhartChartQueryAndDrawing(benchmark::State& state)
{
    TChartRun& run = ChartRun();
    for (auto _ : state) {
        // The action's slots run within trigger, so the image taken next shows the chart just
        // built.
        run.Chart->acBuildMap->trigger();
        const QImage image = run.Chart->ChartImage();
        benchmark::DoNotOptimize(image.constBits());
    }
    // Guards against a good time for a chart with too little in it. More than 10,000 is accepted.
    if (run.Chart->StabilityParam().CountAll < 10000)
        state.SkipWithError("the chart counted fewer than 10,000 analyses");
}
BENCHMARK(BM_ShuhartChartQueryAndDrawing)->Unit(benchmark::kMillisecond);

// The build without the picture (the series filled, the axes set).
static void BM_ShuhartChartBuild(benchmark::State& state)
{
    TChartRun& run = ChartRun();
    for (auto _ : state)
        run.Chart->acBuildMap->trigger();
}
BENCHMARK(BM_ShuhartChartBuild)->Unit(benchmark::kMillisecond);

// The picture of a built chart alone.
static void BM_ShuhartChartDrawing(benchmark::State& state)
{
    TChartRun& run = ChartRun();
    // Built here once, untimed, so that this case does not rely on another benchmark having built
    // the chart before it.
    run.Chart->acBuildMap->trigger();
    for (auto _ : state) {
        const QImage image = run.Chart->ChartImage();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ShuhartChartDrawing)->Unit(benchmark::kMillisecond);

// The database's share alone: the procedure's rows and the coefficients.
static void BM_ShuhartChartQuery(benchmark::State& state)
{
    TChartRun& run = ChartRun();
    for (auto _ : state) {
        // Asks the store directly, past the window, with the kind, nutrient and period the window
        // is set to, so the time can be set against that of the full build.
        const std::vector<TShuhartRow> rows = run.Store->QltValues(run.Bst, 49, QDate(2026, 1, 1), QDate(2026, 12, 31));
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(run.Store->MethodCoeffs(49));
        if (rows.size() < 10000)
            state.SkipWithError("fewer than 10,000 analyses read");
    }
}
BENCHMARK(BM_ShuhartChartQuery)->Unit(benchmark::kMillisecond);

// The chart is a widget and needs a QApplication before it is made, which the library's own
// BENCHMARK_MAIN does not provide.
int main(int argc, char** argv) { return RunWidgetDatabaseBenchmarks(argc, argv); }
