// The purchase plan of the demo broiler recipes: requirements per day and
// in total with losses, stock and client requests, saved and read again,
// the user's own rows cleaned, a total whose key collides retried.
#include "planning/ProductionPlanModel.h"
#include "planning/storage/ProductionPlanStore.h"
#include "tests/planning/PlanDbFixture.h"

#include <cmath>

namespace {

class ProductionPlanDbTest : public TPlanDbFixture {
protected:
    void SetUp() override
    {
        // The base has to run first: the queries below need the open Db and the ids in Broilers.
        TPlanDbFixture::SetUp();
        // The first line of the starter: 12.5 % with a loss coefficient of 1.02.
        Line = Scalar(QStringLiteral("select first 1 RCPREP_ID from RCPREP where RCP_ID = ? and RAW_PERCENT > 0 and "
                                     "RAW_ID not in (100, 110) order by RCPREP_ID"),
                      {Broilers[0]})
                   .toInt();
        Raw = Scalar(QStringLiteral("select RAW_ID from RCPREP where RCPREP_ID = ?"), {Line}).toInt();
        // Fixes the numbers that the expected values are worked from: 40 planned gives 40 × 0.125
        // × 1.02 = 5.1, and 10 gives 1.275.
        Exec(QStringLiteral("update RCPREP set RAW_PERCENT = 12.5, COEFF_LOST = 1.02 where RCPREP_ID = ?"), {Line});
        // With the raw removed from the other recipes, its row in the plan depends on Broilers[0]
        // alone, and a test can compare the whole row with one recipe's requirement.
        Exec(QStringLiteral("delete from RCPREP where RAW_ID = ? and RCP_ID <> ?"), {Raw, Broilers[0]});
    }
    static constexpr double kEps = 1e-9;
    int Line = 0, Raw = 0;
    const QDate Start{2026, 12, 1}, End{2026, 12, 31};
};

TEST_F(ProductionPlanDbTest, TheUsersArchiveMarksBecomeThePlanWithEveryRawMaterialOfItsRecipes)
{
    // Nothing is put into the plan by hand: Open has to take the three recipes from the marks made
    // in the fixture, in the same order as Broilers.
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, true);
    EXPECT_EQ(plan.RecipeIDs(), Broilers);
    // DayCount includes both ends of the period, so 1 to 31 December is 31 days, while
    // WorkDaysBetween gives the plain difference of 30.
    EXPECT_EQ(plan.DayCount(), 31);
    EXPECT_EQ(plan.WorkDaysBetween(), 30);
    EXPECT_GE(plan.FindRaw(Raw), 0);
    // A raw used by several of the recipes is one row of the plan, hence the distinct count. Lines
    // with a zero share and the raws 100 and 110 get no row, so the query leaves them out as well.
    const int distinctRaws = Scalar(QStringLiteral("select count(distinct RAW_ID) from RCPREP where RCP_ID in (?, ?, ?) "
                                                   "and RAW_PERCENT <> 0 and RAW_ID not in (100, 110)"),
                                    {Broilers[0], Broilers[1], Broilers[2]})
                                 .toInt();
    EXPECT_EQ(static_cast<int>(plan.Raws().size()), distinctRaws);
    // Opening also stores the selection: SEL_PRODPLAN now holds one row per marked recipe for this
    // user.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from SEL_PRODPLAN where USER_ID = ?"), {kUser}).toInt(), 3);
}

TEST_F(ProductionPlanDbTest, TheRequirementIsShareTimesQuantityTimesLosses)
{
    // The day is an index from 0, so 1 is 2 December and 30 is the last day, 31 December. Cases
    // without detail plan a total and carry -1, which is not used. The last case checks that a
    // planned zero gives a requirement of zero.
    struct TCase {
        bool detail;
        int day;
        double qnt;
        double expected; // on that day, or in total
    } cases[] = {{false, -1, 40, 5.1}, {true, 1, 10, 1.275}, {true, 30, 40, 5.1}, {false, -1, 0, 0}};
    for (const TCase& c : cases) {
        TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
        plan.Open(Start, End, c.detail);
        if (c.detail)
            plan.SetDayQnt(0, c.day, c.qnt);
        else
            plan.SetReqQnt(0, c.qnt);
        // The requirements are calculated after the quantity is set and before the row is read, so
        // the row reflects the case's quantity.
        plan.CalcRequirements();
        const TPlanRawRow& row = plan.Raws()[static_cast<size_t>(plan.FindRaw(Raw))];
        // This call brings its own quantity of 40, so it gives 5.1 in each case, whatever was
        // planned above.
        EXPECT_NEAR(plan.GetRawRequirement(Raw, Broilers[0], 40), 5.1, kEps);
        if (c.detail) {
            // Looks at each day of the period, not just the planned one, so a quantity spread or
            // shifted to a neighbouring day fails here with its index printed.
            for (int d = 0; d < plan.DayCount(); ++d)
                EXPECT_NEAR(row.Days[static_cast<size_t>(d)], d == c.day ? c.expected : 0, kEps) << d;
            EXPECT_NEAR(row.FactQnt(), c.expected, kEps);
        } else {
            EXPECT_NEAR(row.ReqQnt, c.expected, kEps);
        }
        // The remainder is stock less requirement and may go below zero: 2 - 5.1 = -3.1 for the
        // first case, and the full 2 where nothing is planned.
        plan.SetInitQnt(plan.FindRaw(Raw), 2);
        EXPECT_NEAR(plan.Raws()[static_cast<size_t>(plan.FindRaw(Raw))].RemQnt(c.detail), 2 - c.expected, kEps);
    }
}

TEST_F(ProductionPlanDbTest, ARationLineIsItsShareOfTheRationsKilograms)
{
    // 2 kg of the raw in a ration of 20 kg per head and day, planned at 40.
    const int ration = Broilers[1];
    // The document and its mark in SEL_RCPLIST both have to move to type 24, because the plan
    // below is opened for that type.
    Exec(QStringLiteral("update DOC_DCT set DOC_TYPE_ID = 24 where DOC_ID = ?"), {ration});
    Exec(QStringLiteral("delete from RCPREP where RCP_ID = ?"), {ration});
    Exec(QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, COEFF_LOST) values "
                        "(gen_id(RCPREP_GEN, 1), ?, ?, 2, 1.02)"),
         {ration, Raw});
    // A second line of 18 brings the ration to 2 + 18 = 20, so the raw's share is 2 / 20 = 0.1 and
    // not 2 %. The line borrows another raw from Broilers[2], since a second line of the same raw
    // would change the share under test.
    Exec(QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT) select gen_id(RCPREP_GEN, 1), ?, "
                        "RAW_ID, 18 from RCPREP where RCPREP_ID = (select min(RCPREP_ID) from RCPREP where RCP_ID = ? "
                        "and RAW_ID <> ? and RAW_ID not in (100, 110))"),
         {ration, Broilers[2], Raw});
    Exec(QStringLiteral("update SEL_RCPLIST set DOC_TYPE_ID = 24 where RCP_ID = ? and USER_ID = ?"), {ration, kUser});
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {24, kUser, TPlanKind::pkRacion});
    plan.Open(Start, End, true);
    // Detail by days was asked for in Open, but a plan of the kind pkRacion does not take it up.
    EXPECT_FALSE(plan.DetailByDays());
    // 40 × 0.1 × 1.02 = 4.08.
    EXPECT_NEAR(plan.GetRawRequirement(Raw, ration, 40), 1.02 * 0.1 * 40, kEps);
    EXPECT_EQ(plan.GetRawRequirement(Raw, Broilers[0], 40), 0); // no line in that recipe
}

TEST_F(ProductionPlanDbTest, AClientRequestCountsOnItsDayOrInTheTotal)
{
    const int client = Scalar(QStringLiteral("select min(CLIENT_ID) from CLIENTS_DICT")).toInt();
    // The same request of 7 is tried inside the period by days, after the period by days, and
    // after the period in total. The request dated 5 January has no day in a December plan, so it
    // counts 0 there, yet the total without days still includes it.
    struct TCase {
        QDate day;
        bool detail;
        double expected;
    } cases[] = {{QDate(2026, 12, 5), true, 7}, {QDate(2027, 1, 5), true, 0}, {QDate(2027, 1, 5), false, 7}};
    for (const TCase& c : cases) {
        TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
        plan.Open(Start, End, c.detail);
        // No recipe quantity is set, so the row holds nothing but this request.
        const int id = plan.AddRequest(client, Raw, 7, c.day);
        const TPlanRawRow& row = plan.Raws()[static_cast<size_t>(plan.FindRaw(Raw))];
        EXPECT_NEAR(c.detail ? row.FactQnt() : row.ReqQnt, c.expected, kEps);
        // The request is stored in the database that the next case opens again, so leaving it
        // would add another 7 to that case.
        plan.DeleteRequest(id);
    }
}

TEST_F(ProductionPlanDbTest, APlanIsSavedAndReadAgainAsItWasLeft)
{
    {
        // The first plan lives in a block of its own and is destroyed before the second one opens,
        // so what the second shows can only have come from the database.
        TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
        plan.Open(Start, End, true);
        // Recipe 0 gets a total and recipe 1 gets two separate days, the first and the last, so
        // both ways of storing a quantity are covered along with both ends of the period.
        plan.SetReqQnt(0, 100);
        plan.SetDayQnt(1, 0, 3);
        plan.SetDayQnt(1, 30, 4);
        plan.SetInitQnt(plan.FindRaw(Raw), 12.5);
        EXPECT_TRUE(plan.SavePlan().isEmpty());
    }
    TProductionPlanModel again(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    again.Open(Start, End, true);
    // Exact comparison is right here: 100, 3, 4 and 12.5 have exact binary values, and a saved
    // plan has to return them unchanged.
    EXPECT_EQ(again.Recipes()[0].ReqQnt, 100);
    EXPECT_EQ(again.Recipes()[1].Days[0], 3);
    EXPECT_EQ(again.Recipes()[1].Days[30], 4);
    EXPECT_EQ(again.Recipes()[1].FactQnt(), 7);
    EXPECT_EQ(again.Raws()[static_cast<size_t>(again.FindRaw(Raw))].InitQnt, 12.5);
    // A shorter period keeps the days outside it stored but does not show them.
    again.ChangePeriod(Start, Start.addDays(9));
    // The new period is 1 to 10 December, so the 4 planned on the 31st drops out and the sum goes
    // from 7 to 3.
    EXPECT_EQ(again.Recipes()[1].FactQnt(), 3);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PRODUCTION_PLAN where XDATE is not null")).toInt(), 2);
}

TEST_F(ProductionPlanDbTest, CleaningRemovesOnlyTheCurrentUsersRows)
{
    // The other user's rows name the same recipe and the same raw as the plan below, so a delete
    // that did not filter by user would remove them too.
    const int other = 7;
    Exec(QStringLiteral("insert into PRODUCTION_PLAN (PRODUCTION_PLAN_ID, RCP_ID, QNT, USER_ID) values "
                        "(gen_id(PRODUCTION_PLAN_GEN, 1), ?, 5, ?)"),
         {Broilers[0], other});
    Exec(QStringLiteral("insert into PRODUCTION_PLAN_REM_RAW (RAW_ID, INIT_QNT, USER_ID) values (?, 9, ?)"), {Raw, other});
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    plan.SetReqQnt(0, 10);
    plan.SetInitQnt(plan.FindRaw(Raw), 3);
    // Saving first puts rows of the current user in the tables, so the cleaning has something to
    // remove there.
    plan.SavePlan();
    plan.CleanRemainders();
    // The open plan is cleared along with the tables; it shows zeros without being opened again.
    EXPECT_EQ(plan.Recipes()[0].ReqQnt, 0);
    EXPECT_EQ(plan.Raws()[static_cast<size_t>(plan.FindRaw(Raw))].InitQnt, 0);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PRODUCTION_PLAN where USER_ID = ?"), {other}).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from PRODUCTION_PLAN_REM_RAW where USER_ID = ?"), {other}).toInt(), 1);
}

TEST_F(ProductionPlanDbTest, ATotalWhoseKeyIsTakenIsRetriedAndTheNextRecipeIsStillSaved)
{
    // A row written past the generator: the first insert collides with it.
    const int next = Scalar(QStringLiteral("select gen_id(PRODUCTION_PLAN_GEN, 0) + 1 from rdb$database")).toInt();
    Exec(QStringLiteral("insert into PRODUCTION_PLAN (PRODUCTION_PLAN_ID, RCP_ID, QNT, USER_ID) values (?, ?, 1, 7)"),
         {next, Broilers[0]});
    Exec(QStringLiteral("insert into PRODUCTION_PLAN (PRODUCTION_PLAN_ID, RCP_ID, QNT, USER_ID) values (?, ?, 1, 7)"),
         {next + 1, Broilers[0]});
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    plan.SetReqQnt(0, 10);
    plan.SetReqQnt(1, 20);
    plan.SetReqQnt(2, 30);
    EXPECT_TRUE(plan.SavePlan().isEmpty());
    // 10 + 20 + 30 = 60 shows that no total was lost to the collision and none was written twice.
    // The two blocking rows belong to user 7 and stay out of the sum.
    EXPECT_EQ(Scalar(QStringLiteral("select sum(QNT) from PRODUCTION_PLAN where USER_ID = ?"), {kUser}).toDouble(), 60);
}

TEST_F(ProductionPlanDbTest, AnEmptyArchiveSelectionLeavesThePlanAsItWas)
{
    TProductionPlanModel plan(ProductionPlanStoreOf(Db.get()), {kCompoundFeed, kUser});
    plan.Open(Start, End, false);
    // The marks are removed only after the plan is open. With nothing marked, LoadSelRecipes
    // reports false and keeps the recipes instead of emptying the plan.
    Exec(QStringLiteral("delete from SEL_RCPLIST"));
    EXPECT_FALSE(plan.LoadSelRecipes());
    EXPECT_EQ(plan.RecipeIDs(), Broilers);
    Exec(QStringLiteral("insert into SEL_RCPLIST (RCP_ID, DOC_TYPE_ID, USER_ID) values (?, 21, ?)"), {Broilers[2], kUser});
    EXPECT_TRUE(plan.LoadSelRecipes());
    // A selection that is not empty replaces the recipes and is not merged with them: one mark
    // leaves one recipe.
    EXPECT_EQ(plan.RecipeIDs(), std::vector<int>{Broilers[2]});
}

TEST(ProductionPlanPeriod, APeriodOfMoreThan31DaysNeedsConsentAndTheDefaultIsTheMonthsFirst31Days)
{
    const QDate start(2026, 2, 1);
    // The limit applies to the difference between the two dates: 31 is still accepted and 32 is
    // long.
    EXPECT_FALSE(TProductionPlanModel::IsLongPeriod(start, start.addDays(31)));
    EXPECT_TRUE(TProductionPlanModel::IsLongPeriod(start, start.addDays(32)));
    QDate s, e;
    // The period is returned through the last two arguments. The day of the month does not matter:
    // the 19th gives a period from the 1st.
    TProductionPlanModel::DefaultPeriod(QDate(2026, 12, 19), s, e);
    EXPECT_EQ(s, QDate(2026, 12, 1));
    EXPECT_EQ(e, QDate(2026, 12, 31));
}

} // namespace
