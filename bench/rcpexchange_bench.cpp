// The recipe and programme exchange: a package of 1,000 recipes written by
// the recipe writer (with every object the recipes name) and read into a
// database without recipes (matched, decided "add as new", written in one
// transaction and committed); and the same for the whole demo database:
// every dictionary, all demo recipes and the demo programme.
// Copies of the distribution database; the embedded engine; wall-clock time.

#include "bench/BenchExchangeDb.h"
#include "exchange/export/DictExporters.h"
#include "exchange/export/RawExporters.h"
#include "exchange/export/RcpExporters.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/RawImporters.h"
#include "exchange/import/RcpImporters.h"
#include "exchange/export/PbqContainer.h"
#include "localisation/LCStrings.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

using namespace bench_exchange;

TExporterCatalogue ExportCatalogue()
{
    TExporterCatalogue c;
    AddDictExporters(c);
    AddRcpExporters(c);
    AddRawExporters(c);
    return c;
}

TImporterCatalogue ImportCatalogue()
{
    TImporterCatalogue c;
    AddDictImporters(c);
    AddRcpImporters(c);
    AddRawImporters(c);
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

// Every object of a kind, in the order a receiving database takes them.
const std::pair<TExportType, const char*> kEverything[] = {
    {etMeasureUnit, "select MEASURE_ID from MEA_DICT"},
    {etQlt, "select QLT_ID from QLT_DICT"},
    {etBst, "select BST_ID from BEAST"},
    {etPhytaseTensor, "select FTL_ID from FTU_TENSOR_LIST"},
    {etAddMatrix, "select FERMENT_ADD_MX_ID from FERMENT_ADD_MXS"},
    {etClient, "select CLIENT_ID from CLIENTS_DICT"},
    {etPriceList, "select HOT_RAW_LIST_ID from HOT_RAW_LISTS"},
    {etRaw, "select RAW_ID from RAW_DICT r where not exists (select 1 from PROD_DICT p where p.RAW_ID = r.RAW_ID)"},
    {etProd, "select RAW_ID from PROD_DICT"},
    {etRcp, "select RCP_ID from RCPLIST order by RCP_ID"},
    {etFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST"},
};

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
        CopyDistributionDb(file);
        Db = std::make_unique<TFbDatabase>();
        Db->SetDatabaseName(file);
        Db->Open();
        Package = Dir.filePath(QStringLiteral("demo.pbq"));
        Export(Package);
    }
    void Export(const QString& file)
    {
        TExchangeContext ctx = Data().Context();
        ctx.Db = Db.get();
        TExporter run(etFeedPrg, ctx, ExportCatalogue());
        run.MakePkt(file);
        for (const auto& [type, sql] : kEverything)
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
BENCHMARK(BM_ExportOfTheWholeDemoDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

// A target whose own raws, products, price lists and clients are other
// objects: every one of the package's arrives as new.
void MakeOwnObjectsOthers(TFbDatabase* db)
{
    for (const char* t : {"RAW_GROUPS", "RAW_DICT", "HOT_RAW_LISTS", "PROD_GROUPS", "RAW_INPUT_NORMS", "CLIENTS_DICT", "CLIENT_GROUPS"})
        ExecCommitted(db, QStringLiteral("update %1 set GUID = uuid_to_char(gen_uuid())").arg(QLatin1String(t)));
    ExecCommitted(db, QStringLiteral("update RAW_DICT_LNG set RAW_NAME = 'LOCAL ' || RAW_NAME"));
    ExecCommitted(db, QStringLiteral("update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = 'L' || RAW_SHORT_NAME"));
    ExecCommitted(db, QStringLiteral("update RAW_GROUPS_LNG set RAW_GROUP_NAME = 'L' || RAW_GROUP_NAME"));
    ExecCommitted(db, QStringLiteral("update PROD_GROUPS_LNG set PROD_GROUP_NAME = 'L' || PROD_GROUP_NAME"));
    ExecCommitted(db, QStringLiteral("update HOT_RAW_LISTS set LIST_NAME = 'L' || LIST_NAME"));
}

// Each kind of the package as the root of an import of its own.
void BM_ImportOfTheWholeDemoDatabase(benchmark::State& state)
{
    const QString package = Demo().Package;
    int n = 0, written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString file = Demo().Dir.filePath(QStringLiteral("demo-target-%1.fdb").arg(n++));
        std::unique_ptr<TFbDatabase> db = EmptyTarget(file);
        MakeOwnObjectsOthers(db.get());
        TExchangeContext ctx = Data().Context();
        ctx.Db = db.get();
        TPbqReader entries(package);
        state.ResumeTiming();
        for (const auto& [root, sql] : kEverything) {
            if (!entries.Has(QString::fromLatin1(ExchangeDocumentOf(root)->FileName)))
                continue;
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
    if (written < ScalarInt(Demo().Db.get(), QStringLiteral("select count(*) from RCPLIST")))
        state.SkipWithError("not every recipe was written");
    state.counters["recipes"] = written;
}
BENCHMARK(BM_ImportOfTheWholeDemoDatabase)->Unit(benchmark::kMillisecond)->Iterations(5);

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
