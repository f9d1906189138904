// The dataset layer under load: a 20,000 x 20 select opened into the
// database dataset and scrolled end to end through the table model, next to
// the bare fetch of the same rows; 100,000 rows loaded into the in-memory
// table, then located, sorted and filtered; and a 20,000-row list with and
// without a memo column opened over a Firebird server (the one that
// scripts/fbserver starts; PABULON_FB_* name it), as workstations read it.
// A new dataset per open (BM_DataSetOpen) against one reopened shows what
// the allocator's handling of freed memory costs.
#include "bench/BenchMain.h"
#include "bench/BenchWideTable.h"
#include "platform/dataset/DataSetTableModel.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int kDbRows = 20000;
constexpr int kMemRows = 100000;
const QString kSelect = QStringLiteral("select * from WIDE order by ID");

using TBenchDb = TWideTableDb;

// The wide table of `rows` rows, made on first use and kept for the run.
TBenchDb& BenchDb(int rows = kDbRows)
{
    static auto& dbs = KeepForRun(std::make_unique<std::map<int, std::unique_ptr<TBenchDb>>>());
    std::unique_ptr<TBenchDb>& db = dbs[rows];
    if (!db)
        db = std::make_unique<TBenchDb>(rows, QStringLiteral("'text ' || :i"));
    return *db;
}

// The sizes at which the open is set against the bare fetch: how the
// dataset's own work grows with the rows.
void OverRowCounts(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Arg(5000)->Arg(kDbRows)->Arg(80000);
}

void BM_BareFetch(benchmark::State& state)
{
    TBenchDb& b = BenchDb(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BareFetch(b.Db.get(), kSelect));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareFetch)->Apply(OverRowCounts);

void BM_DataSetOpen(benchmark::State& state)
{
    TBenchDb& b = BenchDb(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TpFIBDataSet ds;
        ds.SetDatabase(b.Db.get());
        ds.SetSelectSQL(kSelect);
        ds.Open();
        benchmark::DoNotOptimize(ds.RecordCount());
        ds.Close();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DataSetOpen)->Apply(OverRowCounts);

// One dataset opened again and again, as a window refreshes its list: next
// to BM_DataSetOpen it shows what a new dataset per open costs.
void BM_DataSetReopen(benchmark::State& state)
{
    TBenchDb& b = BenchDb(static_cast<int>(state.range(0)));
    TpFIBDataSet ds;
    ds.SetDatabase(b.Db.get());
    ds.SetSelectSQL(kSelect);
    for (auto _ : state) {
        ds.Open();
        benchmark::DoNotOptimize(ds.RecordCount());
        ds.Close();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DataSetReopen)->Apply(OverRowCounts);

// Opening, then every cell's display text through the model and the cursor
// moved to every row, as a grid scrolled end to end does.
void BM_DataSetOpenAndScrollModel(benchmark::State& state)
{
    TBenchDb& b = BenchDb();
    for (auto _ : state) {
        TpFIBDataSet ds;
        ds.SetDatabase(b.Db.get());
        ds.SetSelectSQL(kSelect);
        TDataSource source(&ds);
        TDataSetTableModel model(&source);
        ds.Open();
        const int rows = model.rowCount(), columns = model.columnCount();
        for (int r = 0; r < rows; ++r) {
            ds.Rows().MoveToDisplayRow(r);
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c)));
        }
        ds.Close();
    }
    state.SetItemsProcessed(state.iterations() * kDbRows);
}
BENCHMARK(BM_DataSetOpenAndScrollModel)->Unit(benchmark::kMillisecond);

void MakeTable(TMemTableEh& t)
{
    t.AddField(QStringLiteral("ID"), ftInteger);
    t.AddField(QStringLiteral("NAME"), ftWideString, 64);
    t.AddField(QStringLiteral("GRP"), ftInteger);
    t.AddField(QStringLiteral("PRICE"), ftFloat);
    t.AddField(QStringLiteral("M_DATE"), ftDate);
    t.CreateDataSet();
}

std::vector<std::vector<QVariant>> MakeRows()
{
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(kMemRows);
    for (int i = 0; i < kMemRows; ++i)
        rows.push_back({i, QStringLiteral("Сырьё %1").arg((i * 7919) % kMemRows), i % 97, (i % 1000) * 1.25,
                        QDate(2024, 1, 1).addDays(i % 365)});
    return rows;
}

void BM_MemTableLoad100k(benchmark::State& state)
{
    const auto rows = MakeRows();
    for (auto _ : state) {
        TMemTableEh t;
        MakeTable(t);
        t.AppendRows(rows);
        benchmark::DoNotOptimize(t.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kMemRows);
}
BENCHMARK(BM_MemTableLoad100k)->Unit(benchmark::kMillisecond);

void BM_MemTableAppendRecord100k(benchmark::State& state)
{
    const auto rows = MakeRows();
    for (auto _ : state) {
        TMemTableEh t;
        MakeTable(t);
        for (const auto& r : rows)
            t.AppendRecord(QVariantList(r.begin(), r.end()));
        benchmark::DoNotOptimize(t.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * kMemRows);
}
BENCHMARK(BM_MemTableAppendRecord100k)->Unit(benchmark::kMillisecond);

struct TLoadedTable {
    TMemTableEh T;
    TLoadedTable()
    {
        MakeTable(T);
        T.AppendRows(MakeRows());
    }
};

void BM_Locate100k(benchmark::State& state)
{
    TLoadedTable t;
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.T.Locate(QStringLiteral("NAME"), QStringLiteral("Сырьё %1").arg(key), loCaseInsensitive));
        key = (key + 35317) % kMemRows;
    }
}
BENCHMARK(BM_Locate100k)->Unit(benchmark::kMillisecond);

void BM_Sort100k(benchmark::State& state)
{
    TLoadedTable t;
    bool flip = false;
    for (auto _ : state) {
        t.T.Filtering().SetSortOrder(flip ? QStringLiteral("GRP;NAME desc") : QStringLiteral("PRICE;ID"));
        flip = !flip;
    }
}
BENCHMARK(BM_Sort100k)->Unit(benchmark::kMillisecond);

void BM_FilterExpression100k(benchmark::State& state)
{
    TLoadedTable t;
    t.T.Filtering().SetFilter(QStringLiteral("GRP = 5 or PRICE > 1200 and NAME like '%9%'"));
    for (auto _ : state) {
        t.T.Filtering().SetFiltered(true);
        benchmark::DoNotOptimize(t.T.RecordCount());
        t.T.Filtering().SetFiltered(false);
    }
}
BENCHMARK(BM_FilterExpression100k)->Unit(benchmark::kMillisecond);

void BM_FilterCallback100k(benchmark::State& state)
{
    TLoadedTable t;
    TField* grp = t.T.FindField(QStringLiteral("GRP"));
    t.T.Filtering().OnFilterRecord = [grp](TDataSet*, bool& accept) { accept = grp->AsInteger() == 5; };
    for (auto _ : state) {
        t.T.Filtering().SetFiltered(true);
        benchmark::DoNotOptimize(t.T.RecordCount());
        t.T.Filtering().SetFiltered(false);
    }
}
BENCHMARK(BM_FilterCallback100k)->Unit(benchmark::kMillisecond);

// ---- A list with a memo column over the server path

// A database on the server named by PABULON_FB_SERVER in PABULON_FB_DIR,
// made once for the run and dropped at exit; null without a server.
struct TServerBenchDb {
    std::unique_ptr<TFbDatabase> Db;

    TServerBenchDb()
    {
        const QString server = qEnvironmentVariable("PABULON_FB_SERVER");
        const QString folder = qEnvironmentVariable("PABULON_FB_DIR");
        if (server.isEmpty() || folder.isEmpty())
            return;
        if (!BenchClient().IsLoaded())
            BenchClient().Load({TFbClient::SystemLibraryName()});
        Db = std::make_unique<TFbDatabase>(BenchClient());
        Db->SetDatabaseName(server + QLatin1Char(':') + folder
                            + QStringLiteral("/bench-%1.fdb").arg(QCoreApplication::applicationPid()));
        Db->SetUserName(qEnvironmentVariable("PABULON_FB_USER"));
        Db->SetPassword(qEnvironmentVariable("PABULON_FB_PASSWORD"));
        Db->CreateDatabase();
        Exec(QStringLiteral("create table LIST (ID integer not null primary key, NAME varchar(60), PRICE double precision, "
                            "NOTE blob sub_type text)"));
        Exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                            "insert into LIST values (:i, 'Сырьё ' || :i, :i * 1.25, 'Примечание к строке ' || :i); "
                            "i = i + 1; end end")
                 .arg(kDbRows));
    }
    ~TServerBenchDb()
    {
        if (Db && Db->Connected())
            Db->DropDatabase();
    }
    void Exec(const QString& sql) { ExecCommitted(Db.get(), sql); }
};

TServerBenchDb& ServerBenchDb()
{
    static TServerBenchDb& db = KeepForRun(std::make_unique<TServerBenchDb>());
    return db;
}

// Opens the list; then reads the memo text of the first `shownRows` rows,
// as a grid shows its first screen.
void OpenServerList(benchmark::State& state, const QString& select, int shownRows = 0)
{
    TServerBenchDb& b = ServerBenchDb();
    if (!b.Db) {
        state.SkipWithError("no Firebird server: PABULON_FB_SERVER and PABULON_FB_DIR are not set (scripts/fbserver)");
        return;
    }
    for (auto _ : state) {
        TpFIBDataSet ds;
        ds.SetDatabase(b.Db.get());
        ds.SetSelectSQL(select);
        ds.Open();
        benchmark::DoNotOptimize(ds.RecordCount());
        for (int r = 0; r < shownRows; ++r) {
            TDataSet::TRecordScope row(ds, r);
            benchmark::DoNotOptimize(ds.FieldByName(QStringLiteral("NOTE")).DisplayText());
        }
        ds.Close();
    }
    state.SetItemsProcessed(state.iterations() * kDbRows);
}

void BM_ServerListOpenWithoutMemo(benchmark::State& state)
{
    OpenServerList(state, QStringLiteral("select ID, NAME, PRICE from LIST order by ID"));
}
BENCHMARK(BM_ServerListOpenWithoutMemo)->Unit(benchmark::kMillisecond);

void BM_ServerListOpenWithMemo(benchmark::State& state)
{
    OpenServerList(state, QStringLiteral("select ID, NAME, PRICE, NOTE from LIST order by ID"));
}
BENCHMARK(BM_ServerListOpenWithMemo)->Unit(benchmark::kMillisecond);

void BM_ServerListOpenWithMemoFirstScreen(benchmark::State& state)
{
    OpenServerList(state, QStringLiteral("select ID, NAME, PRICE, NOTE from LIST order by ID"), 40);
}
BENCHMARK(BM_ServerListOpenWithMemoFirstScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    AllocateAsTheProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    FreeRunObjects(); // the databases, while the client still works
    benchmark::Shutdown();
    return 0;
}
