// Nutrients, ratios and sections across the recipes of the editing module:
// a nutrient or a ratio comes into every recipe or leaves every recipe as
// one undo step, the views see one row come or go (never a reset), the
// lists of the recipes are made to agree.
#include "tests/recipes/editing/MultiBlendFixture.h"

using namespace multiblend_test;

namespace {

// Drives list edits on modules of one to three recipes and checks their effect in up to three
// places: the recipes, the grid tables and the undo manager. The edits go through the module or
// its Qlts() object, which carries a change in one recipe to the others. The static counters turn
// "in every recipe" into a number to compare with the module's size. View spies are cleared just
// before an edit, so they count its signals alone. Rounding digits come in through a host callback
// that edits one recipe first.
class MultiBlendQltLists : public TMultiBlendFixture {
protected:
    // A recipe that holds the nutrient hidden counts the same as one that lacks it, so a result of
    // 0 does not tell the two apart.
    static int Shown(TAbstMultiBlendDM& dm, int qltID)
    {
        int n = 0;
        for (int i = 0; i < dm.RcpCount(); ++i)
            if (const TRcpQlt* qlt = dm.GetRcp(i)->GetQltByID(qltID); qlt && qlt->Visible())
                ++n;
        return n;
    }
    // Counts presence alone and does not ask for Visible(), so a ratio left hidden in one recipe
    // would still break an expected 0.
    static int Ratios(TAbstMultiBlendDM& dm, int qltID, int qltID_2)
    {
        int n = 0;
        for (int i = 0; i < dm.RcpCount(); ++i)
            n += dm.GetRcp(i)->GetQltByID(qltID, qltID_2) ? 1 : 0;
        return n;
    }
};

TEST_F(MultiBlendQltLists, ANutrientComesIntoEveryRecipeAndLeavesOnUndo)
{
    // Two sizes separate work per recipe from work per edit: with n = 3 the nutrient must be shown
    // 3 times, while the inserted row and the undo item stay at 1.
    for (const int n : {2, 3}) {
        SCOPED_TRACE(n);
        auto dm = ModuleOf(n);
        TViewSpy qlt(dm->Grids().dsRcpQltData);
        qlt.Clear();

        dm->AddRcpQlt(40);

        EXPECT_EQ(Shown(*dm, 40), n);
        EXPECT_EQ(qlt.Resets.count(), 0);
        EXPECT_EQ(qlt.Inserted.count(), 1) << "one row";
        // RowOfQlt gives -1 for a nutrient without a row, so 0 or more means the row is there.
        EXPECT_GE(RowOfQlt(dm->Grids().mdsRcpQltData, 40), 0);
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 1);
        EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), 34);

        // Without this the row inserted above would still be in the spy when the undo is judged.
        qlt.Clear();
        dm->History().UndoRedoMgr().Undo();
        EXPECT_EQ(Shown(*dm, 40), 0);
        EXPECT_EQ(qlt.Removed.count(), 1);
        EXPECT_EQ(qlt.Resets.count(), 0);
        dm->History().UndoRedoMgr().Redo();
        EXPECT_EQ(Shown(*dm, 40), n);
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 1) << "undo and redo record nothing";
    }
}

TEST_F(MultiBlendQltLists, ANutrientShownAlreadyRecordsNothing)
{
    auto dm = ModuleOf(2);
    // Both recipes show nutrient 7 from the start, so there is nothing to change and no item may
    // be left that would undo nothing.
    dm->AddRcpQlt(7);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0);
    EXPECT_EQ(Shown(*dm, 7), 2);
}

TEST_F(MultiBlendQltLists, TheNutrientOfTheGridRowLeavesEveryRecipe)
{
    auto dm = ModuleOf(3);
    TMemTableEh& grid = dm->Grids().mdsRcpQltData;
    grid.Last();
    // The ID is read before the deletion, because afterwards the cursor stands on another row.
    const int last = grid.FieldByName("QLT_ID").AsInteger();
    TViewSpy qlt(dm->Grids().dsRcpQltData);
    qlt.Clear();

    // An ID of 0 means the nutrient of the grid's current row, here the last one.
    dm->Qlts().DeleteRcpQlt(0);

    EXPECT_EQ(Shown(*dm, last), 0);
    EXPECT_EQ(qlt.Removed.count(), 1);
    EXPECT_EQ(grid.RecNo(), grid.RecordCount()) << "the cursor on the new last row";
    // The name is still found through GetQltByID after the deletion: the nutrient is hidden in the
    // recipe, not dropped from it, which is why Shown gives 0 without the pointer being null.
    EXPECT_EQ(
        dm->History().UndoRedoMgr().CurrentItem()->Description(),
        QStringLiteral("Удаление показателя питательности %1").arg(dm->GetRcp(0)->GetQltByID(last)->QltShortName()));
    dm->History().UndoRedoMgr().Undo();
    EXPECT_EQ(Shown(*dm, last), 3);
}

TEST_F(MultiBlendQltLists, ARatioComesAndGoesInEveryRecipeWithUndo)
{
    auto dm = ModuleOf(3);
    TViewSpy rel(dm->Grids().dsRcpRelData);
    rel.Clear();

    dm->Qlts().AddRcpRelation(7, 9);

    EXPECT_EQ(Ratios(*dm, 7, 9), 3);
    EXPECT_EQ(rel.Inserted.count(), 1);
    EXPECT_EQ(rel.Resets.count(), 0);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 1) << "one item for the three recipes";
    EXPECT_EQ(dm->Grids().mdsRcpRelData.FieldByName("QLT_ID_2").AsInteger(), 9) << "the cursor on the new ratio";

    dm->History().UndoRedoMgr().Undo();
    EXPECT_EQ(Ratios(*dm, 7, 9), 0);
    dm->History().UndoRedoMgr().Redo();
    EXPECT_EQ(Ratios(*dm, 7, 9), 3);

    // Two zeros name no pair, so the ratio of the current row goes. The check that follows holds
    // only if the cursor is on 7/9 again after the undo and redo.
    dm->Qlts().DeleteRcpRelation(0, 0);
    EXPECT_EQ(Ratios(*dm, 7, 9), 0);
    const TAbstUndoRedoItem* item = dm->History().UndoRedoMgr().CurrentItem();
    EXPECT_EQ(item->Description(), QStringLiteral("Удаление отношения %1/%2")
                                       .arg(dm->GetRcp(0)->GetQltByID(7)->QltShortName(),
                                            dm->GetRcp(0)->GetQltByID(9)->QltShortName()));
    // This takes back the deletion only. The step that added the ratio lies below it in the
    // history and stays in force, so the count is 3 and not 0.
    dm->History().UndoRedoMgr().Undo();
    EXPECT_EQ(Ratios(*dm, 7, 9), 3) << "the removed ratio comes back";
}

TEST_F(MultiBlendQltLists, TheListsAgreeAcrossTheRecipes)
{
    auto dm = ModuleOf(3);
    // These two calls go straight to single recipes and past Qlts(), which leaves the lists
    // different: ratio 7/17 only in recipe 1, nutrient 40 only in recipe 2.
    dm->GetRcp(1)->AddQltRelConstraint(7, 17);
    dm->GetRcp(2)->AddQltConstraint(40);

    // The lists are brought to their union: what one recipe has is added to the others, and
    // nothing is taken from the recipe that had more.
    dm->Qlts().CorrectRcpLists();

    EXPECT_EQ(Ratios(*dm, 7, 17), 3);
    // Only the ratio's presence is carried over. Recipe 1 keeps its own balanced flag, and recipes
    // 0 and 2 do not inherit it.
    EXPECT_FALSE(dm->GetRcp(0)->GetQltByID(7, 17)->Balanced()) << "a ratio a recipe got is not balanced";
    EXPECT_TRUE(dm->GetRcp(1)->GetQltByID(7, 17)->Balanced());
    EXPECT_FALSE(dm->GetRcp(2)->GetQltByID(7, 17)->Balanced());
    EXPECT_EQ(Shown(*dm, 40), 3);
}

TEST_F(MultiBlendQltLists, TheActiveRecipeFollowsAnIDListAndTheOthersShowIt)
{
    // Alone, the recipe shows exactly the list.
    auto single = ModuleOf(1);
    // The list works both ways on a lone recipe: 40 is not shown before and comes in, 9 is not
    // listed and is hidden.
    single->Qlts().ApplyQltIDList({7, 40});
    EXPECT_TRUE(single->GetRcp(0)->GetQltByID(40)->Visible());
    EXPECT_FALSE(single->GetRcp(0)->GetQltByID(9)->Visible());
    EXPECT_GE(RowOfQlt(single->Grids().mdsRcpQltData, 40), 0);
    EXPECT_EQ(RowOfQlt(single->Grids().mdsRcpQltData, 9), -1);

    // Beside another recipe, what any recipe shows every recipe shows.
    auto dm = ModuleOf(2);
    dm->SetActiveRcp(dm->GetRcp(0));
    // Recipe 0 alone would now show 40 and hide 9. Recipe 1 still shows 9, so agreement brings 9
    // back to recipe 0 and takes 40 to recipe 1, and both counts are 2.
    dm->Qlts().ApplyQltIDList({7, 40});
    EXPECT_EQ(Shown(*dm, 40), 2);
    EXPECT_EQ(Shown(*dm, 9), 2);
}

TEST_F(MultiBlendQltLists, TheCalculationSystemSwitchesEveryRecipeAsOneStep)
{
    auto dm = ModuleOf(2);
    const int before = dm->GetRcp(0)->CurrentQltCalcSystem();
    dm->Qlts().SetQltCalcSystem(before);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0) << "the same system: nothing";
    // The 5 has to differ from the starting system, or this call would record nothing, like the
    // one before it.
    dm->Qlts().SetQltCalcSystem(5);
    EXPECT_EQ(dm->GetRcp(1)->CurrentQltCalcSystem(), 5);
    EXPECT_EQ(dm->Qlts().QltCalcSystem(), 5);
    ASSERT_EQ(dm->History().UndoRedoMgr().Count(), 1);
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), 56);
    dm->History().UndoRedoMgr().Undo();
    EXPECT_EQ(dm->GetRcp(0)->CurrentQltCalcSystem(), before);
    EXPECT_EQ(dm->GetRcp(1)->CurrentQltCalcSystem(), before);
}

TEST_F(MultiBlendQltLists, SectionsOfTheRationsComeAndGo)
{
    auto dm = RationModule();
    EXPECT_EQ(dm->Qlts().SectionsCount(), 0);
    // The cast to a reference throws when the recipe is no ration, so the test stops here instead
    // of going on with a null pointer.
    auto& racion = dynamic_cast<TRacionRcpData&>(*dm->GetRcp(0));
    TSection* section = dm->Qlts().AddSection(racion, QStringLiteral("Группа 1"));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(racion.Sections().Count(), 1);
    // The ID is read out before the call. Afterwards only the ration's count is looked at, no
    // longer the section pointer.
    dm->Qlts().DeleteSection(section->ID());
    EXPECT_EQ(racion.Sections().Count(), 0);
}

} // namespace

namespace {

TEST_F(MultiBlendQltLists, RoundingDigitsSetUpInOneRecipeReachTheOthersAsOneUndoStep)
{
    // The callback changes the recipe it is given and answers true for accepted. Here currKey is a
    // raw's ID, so -1 is the raw being set up and not a "none" value.
    Host.SetupRoundDigits = [](TMixedFeedRcpData& rcp, bool setupRaw, int currKey) {
        EXPECT_TRUE(setupRaw);
        EXPECT_EQ(currKey, -1);
        rcp.GetRawByID(-1)->SetRoundDigits(4);
        return true;
    };
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    const int b = StoreRecipe({{-1, 50, 200}, {-2, 50, 500}});
    // This recipe has no raw -1, so it shows what happens where there is no line to take the
    // digits.
    const int c = StoreRecipe({{-2, 100, 500}});
    auto dm = NewDM();
    dm->LoadRecipes({a, b, c});
    // Read from b but expected of a as well after the undo, so both have to start with the same
    // digits.
    const int before = dm->GetRcp(1)->GetRawByID(-1)->RoundDigits();

    EXPECT_TRUE(dm->Qlts().SetupRoundDigits(true, -1, a));

    for (const int id : {a, b})
        EXPECT_EQ(dm->GetRcpByID(id)->GetRawByID(-1)->RoundDigits(), 4);
    // Carrying the digits over must not add the raw to a recipe that lacks it.
    EXPECT_EQ(dm->GetRcpByID(c)->GetRawByID(-1), nullptr);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 1);
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(),
              QStringLiteral("Изменение настройки точности округления процентов ввода сырья"));
    // The callback has already altered recipe a by the time it returns, so the undo item must hold
    // the digits from before the callback for a to get them back.
    dm->History().UndoRedoMgr().Undo();
    for (const int id : {a, b})
        EXPECT_EQ(dm->GetRcpByID(id)->GetRawByID(-1)->RoundDigits(), before) << "the edited recipe too";

    Host.SetupRoundDigits = [](TMixedFeedRcpData&, bool, int) { return false; };
    auto cancelled = NewDM();
    cancelled->LoadRecipes({a});
    // A callback that answers false makes the call return false and leaves the history empty.
    EXPECT_FALSE(cancelled->Qlts().SetupRoundDigits(true, -1, 0));
    EXPECT_EQ(cancelled->History().UndoRedoMgr().Count(), 0);
}

TEST_F(MultiBlendQltLists, NutrientDigitsSetUpInOneRecipeReachTheOthersAndAreDrawnOnce)
{
    Host.SetupRoundDigits = [](TMixedFeedRcpData& rcp, bool setupRaw, int currKey) {
        EXPECT_FALSE(setupRaw);
        EXPECT_EQ(currKey, 7);
        rcp.GetQltByID(7)->SetRoundDigits(3);
        return true;
    };
    auto dm = ModuleOf(3);
    TMixedFeedRcpData& byHand = *dm->GetRcp(1);
    byHand.Calc().SetCalcMode(rcmManually);
    const int before = dm->GetRcp(1)->GetQltByID(7)->RoundDigits();
    // If the digits were 3 already, the checks below would pass without anything being carried
    // over.
    ASSERT_NE(before, 3);
    int draws = 0;
    dm->Grids().OnPercentChange = [&] { ++draws; };
    // Taken after the switch to manual mode, so that whatever the switch recorded stays out of the
    // count.
    const int items = dm->History().UndoRedoMgr().Count();

    EXPECT_TRUE(dm->Qlts().SetupRoundDigits(false, 7, dm->GetRcp(0)->RcpID()));

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dm->GetRcp(i)->GetQltByID(7)->RoundDigits(), 3) << i;
    // The expected state is worked out from Validate() itself, so the test does not depend on
    // whether the hand-made recipe happens to meet its limits.
    EXPECT_EQ(byHand.Calc().CalcState(), byHand.Sums().Validate() ? rcsRcpOptimalDelta : rcsRcpNotCalc)
        << "checked again";
    EXPECT_EQ(dm->GetRcp(2)->Calc().CalcState(), rcsRcpOptimal) << "an optimised recipe keeps its state";
    EXPECT_EQ(draws, 1) << "the grids are drawn once";
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), items + 1) << "one undo step";
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(),
              QStringLiteral("Изменение настройки точности округления показателей питательности"));
    dm->History().Undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dm->GetRcp(i)->GetQltByID(7)->RoundDigits(), before) << i;
}

} // namespace
