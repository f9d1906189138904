// The demo price list with its raw materials and the demo products sent to
// a database whose own raws, products and lists are other objects: composed
// there from the imported list, each compound feed reaches the least cost
// the demo set was checked with.
#include "platform/base/Values.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"
#include "tests/exchange/import/TwoDatabaseExchange.h"
#include "tests/support/DemoRcpContext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// Both databases meet only through the package file: the ids are those of the from database, and
// what reaches the to database has to be in the file. Each call gets a file name of its own.
void Send(TFbDatabase* from, TFbDatabase* to, const QString& package, TExportType root, const std::vector<int>& ids)
{
    ExportPackage(package, root, ids, ContextOn(from));
    ImportPackage(package, to);
}

TEST(ExchangedDemoSet, EveryCompoundFeedReachesItsReferenceLeastCostInTheReceivingDatabase)
{
    QTemporaryDir dir;
    std::unique_ptr<TFbDatabase> src, dst;
    ASSERT_TRUE(OpenSourceAndTarget(dir, src, dst));
    // The receiving database shares the reference dictionaries; its raws,
    // products and lists are others with the same ids.
    TFbDatabase* db = dst.get();
    // Fresh GUIDs, one per row, so nothing the package brings can be matched by GUID to an object
    // that was here before.
    for (const char* t : {"RAW_GROUPS", "RAW_DICT", "HOT_RAW_LISTS", "PROD_GROUPS", "RAW_INPUT_NORMS", "CLIENTS_DICT", "CLIENT_GROUPS"})
        ExecSql(db, QStringLiteral("update %1 set GUID = uuid_to_char(gen_uuid())").arg(QLatin1String(t)));
    // The importer also matches by name, so codes and names have to differ too. The check of the
    // recipe lines below relies on the 'LOCAL ' prefix given here.
    ExecSql(db, QStringLiteral("update RAW_DICT set EXTERNAL_ID = 'L' || EXTERNAL_ID"));
    ExecSql(db, QStringLiteral("update RAW_DICT_LNG set RAW_NAME = 'LOCAL ' || RAW_NAME"));
    ExecSql(db, QStringLiteral("update RAW_DICT_RAW_LNG set RAW_SHORT_NAME = 'L' || RAW_SHORT_NAME"));
    ExecSql(db, QStringLiteral("update RAW_GROUPS_LNG set RAW_GROUP_NAME = 'L' || RAW_GROUP_NAME"));
    ExecSql(db, QStringLiteral("update PROD_GROUPS_LNG set PROD_GROUP_NAME = 'L' || PROD_GROUP_NAME"));

    Send(src.get(), db, dir.filePath(QStringLiteral("list.pbq")), etPriceList, {DemoSet::PriceList});
    std::vector<int> products;
    for (const QString& id : Strings(src.get(), QStringLiteral("select RAW_ID from PROD_DICT order by 1")))
        products.push_back(id.toInt());
    Send(src.get(), db, dir.filePath(QStringLiteral("products.pbq")), etProd, products);
    // The list has another id in the receiving database, so its GUID is the link between the two.
    // Both sides are put in upper case, so that letter case cannot hide the match.
    const QString listGuid = ScalarSql(src.get(), QStringLiteral("select upper(GUID) from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {DemoSet::PriceList}).toString();
    const int list = ScalarSql(db, QStringLiteral("select HOT_RAW_LIST_ID from HOT_RAW_LISTS where upper(GUID) = ?"), {listGuid}).toInt();
    // Imported objects get negative ids here. A list that was not found would give 0 from toInt
    // and fail as well.
    ASSERT_LT(list, 0) << "the list is a new one here";

    TDemoRcpContext ctx;
    // Loaded after both imports, from the receiving database.
    ctx.Load(db);
    for (const DemoSet::TDemoProduct& demo : DemoSet::CompoundFeeds) {
        SCOPED_TRACE(demo.ExternalID);
        const int prodID = ctx.ProductID(QString::fromLatin1(demo.ExternalID));
        // The database's own products had an 'L' put before their external ids, so the demo code
        // should lead to the imported product.
        ASSERT_LT(prodID, 0) << "the imported product";
        auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(ctx, ctx.DbTran.get(), prodID, RcpIDs::DocRcp);
        // ComposeFromHotRawList is given no list id, so the header has to name the list before the
        // call.
        rcp->Header().SetHotRawListID(list);
        ComposeFromHotRawList(*rcp, ctx.PriceLists, false);
        rcp->RebuildQltLists();
        rcp->Options().SetCalcNativeBAV(true);
        // An empty recipe would pass the check of the names below without testing anything.
        ASSERT_GT(rcp->RawList().Count(), 5);
        for (const auto& line : rcp->RawList())
            EXPECT_FALSE(line->RawName().startsWith(QLatin1String("LOCAL "))) << "a line names a raw of this database's own: " << line->RawName().toStdString();
        TSOptimizer opt(*rcp, {});
        ASSERT_TRUE(PerformOptimize(opt)) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        // The tolerance is relative, one part in ten thousand: a cost of 200 may differ by 0.02.
        EXPECT_NEAR(opt.ResultPBlock().LPS().ObjectiveValue(), demo.Cost, demo.Cost * 1e-4);
    }
}

} // namespace
