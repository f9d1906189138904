// Price lists changed under a stored recipe: the database flags the recipe
// (and a programme holding it) when a row or a nutrient value of a price
// list its lines use changes, and not for a change that changes nothing;
// the editing module turns the flags into one warning and deletes them.
#include "tests/recipes/editing/MultiBlendDbFixture.h"

#include "recipes/data/RcpStorage.h"

namespace {

// The price list that both recipe lines refer to, and the one whose flags Flags() counts.
constexpr int kList = 2;

// The fixture commits a recipe whose two lines take their prices from one list, and the tests then
// change that list by plain SQL. Flags() counts the rows that the database itself has put into a
// flag table, for a recipe or for a programme. The last test follows such a flag through the
// editing module, from the warning to its deletion with the save.
class PriceListFlagsDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        // Three raws of the demo price list: the recipe uses the first two.
        for (IGCFIBQuery q = ExecFIBSQL(Db.get(), QStringLiteral("select first 3 RAW_ID from HOT_RAW_LIST where "
                                                                 "HOT_RAW_LIST_ID = ?l order by RAW_ID"),
                                        {kList});
             !q->Eof(); q->Next())
            Raws.push_back(q->Fields(0).AsInteger());
        // The tests index Raws up to 2, so a shorter list has to stop the set-up here.
        ASSERT_EQ(Raws.size(), 3u);
        // The warning in the last test quotes this name.
        Ctx.PriceLists[kList].Name = QStringLiteral("Demo");
        Ctx.Tran.StartTransaction();
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        for (int i = 0; i < 2; ++i) {
            Ctx.AddRaw(Raws[i], {{18, 88}});
            // Passing the list here ties the line to it; a line's raw and list together decide
            // which changed rows concern the recipe.
            TRcpRaw* line = rcp->AddIngredient(Raws[i], kList, 0);
            ASSERT_NE(line, nullptr);
            line->SetRawPct(50);
        }
        TRcpStorage::Save(*rcp);
        Ctx.Tran.Commit();
        RcpID = rcp->RcpID();
    }
    // Table and key names cannot be bound as SQL parameters, so they are put into the text, while
    // the ID and the list are bound. Counting the rows, rather than asking whether there is one,
    // also shows duplicates.
    int Flags(const char* table, const char* key, int id)
    {
        return testing_support::ScalarSql(Db.get(),
                                          QStringLiteral("select count(*) from %1 where %2 = ?k and HOT_RAW_LIST_ID = ?l")
                                              .arg(QLatin1String(table), QLatin1String(key)),
                                          {id, kList})
            .toInt();
    }
    void Exec(const QString& sql) { testing_support::ExecSql(Db.get(), sql); }

    std::vector<int> Raws;
    int RcpID = 0;
};

TEST_F(PriceListFlagsDbTest, ChangesOfTheListsRowsFlagTheRecipesThatUseThem)
{
    const QString row = QStringLiteral("HOT_RAW_LIST_ID = %1 and RAW_ID = %2");
    const QString used = row.arg(kList).arg(Raws[0]), other = row.arg(kList).arg(Raws[2]);
    // Nutrient values hang on the row's own HOT_RAW_ID and not on the pair of list and raw, so the
    // row has to be looked up first.
    const QString usedRowID = QStringLiteral("(select HOT_RAW_ID from HOT_RAW_LIST where %1)").arg(used);
    struct TCase {
        QString Sql;
        bool Flagged;
    };
    // The cases run in this order on one database. The deletes come last because the updates need
    // the rows, and the list row goes after its nutrient values because usedRowID is found through
    // it. The third case writes PRIORITY but leaves both prices as they were, so it must not flag.
    const std::vector<TCase> cases{
        {QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE + 1 where ") + used, true},
        {QStringLiteral("update HOT_RAW_LIST set CURRENCY_PRICE = CURRENCY_PRICE + 1 where ") + used, true},
        {QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE, PRIORITY = 3 where ") + used, false},
        {QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE + 1 where ") + other, false},
        {QStringLiteral("update HOT_RAW_QLT set QLT_VAL = coalesce(QLT_VAL, 0) + 1 where HOT_RAW_ID = ") + usedRowID, true},
        {QStringLiteral("update HOT_RAW_QLT set QLT_VAL = QLT_VAL where HOT_RAW_ID = ") + usedRowID, false},
        {QStringLiteral("delete from HOT_RAW_QLT where HOT_RAW_ID = ") + usedRowID, true},
        {QStringLiteral("delete from HOT_RAW_LIST where ") + used, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sql.toStdString());
        // Without this a flag left by one case would still be there for the next, and a case that
        // expects none would fail.
        Exec(QStringLiteral("delete from RCP_PRICE_LIST_CHANGE_FLAG"));
        Exec(c.Sql);
        EXPECT_EQ(Flags("RCP_PRICE_LIST_CHANGE_FLAG", "RCP_ID", RcpID), c.Flagged ? 1 : 0);
    }
}

TEST_F(PriceListFlagsDbTest, AProgrammeIsFlaggedThroughItsRecipesAndItsOwnRawList)
{
    // Programme 71 has no list of its own and reaches the price list through its recipe. Programme
    // 72 has no recipe but names the list and one raw, so each programme tests one path.
    Exec(QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_NAME) values (71, 'by recipe')"));
    Exec(QStringLiteral("insert into FEED_PRG_RCP (FEED_PRG_ID, RCP_ID) values (71, %1)").arg(RcpID));
    Exec(QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_NAME, HOT_RAW_LIST_ID) values (72, 'own', %1)")
             .arg(kList));
    Exec(QStringLiteral("insert into FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID, FEED_PRG_ID, RAW_ID) values (1, 72, %1)")
             .arg(Raws[2]));
    // Raws[1] is used by the recipe and Raws[2] by programme 72 alone, so one statement sets off
    // both paths.
    Exec(QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE + 1 where HOT_RAW_LIST_ID = %1 and RAW_ID in (%2, %3)")
             .arg(kList)
             .arg(Raws[1])
             .arg(Raws[2]));
    EXPECT_EQ(Flags("FEED_PRG_PRICE_LIST_CHANGE_FLAG", "FEED_PRG_ID", 71), 1);
    EXPECT_EQ(Flags("FEED_PRG_PRICE_LIST_CHANGE_FLAG", "FEED_PRG_ID", 72), 1);
    EXPECT_EQ(Flags("RCP_PRICE_LIST_CHANGE_FLAG", "RCP_ID", RcpID), 1) << "one flag for two changed rows";
}

TEST_F(PriceListFlagsDbTest, TheModuleWarnsOnceAndDeletesTheFlags)
{
    {
        // This module and its transaction live in a block of their own, so they are gone before
        // the price is changed below.
        TFbTransaction tran(Db.get());
        TRcpDbStore store(Ctx, tran);
        TAbstMultiBlendDM dm(Host, &store, false);
        ASSERT_EQ(dm.Load(RcpID), 1);
        EXPECT_EQ(dm.PriceLists().CheckHotRawListPriceChangeFlag(), QString()) << "no flag: no warning";
        tran.Rollback();
    }
    Exec(QStringLiteral("update HOT_RAW_LIST set PRICE = PRICE + 1 where HOT_RAW_LIST_ID = %1 and RAW_ID = %2")
             .arg(kList)
             .arg(Raws[0]));

    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    // A copy, so that the switch stays off in the fixture's host, which the last module uses.
    TMultiBlendHost quietHost = Host;
    quietHost.DoNotWarnAboutPriceChanges = true;
    TAbstMultiBlendDM quiet(quietHost, &store, false);
    quiet.Load(RcpID);
    // The quiet module shares its store with the next one, so the warning below also proves that
    // this call left the flags in place.
    EXPECT_EQ(quiet.PriceLists().CheckHotRawListPriceChangeFlag(), QString()) << "the user does not want to hear";

    TAbstMultiBlendDM dm(Host, &store, false);
    dm.Load(RcpID);
    EXPECT_EQ(dm.PriceLists().CheckHotRawListPriceChangeFlag(),
              QStringLiteral("Изменились данные в следующих прайслистах: Demo. Обновите цены и питательность!"));
    EXPECT_EQ(dm.PriceLists().CheckHotRawListPriceChangeFlag(), QString()) << "deleted in the module's transaction";
    // Flags() counts outside the module's transaction and therefore still sees the row that the
    // module has already deleted.
    EXPECT_EQ(Flags("RCP_PRICE_LIST_CHANGE_FLAG", "RCP_ID", RcpID), 1) << "not for good before the save";
    dm.Save();
    // The test has not committed tran itself, yet a reader outside it no longer finds the flag, so
    // the save has carried the deletion through.
    EXPECT_EQ(Flags("RCP_PRICE_LIST_CHANGE_FLAG", "RCP_ID", RcpID), 0) << "for good with the save";
    tran.Rollback();
}

} // namespace
