// The feed programme's module on a database: a programme made, saved and
// loaded again with its recipes in order and its raw list; its header row
// locked against a second workstation; a save that fails halfway leaving
// the database as it was; every kind of step undone and redone; bad input
// refused with nothing changed; recipes removed and moved; a programme copied.
#include "tests/programmes/FeedPrgDbFixture.h"
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "core/ParamStore.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"

using testing_support::ScalarSql;

namespace {

class MultiBlendDMDbTest : public TFeedPrgDbFixture {
protected:
    // The ids come in the order of the module's list, so comparing them checks the order of the
    // recipes too.
    std::vector<int> RecipeIDs(const TMultiBlendDM& dm) const
    {
        std::vector<int> ids;
        for (const auto& rcp : dm.Recipes())
            ids.push_back(rcp->RcpID());
        return ids;
    }
    // A fault of the database at the links' insert: the recipes and the raw
    // list were written before it.
    void FailLinkInserts()
    {
        // The trigger works on every connection until it is dropped, and StoreProgramme inserts
        // links as well, so a programme has to be stored before this is called.
        testing_support::ExecSql(Db.get(), QStringLiteral("create exception E_FP_FAIL 'failed'"));
        testing_support::ExecSql(Db.get(), QStringLiteral("create trigger T_FP_FAIL for FEED_PRG_RCP before insert as "
                                                          "begin exception E_FP_FAIL; end"));
    }
};

TEST_F(MultiBlendDMDbTest, AProgrammeIsSavedAndLoadsWithItsRecipesInOrderAndItsRawList)
{
    const int id = StoreProgramme();
    auto open = Open(id);
    TMultiBlendDM& dm = open->DM;
    EXPECT_EQ(RecipeIDs(dm), (std::vector<int>{Starter, Grower, Finisher}));
    // Loading makes the first recipe the active one.
    EXPECT_EQ(dm.ActiveRcp(), dm.GetRcp(0));
    EXPECT_EQ(dm.GetMixName(), QStringLiteral("Бройлеры 1000 т"));
    EXPECT_EQ(dm.FeedPrgType(), TMultiBlendDM::fptCompoundFeed);
    EXPECT_EQ(dm.Header().GroupID, 2);
    // 36 characters are 32 hexadecimal digits and 4 hyphens, without the braces that would make it
    // 38.
    EXPECT_EQ(dm.Header().GUID.size(), 36);
    // One storage id per raw, carried by every recipe's line of it.
    EXPECT_EQ(dm.FeedPrgRawList().size(), 3u);
    for (const auto& rcp : dm.Recipes()) {
        EXPECT_EQ(rcp->FeedPrgID(), id);
        for (const auto& line : rcp->RawList())
            EXPECT_EQ(line->StorageID(), dm.FeedPrgRawList().at(line->RawID()));
    }
    // Three readings of a limit: a set maximum gives its value, the unset minimum beside it gives
    // 0, and a raw with no limit at all has no constraint object.
    EXPECT_EQ(dm.GetFeedPrgRawMax(-2), 40);
    EXPECT_EQ(dm.GetFeedPrgRawMin(-2), 0);
    EXPECT_EQ(dm.GetFeedPrgRawConstraint(-1), nullptr);
    EXPECT_TRUE(dm.HasGlobalRawConstraint());
    EXPECT_EQ(dm.CountFeedPrgRawLimits(), 1);
    // GetRcpQnt takes the recipe's id, whereas GetRcp takes its position.
    EXPECT_EQ(dm.GetRcpQnt(Finisher), 600);
    // The order as the editor had it, from 0; the programme raws' values of the first recipe.
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select list(SEQUENCE_ID) from (select SEQUENCE_ID from FEED_PRG_RCP "
                                                 "where FEED_PRG_ID = ? order by SEQUENCE_ID)"),
                        {id})
                  .toString(),
              QStringLiteral("0,1,2"));
    // Raw -3 is left out of the sum: the starter had no line of it when the programme was saved,
    // so no values were stored for it. Loading has since given it a line there.
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select count(*) from FEED_PRG_RAW_QLT q join FEED_PRG_RAW_LIST l on "
                                                 "l.FEED_PRG_RAW_LIST_ID = q.FEED_PRG_RAW_LIST_ID where l.FEED_PRG_ID = ?"),
                        {id})
                  .toInt(),
              static_cast<int>(dm.GetRcp(0)->GetRawByID(-1)->RawQltList().Items().size() +
                               dm.GetRcp(0)->GetRawByID(-2)->RawQltList().Items().size()));
    EXPECT_FALSE(ScalarSql(Db.get(), QStringLiteral("select LAST_EDITOR from FEED_PRG_LIST where FEED_PRG_ID = ?"), {id})
                     .toString()
                     .isEmpty());
}

TEST_F(MultiBlendDMDbTest, ASecondWorkstationIsRefusedWhileTheProgrammeIsOpen)
{
    const int id = StoreProgramme();
    auto first = Open(id);
    auto second = testing_support::OpenDb(Db->DatabaseName());
    TFbTransaction tran(second.get());
    TRcpDbStore store(Ctx, tran);
    TMultiBlendDM other(Host, &store);
    // Both modules work through the one Ctx, so its database is switched to the connection about
    // to be used. It has to be back on Db at the end, because the second connection is destroyed
    // with this test's locals.
    Ctx.Raw.Db = second.get();
    try {
        other.Load(id);
        ADD_FAILURE() << "opened twice";
    } catch (const EFeedPrgLocked& e) {
        EXPECT_EQ(ExceptionMessage(e), LC("Кормовая программа открыта другим пользователем"));
    }
    // The refused load leaves the module empty, and the same module can load the programme later
    // on.
    EXPECT_EQ(other.RcpCount(), 0);
    // The first workstation goes on; once it closes, the second opens the programme.
    Ctx.Raw.Db = Db.get();
    EXPECT_NO_THROW(first->DM.Save());
    // The lock lasts as long as the transaction that took it; the save alone does not release it.
    first->Tran.Commit();
    Ctx.Raw.Db = second.get();
    // Ends the transaction of the refused load, so that the next attempt runs in a new one.
    tran.Rollback();
    EXPECT_EQ(other.Load(id), 3);
    tran.Rollback();
    Ctx.Raw.Db = Db.get();
}

TEST_F(MultiBlendDMDbTest, ASaveThatFailsHalfwayLeavesTheDatabaseAsItWasAndCanBeRepeated)
{
    const int id = StoreProgramme();
    // Taken with the edit marks: a failed save must not leave even the last editor changed.
    const QStringList before = Dump(id);
    FailLinkInserts();
    auto open = Open(id);
    TMultiBlendDM& dm = open->DM;
    dm.SetMixName(QStringLiteral("Бройлеры 2000 т"));
    dm.SetRcpProdQnt(*dm.GetRcp(0), 200);
    dm.SetFeedPrgRawMin(-1, 5);
    // With no undo item passed, this removal is applied but cannot be taken back through the
    // history.
    dm.RemoveIngredientFromAllRcps(-3, 0, nullptr);
    // Makes a fourth recipe, so the save that fails has a new recipe to write besides the changed
    // ones.
    dm.CopyRcp(dm.GetRcp(1));
    EXPECT_THROW(dm.Save(), Exception);
    // Whatever the transaction did before the fault is gone with it.
    open->Store.CommitRetaining();
    EXPECT_EQ(Dump(id), before);
    // The fault mended, the same save writes everything, the recipes saved
    // before the fault included.
    testing_support::ExecSql(Db.get(), QStringLiteral("drop trigger T_FP_FAIL"));
    // Runs on the same module, with no edit repeated: the failure must not have marked anything as
    // already saved.
    ASSERT_NO_THROW(dm.Save());
    open->Tran.Commit();
    auto again = Open(id);
    EXPECT_EQ(again->DM.GetMixName(), QStringLiteral("Бройлеры 2000 т"));
    EXPECT_EQ(again->DM.RcpCount(), 4);
    EXPECT_EQ(again->DM.GetRcpQnt(Starter), 200);
    EXPECT_EQ(again->DM.GetFeedPrgRawMin(-1), 5);
    EXPECT_EQ(again->DM.FeedPrgRawList().count(-3), 0u);
}

TEST_F(MultiBlendDMDbTest, EveryKindOfStepUndoneGivesTheStoredRowsAndRedoneGivesTheEdits)
{
    const int id = StoreProgramme();
    // Opened once, every recipe has a line of every programme raw.
    {
        // Loading adds the missing lines, such as -2 in the finisher. They are saved and committed
        // here, or the first save below would add them and the dump would differ for a reason
        // other than the edits.
        auto aligned = Open(id);
        aligned->DM.Save();
        aligned->Tran.Commit();
    }
    // The edit marks are left out, since the save after the undoing sets them again.
    const QStringList before = Dump(id, false);
    auto open = Open(id);
    TMultiBlendDM& dm = open->DM;
    // Seven edits of different kinds, each expected to make one step of the history: name, number,
    // description, enterprise, quantity, days of feeding and the order of recipes.
    const auto edit = [&] {
        dm.SetMixName(QStringLiteral("Бройлеры, вариант 2"));
        dm.AttributeChange(paNum, 77);
        dm.SetDescription(QStringLiteral("партия 12"));
        dm.SetEnterpriseID(1);
        dm.SetRcpProdQnt(*dm.GetRcpByID(Grower), 350);
        dm.SetDaysOfFeeding(42);
        // Moves the starter one place to the right, which gives Grower, Starter, Finisher.
        EXPECT_TRUE(dm.RcpRight(Starter));
    };
    edit();
    int steps = 0;
    while (dm.History().CanUndo()) {
        dm.History().Undo();
        ++steps;
    }
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(RecipeIDs(dm), (std::vector<int>{Starter, Grower, Finisher}));
    dm.Save();
    // Makes the rows visible to Dump while the transaction goes on, so the same module can be
    // edited a second time.
    open->Tran.CommitRetaining();
    EXPECT_EQ(Dump(id, false), before);

    edit();
    // Everything is undone and then redone, so the values saved next come from the redo steps and
    // not from the edits themselves.
    while (dm.History().CanUndo())
        dm.History().Undo();
    while (dm.History().CanRedo())
        dm.History().Redo();
    dm.Save();
    open->Tran.Commit();
    auto again = Open(id);
    EXPECT_EQ(again->DM.GetMixName(), QStringLiteral("Бройлеры, вариант 2"));
    EXPECT_EQ(again->DM.MultiblendNumber(), 77);
    EXPECT_EQ(again->DM.GetDescription(), QStringLiteral("партия 12"));
    EXPECT_EQ(again->DM.EnterpriseID(), 1);
    EXPECT_EQ(again->DM.GetRcpQnt(Grower), 350);
    EXPECT_EQ(RecipeIDs(again->DM), (std::vector<int>{Grower, Starter, Finisher}));
}

TEST_F(MultiBlendDMDbTest, BadInputIsRefusedInTheProgramsWordsAndChangesNothing)
{
    const int id = StoreProgramme();
    // The expected texts are built from the same localised templates, so the test holds whichever
    // language is loaded.
    const auto fmt = [](const char* text, const QString& arg) { return Fmt(LC(text), arg); };
    // Each case gives an action and the message it must raise. The cases run on separately opened
    // modules, so none depends on what another did.
    const struct {
        const char* name;
        std::function<void(TMultiBlendDM&)> act;
        QString message;
    } cases[] = {
        {"a recipe of another kind", [&](TMultiBlendDM& dm) { dm.AddStoredRcp(Ration); },
         LC("Рецепт этого вида нельзя включить в данную кормовую программу.")},
        {"a recipe already there", [&](TMultiBlendDM& dm) { dm.AddStoredRcp(Grower); },
         fmt("Данный %s уже присутствует в кормовой программе", LC("Рецепт").toLower())},
        {"a recipe without a price list", [&](TMultiBlendDM& dm) { dm.AddStoredRcp(NoPriceList); },
         fmt("У рецепта \"%s\" не указан прайс-лист: в кормовую программу его включить нельзя.",
             QStringLiteral("NO_LIST"))},
        {"negative minimum", [](TMultiBlendDM& dm) { dm.SetFeedPrgRawMin(-1, -5); },
         LC("Количество сырья по программе не может быть отрицательным.")},
        {"negative maximum", [](TMultiBlendDM& dm) { dm.SetFeedPrgRawMax(-1, -0.5); },
         LC("Количество сырья по программе не может быть отрицательным.")},
        {"minimum above the maximum", [](TMultiBlendDM& dm) { dm.SetFeedPrgRawMin(-2, 41); },
         Fmt(LC("Минимум сырья по программе (%s т) больше максимума (%s т)."), QStringLiteral("41"),
             QStringLiteral("40"))},
        {"maximum below the minimum",
         [](TMultiBlendDM& dm) {
             // The minimum of 30 is taken because an unset maximum, read as 0, is no limit. The
             // maximum of 10 then falls below it and is refused, which leaves the maximum at 0.
             dm.SetFeedPrgRawMin(-1, 30);
             dm.SetFeedPrgRawMax(-1, 10);
         },
         Fmt(LC("Минимум сырья по программе (%s т) больше максимума (%s т)."), QStringLiteral("30"),
             QStringLiteral("10"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto open = Open(id);
        TMultiBlendDM& dm = open->DM;
        // A copy and not a reference, so it still shows the list as it was before the action.
        const auto rawList = dm.FeedPrgRawList();
        try {
            c.act(dm);
            ADD_FAILURE() << "taken";
        } catch (const EMultiBlendError& e) {
            EXPECT_EQ(ExceptionMessage(e), c.message);
        }
        EXPECT_EQ(RecipeIDs(dm), (std::vector<int>{Starter, Grower, Finisher}));
        EXPECT_EQ(dm.FeedPrgRawList(), rawList);
        EXPECT_EQ(dm.GetFeedPrgRawMax(-2), 40);
        EXPECT_EQ(dm.GetFeedPrgRawMax(-1), 0);
        // Drops what the case may have written, so the next one opens the same stored programme.
        open->Tran.Rollback();
    }
}

TEST_F(MultiBlendDMDbTest, ARecipeThatFailsToJoinIsReportedAndLeavesTheProgrammeAsItWas)
{
    const int id = StoreProgramme();
    Ctx.AddRaw(-4, {{18, 87}, {7, 30}});
    Ctx.Tran.StartTransaction();
    // The recipe has the right kind and a price list, so it passes the checks on its header and
    // can fail only later, while its raws are being joined.
    const int other = StoreRecipe(21, QStringLiteral("BR_PRE"), {{-1, 50}, {-4, 50}}, 50);
    Ctx.Tran.Commit();
    auto open = Open(id);
    TMultiBlendDM& dm = open->DM;
    dm.SetLockRawList(true);
    // The raw new to the programme cannot get its storage id.
    Ctx.FailGenerator = QStringLiteral("FEED_PRG_RAW_LIST_GEN");
    const auto rawList = dm.FeedPrgRawList();
    try {
        dm.AddStoredRcp(other);
        ADD_FAILURE() << "added";
    } catch (const EMultiBlendError& e) {
        // An empty reason is put into the template, which leaves the text up to the reason. The
        // reason itself is not compared, hence startsWith.
        EXPECT_TRUE(ExceptionMessage(e).startsWith(
            Fmt(LC("Рецепт \"%s\" не добавлен в кормовую программу: %s"), QStringLiteral("BR_PRE"), QString())));
    }
    EXPECT_EQ(RecipeIDs(dm), (std::vector<int>{Starter, Grower, Finisher}));
    EXPECT_EQ(dm.FeedPrgRawList(), rawList);
    // The active recipe is the old one again, not the recipe that failed to join.
    EXPECT_EQ(dm.ActiveRcp(), dm.GetRcp(0));
    Ctx.FailGenerator.clear();
    // The save shows that nothing of the failed recipe is left behind in the module: three links
    // are stored, not four.
    EXPECT_NO_THROW(dm.Save());
    open->Tran.Commit();
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select count(*) from FEED_PRG_RCP where FEED_PRG_ID = ?"), {id}).toInt(), 3);
}

TEST_F(MultiBlendDMDbTest, ARecipeJoiningTakesTheActiveRecipesRawsAndItsFixedShares)
{
    const int id = StoreProgramme();
    Ctx.Tran.StartTransaction();
    const int other = StoreRecipe(21, QStringLiteral("BR_PRE"), {{-3, 100}}, 50);
    Ctx.Tran.Commit();
    auto open = Open(id);
    TMultiBlendDM& dm = open->DM;
    TRcpRaw* fixed = dm.GetRcp(0)->GetRawByID(-2);
    // Equal minimum and maximum make a share fixed. Raw -2 is fixed at 40 and the joining recipe
    // must take that over; raw -1 gets only a maximum of 70, which must stay with the first
    // recipe.
    fixed->SetRawMax(40);
    fixed->SetRawMin(40);
    dm.GetRcp(0)->GetRawByID(-1)->SetRawMax(70);
    dm.AddStoredRcp(other);
    TMixedFeedRcpData* added = dm.ActiveRcp();
    // The joined recipe goes to the end of the list and becomes the active one.
    ASSERT_EQ(added, dm.GetRcp(3));
    EXPECT_EQ(added->RawList().Count(), dm.GetRcp(0)->RawList().Count());
    // Its own line of -3 gave way to the active recipe's (the programme's raw, loaded with no share).
    ASSERT_NE(added->GetRawByID(-3), nullptr);
    // The recipe was stored with 100 % of raw -3. The active recipe's line of it, added by
    // loading, has 0, and that is the value that stays.
    EXPECT_EQ(added->GetRawByID(-3)->RawPct(), 0);
    EXPECT_EQ(added->GetRawByID(-2)->RawMin(), 40);
    // The maximum of 70 is not copied, as it had no equal minimum.
    EXPECT_EQ(added->GetRawByID(-1)->RawMax(), 0);
    EXPECT_EQ(added->GetRawByID(-1)->StorageID(), dm.FeedPrgRawList().at(-1));
}

TEST_F(MultiBlendDMDbTest, TheProgrammesCopyOfARawsDataComesBackWithItWhileTheRecipeAloneKeepsItsOwn)
{
    const int id = StoreProgramme();
    // What the programme holds of raw -1: its protein and what it is made of.
    const auto protein = [](TMixedFeedRcpData& rcp) { return rcp.GetRawByID(-1)->RawQltByID(7)->StoredValueWOFerment(); };
    // Gives -1, which no real share can be, unless the raw has exactly one nested ingredient; a
    // missing or a doubled entry both show up as a wrong value.
    const auto madeOf = [](TMixedFeedRcpData& rcp) {
        TNestedIngredientsList& nested = rcp.GetRawByID(-1)->NestedIngredients();
        return nested.Count() == 1 ? nested.Items(0)->Pct() : -1.0;
    };
    {
        auto open = Open(id);
        // The programme keeps one set of data per raw, so the same change is made in all the
        // recipes and they do not disagree on what to store.
        for (const auto& rcp : open->DM.Recipes()) {
            // Every programme raw has a line in every recipe (BR_FIN had no line of -2, the others none of -3).
            EXPECT_EQ(rcp->RawList().Count(), 3) << rcp->Doc().STRNUM.toStdString();
            EXPECT_DOUBLE_EQ(protein(*rcp), 10);
            // 10 becomes 12.5, a value that differs from the dictionary's and from the recipe's
            // own.
            rcp->GetRawByID(-1)->RawQltByID(7)->SetValueInBaseUnits(12.5);
            rcp->GetRawByID(-1)->AddNestedIngredient(-3);
            rcp->GetRawByID(-1)->NestedIngredients().Items(0)->SetPct(25);
        }
        open->DM.Save();
        open->Tran.Commit();
    }
    {
        auto open = Open(id);
        for (const auto& rcp : open->DM.Recipes()) {
            SCOPED_TRACE(rcp->Doc().STRNUM.toStdString());
            EXPECT_EQ(rcp->RawList().Count(), 3);
            EXPECT_DOUBLE_EQ(protein(*rcp), 12.5);
            EXPECT_DOUBLE_EQ(madeOf(*rcp), 25);
        }
        // Saved again unchanged: the programme's rows stay as they are.
        const QStringList before = Dump(id, false);
        open->DM.Save();
        open->Tran.Commit();
        EXPECT_EQ(Dump(id, false), before);
    }
    TFbTransaction tran(Db.get());
    for (const int rcpID : {Starter, Grower}) {
        // Loaded without the programme, the recipe reads its own rows: still 10 and no nested
        // ingredient, although the programme holds 12.5 and 25.
        auto alone = TRcpStorage::LoadReadOnly(Ctx, &tran, rcpID);
        auto& rcp = static_cast<TMixedFeedRcpData&>(*alone);
        EXPECT_DOUBLE_EQ(protein(rcp), 10);
        EXPECT_DOUBLE_EQ(madeOf(rcp), -1.0);
    }
    tran.Rollback();
}

TEST_F(MultiBlendDMDbTest, ARemovedRawTakesItsProgrammeRowsWithItAndARemovedRecipeItsLink)
{
    const int id = StoreProgramme();
    auto open = Open(id);
    TMultiBlendDM& dm = open->DM;
    // Read before the removal, because the list no longer has the raw afterwards and the deleted
    // rows are looked up by this id.
    const int storageID = dm.FeedPrgRawList().at(-2);
    dm.RemoveIngredientFromAllRcps(-2, 0, nullptr);
    dm.DeleteRcp(dm.GetRcpByID(Grower));
    // With the middle recipe gone, the starter is first and the finisher last. Neither can move
    // further outward, and the refused move is told by false.
    EXPECT_FALSE(dm.RcpLeft(Starter));
    EXPECT_FALSE(dm.RcpRight(Finisher));
    dm.Save();
    open->Tran.Commit();
    const auto count = [&](const QString& sql, int key) { return ScalarSql(Db.get(), sql, {key}).toInt(); };
    EXPECT_EQ(count(QStringLiteral("select count(*) from FEED_PRG_RAW_LIST where FEED_PRG_RAW_LIST_ID = ?"), storageID), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FEED_PRG_RAW_QLT where FEED_PRG_RAW_LIST_ID = ?"), storageID), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from FEED_PRG_RCP where FEED_PRG_ID = ?"), id), 2);
    // The recipe stays in the archive.
    EXPECT_EQ(count(QStringLiteral("select count(*) from DOC_DCT where DOC_ID = ?"), Grower), 1);
    // The temporary module lives to the end of the full expression, long enough for the ids to be
    // copied out of it.
    EXPECT_EQ(RecipeIDs(Open(id)->DM), (std::vector<int>{Starter, Finisher}));
}

TEST_F(MultiBlendDMDbTest, AProgrammeLimitTypedIntoTheRawGridIsShownTakenOrRefused)
{
    auto open = Open(StoreProgramme());
    TMultiBlendDM& dm = open->DM;
    TMemTableEh& t = dm.Grids().mdsMultiBlendData;
    // Finds a raw's displayed row, or -1 when it is not shown. It is called anew for each check
    // and so does not rely on rows keeping their places after an edit.
    const auto row = [&](int rawID) {
        for (int r = 0; r < t.Rows().DisplayRowCount(); ++r)
            if (multiblend_test::Cell(t, r, QStringLiteral("RAW_ID")).toInt() == rawID)
                return r;
        return -1;
    };
    EXPECT_TRUE(t.FieldByName(QStringLiteral("FeedPrgRawMax")).Visible());
    EXPECT_EQ(multiblend_test::Cell(t, row(-2), QStringLiteral("FeedPrgRawMax")).toDouble(), 40);
    // A raw without a limit shows an empty cell, although the getter gives 0 for it.
    EXPECT_TRUE(multiblend_test::Cell(t, row(-1), QStringLiteral("FeedPrgRawMin")).isNull());
    QString error;
    // Raw -1 has no maximum, so 12.5 is accepted; it must reach both the module and the grid's
    // cell.
    EXPECT_TRUE(multiblend_test::TypeIntoCell(dm.Grids().dsMultiBlendData, row(-1), QStringLiteral("FeedPrgRawMin"), 12.5,
                                              &error))
        << error.toStdString();
    EXPECT_EQ(dm.GetFeedPrgRawMin(-1), 12.5);
    EXPECT_EQ(multiblend_test::Cell(t, row(-1), QStringLiteral("FeedPrgRawMin")).toDouble(), 12.5);
    // 50 is above the stored maximum of 40. The grid returns the module's own message instead of
    // an exception, and the minimum remains 0.
    EXPECT_FALSE(multiblend_test::TypeIntoCell(dm.Grids().dsMultiBlendData, row(-2), QStringLiteral("FeedPrgRawMin"), 50,
                                               &error));
    EXPECT_EQ(error, Fmt(LC("Минимум сырья по программе (%s т) больше максимума (%s т)."), QStringLiteral("50"),
                         QStringLiteral("40")));
    EXPECT_EQ(dm.GetFeedPrgRawMin(-2), 0);
}

TEST_F(MultiBlendDMDbTest, ARawRemovedAndPutBackByUndoReturnsToTheRawListUnderANewStorageID)
{
    const int id = StoreProgramme();
    auto open = Open(id);
    TMultiBlendDM& dm = open->DM;
    const int before = dm.FeedPrgRawList().at(-3);
    // The undo item is made while the arguments are evaluated, hence before the removal, and so
    // holds the recipes with raw -3 still in them.
    dm.RemoveIngredientFromAllRcps(-3, 0, dm.History().CreateRcpsUndoItem(QStringLiteral("-3"), rutWholeRecipe));
    EXPECT_EQ(dm.FeedPrgRawList().count(-3), 0u);
    dm.History().Undo();
    ASSERT_EQ(dm.FeedPrgRawList().count(-3), 1u);
    const int after = dm.FeedPrgRawList().at(-3);
    // The old id is given up with the removal; undo brings the raw back but takes a fresh id for
    // it.
    EXPECT_NE(after, before);
    // The restored line has to carry the new id. With the one it had when the undo item was made,
    // it would point to a row that the save removes.
    EXPECT_EQ(dm.GetRcpByID(Finisher)->GetRawByID(-3)->StorageID(), after);
    dm.Save();
    open->Tran.Commit();
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select RAW_ID from FEED_PRG_RAW_LIST where FEED_PRG_RAW_LIST_ID = ?"),
                        {after})
                  .toInt(),
              -3);
    EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select count(*) from FEED_PRG_RAW_LIST where FEED_PRG_RAW_LIST_ID = ?"),
                        {before})
                  .toInt(),
              0);
}

TEST_F(MultiBlendDMDbTest, ACopiedProgrammeHasCopiesOfTheRecipesAndLeavesTheSourceAlone)
{
    const int id = StoreProgramme();
    const QStringList source = Dump(id);
    auto open = Open(id);
    // Receives the new programme's id and number, the only way the test learns them: the open
    // module is not asked for the copy.
    TParamStore result;
    open->DM.CopyFeedPrg(result, 0, 0);
    open->Tran.Commit();
    const int copyID = result.GetVar(QStringLiteral("ID")).toInt();
    EXPECT_NE(copyID, id);
    // Compared with the edit marks included, so copying must not count as an edit of the source.
    EXPECT_EQ(Dump(id), source);
    auto copy = Open(copyID);
    // The copy's name is the source's with a plus sign added.
    EXPECT_EQ(copy->DM.GetMixName(), QStringLiteral("Бройлеры 1000 т+"));
    EXPECT_EQ(copy->DM.MultiblendNumber(), result.GetVar(QStringLiteral("DOC_NUM")).toInt());
    EXPECT_EQ(copy->DM.BasedOn(), id);
    ASSERT_EQ(copy->DM.RcpCount(), 3);
    // Each level points back to its origin: the programme to the source programme, its recipe to
    // the source recipe.
    EXPECT_EQ(copy->DM.GetRcp(2)->Doc().BasedOn, Finisher);
    EXPECT_EQ(copy->DM.GetRcp(2)->Header().ProdQnt(), 600);
    EXPECT_EQ(copy->DM.GetFeedPrgRawMax(-2), 40);
    // Storage ids belong to one programme, so the same raw must have another id in the copy. A raw
    // missing from the source would make at() throw.
    for (const auto& [rawID, storageID] : copy->DM.FeedPrgRawList())
        EXPECT_NE(storageID, Open(id)->DM.FeedPrgRawList().at(rawID));
}

TEST_F(MultiBlendDMDbTest, EachKindOfProgrammeIsFiledUnderItsRootAndTakesItsRecipes)
{
    // Programme type, the group it is filed under when none is given, and the document type of its
    // recipes.
    const struct {
        int type, root, docType;
    } kinds[] = {{1, 2, 21}, {2, 3, 24}, {3, 4, 22}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type);
        EXPECT_EQ(TMultiBlendDM::RcpDocTypeOf(k.type), k.docType);
        TFbTransaction tran(Db.get());
        TRcpDbStore store(Ctx, tran);
        TMultiBlendDM dm(Host, &store);
        const int id = dm.CreateNewFeedProgram(k.type, 0, 0);
        EXPECT_TRUE(dm.IsNew());
        EXPECT_EQ(dm.RcpCount(), 0);
        dm.Save();
        tran.Commit();
        // Both values are checked in one number: type 1 under group 2 gives 12. This is
        // unambiguous while the group is below 10.
        EXPECT_EQ(ScalarSql(Db.get(), QStringLiteral("select FEED_PRG_TYPE * 10 + FP_GROUP_ID from FEED_PRG_LIST where "
                                                     "FEED_PRG_ID = ?"),
                            {id})
                      .toInt(),
                  k.type * 10 + k.root);
    }
}

TEST_F(MultiBlendDMDbTest, ASavedProgrammeMovesItsListsVersionForTheOtherWorkstations)
{
    const auto version = [&] {
        // A step of 0 reads the generator without moving it.
        return ScalarSql(Db.get(), QStringLiteral("select gen_id(VER_FEEDPRG_GEN, 0) from rdb$database")).toLongLong();
    };
    // Read after SetUp, so storing the recipes is not counted; the one save in StoreProgramme must
    // move the version by exactly 1.
    const qint64 before = version();
    StoreProgramme();
    EXPECT_EQ(version(), before + 1);
}

TEST_F(MultiBlendDMDbTest, HeaderValuesOfAModuleWithoutAProgrammeAreRefused)
{
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TMultiBlendDM dm(Host, &store);
    // Nothing has been loaded or created in this module, so each reader must throw instead of
    // giving an empty value.
    for (const auto& read : std::vector<std::function<void()>>{[&] { dm.GetMixName(); }, [&] { dm.GetDescription(); },
                                                              [&] { dm.GetMixDate(); }})
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const EMultiBlendError& e) {
            // This message is compared as it stands, without a lookup in the localised strings.
            EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Feed program do not loaded"));
        }
}

} // namespace
