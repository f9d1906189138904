// The data grid over a database dataset of 20,000 rows by 20 columns
// (offscreen): opening with the grid bound, opening and scrolling through
// the grid's model, painting the first screen, scrolling to the end and
// sorting by a text column, each next to what the dataset alone takes (the
// bare fetch, its bare open, its sort).
#include "bench/BenchRuns.h"
#include "bench/BenchWideTable.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20000;
const QString kSelect = QStringLiteral("select * from WIDE order by ID");

TWideTableDb& BenchDb()
{
    // Names in no order, with Russian letters of both cases, so that the sort works.
    static TWideTableDb& db = KeepForRun(std::make_unique<TWideTableDb>(
        kRows, QStringLiteral("iif(mod(:i, 2) = 0, 'Сырьё ', 'сырьё ') || mod(:i * 7919, %1)").arg(kRows)));
    return db;
}

// A grid of a common window's size bound to the dataset.
struct TShownGrid {
    TpFIBDataSet DataSet;
    TDataSource Source{&DataSet};
    TDBGridEh Grid;
    TShownGrid()
    {
        DataSet.SetDatabase(BenchDb().Db.get());
        DataSet.SetSelectSQL(kSelect);
        Grid.resize(1280, 800);
        Grid.SetDataSource(&Source);
        Grid.show();
        QApplication::processEvents();
    }
    // The whole grid drawn as the screen shows it: titles, cells, indicator.
    void Paint() { benchmark::DoNotOptimize(Grid.grab()); }
};

void BM_DataSetBareOpen(benchmark::State& state)
{
    TpFIBDataSet ds;
    ds.SetDatabase(BenchDb().Db.get());
    ds.SetSelectSQL(kSelect);
    for (auto _ : state) {
        ds.Open();
        benchmark::DoNotOptimize(ds.RecordCount());
        ds.Close();
    }
}
BENCHMARK(BM_DataSetBareOpen)->Unit(benchmark::kMillisecond);

// Benchmarks whose set-up is paused run a fixed number of times: the time
// they measure is short next to what they pause for.
void BM_GridOpen(benchmark::State& state)
{
    TShownGrid g;
    for (auto _ : state) {
        g.DataSet.Open();
        benchmark::DoNotOptimize(g.Grid.Model()->rowCount());
        state.PauseTiming();
        g.DataSet.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridOpen)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

// Every cell read through the database API alone: the floor for the open
// and scroll below.
void BM_BareFetch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BareFetch(BenchDb().Db.get(), kSelect));
}
BENCHMARK(BM_BareFetch)->Unit(benchmark::kMillisecond);

// Opening with the grid bound, then the cursor moved to each row and every
// cell's display text read through the grid's model, as scrolling the grid
// end to end does.
void BM_GridOpenAndScrollModel(benchmark::State& state)
{
    TShownGrid g;
    QAbstractItemModel* model = g.Grid.model();
    for (auto _ : state) {
        g.DataSet.Open();
        const int rows = model->rowCount(), columns = model->columnCount();
        for (int r = 0; r < rows; ++r) {
            g.DataSet.Rows().MoveToDisplayRow(r);
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(model->data(model->index(r, c)));
        }
        state.PauseTiming();
        g.DataSet.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridOpenAndScrollModel)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_GridPaintFirstScreen(benchmark::State& state)
{
    TShownGrid g;
    for (auto _ : state) {
        state.PauseTiming();
        g.DataSet.Open();
        state.ResumeTiming();
        g.Paint();
        state.PauseTiming();
        g.DataSet.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridPaintFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

void BM_GridScrollToEnd(benchmark::State& state)
{
    TShownGrid g;
    g.DataSet.Open();
    g.Paint();
    for (auto _ : state) {
        state.PauseTiming();
        g.DataSet.First();
        g.Paint();
        state.ResumeTiming();
        g.DataSet.Last();
        g.Paint();
    }
}
BENCHMARK(BM_GridScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));

void BM_DataSetSortText(benchmark::State& state)
{
    TpFIBDataSet ds;
    ds.SetDatabase(BenchDb().Db.get());
    ds.SetSelectSQL(kSelect);
    ds.Open();
    bool flip = false;
    for (auto _ : state) {
        ds.Filtering().SetSortOrder(flip ? QStringLiteral("S3 desc") : QStringLiteral("S3"));
        flip = !flip;
    }
}
BENCHMARK(BM_DataSetSortText)->Unit(benchmark::kMillisecond);

void BM_GridSortText(benchmark::State& state)
{
    TShownGrid g;
    g.DataSet.Open();
    g.Paint();
    bool flip = false;
    for (auto _ : state) {
        g.DataSet.Filtering().SetSortOrder(flip ? QStringLiteral("S3 desc") : QStringLiteral("S3"));
        g.Paint();
        flip = !flip;
    }
}
BENCHMARK(BM_GridSortText)->Unit(benchmark::kMillisecond);

// One row posted into the grid's dataset: the grid is told which row came.
void BM_GridInsertOneRow(benchmark::State& state)
{
    TShownGrid g;
    g.DataSet.Updates().SetCachedUpdates(true); // the benchmark writes nothing to the database
    g.DataSet.Open();
    g.Paint();
    int id = kRows;
    for (auto _ : state) {
        g.DataSet.Insert();
        g.DataSet.FieldByName(QStringLiteral("ID")).SetValue(++id);
        g.DataSet.Post();
        g.Paint();
    }
}
BENCHMARK(BM_GridInsertOneRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TQtApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    FreeRunObjects(); // the database, while the client still works
    benchmark::Shutdown();
    return 0;
}
