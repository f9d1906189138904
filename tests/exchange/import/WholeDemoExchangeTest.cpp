// The whole demo database sent to a database without recipes and
// programmes whose own raws, products, price lists and clients are other
// objects (so every one of those arrives as new): every compound feed and
// concentrate reaches there the least cost it reaches in the source, the
// demo programme its programme reference; the package imported again adds
// nothing.
#include "programmes/MultiBlendDataModule.h"
#include "recipes/editing/MultiBlendHost.h"
#include "programmes/Multioptimizer.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/import/ExchangeRows.h"
#include "tests/exchange/import/WholeExchange.h"
#include "tests/support/DemoRcpContext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// The demo programme without programme-wide limits, RUB.
constexpr double kProgrammeReference = 26031923.02;

QStringList Column(TFbDatabase* db, const QString& sql) { return Strings(db, sql); }

// Tables whose row counts must stay the same when the package is imported a second time. A table
// missing here could grow unnoticed, so one that the importers start to write belongs in this list
// as well. RCPLIST is compared separately, source against target, after the first import.
const char* const kCounted[] = {"DOC_DCT", "RCPREP", "RCPCORRQ", "RCP_RAW_QLT", "RCP_OVP", "FEED_PRG_LIST", "FEED_PRG_RAW_LIST", "FEED_PRG_RCP",
                                "RAW_DICT", "RAW_GROUPS", "PROD_DICT", "HOT_RAW_LISTS", "HOT_RAW_LIST", "CLIENTS_DICT", "QLT_DICT",
                                "MEA_DICT", "BEAST", "OVP_ALG_VAL_NAMING"};
QString Counts(TFbDatabase* db) { return exchange_test::Counts(db, kCounted); }


// The least cost of each compound feed and concentrate stored in `db`, by
// kind and text number.
std::map<QString, double> LeastCosts(TFbDatabase* db)
{
    // Keyed by kind and text number instead of DOC_ID, because a recipe may get another id where
    // it arrives. Two recipes with the same key would share one entry, the later DOC_ID winning.
    std::map<QString, double> costs;
    TDemoRcpContext ctx;
    ctx.Load(db);
    // Each row packs the id and the key into one string: "57|21/104" gives id 57 and key "21/104".
    // The number falls back to DOC_NUM where STRNUM is null.
    const QStringList recipes = Column(db, QStringLiteral("select DOC_ID || '|' || DOC_TYPE_ID || '/' || coalesce(STRNUM, DOC_NUM) from DOC_DCT "
                                                          "where DOC_TYPE_ID in (21, 23) order by DOC_ID"));
    for (const QString& r : recipes) {
        const int id = r.section(QLatin1Char('|'), 0, 0).toInt();
        // Takes everything after the first bar, so a bar inside a text number stays part of the
        // key.
        const QString key = r.section(QLatin1Char('|'), 1);
        std::unique_ptr<TAbstRcpData> loaded = TRcpStorage::Load(ctx, ctx.DbTran.get(), id, false);
        auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded.get());
        // Null both when nothing was loaded and when the recipe is of another class. The failure
        // is recorded and the loop goes on, so one bad recipe does not hide the results of the
        // rest.
        if (!rcp) {
            ADD_FAILURE() << key.toStdString() << ": no compound feed";
            continue;
        }
        TSOptimizer opt(*rcp, {});
        if (!PerformOptimize(opt)) {
            ADD_FAILURE() << key.toStdString() << ": " << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
            continue;
        }
        // Reached only by a recipe that was optimised. One that failed has no entry, and the
        // comparison in the test then reports it as missing if it is the target's.
        costs[key] = opt.ResultPBlock().LPS().ObjectiveValue();
    }
    return costs;
}

// Gives the joint cost of the demo programme, -1 if it is not found or not loaded as expected, and
// -2 if the optimisation fails. Both codes lie far outside the tolerance around the reference, so
// the caller's comparison fails and the printed value tells which step broke.
double ProgrammeCost(TFbDatabase* db)
{
    TDemoRcpContext ctx;
    ctx.Load(db);
    TMultiBlendHost host;
    host.Rcp = &ctx;
    TFbTransaction tran(db);
    TRcpDbStore store(ctx, tran);
    TMultiBlendDM dm(host, &store);
    const int id = ScalarSql(db, QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where FEED_PRG_NAME = ?"),
                             {QStringLiteral("Бройлеры 1000 т")}).toInt();
    if (id == 0 || dm.Load(id) != 3)
        return -1;
    TMultioptimizer opt(dm);
    const bool ok = opt.PerformMultiMixOptimize(opFast);
    const double cost = ok ? opt.JointObjectiveValue() : -2;
    // Ends the transaction without keeping anything written in it; the check leaves alone one that
    // has already ended.
    if (tran.Active())
        tran.Rollback();
    return cost;
}

TEST(WholeDemoExchange, TheWholeDemoDatabaseArrivesOptimisesToItsReferencesAndComesOnce)
{
    // Declared before the databases so that it is destroyed after them: the directory with both
    // files goes last.
    QTemporaryDir dir;
    ASSERT_TRUE(testing_support::LoadFbClient());
    ASSERT_TRUE(testing_support::CopyDistributionDb(dir.filePath(QStringLiteral("src.fdb")), true, true));
    ASSERT_TRUE(testing_support::CopyDistributionDb(dir.filePath(QStringLiteral("dst.fdb")), false));
    std::unique_ptr<TFbDatabase> src = testing_support::OpenDb(dir.filePath(QStringLiteral("src.fdb")));
    std::unique_ptr<TFbDatabase> dst = testing_support::OpenDb(dir.filePath(QStringLiteral("dst.fdb")));
    // Has to run before the first import. It rewrites every row of its tables, so later it would
    // also give new GUIDs and names to what had arrived, and the repeated import would no longer
    // recognise it.
    MakeOwnRawsOtherObjects([&](const QString& sql) { ExecSql(dst.get(), sql); });
    const QString package = dir.filePath(QStringLiteral("all.pbq"));

    // Everything in one package: every dictionary, the demo recipes and the programme.
    {
        // The block ends the exporter's life before the package is read back.
        TExporter run(etFeedPrg, ContextOn(src.get()), EveryExporter());
        run.MakePkt(package);
        for (const auto& [type, sql] : EveryKind())
            for (const QString& id : Column(src.get(), QString::fromLatin1(sql)))
                run.AddObjID(type, id.toInt());
        run.DoExport();
    }
    // The documents the package really holds; the import below looks here to pass over a kind
    // without one.
    QStringList entries;
    for (const TZipEntry& e : ReadZip(package))
        entries << e.Name;
    // Each kind gets an importer of its own, created after the previous kind was written, so
    // references to earlier kinds can be found in the database. An ASSERT in here leaves the
    // lambda only: the remaining kinds are skipped, but the test body goes on.
    const auto import = [&] {
        for (const auto& [root, sql] : EveryKind()) {
            if (!entries.contains(QString::fromLatin1(ExchangeDocumentOf(root)->FileName)))
                continue;
            TImporter imp(ContextOn(dst.get()), EveryImporter());
            imp.LoadFile(package, root);
            // Has to come before the check, which refuses a package while an object still has no
            // action.
            imp.AddUndecidedAsNew();
            QString msg;
            ASSERT_TRUE(imp.CheckBeforeImporting(msg)) << msg.toStdString();
            imp.MakeImport();
        }
    };
    import();
    EXPECT_EQ(ScalarSql(dst.get(), QStringLiteral("select count(*) from RCPLIST")).toInt(),
              ScalarSql(src.get(), QStringLiteral("select count(*) from RCPLIST")).toInt());

    const std::map<QString, double> reference = LeastCosts(src.get());
    // Without this an empty reference would let the loop below pass having compared nothing.
    ASSERT_GE(reference.size(), 8u);
    const std::map<QString, double> arrived = LeastCosts(dst.get());
    for (const auto& [key, cost] : reference) {
        const auto it = arrived.find(key);
        ASSERT_NE(it, arrived.end()) << key.toStdString();
        // The tolerance is relative: a cost of 20000 may differ by 0.02.
        EXPECT_NEAR(it->second, cost, cost * 1e-6) << key.toStdString();
    }
    const double programme = ProgrammeCost(dst.get());
    // A ten-thousandth of the reference, about 2603 RUB. The source is held to the same figure
    // below, so a failure of both points at the optimiser or the demo data, a failure of this one
    // at the exchange.
    EXPECT_NEAR(programme, kProgrammeReference, kProgrammeReference * 1e-4);
    EXPECT_NEAR(ProgrammeCost(src.get()), kProgrammeReference, kProgrammeReference * 1e-4);

    // Taken after the first import, so the comparison covers the second run alone.
    const QString once = Counts(dst.get());
    import();
    EXPECT_EQ(Counts(dst.get()), once) << "imported again: nothing duplicated";
}

} // namespace
