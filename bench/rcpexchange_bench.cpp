// The recipe and programme exchange: a package of 1,000 recipes written by
// the recipe writer (with every object the recipes name) and read into a
// database without recipes (matched, decided "add as new", written in one
// transaction and committed); and the same for the whole demo database:
// every dictionary, all demo recipes and the demo programme.
// Copies of the distribution database; the embedded engine; wall-clock time.

#include "bench/BenchDb.h"
#include "bench/BenchExchangeDb.h"
#include "bench/BenchRuns.h"
#include "tests/exchange/import/WholeExchange.h"
#include "exchange/export/PbqContainer.h"
#include "localisation/LCStrings.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

using namespace bench_exchange;
using namespace exchange_test;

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
    auto db = OpenDistributionCopy(file);
    ExecCommitted(db.get(), QStringLiteral("delete from DOC_DCT"));
    ExecCommitted(db.get(), QStringLiteral("delete from FEED_PRG_LIST"));
    return db;
}

// The package of the 1,000 recipes, written once by the recipe writer.
const QString& RecipePackage()
{
    static const QString file = [] {
        const QString f = Data().Dir.filePath(QStringLiteral("recipes-real.pbq"));
        Data().Export(f, EveryExporter());
        return f;
    }();
    return file;
}

void BM_ExportOf1000Recipes(benchmark::State& state)
{
    TExchangeDb& data = Data();
    const QString file = data.Dir.filePath(QStringLiteral("export-1000.pbq"));
    for (auto _ : state)
        data.Export(file, EveryExporter());
    state.counters["recipes"] = kRecipes;
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_ExportOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// The yardstick beside it: the rows the recipe writer reads, fetched bare.
BENCHMARK(BM_BareFetchOf1000RecipesRows)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));


std::vector<int> IDs(TFbDatabase* db, const char* sql)
{
    std::vector<int> ids;
    auto tr = CreateReadCommittedTransaction(db);
    for (IGCFIBQuery q = ExecFIBSQL(db, QString::fromLatin1(sql), {}, tr.get()); !q->Eof(); q->Next())
        ids.push_back(q->Fields(0).AsInteger());
    tr->Commit();
    return ids;
}

// The distribution database as delivered (its demo recipes and programme).
struct TDemoDb {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    QString Package;
    TDemoDb()
    {
        const QString file = Dir.filePath(QStringLiteral("demo.fdb"));
        Db = OpenDistributionCopy(file);
        Package = Dir.filePath(QStringLiteral("demo.pbq"));
        Export(Package);
    }
    void Export(const QString& file)
    {
        TExchangeContext ctx = Data().Context();
        ctx.Db = Db.get();
        TExporter run(etFeedPrg, ctx, EveryExporter());
        run.MakePkt(file);
        for (const auto& [type, sql] : EveryKind())
            for (int id : IDs(Db.get(), sql))
                run.AddObjID(type, id);
        run.DoExport();
    }
};

TDemoDb& Demo()
{
    static TDemoDb& demo = KeepForRun(std::make_unique<TDemoDb>());
    return demo;
}

void BM_ExportOfTheWholeDemoDatabase(benchmark::State& state)
{
    const QString file = Demo().Dir.filePath(QStringLiteral("export-demo.pbq"));
    for (auto _ : state)
        Demo().Export(file);
    state.counters["bytes"] = double(QFileInfo(file).size());
}
BENCHMARK(BM_ExportOfTheWholeDemoDatabase)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

// Reading, matching and writing the kinds `roots` of the package (each as
// the root of an import of its own) into a fresh database each time; its
// copy and `prepare` are not timed.
// With `rowByRow` every row is written when it is asked (the transaction
// handed out before the writes), the yardstick of the rows written many
// at a time.
void ImportInto(benchmark::State& state, const QString& package, const std::vector<TExportType>& roots, int expected,
                const std::function<void(TFbDatabase*)>& prepare = {}, bool rowByRow = false)
{
    int n = 0, written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = Data().Dir.filePath(QStringLiteral("target-%1.fdb").arg(n++));
        std::unique_ptr<TFbDatabase> db = EmptyTarget(file);
        if (prepare)
            prepare(db.get());
        TExchangeContext ctx = Data().Context();
        ctx.Db = db.get();
        const TPbqReader entries(package);
        state.ResumeTiming();
        for (TExportType root : roots) {
            if (!entries.Has(QString::fromLatin1(ExchangeDocumentOf(root)->FileName)))
                continue;
            TImporter imp(ctx, EveryImporter());
            imp.LoadFile(package, root);
            imp.AddUndecidedAsNew();
            if (rowByRow)
                benchmark::DoNotOptimize(&imp.Transaction());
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

// Into a database whose own raws, products, lists and clients are others.
void BM_ImportOfTheWholeDemoDatabase(benchmark::State& state)
{
    std::vector<TExportType> roots;
    for (const auto& [root, sql] : EveryKind())
        roots.push_back(root);
    ImportInto(state, Demo().Package, roots, ScalarInt(Demo().Db.get(), QStringLiteral("select count(*) from RCPLIST")), [](TFbDatabase* db) {
        MakeOwnRawsOtherObjects([db](const QString& sql) { ExecCommitted(db, sql); });
    });
}
BENCHMARK(BM_ImportOfTheWholeDemoDatabase)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

void BM_ImportOf1000Recipes(benchmark::State& state) { ImportInto(state, RecipePackage(), {etRcp}, kRecipes); }
BENCHMARK(BM_ImportOf1000Recipes)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

void BM_ImportOf1000RecipesRowByRow(benchmark::State& state) { ImportInto(state, RecipePackage(), {etRcp}, kRecipes, {}, true); }
BENCHMARK(BM_ImportOf1000RecipesRowByRow)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

} // namespace

int main(int argc, char** argv)
{
    SetLCStringDefaults();
    return RunDatabaseBenchmarks(argc, argv);
}
