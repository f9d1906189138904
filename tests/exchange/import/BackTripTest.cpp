// Recipes and the demo programme sent from one database to a second and
// back: each arrives there once, in its archive, keeping its GUID, and
// coming back it is found as itself, so that nothing is duplicated on
// either side, however often the same package is imported. Also: enzyme
// effects of recipe lines and programme raws naming groups and nutrients
// whose ids differ between the two databases, and price lists imported
// into a database without the root folder of price lists.
#include "exchange/export/Exporter.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/import/ExchangeRows.h"
#include "tests/exchange/import/WholeExchange.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

const char* const kCounted[] = {"DOC_DCT", "RCPLIST", "RCPREP", "RCPCORRQ", "RCP_RAW_QLT", "RCP_OVP", "RCP_FMNT_AFF_RAW", "RCP_FMNT_AFF_QLT",
                                "OVP_ALG_VAL_NAMING", "FEED_PRG_LIST", "FEED_PRG_RAW_LIST", "FEED_PRG_RCP", "FEED_PRG_FMNT_AFF_RAW",
                                "RAW_GROUPS", "QLT_DICT", "QLT_GROUPS", "MEA_DICT", "HOT_RAW_LISTS", "OBJECT_SYNONYMS"};

QString Counts(TFbDatabase* db) { return exchange_test::Counts(db, kCounted); }

class BackTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("a.fdb")), true, true));
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("b.fdb")), false));
        A = testing_support::OpenDb(Dir.filePath(QStringLiteral("a.fdb")));
        B = testing_support::OpenDb(Dir.filePath(QStringLiteral("b.fdb")));
    }

    std::vector<int> IDs(TFbDatabase* db, const char* sql)
    {
        std::vector<int> ids;
        for (const QString& s : Strings(db, QString::fromLatin1(sql)))
            ids.push_back(s.toInt());
        return ids;
    }

    // The programmes of `from` with their recipes, and every recipe, in one package each.
    QString Send(TFbDatabase* from, TExportType root, const char* sql, const QString& name, const TExchangeContext* ctx = nullptr)
    {
        const QString package = Dir.filePath(name);
        TExporter run(root, ctx ? *ctx : ContextOn(from), EveryExporter());
        run.MakePkt(package);
        for (int id : IDs(from, sql))
            run.RootExporter().AddObjID(root, id);
        run.DoExport();
        return package;
    }

    void Receive(TFbDatabase* into, const QString& package, const TExchangeContext* ctx = nullptr)
    {
        TImporter imp(ctx ? *ctx : ContextOn(into), EveryImporter());
        imp.LoadFile(package, etPktHeader);
        imp.AddUndecidedAsNew();
        QString msg;
        ASSERT_TRUE(imp.CheckBeforeImporting(msg)) << msg.toStdString();
        imp.MakeImport();
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> A, B;
};

TEST_F(BackTrip, RecipesAndTheProgrammeGoThereAndBackAndNothingIsDuplicated)
{
    const QString aBefore = Counts(A.get());
    const QString prg = Send(A.get(), etFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST", QStringLiteral("prg.pbq"));
    const QString rcp = Send(A.get(), etRcp, "select RCP_ID from RCPLIST", QStringLiteral("rcp.pbq"));
    Receive(B.get(), prg);
    Receive(B.get(), rcp);
    EXPECT_EQ(ScalarSql(B.get(), QStringLiteral("select count(*) from RCPLIST")).toInt(),
              ScalarSql(A.get(), QStringLiteral("select count(*) from RCPLIST")).toInt());
    EXPECT_EQ(Strings(B.get(), QStringLiteral("select upper(RCP_GUID) from RCPLIST order by 1")),
              Strings(A.get(), QStringLiteral("select upper(RCP_GUID) from RCPLIST order by 1")))
        << "each recipe keeps its GUID";
    EXPECT_EQ(ScalarSql(B.get(), QStringLiteral("select upper(GUID) from FEED_PRG_LIST")).toString(),
              ScalarSql(A.get(), QStringLiteral("select upper(GUID) from FEED_PRG_LIST")).toString());
    const QString bOnce = Counts(B.get());
    Receive(B.get(), prg);
    Receive(B.get(), rcp);
    EXPECT_EQ(Counts(B.get()), bOnce) << "the same packages again: the recipes, the programme and the cost items are found";

    // And back: everything of B is A's already.
    Receive(A.get(), Send(B.get(), etFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST", QStringLiteral("back-prg.pbq")));
    Receive(A.get(), Send(B.get(), etRcp, "select RCP_ID from RCPLIST", QStringLiteral("back-rcp.pbq")));
    EXPECT_EQ(Counts(A.get()), aBefore) << "nothing came back twice";
}

// The archives were opened once and never given a home folder (their
// settings hold 0): the recipes of an imported programme are in the
// compound-feed archive's folder "Рецепты", the programme in its archive's.
TEST_F(BackTrip, TheRecipesOfAnImportedProgrammeAreInTheArchive)
{
    TExchangeContext ctx = ContextOn(B.get());
    ctx.ConfigVariable = [](const QString& name) { return name.endsWith(QLatin1String(".HomeGroupID")) ? QVariant(0) : QVariant(); };
    Receive(B.get(), Send(A.get(), etFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST", QStringLiteral("prg.pbq")), &ctx);
    EXPECT_EQ(Strings(B.get(), QStringLiteral("select distinct coalesce(g.DOC_GROUP_NAME, '-') from FEED_PRG_RCP f "
                                              "join DOC_DCT d on d.DOC_ID = f.RCP_ID left join DOC_GROUPS g on g.DOC_GROUP_ID = d.DOC_GROUP_ID")),
              QStringList{QStringLiteral("Рецепты")});
    EXPECT_EQ(ScalarSql(B.get(), QStringLiteral("select count(*) from FEED_PRG_LIST where FP_GROUP_ID is null")).toInt(), 0);
}

// B's raw groups and nutrients are numbered apart from A's (as in a
// database of its own): the effects of A's recipe lines and programme raws
// arrive on B's rows of the same groups and nutrients.
TEST_F(BackTrip, EnzymeEffectsOfRecipeLinesAndProgrammeRawsNameTheReceivingDatabasesGroups)
{
    // A's effects: one on every line of the first recipe and on every programme raw.
    const int rcp = IDs(A.get(), "select first 1 RCP_ID from FEED_PRG_RCP order by SEQUENCE_ID").at(0);
    const int group = IDs(A.get(), "select first 1 RAW_GROUP_ID from RAW_GROUPS where RAW_GROUP_ID > 1 and RAW_GROUP_ID in "
                                   "(select RAW_GROUP_ID from RAW_DICT_RAW) order by RAW_GROUP_ID").at(0);
    const int qlt = IDs(A.get(), "select first 1 QLT_ID from QLT_DICT where QLT_ID > 1 order by QLT_ID").at(0);
    ExecSql(A.get(), QStringLiteral("insert into RCP_FMNT_AFF_RAW (RCP_FMNT_AFF_RAW_ID, RCPREP_ID, RAW_GROUP_ID, EFFECTIVE_MIN, EFFECTIVE_MAX) "
                                    "select gen_id(RCP_FMNT_AFF_RAW_GEN, 1), RCPREP_ID, ?, 0.5, 2 from RCPREP where RCP_ID = ?"),
            {group, rcp});
    ExecSql(A.get(), QStringLiteral("insert into RCP_FMNT_AFF_QLT (RCP_FMNT_AFF_QLT_ID, RCP_FMNT_AFF_RAW_ID, QLT_ID, QLT_GROUP_ID, QLT_DIFF) "
                                    "select gen_id(RCP_FMNT_AFF_QLT_GEN, 1), RCP_FMNT_AFF_RAW_ID, ?, null, 3 from RCP_FMNT_AFF_RAW"),
            {qlt});
    ExecSql(A.get(), QStringLiteral("insert into FEED_PRG_FMNT_AFF_RAW (FEED_PRG_FMNT_AFF_RAW_ID, FEED_PRG_RAW_LIST_ID, RAW_GROUP_ID, "
                                    "EFFECTIVE_MIN, EFFECTIVE_MAX) select gen_id(FP_FMNT_AFF_RAW_GEN, 1), FEED_PRG_RAW_LIST_ID, ?, 1, 4 "
                                    "from FEED_PRG_RAW_LIST"),
            {group});
    ExecSql(A.get(), QStringLiteral("insert into FEED_PRG_FMNT_AFF_QLT (FEED_PRG_FMNT_AFF_QLT_ID, FEED_PRG_FMNT_AFF_RAW_ID, QLT_ID, "
                                    "QLT_GROUP_ID, QLT_DIFF) select gen_id(FP_FMNT_AFF_QLT_GEN, 1), FEED_PRG_FMNT_AFF_RAW_ID, ?, null, 5 "
                                    "from FEED_PRG_FMNT_AFF_RAW"),
            {qlt});
    const QString package = Send(A.get(), etFeedPrg, "select FEED_PRG_ID from FEED_PRG_LIST", QStringLiteral("prg.pbq"));

    // B: the group and the nutrient are other objects under those ids, A's
    // group and nutrient come new under ids of their own.
    for (const char* sql : {"update RAW_GROUPS set GUID = uuid_to_char(gen_uuid()) where RAW_GROUP_ID = ?",
                            "update RAW_GROUPS_LNG set RAW_GROUP_NAME = 'B ' || RAW_GROUP_NAME where RAW_GROUP_ID = ?"})
        ExecSql(B.get(), QString::fromLatin1(sql), {group});
    for (const char* sql : {"update QLT_DICT set GUID = uuid_to_char(gen_uuid()) where QLT_ID = ?",
                            "update QLT_DICT_LNG set QLT_NAME = 'B ' || QLT_NAME, QLT_SHORT_NAME = 'B ' || QLT_SHORT_NAME where QLT_ID = ?"})
        ExecSql(B.get(), QString::fromLatin1(sql), {qlt});
    Receive(B.get(), package);

    const QString groupGUID = ScalarSql(A.get(), QStringLiteral("select upper(GUID) from RAW_GROUPS where RAW_GROUP_ID = ?"), {group}).toString();
    const QString qltGUID = ScalarSql(A.get(), QStringLiteral("select upper(GUID) from QLT_DICT where QLT_ID = ?"), {qlt}).toString();
    const auto effects = [](TFbDatabase* db, const char* raw, const char* onQlt, const char* key) {
        return Strings(db, QStringLiteral("select distinct upper(g.GUID) || '|' || upper(q.GUID) || '|' || cast(x.QLT_DIFF as integer) from %1 a "
                                          "join RAW_GROUPS g on g.RAW_GROUP_ID = a.RAW_GROUP_ID join %2 x on x.%3 = a.%3 "
                                          "join QLT_DICT q on q.QLT_ID = x.QLT_ID")
                                .arg(QLatin1String(raw), QLatin1String(onQlt), QLatin1String(key)))
            .join(QLatin1Char(' '))
            .toStdString();
    };
    EXPECT_EQ(effects(B.get(), "RCP_FMNT_AFF_RAW", "RCP_FMNT_AFF_QLT", "RCP_FMNT_AFF_RAW_ID"),
              (groupGUID + QStringLiteral("|") + qltGUID + QStringLiteral("|3")).toStdString());
    EXPECT_EQ(effects(B.get(), "FEED_PRG_FMNT_AFF_RAW", "FEED_PRG_FMNT_AFF_QLT", "FEED_PRG_FMNT_AFF_RAW_ID"),
              (groupGUID + QStringLiteral("|") + qltGUID + QStringLiteral("|5")).toStdString());
    EXPECT_EQ(ScalarSql(B.get(), QStringLiteral("select count(*) from RCP_FMNT_AFF_RAW where RAW_GROUP_ID = ?"), {group}).toInt(), 0)
        << "nothing on B's own group of A's id";
}

// A database without the root folder of price lists: an imported list is
// a top folder's of its own, never its own parent, never the root's id.
TEST_F(BackTrip, APriceListIntoADatabaseWithoutTheRootFolderIsNeitherTheRootNorItsOwnParent)
{
    const QString package = Send(A.get(), etPriceList, "select HOT_RAW_LIST_ID from HOT_RAW_LISTS where IS_GROUP = 0", QStringLiteral("pl.pbq"));
    ExecSql(B.get(), QStringLiteral("update RCPLIST set HOT_RAW_LIST_ID = null"));
    ExecSql(B.get(), QStringLiteral("update FEED_PRG_LIST set HOT_RAW_LIST_ID = null"));
    ExecSql(B.get(), QStringLiteral("delete from HOT_RAW_LISTS where IS_GROUP = 0"));
    ExecSql(B.get(), QStringLiteral("delete from HOT_RAW_LISTS where PARENT is not null"));
    ExecSql(B.get(), QStringLiteral("delete from HOT_RAW_LISTS"));
    ExecSql(B.get(), QStringLiteral("set generator HOT_RAW_LISTS_GEN to 0"));
    Receive(B.get(), package);
    ASSERT_GT(ScalarSql(B.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS")).toInt(), 0);
    EXPECT_EQ(ScalarSql(B.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS where HOT_RAW_LIST_ID = -1")).toInt(), 0);
    EXPECT_EQ(ScalarSql(B.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS where PARENT = HOT_RAW_LIST_ID")).toInt(), 0);
    EXPECT_EQ(ScalarSql(B.get(), QStringLiteral("select count(*) from HOT_RAW_LISTS where PARENT is not null")).toInt(), 0);
}

} // namespace
