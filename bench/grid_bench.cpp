// The data grid over a database dataset of 20,000 rows by 20 columns
// (offscreen): opening with the grid bound, painting the first screen,
// scrolling to the end and sorting by a text column, each next to what the
// dataset alone takes (its bare open, its sort).
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRows = 20000;
const QString kSelect = QStringLiteral("select * from WIDE order by ID");

// Benchmarks whose set-up is paused run a fixed number of times: the time
// they measure is short next to what they pause for.

// One database with a table of 20 columns, made once for the run.
struct TGridBenchDb {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;

    TGridBenchDb()
    {
        if (!TFbClient::IsLoaded())
            TFbClient::Load({TFbClient::SystemLibraryName()});
        Db = std::make_unique<TFbDatabase>();
        Db->SetDatabaseName(Dir.filePath(QStringLiteral("grid.fdb")));
        Db->CreateDatabase();
        QString columns = QStringLiteral("ID integer not null primary key");
        for (int c = 1; c < 20; ++c)
            columns += c % 3 == 0 ? QStringLiteral(", S%1 varchar(40)").arg(c)
                                  : (c % 3 == 1 ? QStringLiteral(", I%1 integer").arg(c) : QStringLiteral(", D%1 double precision").arg(c));
        Exec(QStringLiteral("create table WIDE (%1)").arg(columns));
        // Names in no order, with Russian letters of both cases, so that the sort works.
        Exec(QStringLiteral(
                 "execute block as declare i integer = 0; begin while (i < %1) do begin "
                 "insert into WIDE values (:i, :i, :i * 1.5, iif(mod(:i, 2) = 0, 'Сырьё ', 'сырьё ') || mod(:i * 7919, %1), :i, :i * 2.5, "
                 "'name ' || :i, :i, :i * 3.5, 'row ' || :i, :i, :i * 0.5, 'x' || :i, :i, :i * 0.25, 'y' || :i, :i, :i * 0.75, "
                 "'z' || :i, :i); i = i + 1; end end")
                 .arg(kRows));
    }
    void Exec(const QString& sql)
    {
        TFbTransaction tr(Db.get());
        tr.StartTransaction();
        TFbQuery q(Db.get(), &tr);
        q.SetSQL(sql);
        q.ExecQuery();
        tr.Commit();
    }
};

TGridBenchDb& BenchDb()
{
    static TGridBenchDb db;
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
BENCHMARK(BM_GridOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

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
BENCHMARK(BM_GridPaintFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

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
BENCHMARK(BM_GridScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DataSetSortText(benchmark::State& state)
{
    TpFIBDataSet ds;
    ds.SetDatabase(BenchDb().Db.get());
    ds.SetSelectSQL(kSelect);
    ds.Open();
    bool flip = false;
    for (auto _ : state) {
        ds.SetSortOrder(flip ? QStringLiteral("S3 desc") : QStringLiteral("S3"));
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
        g.DataSet.SetSortOrder(flip ? QStringLiteral("S3 desc") : QStringLiteral("S3"));
        g.Paint();
        flip = !flip;
    }
}
BENCHMARK(BM_GridSortText)->Unit(benchmark::kMillisecond);

// One row posted into the grid's dataset: the grid is told which row came.
void BM_GridInsertOneRow(benchmark::State& state)
{
    TShownGrid g;
    g.DataSet.SetCachedUpdates(true); // the benchmark writes nothing to the database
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
    benchmark::Shutdown();
    return 0;
}
