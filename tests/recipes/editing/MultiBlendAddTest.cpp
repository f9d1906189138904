// Raw lines across the recipes of the editing module: a raw, an archived
// recipe or a nested ingredient comes into every recipe or leaves every
// recipe as one undo step, priced from the price lists; the views see one
// row come or go; undo and redo give each recipe back as it was.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpCopy.h"
#include "recipes/model/RcpRawQlt.h"

using namespace multiblend_test;

namespace {

// The helpers look at all recipes of a module at once, since an edit here has to reach every
// recipe or none.
class MultiBlendAdd : public TMultiBlendFixture {
protected:
    // Counts the recipes that have the raw, not its lines: a recipe counts once however often the
    // raw is in it. The number of recipes therefore means "in all of them", and 0 means "in none".
    static int LinesOf(TAbstMultiBlendDM& dm, int rawID)
    {
        int n = 0;
        for (int i = 0; i < dm.RcpCount(); ++i)
            n += dm.GetRcp(i)->GetRawByID(rawID) ? 1 : 0;
        return n;
    }
    // The same count for a stored recipe used as an ingredient. It goes by document id, because
    // such a line gets a generated raw id that the test can't know beforehand.
    static int NestedLines(TAbstMultiBlendDM& dm, int docID)
    {
        int n = 0;
        for (int i = 0; i < dm.RcpCount(); ++i)
            n += dm.GetRcp(i)->RawList().GetByDocID(docID) ? 1 : 0;
        return n;
    }
    // Creates the list on first use and adds to it afterwards, so several calls with one list id
    // build up one list. A second call for the same raw replaces its price.
    void PriceList(int listID, int rawID, double price)
    {
        TMemoryRcpContext::TPriceList& list = Ctx.PriceLists[listID];
        list.Name = QStringLiteral("L%1").arg(listID);
        list.Rows[rawID] = TRcpPriceEntry{price, price, 1, nullptr};
    }
};

TEST_F(MultiBlendAdd, ARawComesIntoEveryRecipeAsOneUndoStep)
{
    for (const int n : {2, 3}) {
        SCOPED_TRACE(n);
        auto dm = ModuleOf(n);
        TViewSpy raws(dm->Grids().dsMultiBlendData);
        // The spy is cleared after the module is loaded, so only the signals of the edit itself
        // are counted.
        raws.Clear();
        // Undo items are compared with this starting count, so the test doesn't depend on what
        // loading may have recorded.
        const int items = dm->History().UndoRedoMgr().Count();

        TRcpRaw* line = dm->Raws().AddRaw(-3, 0, 0);

        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Rcp(), dm->GetRcp(n - 1)) << "the last recipe's line";
        EXPECT_EQ(LinesOf(*dm, -3), n);
        // A model reset would make a view drop its selection and current row, so the new row has
        // to arrive as an insertion. The grid has one row per raw and not one per recipe, hence a
        // single insertion for two or three recipes.
        EXPECT_EQ(raws.Resets.count(), 0);
        EXPECT_EQ(raws.Inserted.count(), 1) << "one row for every recipe";
        ASSERT_EQ(dm->History().UndoRedoMgr().Count(), items + 1);
        auto* item = dynamic_cast<TMultiobjectUndoRedoItem*>(dm->History().UndoRedoMgr().CurrentItem());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->PropertyTag(), 3);
        EXPECT_EQ(item->Description(), QStringLiteral("Добавление сырья R-3"));
        EXPECT_EQ(item->Count(), n) << "a copy of each recipe";

        dm->History().UndoRedoMgr().Undo();
        EXPECT_EQ(LinesOf(*dm, -3), 0);
        // The row has to leave the grid as well as the recipes; -1 stands for no such row.
        EXPECT_EQ(RowOfRaw(*dm, -3), -1);
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), items + 1) << "undo records nothing";
        dm->History().UndoRedoMgr().Redo();
        EXPECT_EQ(LinesOf(*dm, -3), n);
        EXPECT_GE(RowOfRaw(*dm, -3), 0);
    }
}

TEST_F(MultiBlendAdd, ARawIsPricedByItsListUnlessAPriceIsGiven)
{
    // List 7 is the only one that exists here; list 8 in the cases below is deliberately unknown.
    PriceList(7, -3, 321);
    struct TCase {
        int List;
        double Price;
        double Expected;
        int ExpectedList;
    };
    // With list 7 and price 0 the list decides and gives 321. A given price of 150 wins over the
    // list, yet the line still names list 7. With no list, or with the unknown list 8, the price
    // stays 0 and the line names no list.
    for (const TCase& c : {TCase{7, 0, 321, 7}, TCase{7, 150, 150, 7}, TCase{0, 0, 0, 0}, TCase{8, 0, 0, 0}}) {
        // Packs both inputs into one number for the failure message: list 7 with price 150 reads
        // 7150.
        SCOPED_TRACE(c.List * 1000 + c.Price);
        auto dm = ModuleOf(2);
        dm->Raws().AddRaw(-3, c.List, c.Price);
        for (int i = 0; i < 2; ++i) {
            const TRcpRaw* line = dm->GetRcp(i)->GetRawByID(-3);
            ASSERT_NE(line, nullptr);
            EXPECT_DOUBLE_EQ(line->RawPrice(), c.Expected);
            EXPECT_EQ(line->HotRawListID(), c.ExpectedList) << "a list that does not price the raw is not named";
        }
    }
}

TEST_F(MultiBlendAdd, AnEmptyModuleAddsNothingAndRecordsNothing)
{
    // Nothing is loaded, so there is no recipe to add to: the answer is null and no empty undo
    // step is left behind.
    auto dm = NewDM();
    EXPECT_EQ(dm->Raws().AddRaw(-3, 0, 0), nullptr);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0);
}

TEST_F(MultiBlendAdd, SmartAddTakesTheFirstUsedListThatPricesTheRaw)
{
    // Both lists price raw -3, but differently, so the price on the new line tells which list was
    // used.
    PriceList(7, -3, 111);
    PriceList(8, -3, 222);
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    PriceList(8, -1, 200);
    PriceList(7, -2, 500);
    // The lists are named on the stored recipe before it is loaded, because the module works on
    // the copy it gets at that moment.
    Store.Stored[a]->GetRawByID(-1)->SetHotRawListID(8);
    Store.Stored[a]->GetRawByID(-2)->SetHotRawListID(7);
    auto dm = NewDM();
    dm->Load(a);
    // List 8 comes first because the line of -1 does, although 7 is the smaller id. That order is
    // what makes the price below 222 and not 111.
    EXPECT_EQ(dm->PriceLists().UsedHotRawListIDs(), (std::vector<int>{8, 7})) << "in the order of the lines";
    EXPECT_DOUBLE_EQ(dm->PriceLists().SmartAddRaw(-3)->RawPrice(), 222);
}

TEST_F(MultiBlendAdd, TheUsedPriceListTableFollowsTheLinesKeepsAddedListsAndServesSmartAdd)
{
    PriceList(8, -1, 200);
    PriceList(7, -2, 500);
    // Raw -3 is priced by list 9 alone, and no line names that list at first. SmartAddRaw can find
    // a price only after the list has been added by hand.
    PriceList(9, -3, 333);
    Ctx.PriceLists[7].ClientID = 5;
    Ctx.PriceLists[7].ClientName = QStringLiteral("Client 5");
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    Store.Stored[a]->GetRawByID(-1)->SetHotRawListID(8);
    Store.Stored[a]->GetRawByID(-2)->SetHotRawListID(7);
    auto dm = NewDM();
    std::vector<int> shown;
    // Attached before the load, so that the announcement made by the load is recorded too.
    dm->PriceLists().OnUsedHotRawListChange = [&shown](int id) { shown.push_back(id); };
    dm->Load(a);
    // Prints each row as list id, client id, client name and list name. A list without a client
    // shows 0 and an empty name, which leaves two spaces in a row.
    const auto rows = [&dm] {
        std::vector<QString> out;
        TMemTableEh& t = dm->PriceLists().mdsUsedHotRawLists;
        for (int i = 0; i < t.Rows().DisplayRowCount(); ++i) {
            // Puts the table on row i for the reads below. The current list is checked right after
            // such a pass and must still be the first one.
            const TDataSet::TRecordScope scope(t, i);
            out.push_back(QStringLiteral("%1 %2 %3 %4")
                              .arg(t.FieldByName("ID").AsInteger())
                              .arg(t.FieldByName("CLIENT_ID").AsInteger())
                              .arg(t.FieldByName("CLIENT_NAME").AsString(), t.FieldByName("LIST_NAME").AsString()));
        }
        return out;
    };
    EXPECT_EQ(rows(), (std::vector<QString>{"8 0  L8", "7 5 Client 5 L7"})) << "the lines' lists in their order";
    EXPECT_EQ(dm->PriceLists().CurrentUsedHotRawListID(), 8);
    EXPECT_EQ(shown, (std::vector<int>{8}));

    // A list added to pick from: current, announced once, and the first that prices -3.
    dm->PriceLists().AddNewPriceList(9, 0, QStringLiteral("L9"), QString());
    EXPECT_EQ(dm->PriceLists().CurrentUsedHotRawListID(), 9);
    EXPECT_EQ(shown, (std::vector<int>{8, 9}));
    TRcpRaw* line = dm->PriceLists().SmartAddRaw(-3);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->HotRawListID(), 9);
    EXPECT_DOUBLE_EQ(line->RawPrice(), 333);
    EXPECT_EQ(dm->PriceLists().CurrentUsedHotRawListID(), 9) << "the cursor stays";
    EXPECT_EQ(shown.size(), 2u) << "an edit that leaves the table as it was does not move the pickers";

    // The lines no longer name list 7: a refresh keeps it, removing the unused drops it.
    dm->Raws().DeleteRaw(-2);
    dm->PriceLists().RefreshUsedHotRawLists(false);
    // The lists 8, 7 and 9: deleting the only line that named list 7 does not by itself take it
    // out of the table.
    EXPECT_EQ(rows().size(), 3u);
    dm->PriceLists().RefreshUsedHotRawLists(true);
    // List 9 was added by hand but survives the clean-up, because the line that SmartAddRaw made
    // now names it.
    EXPECT_EQ(rows(), (std::vector<QString>{"8 0  L8", "9 0  L9"}));
    EXPECT_EQ(dm->PriceLists().CurrentUsedHotRawListID(), 9);

    dm->PriceLists().ResetHotRawLists();
    EXPECT_EQ(dm->PriceLists().CurrentUsedHotRawListID(), 0);
}

TEST_F(MultiBlendAdd, TheCurrentRawLeavesEveryRecipeAndComesBackOnUndo)
{
    auto dm = ModuleOf(3);
    // DelCurrRaw works on the grid's current row, so the cursor has to be on raw -1 first.
    ASSERT_TRUE(dm->Grids().mdsMultiBlendData.Locate("RAW_ID", -1));
    TViewSpy raws(dm->Grids().dsMultiBlendData);
    raws.Clear();

    dm->DelCurrRaw();

    EXPECT_EQ(LinesOf(*dm, -1), 0);
    // One grid row goes, although three recipes lose a line.
    EXPECT_EQ(raws.Removed.count(), 1);
    EXPECT_EQ(raws.Resets.count(), 0);
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(), QStringLiteral("Удаление сырья R-1"));
    dm->History().UndoRedoMgr().Undo();
    EXPECT_EQ(LinesOf(*dm, -1), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(dm->GetRcp(i)->GetRawByID(-1)->RawPct(), 60) << "the share as it was";

    // DeleteRaw: no undo item, and nothing for a raw the grid does not show.
    const int items = dm->History().UndoRedoMgr().Count();
    // Raw -3 is not in the module, so this call must do nothing. The next one does remove -2 from
    // all recipes, yet the undo count stays the same.
    dm->Raws().DeleteRaw(-3);
    dm->Raws().DeleteRaw(-2);
    EXPECT_EQ(LinesOf(*dm, -2), 0);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), items);
}

TEST_F(MultiBlendAdd, AnArchivedRecipeComesIntoEveryRecipeAndLeavesWithUndo)
{
    Ctx.AddRaw(-40, {{18, 90}});
    auto dm = ModuleOf(2);
    const int archived = 5555;
    // Quality 18 with the value 91 is what the new line has to take over, instead of the 90 that
    // raw -40 has in the dictionary.
    Store.Nested.Values = {{18, 91, 0, 0, 100, 0}};
    Store.Nested.Price = 777;
    const int items = dm->History().UndoRedoMgr().Count();

    // Open for editing elsewhere, or stored by an old version (every value
    // 0): refused before anything changes, with no undo step.
    struct TRefusal {
        bool Locked;
        std::vector<TNestedRecipeQlt> Values;
        QString Text;
    };
    // Both refusals come as the same exception type, so the message text is compared to tell them
    // apart.
    for (const TRefusal& c :
         {TRefusal{true, Store.Nested.Values, TDbNestedRecipeSource::LockedText()},
          TRefusal{false,
                   {{18, 0, 0, 0, 0, 0}, {19, 0, 0, 0, 0, 0}},
                   QStringLiteral("Рецепт \" № \" сохранен в старой версии программы и не может быть корректно "
                                  "использован в таком виде. Пожалуйста, зайдите в него и сохраните вновь.")}}) {
        SCOPED_TRACE(c.Text.toStdString());
        // Kept so that each refusal can be taken back at the end of the loop; the successful add
        // further down needs the good values and no lock.
        const std::vector<TNestedRecipeQlt> values = Store.Nested.Values;
        if (c.Locked)
            Store.Nested.Locked.insert(archived);
        Store.Nested.Values = c.Values;
        try {
            dm->Raws().AddRcpIngredient(-40, archived, 0, 0.5);
            // Reached only if the call did not throw. Without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "refused";
        } catch (const ENestedRecipeRefused& e) {
            EXPECT_EQ(e.Message(), c.Text);
        }
        EXPECT_EQ(NestedLines(*dm, archived), 0);
        EXPECT_EQ(dm->History().UndoRedoMgr().Count(), items) << "no empty undo step";
        Store.Nested.Locked.clear();
        Store.Nested.Values = values;
    }

    TRcpRaw* line = dm->Raws().AddRcpIngredient(-40, archived, 0, 0.5);

    ASSERT_NE(line, nullptr);
    EXPECT_EQ(NestedLines(*dm, archived), 2);
    EXPECT_GE(line->RawID(), 950) << "a stub id";
    EXPECT_DOUBLE_EQ(line->RawPrice(), 777) << "the stored recipe's selling price";
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().Find(18)->ValueWOFerment(), 91) << "what the stored recipe calculated";
    // The last argument, 0.5, becomes both the lower and the upper bound, which leaves the share
    // no room to move.
    EXPECT_DOUBLE_EQ(line->RawMin(), 0.5) << "a premix's concentration bounds its share";
    EXPECT_DOUBLE_EQ(line->RawMax(), 0.5);
    // The grid row is looked up by document id for the same reason: its raw id is a generated one.
    EXPECT_FALSE(dm->Grids().mdsMultiBlendData.Lookup("DOC_ID", archived, "RAW_ID").isNull());
    dm->History().UndoRedoMgr().Undo();
    EXPECT_EQ(NestedLines(*dm, archived), 0);
    // Brings the lines back so that the deletion below has something to delete.
    dm->History().UndoRedoMgr().Redo();

    dm->Raws().DeleteRcpIngredient(-40, archived);
    EXPECT_EQ(NestedLines(*dm, archived), 0);
    dm->History().UndoRedoMgr().Undo();
    // Two lines again prove that this deletion recorded its own step, unlike DeleteRaw. Had it
    // not, the undo would have taken back the add, and the count would be 0.
    EXPECT_EQ(NestedLines(*dm, archived), 2);
}

TEST_F(MultiBlendAdd, AnArchivedRecipeIsReadOnceForAllTheRecipes)
{
    Ctx.AddRaw(-40, {{18, 90}});
    auto dm = ModuleOf(3);
    const int archived = 5555;
    Store.Nested.Values = {{18, 91, 0, 0, 100, 0}};

    ASSERT_NE(dm->Raws().AddRcpIngredient(-40, archived, 0, 0), nullptr);

    EXPECT_EQ(NestedLines(*dm, archived), 3);
    EXPECT_EQ(Store.Nested.LockChecks, 1);
    // The total must not grow with the number of recipes: reading per recipe would make 15 for
    // these three.
    EXPECT_EQ(Store.Nested.Reads, 5) << "its head, values, additives, ingredients and price, once";
}

TEST_F(MultiBlendAdd, PickersRefuseTheModulesOwnRecipesAndARawTwice)
{
    auto dm = ModuleOf(2);
    const int items = dm->History().UndoRedoMgr().Count();
    struct TCase {
        int ProdID, RcpID;
        QString Text;
    };
    const int own = dm->GetRcp(0)->RcpID();
    // The first case offers a recipe that is itself open in the module, the second a product that
    // is already a line of the recipes.
    for (const TCase& c : {TCase{-40, own, QStringLiteral("Нельзя добавлять рецепт в состав самого себя")},
                           TCase{-1, 0, QStringLiteral("В рецепте уже содержится ингредиент с тем же самым типом продукции")}}) {
        try {
            dm->Raws().AddRcpIngredient(c.ProdID, c.RcpID, 0);
            ADD_FAILURE() << "refused";
        } catch (const EMultiBlendError& e) {
            EXPECT_EQ(e.Message(), c.Text);
        }
    }
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), items) << "nothing changed";
    EXPECT_EQ(NestedLines(*dm, own), 0);
}

TEST_F(MultiBlendAdd, APriceSetInEveryRecipeIsUndone)
{
    auto dm = ModuleOf(3);
    dm->SetRawPriceInAllRcps(-2, 640);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(dm->GetRcp(i)->GetRawByID(-2)->RawPrice(), 640);
    // The grid has to show the new price at once, not only the recipes.
    EXPECT_DOUBLE_EQ(Cell(dm->Grids().mdsMultiBlendData, RowOfRaw(*dm, -2), "RAW_PRICE").toDouble(), 640);
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(), QStringLiteral("Изменение цены R-2"));
    dm->History().UndoRedoMgr().Undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(dm->GetRcp(i)->GetRawByID(-2)->RawPrice(), 500);
    dm->History().UndoRedoMgr().Redo();
    EXPECT_DOUBLE_EQ(dm->GetRcp(2)->GetRawByID(-2)->RawPrice(), 640);
}

TEST_F(MultiBlendAdd, ANestedIngredientOfAHostLineIsUndoneInEveryRecipe)
{
    auto dm = ModuleOf(2);
    // The first id is the ingredient that goes in, the second the line that takes it.
    dm->Raws().AddNestedIngredient(-3, -1);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(dm->GetRcp(i)->GetRawByID(-1)->NestedIngredients().IngredientExists(-3));
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(),
              QStringLiteral("Добавление вложенного ингредиента R-3 в R-1"));
    dm->History().UndoRedoMgr().Undo();
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(dm->GetRcp(i)->GetRawByID(-1)->NestedIngredients().IngredientExists(-3));
    dm->History().UndoRedoMgr().Redo();
    EXPECT_TRUE(dm->GetRcp(1)->GetRawByID(-1)->NestedIngredients().IngredientExists(-3));
}

TEST_F(MultiBlendAdd, PricesRefreshedFromTheListsAreOneUndoStep)
{
    // The list says 260 while the recipes carry 200, so a refresh that did nothing would be
    // noticed.
    PriceList(7, -1, 260);
    Ctx.RcpSettings.MultiplePriceLists = true;
    auto dm = ModuleOf(2);
    for (int i = 0; i < 2; ++i)
        dm->GetRcp(i)->GetRawByID(-1)->SetHotRawListID(7);
    // Pointing the lines at list 7 leaves their price alone; only this call fetches it. The undo
    // then has to restore 200 in both recipes in one step.
    dm->PriceLists().RefreshPrice(prPrice, 0, 0, false);
    EXPECT_DOUBLE_EQ(dm->GetRcp(1)->GetRawByID(-1)->RawPrice(), 260);
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(), QStringLiteral("Сверить цены с прайслистом"));
    dm->History().UndoRedoMgr().Undo();
    EXPECT_DOUBLE_EQ(dm->GetRcp(0)->GetRawByID(-1)->RawPrice(), 200);
    EXPECT_DOUBLE_EQ(dm->GetRcp(1)->GetRawByID(-1)->RawPrice(), 200);
}

TEST_F(MultiBlendAdd, ARawUsageChangesOnlyWhenNoOtherRecipeUsesIt)
{
    auto dm = ModuleOf(2);
    const TMixedFeedRcpData* first = dm->GetRcp(0);
    // The question is whether the raw starts or stops being used in the module as a whole. Going
    // from 40 to 0 in the first recipe changes nothing while the second still has a share of it.
    EXPECT_FALSE(dm->Raws().RawUsageChanges(first, -2, 40, 0)) << "the second recipe uses it";
    dm->GetRcp(1)->GetRawByID(-2)->SetRawPct(0);
    struct TCase {
        double Old, New;
        bool Expected;
    };
    // With the second recipe at 0 only the first one counts. 40 to 0 ends the use and 0 to 3
    // begins it; 3 to 4 stays used and 0 to 0 stays unused, so neither is a change.
    for (const TCase& c : {TCase{40, 0, true}, TCase{0, 3, true}, TCase{3, 4, false}, TCase{0, 0, false}})
        EXPECT_EQ(dm->Raws().RawUsageChanges(first, -2, c.Old, c.New), c.Expected) << c.Old << " " << c.New;
}

// --------------------------------------------------------------- concentrate

class MultiBlendConcentrate : public TMultiBlendFixture {
protected:
    void SetUp() override
    {
        TMultiBlendFixture::SetUp();
        // Raw 100 is the one the concentrate line stands for. Switching the mode on adds a line
        // with this id, so the raw has to be known beforehand.
        Ctx.AddRaw(100, {});
        // Concentrated feeds and a silage.
        for (const auto& [id, dm] : {std::pair{-11, 80.0}, std::pair{-12, 79.0}, std::pair{-13, 88.0}, std::pair{-14, 90.0}})
            Ctx.AddRaw(id, {{18, dm}})->SetFeedTypeID(1);
        // Differs from the feeds above in its feed type and has a far lower value of quality 18.
        Ctx.AddRaw(-15, {{18, 35}})->SetFeedTypeID(2);
    }
    int StoreRation(std::initializer_list<int> raws)
    {
        auto rcp = Ctx.NewRecipe<TRacionRcpData>(24);
        for (const int id : raws)
            rcp->AddIngredient(id, 0, 0)->SetRawPct(5);
        // The id is read before the move, as the pointer is null afterwards.
        const int id = rcp->RcpID();
        Store.Stored[id] = std::move(rcp);
        return id;
    }
};

TEST_F(MultiBlendConcentrate, SwitchingOnMarksTheConcentratedFeedsOfRationsOnly)
{
    const int ration = StoreRation({-11, -12, -15});
    const int mixed = StoreRecipe({{-1, 100, 200}});
    auto dm = NewDM();
    dm->LoadRecipes({ration, mixed});

    dm->Concentrate().SetHasConcentrate(true);

    TMixedFeedRcpData* r = dm->GetRcpByID(ration);
    struct TCase {
        int RawID;
        bool Component;
    };
    // The limit lies between the first two, which share a feed type: with 80 of quality 18 raw -11
    // becomes a component, with 79 raw -12 does not. Raw -15 fails on both counts.
    for (const TCase& c : {TCase{-11, true}, TCase{-12, false}, TCase{-15, false}})
        EXPECT_EQ(r->GetRawByID(c.RawID)->Concentrated(), c.Component) << c.RawID;
    EXPECT_NE(r->GetRawByID(100), nullptr);
    EXPECT_EQ(dm->GetRcpByID(mixed)->GetRawByID(100), nullptr) << "a compound feed is left alone";
    EXPECT_GE(RowOfRaw(*dm, 100, ration), 0);
    EXPECT_EQ(dm->History().UndoRedoMgr().CurrentItem()->Description(),
              QStringLiteral("Изменение режима \"концентрат\""));

    // Off and on again must end with a single line of raw 100. The lines are counted one by one,
    // since a lookup by id would find one and hide a second.
    dm->Concentrate().SetHasConcentrate(false);
    dm->Concentrate().SetHasConcentrate(true);
    int lines = 0;
    for (const auto& line : r->RawList())
        lines += line->RawID() == 100 ? 1 : 0;
    EXPECT_EQ(lines, 1) << "no second concentrate line";
}

TEST_F(MultiBlendConcentrate, SwitchingOffKeepsTheComponentsForUndo)
{
    // The two rations have three components and one, so the lists kept for undo differ in length.
    const int a = StoreRation({-11, -13, -14, -15});
    const int b = StoreRation({-13, -15});
    auto dm = NewDM();
    dm->LoadRecipes({a, b});
    dm->Concentrate().SetHasConcentrate(true);

    dm->Concentrate().SetHasConcentrate(false);

    EXPECT_EQ(dm->GetRcpByID(a)->GetRawByID(100), nullptr);
    EXPECT_EQ(RowOfRaw(*dm, 100, a), -1) << "the grid lost the concentrate row";
    const TAbstUndoRedoItem* item = dm->History().UndoRedoMgr().CurrentItem();
    // One inner list per recipe, in the order they were loaded, all as long as the longest. The
    // second recipe has only -13, so two zeros fill it up; 0 is not the id of a raw.
    const QVariantList rows = item->Params().value("RAWIDARRAY").toList();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toList(), (QVariantList{-11, -13, -14}));
    EXPECT_EQ(rows[1].toList(), (QVariantList{-13, 0, 0})) << "padded with zeros";

    // The components marked by hand come back with the undo.
    dm->History().UndoRedoMgr().Undo();
    // Undo has to restore the mode, the line of raw 100 and the marks on the components together.
    // The silage -15 must not pick up a mark on the way.
    EXPECT_TRUE(dm->Concentrate().HasConcentrate());
    EXPECT_NE(dm->GetRcpByID(b)->GetRawByID(100), nullptr);
    EXPECT_TRUE(dm->GetRcpByID(b)->GetRawByID(-13)->Concentrated());
    EXPECT_FALSE(dm->GetRcpByID(b)->GetRawByID(-15)->Concentrated());

    // The concentrate row of the grid switches the mode off.
    ASSERT_TRUE(dm->Grids().mdsMultiBlendData.Locate("RAW_ID", 100));
    dm->DelCurrRaw();
    EXPECT_FALSE(dm->Concentrate().HasConcentrate());
    EXPECT_EQ(dm->GetRcpByID(b)->GetRawByID(100), nullptr);
    // Deleting the concentrate row has to be a step of its own, so one undo is enough to bring
    // back both the mode and the line.
    dm->History().Undo();
    EXPECT_TRUE(dm->Concentrate().HasConcentrate()) << "deleting the concentrate row is undone";
    EXPECT_NE(dm->GetRcpByID(b)->GetRawByID(100), nullptr);
    EXPECT_GE(RowOfRaw(*dm, 100, b), 0);
    dm->History().Redo();
    EXPECT_EQ(dm->GetRcpByID(b)->GetRawByID(100), nullptr);
}

} // namespace

namespace {

TEST_F(MultiBlendConcentrate, TheConcentrateGoesToTheArchiveWithItsComponentsOnly)
{
    Store.Tran = &Ctx.Tran;
    Ctx.AddProd(-500);
    const int a = StoreRation({-11, -13, -15});
    auto dm = NewDM();
    dm->Load(a);
    // The product picker is assigned only below; without a concentrate line the method must return
    // before it would need one.
    EXPECT_EQ(dm->Concentrate().SaveConcentrateToArchive(), 0) << "no concentrate line: nothing, no dialog";
    int asked = 0;
    // Answers through its reference arguments. The first call accepts the dialog without a folder,
    // which must be refused; later calls name folder 3.
    Host.SelectConcentrateProduct = [&](int& prodID, int& groupID, QString& comment) {
        ++asked;
        prodID = -500;
        groupID = asked == 1 ? 0 : 3;
        comment = QStringLiteral("conc");
        return true;
    };
    std::vector<std::pair<int, int>> messages;
    Host.BroadcastMessage = [&](int message, int wParam, int) { messages.emplace_back(message, wParam); };
    // A second module loads its own copy of the stored ration, so nothing done with the first one
    // carries over.
    auto module = NewDM();
    module->Load(a);
    module->Concentrate().SetHasConcentrate(true);
    module->ActiveRcp()->GetRawByID(-11)->SetRawPctInConc(0);
    // The shares inside the concentrate add up to 100, with 0 for -11. Raw -15 is no component and
    // gets none.
    module->ActiveRcp()->GetRawByID(-13)->SetRawPctInConc(100);
    QString info;
    module->OnInformation = [&](const QString& text) { info = text; };

    try {
        module->Concentrate().SaveConcentrateToArchive();
        ADD_FAILURE() << "a folder is asked for";
    } catch (const EMultiBlendError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Для сохранения концентрата необходимо указать папку в архиве."));
    }
    // The refusal has to come before anything is written.
    EXPECT_TRUE(Store.Saved.empty());

    const int id = module->Concentrate().SaveConcentrateToArchive();
    ASSERT_NE(id, 0);
    // One save in all: the refused attempt left nothing, and the ration itself is not saved along
    // with its concentrate.
    EXPECT_EQ(Store.Saved, std::vector<int>{id});
    EXPECT_EQ(messages, (std::vector<std::pair<int, int>>{{1031, id}}));
    EXPECT_TRUE(info.startsWith(QStringLiteral("Концентрат успешно сохранен в архив с номером")));

    // A step that fails: nothing is announced.
    Store.FailSave = true;
    // Emptied so that the check below sees only what the failing attempt sends. The announcement
    // has to follow a successful save and never precede it.
    messages.clear();
    EXPECT_ANY_THROW(module->Concentrate().SaveConcentrateToArchive());
    EXPECT_TRUE(messages.empty());
}

TEST_F(MultiBlendConcentrate, TheMembershipColumnShowsFalseOnTheConcentrateRow)
{
    // The row of raw 100 shows False even when its flag is true, as it is the concentrate and not
    // one of its components. Other rows show their flag as it is.
    EXPECT_EQ(TMultiBlendConcentrate::ConcFieldGetText(100, true), QStringLiteral("False"));
    EXPECT_EQ(TMultiBlendConcentrate::ConcFieldGetText(-11, true), QStringLiteral("True"));
    EXPECT_EQ(TMultiBlendConcentrate::ConcFieldGetText(-11, false), QStringLiteral("False"));
}

} // namespace
