// The raw-material dictionary of 2,000 raw materials with 150 nutrient
// values each, loaded in one batch (the raws, their names, and every value
// in one pass), against a bare select of the same rows through the same
// database layer. A copy of the distribution database in a temporary
// folder, filled once; the embedded engine; wall-clock time.

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRawContext.h"
#include "bench/BenchRaws.h"
#include "bench/BenchRuns.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/storage/RawStore.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/firebird/FbClient.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRaws = 2000;
constexpr int kValuesPerRaw = 150;
constexpr int kFirstRaw = 100001;
constexpr int kFirstQlt = 5001;

// A copy of the distribution database with the nutrients and raw materials
// of the benchmark, made once.
QString PreparedDb()
{
    static QTemporaryDir dir;
    static QString file;
    if (!file.isEmpty())
        return file;
    file = dir.filePath(QStringLiteral("raw-bench.fdb"));
    TFbDatabase db{BenchClient()};
    OpenDistributionCopy(db, file);
    TBenchRaws{kRaws, kValuesPerRaw, kFirstRaw, kFirstQlt}.WriteTo(db);
    db.Close();
    return file;
}

// Every field of every row of the query, taken as it comes.
double ReadAll(TFbDatabase& db, TFbTransaction& tr, const QString& sql, int& rows)
{
    TFbQuery q(&db, &tr);
    q.SetSQL(sql);
    double sum = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        for (int i = 0; i < q.FieldCount(); ++i) {
            const TFbField& f = q.Fields(i);
            sum += f.IsNull() ? 0 : f.Value().isValid();
        }
        ++rows;
    }
    return sum;
}

void BM_BareSelectOfTheSameRows(benchmark::State& state)
{
    TFbDatabase db{BenchClient()};
    db.SetDatabaseName(PreparedDb());
    db.Open();
    for (auto _ : state) {
        TFbTransaction tr(&db);
        tr.SetReadCommitted();
        tr.StartTransaction();
        int rows = 0;
        double sum = ReadAll(db, tr, QStringLiteral("select RAW_ID, RAW_NAME, RAW_NAME_RPT, COMMENT, EXTERNAL_ID, GUID from V_RAW_DICT"), rows);
        sum += ReadAll(db, tr, TRawStore::RawRowsSql(true), rows);
        sum += ReadAll(db, tr, QStringLiteral("select * from raw_qlt"), rows);
        tr.Commit();
        benchmark::DoNotOptimize(sum);
        state.counters["rows"] = rows;
    }
}

void BM_RawDictionaryWithAllValuesInOneBatch(benchmark::State& state)
{
    TFbDatabase db{BenchClient()};
    db.SetDatabaseName(PreparedDb());
    db.Open();
    TBenchRawContext context(&db, kFirstQlt, kValuesPerRaw);
    for (auto _ : state) {
        TFbTransaction tr(&db);
        tr.SetReadCommitted();
        tr.StartTransaction();
        TRawDct raws(context, nullptr);
        raws.ForceLoad(&tr);
        raws.LoadAllRawQlt(&tr);
        tr.Commit();
        const TRaw* last = raws.GetByID(kFirstRaw + kRaws - 1);
        if (raws.Count() < kRaws || !last || last->RawQltListIfMade()->Items().size() != kValuesPerRaw)
            state.SkipWithError("not everything was loaded");
        state.counters["raws"] = raws.Count();
    }
}

} // namespace

BENCHMARK(BM_BareSelectOfTheSameRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(3));
BENCHMARK(BM_RawDictionaryWithAllValuesInOneBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(3));

int main(int argc, char** argv) { return RunDatabaseBenchmarks(argc, argv); }
