/*
 * Builds the benchmarks' recipe data inside a temporary folder, exports it once to a package, and
 * measures how fast its rows can be read back bare. The constructor copies the database, fills it
 * by insert-from-select statements that clone existing rows under new keys, then exports. The ids
 * collected while filling drive both the export and the bare fetch, so the two cover the same
 * recipes. Everything goes through one shared instance, made on first use and freed with the other
 * run objects.
 */
#pragma once
// A copy of the distribution database with 1,000 copies of its demo
// recipes (each line with its values, premix data and nested ingredients,
// the sheets' rows named), filled once per run; the exchange benchmarks
// share it.

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "core/database/QueryHelpers.h"
#include "exchange/export/Exporter.h"
#include "exchange/storage/ExportDbStore.h"
#include "platform/firebird/FbQuery.h"
#include "localisation/LangDct.h"
#include "platform/base/Values.h"
#include "tests/exchange/export/RcpRowsExporter.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>

namespace bench_exchange {

constexpr int kRecipes = 1000;

// Column names in the table's own order, trimmed because Firebird pads its system names with
// blanks. The table name must be written as the system tables store it, in upper case here.
inline QStringList Columns(TFbDatabase* db, TFbTransaction* tr, const QString& table)
{
    QStringList cols;
    for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = ? "
                                                       "order by RDB$FIELD_POSITION"),
                                    {table}, tr);
         !q->Eof(); q->Next())
        cols << q->Fields(0).AsString();
    return cols;
}

// "insert into T (c...) select c... from T where <key> = ?" with some columns given as parameters first.
inline IGCFIBQuery CopyRows(TFbDatabase* db, TFbTransaction* tr, const QString& table, const QStringList& given, const QString& key)
{
    // The parameters are positional: first the given columns in the order the table has them,
    // whatever the order of `given`, then the key of the source row. For RCP_OVP keyed by
    // RCP_OVP_ID that means new id, new recipe, source id.
    const QStringList cols = Columns(db, tr, table);
    QStringList select;
    for (const QString& c : cols)
        select << (given.contains(c) ? QStringLiteral("cast(? as %1)").arg(c == QLatin1String("STRNUM") || c == QLatin1String("RCP_GUID")
                                                                                 ? QStringLiteral("varchar(64)")
                                                                                 : QStringLiteral("integer"))
                                     : c);
    return PrepareFIBSQLQuery(db, QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = ?").arg(table, cols.join(QLatin1Char(',')),
                                                                                                          select.join(QLatin1Char(',')), key),
                              tr);
}

struct TExchangeDb {
    // Declared before the database so that it is destroyed after it: the file is closed before its
    // folder is removed.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::vector<int> Ids;
    QString Package;

    TExchangeDb()
    {
        const QString file = Dir.filePath(QStringLiteral("exchange.fdb"));
        Db = OpenDistributionCopy(file);
        // Gives every row a value from 1 to 5, for example 7 mod 5 + 1 = 3. It runs before the
        // filling because the copies take this column over from their source rows.
        ExecCommitted(Db.get(), QStringLiteral("update RCP_OVP set OAVN_ID = mod(RCP_OVP_ID, 5) + 1"));
        Fill();
        Package = Dir.filePath(QStringLiteral("recipes.pbq"));
        // Comes after the filling, since the export walks the ids gathered there.
        Export(Package);
    }

    TExchangeContext Context() const
    {
        TExchangeContext ctx;
        ctx.Db = Db.get();
        ctx.Languages = TLangDct(QString()).Items();
        ctx.UserName = QStringLiteral("bench");
        return ctx;
    }

    // 1,000 copies of the demo recipes, line by line with their values.
    void Fill()
    {
        TFbDatabase* db = Db.get();
        TFbTransaction tr(db);
        tr.StartTransaction();
        // Read before the first insert, so that only the original recipes serve as sources and no
        // copy is copied again.
        std::vector<int> demo;
        for (IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RCP_ID from RCPLIST order by RCP_ID"), {}, &tr); !q->Eof(); q->Next())
            demo.push_back(q->Fields(0).AsInteger());
        if (demo.empty())
            qFatal("the distribution database holds no demo recipes");
        // The order of the given columns is the order of the table's columns.
        IGCFIBQuery doc = CopyRows(db, &tr, QStringLiteral("DOC_DCT"), {QStringLiteral("DOC_ID"), QStringLiteral("DOC_NUM"), QStringLiteral("STRNUM")},
                                   QStringLiteral("DOC_ID"));
        IGCFIBQuery rcp = CopyRows(db, &tr, QStringLiteral("RCPLIST"), {QStringLiteral("RCP_ID"), QStringLiteral("RCP_GUID")}, QStringLiteral("RCP_ID"));
        IGCFIBQuery corr = CopyRows(db, &tr, QStringLiteral("RCPCORRQ"), {QStringLiteral("PKGEN_ID"), QStringLiteral("RCP_ID")}, QStringLiteral("PKGEN_ID"));
        IGCFIBQuery ovp = CopyRows(db, &tr, QStringLiteral("RCP_OVP"), {QStringLiteral("RCP_OVP_ID"), QStringLiteral("RCP_ID")}, QStringLiteral("RCP_OVP_ID"));
        IGCFIBQuery rep = CopyRows(db, &tr, QStringLiteral("RCPREP"), {QStringLiteral("RCPREP_ID"), QStringLiteral("RCP_ID")}, QStringLiteral("RCPREP_ID"));
        IGCFIBQuery vals = CopyRows(db, &tr, QStringLiteral("RCP_RAW_QLT"), {QStringLiteral("RCPREP_ID")}, QStringLiteral("RCPREP_ID"));
        IGCFIBQuery prmx = CopyRows(db, &tr, QStringLiteral("PRMX_RAW_LIST"), {QStringLiteral("RCPREP_ID")}, QStringLiteral("RCPREP_ID"));
        IGCFIBQuery nested = CopyRows(db, &tr, QStringLiteral("RCP_NESTED_INGRS"), {QStringLiteral("RCPREP_ID")}, QStringLiteral("RCPREP_ID"));
        for (int i = 0; i < kRecipes; ++i) {
            // The sources are taken in turn: with three demo recipes, i = 4 copies the second one
            // as recipe 2000004, document number 900004, "E-4". The same id keys the document row
            // and the recipe row.
            const int src = demo[size_t(i) % demo.size()], id = 2000000 + i;
            ExecPreparedFIBSQL(doc, {id, 900000 + i, QStringLiteral("E-%1").arg(i), src});
            ExecPreparedFIBSQL(rcp, {id, GUIDToStrNoBraces(NewGUID()), src});
            // Runs a copy for each key the select finds for the source recipe. The keys are
            // gathered first, so the cursor has been read to its end before rows go into the same
            // table.
            auto each = [&](const QString& sql, const std::function<void(int)>& copy) {
                std::vector<int> keys;
                for (IGCFIBQuery q = ExecFIBSQL(db, sql, {src}, &tr); !q->Eof(); q->Next())
                    keys.push_back(q->Fields(0).AsInteger());
                for (int k : keys)
                    copy(k);
            };
            each(QStringLiteral("select PKGEN_ID from RCPCORRQ where RCP_ID = ?"),
                 [&](int k) { ExecPreparedFIBSQL(corr, {int(GenID(db, QStringLiteral("RCPCORRQ_GEN"))), id, k}); });
            each(QStringLiteral("select RCP_OVP_ID from RCP_OVP where RCP_ID = ?"),
                 [&](int k) { ExecPreparedFIBSQL(ovp, {int(GenID(db, QStringLiteral("RCP_OVP_GEN"))), id, k}); });
            each(QStringLiteral("select RCPREP_ID from RCPREP where RCP_ID = ?"), [&](int k) {
                // Drawn once and kept, because the line's values, premix rows and nested
                // ingredients must all point to the new line.
                const int line = int(GenID(db, QStringLiteral("RCPREP_GEN")));
                ExecPreparedFIBSQL(rep, {line, id, k});
                // Here and in the next two statements the key is the line, not a single row, so
                // one execution clones all of the line's rows, or none when it has none.
                ExecPreparedFIBSQL(vals, {line, k});
                ExecPreparedFIBSQL(prmx, {line, k});
                ExecPreparedFIBSQL(nested, {line, k});
            });
            Ids.push_back(id);
        }
        // One commit for all the copies; other transactions see none of them before it.
        tr.Commit();
    }

    void Export(const QString& file, const TExporterCatalogue& catalogue = exchange_test::RcpRowsCatalogue())
    {
        TExporter run(etRcp, Context(), catalogue);
        run.MakePkt(file);
        for (int id : Ids)
            run.RootExporter().AddObjID(etRcp, id);
        run.DoExport();
    }
};

// The yardstick of the recipe writers: the rows they read of the 1,000
// recipes, fetched bare in one transaction by the program's own statements
// (each prepared once), every column of every row taken as a value, nothing
// written. Returns the values taken.
inline long FetchRecipeRows(TExchangeDb& data)
{
    TFbDatabase* db = data.Db.get();
    auto tr = CreateReadCommittedTransaction(db);
    // Declared after the transaction, so the statements are released before the transaction they
    // were prepared in.
    std::map<TExportSql, IGCFIBQuery> prepared;
    long values = 0;
    auto run = [&](TExportSql which, const QVariantList& params) {
        // The first use of a statement inserts an empty entry, which is then prepared; later
        // recipes find it ready. Ten statements thus serve eleven executions per recipe, the sheet
        // select running twice.
        IGCFIBQuery& q = prepared[which];
        if (!q)
            q = PrepareFIBSQLQuery(db, TDbExportStore::Text(which), tr.get());
        ExecPreparedFIBSQL(q, params);
        for (; !q->Eof(); q->Next())
            for (int i = 0; i < q->FieldCount(); ++i) {
                // Keeps the compiler from dropping the conversion of a value nobody uses, which is
                // part of the cost measured.
                benchmark::DoNotOptimize(q->Fields(i).AsVariant());
                ++values;
            }
    };
    for (int id : data.Ids) {
        run(TExportSql::SelectRecipeHeader, {id});
        run(TExportSql::SelectUsedRecipes, {id});
        for (int sheet : {21, 23})
            run(TExportSql::SelectRcpOvp, {id, sheet});
        run(TExportSql::SelectRcpcorrqShown, {id});
        run(TExportSql::SelectLineValues, {id});
        run(TExportSql::SelectLineNested, {id});
        run(TExportSql::SelectLineEffects, {id});
        run(TExportSql::SelectLinePremixRows, {id});
        run(TExportSql::SelectRecipeLines, {id});
        run(TExportSql::SelectRcpcorrq, {id});
    }
    tr->Commit();
    return values;
}

inline TExchangeDb& Data()
{
    // Only a reference is static; the object belongs to the run's list. It must not be used after
    // FreeRunObjects, which leaves the reference dangling.
    static TExchangeDb& data = KeepForRun(std::make_unique<TExchangeDb>());
    return data;
}

// The yardstick beside each recipe writer's benchmark, registered by each
// benchmark program with its own iterations.
inline void BM_BareFetchOf1000RecipesRows(benchmark::State& state)
{
    // Fetched before the loop, so that copying, filling and exporting on first use stay out of the
    // measured time.
    TExchangeDb& data = Data();
    long values = 0;
    for (auto _ : state)
        values = FetchRecipeRows(data);
    state.counters["values"] = double(values);
}

} // namespace bench_exchange
