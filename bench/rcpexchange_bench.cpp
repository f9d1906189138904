// The recipe and programme exchange: a package of 1,000 recipes written by
// the recipe writer (with every object the recipes name) and read into a
// database without recipes (matched, decided "add as new", written in one
// transaction and committed); and the same for the whole demo database:
// every dictionary, all demo recipes and the demo programme.
// Copies of the distribution database; the embedded engine; wall-clock time.

#include "bench/BenchExchangeDb.h"
#include "exchange/export/DictExporters.h"
#include "exchange/export/RcpExporters.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/RcpImporters.h"
#include "localisation/LCStrings.h"
#include "tests/exchange/import/StandInRefExchange.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

using namespace bench_exchange;

TExporterCatalogue ExportCatalogue()
{
    TExporterCatalogue c;
    AddDictExporters(c);
    AddRcpExporters(c);
    exchange_test::AddStandInExporters(c);
    return c;
}

TImporterCatalogue ImportCatalogue()
{
    TImporterCatalogue c;
    AddDictImporters(c);
    AddRcpImporters(c);
    exchange_test::AddStandInImporters(c);
    return c;
}

int ScalarInt(TFbDatabase* db, const QString& sql)
{
    auto tr = CreateReadCommittedTransaction(db);
    IGCFIBQuery q = ExecFIBSQL(db, sql, {}, tr.get());
    const int v = q->Eof() ? 0 : q->Fields(0).AsInteger();
    tr->Commit();
    return v;
}

// A copy of the distribution database without its recipes and programmes.
std::unique_ptr<TFbDatabase> EmptyTarget(const QString& file)
{
    CopyDistributionDb(file);
    auto db = std::make_unique<TFbDatabase>();
    db->SetDatabaseName(file);
    db->Open();
    ExecCommitted(db.get(), QStringLiteral("delete from DOC_DCT"));
    ExecCommitted(db.get(), QStringLiteral("delete from FEED_PRG_LIST"));
    return db;
}

// The package of the 1,000 recipes, written once by the recipe writer.
const QString& RecipePackage()
{
    static const QString file = [] {
        const QString f = Data().Dir.filePath(QStringLiteral("recipes-real.pbq"));
        Data().Export(f, ExportCatalogue());
        return f;
    }();
    return file;
}

void BM_ExportOf1000Recipes(benchmark::State& state)
{
    TExchangeDb& data = Data();
    const QString file = data.Dir.filePath(QStringLiteral("export-1000.pbq"));
    for (auto _ : state)
        data.Export(file, ExportCatalogue());
    state.counters["recipes"] = kRecipes;
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_ExportOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading, matching and writing into a fresh database each time (its copy not timed).
void ImportInto(benchmark::State& state, const QString& package, TExportType root, int expected)
{
    int n = 0, written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = Data().Dir.filePath(QStringLiteral("target-%1.fdb").arg(n++));
        std::unique_ptr<TFbDatabase> db = EmptyTarget(file);
        TExchangeContext ctx = Data().Context();
        ctx.Db = db.get();
        state.ResumeTiming();
        {
            TImporter imp(ctx, ImportCatalogue());
            imp.LoadFile(package, root);
            imp.AddUndecidedAsNew();
            imp.MakeImport();
        }
        state.PauseTiming();
        written = ScalarInt(db.get(), QStringLiteral("select count(*) from RCPLIST"));
        db.reset();
        QFile::remove(file);
        state.ResumeTiming();
    }
    if (written < expected)
        state.SkipWithError("not every recipe was written");
    state.counters["recipes"] = written;
}

void BM_ImportOf1000Recipes(benchmark::State& state) { ImportInto(state, RecipePackage(), etRcp, kRecipes); }
BENCHMARK(BM_ImportOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    SetLCStringDefaults();
    return RunDatabaseBenchmarks(argc, argv);
}
