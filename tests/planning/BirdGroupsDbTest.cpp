// The bird groups of the demo farm on a copy of the distribution database:
// the buildings keep their levels, the groups are fed the demo recipes, the
// report procedures deliver what the two requirement reports print, and the
// need of a group over a period.
#include "planning/BirdGroups.h"

#include "PlanDbFixture.h"

namespace {

class BirdGroupsDb : public TPlanDbFixture {};

TEST(BirdGroupNeed, IsHeadsTimesRationTimesDaysInKilograms)
{
    const struct {
        QDate Start, End;
        int Days;
    } periods[] = {
        {QDate(2026, 3, 1), QDate(2026, 3, 11), 10},
        {QDate(2026, 3, 11), QDate(2026, 3, 1), 10}, // the same either way round
        {QDate(2026, 3, 1), QDate(2026, 3, 1), 0},
        {QDate(), QDate(2026, 3, 1), 0},             // an unset date counts no days
        {QDate(), QDate(), 0},
    };
    for (const auto& p : periods)
        EXPECT_EQ(BirdFeedDays(p.Start, p.End), p.Days) << p.Start.toString().toStdString();
    EXPECT_DOUBLE_EQ(BirdGroupNeed(20000, 45, 10), 9000);
    EXPECT_DOUBLE_EQ(BirdGroupNeed(0, 45, 10), 0);
}

TEST_F(BirdGroupsDb, TheDemoFarmsHousesAreLevelThreeAndItsFlocksAreFedTheDemoRecipes)
{
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BUILDINGS where BLD_TYPE_R = 3")).toInt(), 3);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BUILDINGS where BLD_TYPE_R = 2")).toInt(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("select BLD_TYPE_R from BUILDINGS where BLD_ID = 1")).toInt(), 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SP_SEL_BIRD_GROUPS(1, 0)")).toInt(), 7);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SP_SEL_BIRDS where DOC_ID is not null")).toInt(), 3);
    // Each flock is fed a recipe of its own feed.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from BIRD_GROUPS b join RCPLIST l on l.RCP_ID = b.RCP_ID "
                                    "where l.PROD_ID = b.RAW_ID"))
                  .toInt(),
              3);
}

TEST_F(BirdGroupsDb, ABuildingTakesTheLevelOfWhereItStandsAndAnEmptyBatchIsNone)
{
    Exec(QStringLiteral("insert into BUILDINGS (BLD_ID, NAME, PARENT) values (-10, 'Птичник 4', 6)"));
    EXPECT_EQ(Scalar(QStringLiteral("select BLD_TYPE_R from BUILDINGS where BLD_ID = -10")).toInt(), 3);
    Exec(QStringLiteral("update BUILDINGS set PARENT = 2 where BLD_ID = -10"));
    EXPECT_EQ(Scalar(QStringLiteral("select BLD_TYPE_R from BUILDINGS where BLD_ID = -10")).toInt(), 2);
    Exec(QStringLiteral("insert into BIRD_GROUPS (BIRD_ID, BLD_ID, PARTY) values (-20, -10, '  ')"));
    EXPECT_FALSE(Scalar(QStringLiteral("select PARTY from BIRD_GROUPS where BIRD_ID = -20")).isValid());
    EXPECT_EQ(Scalar(QStringLiteral("select HEAD_COUNT from BIRD_GROUPS where BIRD_ID = -20")).toInt(), 0);
    EXPECT_ANY_THROW(Exec(QStringLiteral("update BIRD_GROUPS set HEAD_COUNT = -1 where BIRD_ID = -20")));
}

TEST_F(BirdGroupsDb, TheReportProceduresDeliverTheSitesBrigadesRawsAndRecipes)
{
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SP_REPORT_BIRD_FEEDREQ_BLD(1)")).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select SUMMA from SP_REPORT_BIRD_FEEDREQ_BLD(1)")).toInt(), 68000);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SP_REPORT_BIRD_FEED_REQ_BLD(2)")).toInt(), 2);
    EXPECT_EQ(Scalar(QStringLiteral("select SUMMA from SP_REPORT_BIRD_FEED_REQ_BLD(2) where BLD_ID = 3")).toInt(), 38000);
    // What the flock of house 1 eats of its recipe's raw materials sums to its ration: 20000 × 45 g = 900 kg a day.
    EXPECT_NEAR(Scalar(QStringLiteral("select sum(DAY_KG) from SP_REPORT_BIRD_FEEDREQ(4, 'Б-1', null)")).toDouble(), 900, 0.5);
    const int raws = Scalar(QStringLiteral("select count(*) from SP_REPORT_BIRD_FEED_REQ_RAWS")).toInt();
    EXPECT_GT(raws, 3);
    // Every flock of the farm: 900 + 18000 × 120 g + 30000 × 115 g a day.
    EXPECT_NEAR(Scalar(QStringLiteral("select sum(DAY_KG) from SP_REPORT_BIRD_FEED_REQ_RAWS")).toDouble(), 900 + 2160 + 3450,
                2);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SP_REPORT_BIRD_FEED_REQ_RCPS")).toInt(), 3);
    EXPECT_NEAR(Scalar(QStringLiteral("select sum(DAY_KG) from SP_REPORT_BIRD_FEED_REQ_RCPS")).toDouble(), 6510, 1e-6);
    // Without recipes the raw list is empty (the raw report refuses), the feed list still has its flocks.
    Exec(QStringLiteral("update BIRD_GROUPS set RCP_ID = null"));
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SP_REPORT_BIRD_FEED_REQ_RAWS")).toInt(), 0);
}

} // namespace
