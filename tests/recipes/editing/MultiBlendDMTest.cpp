// The recipe-editing data module without windows: recipes loaded, attached,
// detached, valued and saved; the raw, header, nutrient, ratio and section
// tables with their per-recipe columns and field cache; the nutrient values
// of the current raw; and what the views over the tables are told (signal
// spies on the table models): a changed share rewrites its rows only, a raw
// that comes or goes is one row, recipes that come or go reset the views.
#include "tests/recipes/editing/MultiBlendFixture.h"
#include "tests/recipes/model/PremixRaws.h"

#include "platform/base/Format.h"
#include "platform/dataset/DataSetTableModel.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

using namespace multiblend_test;

// Uses the fixture as it is. Each triple passed to StoreRecipe is a raw's ID, its share in percent
// and its price, as the first test shows by reading 60 and 500 back from the cells.
class MultiBlendDM : public TMultiBlendFixture {};

// ---------------------------------------------------------------- documents

TEST_F(MultiBlendDM, OneRecipeLoadsWithItsTables)
{
    const int id = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    auto dm = NewDM();
    EXPECT_EQ(dm->Load(id), 1);
    ASSERT_EQ(dm->RcpCount(), 1);
    EXPECT_EQ(dm->ActiveRcp()->RcpID(), id);
    EXPECT_FALSE(dm->IsNew());
    TMemTableEh& raws = dm->Grids().mdsMultiBlendData;
    EXPECT_EQ(raws.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Cell(raws, RowOfRaw(*dm, -1), Col(id, "PERCENT")).toDouble(), 60);
    EXPECT_DOUBLE_EQ(Cell(raws, RowOfRaw(*dm, -2), "RAW_PRICE").toDouble(), 500);
    EXPECT_EQ(Cell(raws, RowOfRaw(*dm, -2), "RAW_NAME").toString(), QStringLiteral("R-2"));
    EXPECT_EQ(dm->Grids().mdsRcpQntGridData.RecordCount(), 1);
    // The shares weight the prices: 0.6 * 200 + 0.4 * 500 = 320, the same figure that GetCostWLost
    // gives for position 0 further down.
    EXPECT_DOUBLE_EQ(Cell(dm->Grids().mdsRcpQntGridData, 0, "RCP_COST_W_LOST").toDouble(), 0.6 * 200 + 0.4 * 500);
    EXPECT_EQ(Cell(dm->Grids().mdsRcpQntGridData, 0, "RCP_NAME").toString(), QStringLiteral("N%1").arg(id));
    EXPECT_EQ(dm->Grids().mdsRcpQltData.RecordCount(), 2);
    // Nutrient 7 is 10 in raw -1 and 40 in raw -2, so the mix holds 6 + 16 = 22. The tolerance
    // allows for rounding in the sum.
    EXPECT_NEAR(Cell(dm->Grids().mdsRcpQltData, RowOfQlt(dm->Grids().mdsRcpQltData, 7), Col(id, "PERCENT")).toDouble(),
                0.6 * 10 + 0.4 * 40, 1e-9);
    EXPECT_DOUBLE_EQ(dm->Costs().GetCostWLost(0), 320);
    // The total is built on OutCost times the quantity to produce, and not on the cost of 320
    // checked above.
    EXPECT_DOUBLE_EQ(dm->Costs().GetTotalCost(), dm->ActiveRcp()->OutCost() * dm->ActiveRcp()->Header().ProdQnt());
    ASSERT_FALSE(Log.empty());
    EXPECT_EQ(Log.back().Message, QStringLiteral(" Открытие"));
    EXPECT_EQ(Log.back().Type, 7);
    EXPECT_EQ(dm->GetContextName(), QStringLiteral("Рецепт \"N%1\" (ID=%1)").arg(id));
}

TEST_F(MultiBlendDM, RecipesSideBySideShareOneRowPerRaw)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    // Raw -2 is in both recipes with different figures: 40 percent at 500 in the first, 0 percent
    // at 550 in the second. That shows which cells belong to a recipe and which are shared by the
    // row.
    const int b = StoreRecipe({{-2, 0, 550}, {-3, 100, 300}});
    auto dm = NewDM();
    EXPECT_EQ(dm->LoadRecipes({a, b}), 2);
    TMemTableEh& raws = dm->Grids().mdsMultiBlendData;
    ASSERT_EQ(raws.RecordCount(), 3) << "raw -2 is in both recipes: one row";
    const int soy = RowOfRaw(*dm, -2);
    EXPECT_DOUBLE_EQ(Cell(raws, soy, Col(a, "PERCENT")).toDouble(), 40);
    // A share of 0 and a raw the recipe does not hold both give a null cell, so an empty share
    // does not tell whether the line exists.
    EXPECT_TRUE(Cell(raws, soy, Col(b, "PERCENT")).isNull()) << "a share of 0 is an empty cell";
    EXPECT_DOUBLE_EQ(Cell(raws, soy, "RAW_PRICE").toDouble(), 550) << "the price of the later recipe";
    EXPECT_TRUE(Cell(raws, RowOfRaw(*dm, -1), Col(b, "PERCENT")).isNull()) << "not in the second recipe";
    EXPECT_TRUE(Cell(raws, RowOfRaw(*dm, -3), Col(a, "MAX")).isNull());
    EXPECT_EQ(dm->Grids().mdsRcpQntGridData.RecordCount(), 2);
    EXPECT_EQ(dm->ActiveRcp()->RcpID(), b);
    EXPECT_EQ(dm->Grids().mdsRcpQltData.RecordCount(), 2) << "one row per nutrient of both recipes";
}

TEST_F(MultiBlendDM, AChangedShareRewritesOnlyTheRowsItMoves)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    const int b = StoreRecipe({{-3, 100, 300}});
    auto dm = NewDM();
    dm->LoadRecipes({a, b});
    // The spies are attached after loading and cleared again below, so what they hold at the
    // checks comes from the one changed share.
    TViewSpy raws(dm->Grids().dsMultiBlendData), header(dm->Grids().dsRcpQntGridData), qlt(dm->Grids().dsRcpQltData);
    const int builds = dm->Grids().BuildCount();
    raws.Clear();
    header.Clear();
    qlt.Clear();

    // The other share is not adjusted: after the change the first recipe holds 55 + 40 = 95
    // percent. This is why raw -2's row stays quiet and the cost becomes 0.55 * 200 + 0.4 * 500 =
    // 310.
    dm->SetRcpRawPct(*dm->GetRcp(0), -1, 55);

    EXPECT_EQ(dm->Grids().BuildCount(), builds) << "no table built anew";
    for (TViewSpy* spy : {&raws, &header, &qlt}) {
        EXPECT_EQ(spy->Resets.count(), 0);
        EXPECT_EQ(spy->Inserted.count(), 0);
        EXPECT_EQ(spy->Removed.count(), 0);
    }
    EXPECT_EQ(raws.ChangedRows(), std::vector<int>{RowOfRaw(*dm, -1)})
        << "only the wheat row (its share and total quantity)";
    EXPECT_DOUBLE_EQ(Cell(dm->Grids().mdsMultiBlendData, RowOfRaw(*dm, -1), Col(a, "PERCENT")).toDouble(), 55);
    EXPECT_EQ(header.ChangedRows(), std::vector<int>{0}) << "the first recipe's price; the second is untouched";
    EXPECT_DOUBLE_EQ(Cell(dm->Grids().mdsRcpQntGridData, 0, "RCP_COST_W_LOST").toDouble(), 0.55 * 200 + 0.4 * 500);
    // The nutrient table has a row for each nutrient of both recipes, so a row counts as changed
    // here although the second recipe's cells in it keep their values.
    EXPECT_EQ(qlt.ChangedRows().size(), 2u) << "the two nutrients of the first recipe moved";
}

TEST_F(MultiBlendDM, ARawThatComesOrGoesIsOneRow)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    auto dm = NewDM();
    dm->Load(a);
    TViewSpy raws(dm->Grids().dsMultiBlendData);
    raws.Clear();
    // The line is added on the recipe itself, behind the module's back; RevalueRcp is the call
    // after which the tables are expected to show it. The same order holds for the removal below.
    dm->ActiveRcp()->AddIngredient(-3, 0, 0)->SetRawPct(5);
    dm->RevalueRcp(*dm->ActiveRcp());
    EXPECT_EQ(raws.Resets.count(), 0);
    EXPECT_EQ(raws.Inserted.count(), 1);
    EXPECT_EQ(dm->Grids().mdsMultiBlendData.RecordCount(), 3);
    EXPECT_DOUBLE_EQ(Cell(dm->Grids().mdsMultiBlendData, RowOfRaw(*dm, -3), Col(a, "PERCENT")).toDouble(), 5);

    raws.Clear();
    dm->ActiveRcp()->RemoveIngredient(-2, 0);
    dm->RevalueRcp(*dm->ActiveRcp());
    EXPECT_EQ(raws.Resets.count(), 0);
    EXPECT_EQ(raws.Removed.count(), 1);
    // RowOfRaw answers -1 when the table has no row for the raw.
    EXPECT_EQ(RowOfRaw(*dm, -2), -1);
}

TEST_F(MultiBlendDM, RecipesAttachedOrDetachedRebuildTheColumns)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    const int b = StoreRecipe({{-3, 100, 300}});
    auto dm = NewDM();
    dm->Load(a);
    TViewSpy raws(dm->Grids().dsMultiBlendData);
    raws.Clear();
    // Store.Load gives an owning pointer to a more general type. release() gives up that ownership
    // and the new pointer takes it in the same expression, so the recipe has one owner until
    // AttachRcp receives it.
    std::unique_ptr<TMixedFeedRcpData> rcp(static_cast<TMixedFeedRcpData*>(Store.Load(b, false).release()));
    // The second argument is the wanted position and the result is the position taken. Inserting
    // at 0 moves the recipe loaded earlier to position 1.
    EXPECT_EQ(dm->AttachRcp(std::move(rcp), 0), 0) << "inserted first";
    EXPECT_EQ(dm->GetRcp(0)->RcpID(), b);
    EXPECT_GE(raws.Resets.count(), 1) << "the recipes changed: the columns are made anew";
    EXPECT_NE(dm->Grids().mdsMultiBlendData.FindField(Col(b, "PERCENT")), nullptr);
    // The cache is asked by position, not by ID. Position 0 meant the first recipe's column before
    // the insertion, so the cache has to be renewed together with the columns or it would lead to
    // the wrong recipe.
    EXPECT_EQ(dm->Grids().FieldsCache().RcpField(0, mdstMultiblendData, mbctPercent),
              dm->Grids().mdsMultiBlendData.FindField(Col(b, "PERCENT")));
    EXPECT_EQ(dm->Grids().mdsMultiBlendData.RecordCount(), 3);

    raws.Clear();
    // The log is emptied before the detach so that the size check below proves a single entry, of
    // type 3 and naming the recipe that left.
    Log.clear();
    dm->DetachRcp(dm->GetRcp(0));
    EXPECT_EQ(dm->RcpCount(), 1);
    EXPECT_GE(raws.Resets.count(), 1);
    EXPECT_EQ(dm->Grids().mdsMultiBlendData.FindField(Col(b, "PERCENT")), nullptr);
    EXPECT_EQ(dm->Grids().mdsMultiBlendData.RecordCount(), 2);
    ASSERT_EQ(Log.size(), 1u);
    EXPECT_EQ(Log[0].Type, 3);
    EXPECT_EQ(Log[0].Message, QStringLiteral("Рецепт \"N%1\" (ID=%1)").arg(b));
}

TEST_F(MultiBlendDM, BadRequestsChangeNothing)
{
    const int a = StoreRecipe({{-1, 60, 200}});
    auto dm = NewDM();
    // Runs a call and returns the text of the exception it raised. An empty string stands for a
    // call that went through, which is how the check on the unknown ID below can ask for some
    // message without fixing its wording.
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&] { dm->CheckLoaded(); }), QStringLiteral("Recipe is not loaded"));
    EXPECT_EQ(message([&] { dm->Save(); }), QStringLiteral("Recipe is not loaded"));
    EXPECT_EQ(Store.Commits, 0);
    EXPECT_FALSE(message([&] { dm->Load(4711); }).isEmpty());
    EXPECT_EQ(dm->RcpCount(), 0);

    dm->Load(a);
    // This is a second object with the ID of the loaded recipe. Its address differs, so comparing
    // pointers could not reveal the duplicate.
    std::unique_ptr<TMixedFeedRcpData> twice(static_cast<TMixedFeedRcpData*>(Store.Load(a, false).release()));
    EXPECT_EQ(message([&] { dm->AttachRcp(std::move(twice)); }),
              QStringLiteral("Данный рецепт уже присутствует в кормовой программе"));
    // std::move alone does not empty the pointer; it stays filled because AttachRcp refuses before
    // taking over. A parameter received by value would already have emptied it, so the caller's
    // ownership after a refusal depends on how AttachRcp takes its argument.
    EXPECT_NE(twice, nullptr) << "the caller keeps a refused recipe";
    EXPECT_EQ(dm->RcpCount(), 1);
    // The object carries the ID of a recipe that is in the list and is still not found: detaching
    // goes by the object, whereas attaching refuses the same ID.
    EXPECT_EQ(message([&] { dm->DetachRcp(twice.get()); }), QStringLiteral("Rcp not found in list"));
    EXPECT_EQ(dm->RcpCount(), 1);

    // The writer reports failure by returning false. The module must turn that into an exception,
    // or the user would take the price list for saved.
    Host.SaveRecipeAsPriceList = [](int, int, const QString&, const TMixedFeedRcpData&) { return false; };
    auto withWriter = NewDM();
    withWriter->Load(a);
    EXPECT_EQ(message([&] { withWriter->PriceLists().SaveAsHotRawList(1, 99, QStringLiteral("x")); }),
              QStringLiteral("Ошибка сохранения, обратитесь к разработчику"));
}

TEST_F(MultiBlendDM, AFailedSaveCanStillBeUndone)
{
    const int a = StoreRecipe({{-1, 60, 200}});
    std::vector<int> invalidated;
    Host.InvalidateDocumentList = [&](int type) { invalidated.push_back(type); };
    auto dm = NewDM();
    dm->Load(a);
    // Puts one step into the history by hand, so that there is something to keep when the save
    // fails and something to clear when it succeeds.
    dm->History().UndoRedoMgr().AddDataAction(QStringLiteral("share"), 1, 55.0, 60.0, nullptr, nullptr, nullptr);
    Store.FailSave = true;
    // A failed save must leave no trace: the step can still be undone, nothing is committed, and
    // the host is not told to refresh its document list.
    EXPECT_THROW(dm->Save(), Exception);
    EXPECT_EQ(dm->History().UndoRedoMgr().UndoItemCount(), 1) << "the history stays for a save that failed";
    EXPECT_EQ(Store.Commits, 0);
    EXPECT_TRUE(invalidated.empty());

    Store.FailSave = false;
    Log.clear();
    // The same module saves again after the failure. Now the recipe is written and committed, the
    // history is emptied and the list of type 21 is invalidated once. Clearing the history any
    // earlier would lose the undo steps whenever the write failed.
    dm->Save();
    EXPECT_EQ(Store.Commits, 1);
    EXPECT_EQ(Store.Saved, std::vector<int>{a});
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0) << "cleared after the commit";
    EXPECT_EQ(invalidated, std::vector<int>{21});
    ASSERT_FALSE(Log.empty());
    EXPECT_EQ(Log.front().Message, QStringLiteral("Сохранение"));
    EXPECT_EQ(Log.front().Type, 9);
}

TEST_F(MultiBlendDM, RightsAskedWithoutAnAnswerAreDenied)
{
    const int a = StoreRecipe({{-1, 60, 200}});
    int written = 0;
    // The writer counts its calls and reports success each time, since the counter is above 0 once
    // raised. An exception below therefore comes from the rights and not from a failed write.
    Host.SaveRecipeAsPriceList = [&](int, int, const QString&, const TMixedFeedRcpData&) { return ++written > 0; };
    // An empty optional stands for a host that was asked and gave no answer. User is the right
    // that decides on showing prices, List the right to the price list being written.
    struct TCase {
        std::optional<TAccessType> User, List;
        bool PricesShown, ListWritten;
    };
    // The third case tells the two rights apart: a user denied the prices may still write a list
    // with full access to it. Read-only access is enough for neither.
    for (const TCase& c : {TCase{std::nullopt, std::nullopt, false, false}, TCase{atReadOnly, atReadOnly, false, false},
                           TCase{atDenyAll, atAllAccess, false, true}, TCase{atAllAccess, atAllAccess, true, true}}) {
        UserAccess = c.User;
        ListAccess = c.List;
        written = 0;
        auto dm = NewDM();
        dm->Load(a);
        EXPECT_EQ(dm->AllowedShowRcpPrices(), c.PricesShown);
        TMemTableEh& raws = dm->Grids().mdsMultiBlendData;
        EXPECT_EQ(Cell(raws, 0, "RAW_PRICE").isNull(), !c.PricesShown);
        if (!c.PricesShown) {
            // DisplayText is that of the current record, so the scope makes row 0 current while
            // the text is read. The cell itself is null; the placeholder exists in the displayed
            // text alone.
            const TDataSet::TRecordScope scope(raws, 0);
            EXPECT_EQ(raws.FieldByName("RAW_PRICE").DisplayText(), QStringLiteral("'недоступно'"));
        }
        if (c.ListWritten)
            EXPECT_NO_THROW(dm->PriceLists().SaveAsHotRawList(1, 5, QStringLiteral("list")));
        else
            EXPECT_THROW(dm->PriceLists().SaveAsHotRawList(1, 5, QStringLiteral("list")), EMultiBlendError);
        EXPECT_EQ(written, c.ListWritten ? 1 : 0);
    }
    // Without any rights callback at all.
    Host.PrivilegeAccess = nullptr;
    Host.PriceListAccess = nullptr;
    // A callback that is not set is another path than one that returns no answer, and both must
    // end in denial. A new module is made so that it starts under these conditions.
    auto dm = NewDM();
    dm->Load(a);
    EXPECT_FALSE(dm->AllowedShowRcpPrices());
    EXPECT_THROW(dm->PriceLists().SaveAsHotRawList(1, 5, QStringLiteral("list")), EMultiBlendError);
}

TEST_F(MultiBlendDM, EventsOfTheModuleAreQuietWhileLoading)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    auto dm = NewDM();
    std::vector<TParamAttribute> attributes;
    int builds = 0, percents = 0;
    // The callbacks are set before Load, so whatever the module reports while opening the document
    // is recorded as well.
    dm->Attributes().OnAttributeChange = [&](TParamAttribute attribute, const QVariant&) {
        attributes.push_back(attribute);
    };
    dm->Grids().OnAfterBuildData = [&] { ++builds; };
    dm->Grids().OnPercentChange = [&] { ++percents; };
    dm->Load(a);
    EXPECT_EQ(std::count(attributes.begin(), attributes.end(), paProdQnt), 0) << "attached while loading";
    EXPECT_EQ(builds, 1) << "one build for the whole document";
    // The attributes and the percent count restart here, but builds keeps its 1. The same 1 after
    // the changed share shows that the tables were updated without another build.
    attributes.clear();
    percents = 0;
    dm->SetRcpRawPct(*dm->ActiveRcp(), -2, 30);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(percents, 1);
    EXPECT_EQ(std::count(attributes.begin(), attributes.end(), paAvgCost), 1);
}

TEST_F(MultiBlendDM, AnEmptyModuleAnswersWithoutRecipes)
{
    auto dm = NewDM();
    EXPECT_DOUBLE_EQ(dm->Costs().GetTotalCost(), 0);
    EXPECT_DOUBLE_EQ(dm->Costs().GetAverageCost(), 0);
    EXPECT_DOUBLE_EQ(dm->Costs().GetProdQnt(), 0);
    // With no recipe at position 0 the answer is that the raw is disabled, so a caller needs no
    // check of its own for an empty module.
    EXPECT_TRUE(dm->Raws().IsRawDisabled(0, -1));
    EXPECT_EQ(dm->PriceLists().GetUsedPriceListsCount(), 0);
    EXPECT_FALSE(dm->IsPremix());
    // Without a recipe the filter text holds % in place of the name and 0 as the ID.
    EXPECT_EQ(dm->GetContextFilterForLog(), QStringLiteral("Рецепт \"%\" (ID=0)%"));
    // A build with no recipes still makes the columns that belong to no recipe, so code that looks
    // up RAW_ID finds a field even in an empty module.
    dm->Grids().BuildData(true);
    EXPECT_EQ(dm->Grids().mdsMultiBlendData.RecordCount(), 0);
    EXPECT_NE(dm->Grids().mdsMultiBlendData.FindField("RAW_ID"), nullptr) << "the plain columns only";
    EXPECT_EQ(dm->Grids().mdsMultiBlendData.FindField("RCP0_PERCENT"), nullptr);
}

TEST_F(MultiBlendDM, CostDifferencesRunFromTheLastChangeOrFromTheOpeningAsTheUserChooses)
{
    const int id = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    Store.Stored[id]->Calc().SetCalcMode(rcmManually);
    Store.Stored[id]->Prices().OVPCalculator().AddItem(oatValue, 2, QStringLiteral("Сырьё"));
    struct TCosts {
        double Total, Out;
    };
    for (const bool sinceOpening : {false, true}) {
        SCOPED_TRACE(sinceOpening ? "since the opening" : "since the last change");
        // The choice is set on the host before the module is made, so each pass starts with it in
        // force.
        Host.ShowDeltaPriceSinceRcpOpen = sinceOpening;
        auto dm = NewDM();
        dm->Load(id);
        TMixedFeedRcpData& rcp = *dm->ActiveRcp();
        const auto costs = [&] { return TCosts{dm->Costs().GetTotalCost(), rcp.OutCost()}; };
        const TCosts opened = costs();
        ASSERT_NE(opened.Total, 0);
        EXPECT_DOUBLE_EQ(dm->Costs().GetDeltaCost(), 0) << "nothing changed yet";
        EXPECT_DOUBLE_EQ(dm->Costs().GetRcpDeltaPrice(0), 0);
        std::vector<TCosts> after;
        // Two price changes are needed to tell the choices apart. The price of raw -1 goes from
        // 200 to 250 to 320; after the first change alone, the opening and the state before the
        // last change would be the same base.
        for (const char* price : {"250", "320"}) {
            ASSERT_TRUE(TypeIntoCell(dm->Grids().dsMultiBlendData, RowOfRaw(*dm, -1), "RAW_PRICE", price));
            after.push_back(costs());
        }
        ASSERT_NE(after[1].Total, after[0].Total);
        // The state compared is the one at 320. Counted from the opening its base is the state at
        // 200, counted from the last change it is the state at 250.
        const TCosts& base = sinceOpening ? opened : after[0];
        std::map<TParamAttribute, double> told;
        // The callback is set after both changes, so what told holds at the checks below was
        // reported during the calls of the cost getters. The map keeps the latest value for each
        // attribute.
        dm->Attributes().OnAttributeChange = [&](TParamAttribute a, const QVariant& v) { told[a] = v.toDouble(); };
        EXPECT_DOUBLE_EQ(dm->Costs().GetPrevCost(), base.Total);
        EXPECT_DOUBLE_EQ(dm->Costs().GetDeltaCost(), after[1].Total - base.Total);
        EXPECT_DOUBLE_EQ(dm->Costs().GetRcpDeltaPrice(0), after[1].Out - base.Out);
        EXPECT_DOUBLE_EQ(dm->Costs().GetRcpDeltaPrice(id), dm->Costs().GetRcpDeltaPrice(rcp));
        EXPECT_DOUBLE_EQ(told[paPrevCost], base.Total);
        EXPECT_DOUBLE_EQ(told[paDeltaCost], after[1].Total - base.Total);

        // The user changes the choice: the cost attributes are told anew.
        told.clear();
        // No price changes between clearing the map and the checks, so the new figures come from
        // switching the choice alone. Both bases must therefore be kept at the same time,
        // whichever one is in use.
        dm->Costs().SetShowDeltaPriceSinceRcpOpen(!sinceOpening);
        // The base the first half of the pass did not use: switching must reach it without loading
        // the recipe again.
        const TCosts& other = sinceOpening ? after[0] : opened;
        EXPECT_DOUBLE_EQ(told[paPrevCost], other.Total);
        EXPECT_DOUBLE_EQ(told[paDeltaCost], after[1].Total - other.Total);
        EXPECT_DOUBLE_EQ(dm->Costs().GetRcpDeltaPrice(0), after[1].Out - other.Out);
    }
}

TEST_F(MultiBlendDM, WithoutABaseTheDifferenceIsNoneUnlessItRunsFromTheOpening)
{
    // A document opened empty of cost: the opening base is 0.
    const int id = StoreRecipe({{-1, 60, 0}, {-2, 40, 0}});
    Store.Stored[id]->Calc().SetCalcMode(rcmManually);
    Store.Stored[id]->Prices().OVPCalculator().AddItem(oatValue, 2, QStringLiteral("Сырьё"));
    for (const bool sinceOpening : {false, true}) {
        SCOPED_TRACE(sinceOpening);
        Host.ShowDeltaPriceSinceRcpOpen = sinceOpening;
        auto dm = NewDM();
        dm->Load(id);
        ASSERT_DOUBLE_EQ(dm->Costs().GetTotalCost(), 0);
        ASSERT_TRUE(TypeIntoCell(dm->Grids().dsMultiBlendData, RowOfRaw(*dm, -1), "RAW_PRICE", "100"));
        const double total = dm->Costs().GetTotalCost();
        // A total of 0 would make both expectations below the same and prove nothing.
        ASSERT_NE(total, 0);
        // Before the change nothing cost anything: no previous cost.
        EXPECT_DOUBLE_EQ(dm->Costs().GetDeltaCost(), sinceOpening ? total : 0);
        // Unlike the total cost, the price difference is 0 under both choices: a base of 0 counts
        // as missing here even when it is the opening's.
        EXPECT_DOUBLE_EQ(dm->Costs().GetRcpDeltaPrice(0), 0) << "a selling price of 0 is no base";
    }
}

TEST_F(MultiBlendDM, TheModuleOptimisesTheRecipeAndTheTablesFollowCellByCell)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    auto dm = NewDM();
    dm->Load(a);
    TMixedFeedRcpData& rcp = *dm->ActiveRcp();
    // The cheaper raw as far as the dearer one's minimum lets it.
    for (const auto& line : rcp.RawList())
        line->SetRawMax(100);
    // With raw -2 at 500 held to at least 30 percent and raw -1 at 200 free up to 100, the
    // cheapest mix is 70 and 30. It costs 0.7 * 200 + 0.3 * 500 = 290 before losses, against 320
    // at the start.
    rcp.GetRawByID(-2)->SetRawMin(30);
    rcp.Calc().SetCalcState(rcsRcpNotCalc, true);
    bool optimisingSeen = false;
    bool totalWhileOptimising = false;
    // State changes outside the optimisation are passed over. optimisingSeen proves that the
    // callback did run during it; without that, a total that was never looked at would also leave
    // totalWhileOptimising false.
    dm->OnCalcStateChange = [&] {
        if (!dm->IsOptimizing())
            return;
        optimisingSeen = true;
        totalWhileOptimising = totalWhileOptimising || dm->Costs().GetTotalCost() != 0;
    };
    TViewSpy raws(dm->Grids().dsMultiBlendData);
    raws.Clear();
    dm->PerformOptimization(rcp);
    EXPECT_EQ(rcp.OptResult(), OptResults::Optimal) << rcp.Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(optimisingSeen);
    EXPECT_FALSE(totalWhileOptimising) << "no total while the optimiser runs";
    EXPECT_FALSE(dm->IsOptimizing());
    EXPECT_EQ(raws.Resets.count(), 0);
    // Both shares move, 60 to 70 and 40 to 30, so both rows change; the views keep their position
    // because nothing is reset.
    EXPECT_EQ(raws.ChangedRows().size(), 2u);
    EXPECT_DOUBLE_EQ(Cell(dm->Grids().mdsMultiBlendData, RowOfRaw(*dm, -2), Col(a, "PERCENT")).toDouble(), 30);
    EXPECT_DOUBLE_EQ(dm->Costs().GetTotalCost(), rcp.OutCost() * rcp.Header().ProdQnt());
}

// A compound feed that counts its valuations, and every recipe of its kind made.
class TCountingFeed : public TMixedFeedRcpData {
public:
    TCountingFeed(IRcpContext& context, TFbTransaction* tran, int rcpID, int docTypeID, int feedPrgID, bool needLock,
                  int docGroupID)
        : TMixedFeedRcpData(context, tran, rcpID, docTypeID, feedPrgID, needLock, docGroupID)
    {
        // Counting in the constructor catches each object made through it, whoever asks for it, so
        // a copy made inside the module is counted too.
        ++Made;
    }
    void CalcIntegrals() override
    {
        // Counts first and then lets the base class do the valuation, so the recipe's figures stay
        // those of an ordinary compound feed.
        ++Valued;
        TMixedFeedRcpData::CalcIntegrals();
    }
    // Made is shared by all objects of the class and lives on from one use to the next, so it has
    // to be zeroed before a measurement. Valued belongs to a single recipe.
    inline static int Made = 0;
    int Valued = 0;
};

TEST_F(MultiBlendDM, AnOptimisationValuesTheRecipeAsTheOptimiserDoesAndCopiesItOnceForItsStep)
{
    // Loaded, copied and undone through the kinds: the copies are counting feeds.
    Ctx.KindRegistry.RegisterKind<TCountingFeed>(RcpIDs::DocRcp);
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    auto dm = NewDM();
    dm->Load(a);
    // The cast holds because the kind was registered before the recipe was stored and loaded. Were
    // another class made for this document type, the cast to a reference would throw
    // std::bad_cast.
    auto& rcp = dynamic_cast<TCountingFeed&>(*dm->ActiveRcp());
    for (const auto& line : rcp.RawList())
        line->SetRawMax(100);
    // The limits are set before the recipe is duplicated, so the copy is optimised under the same
    // conditions and its number of valuations can serve as the measure.
    rcp.GetRawByID(-2)->SetRawMin(30);
    // The optimiser alone, on an equal recipe outside any module.
    std::unique_ptr<TAbstRcpData> copy = rcp.Duplicate();
    auto& alone = dynamic_cast<TCountingFeed&>(*copy);
    TSOptimizer optimiser(alone, {});
    ASSERT_TRUE(PerformOptimize(optimiser));
    // Guards the comparison below: two counts of 0 would be equal as well.
    ASSERT_GT(alone.Valued, 0);

    // Storing, loading and duplicating have already raised the counters, so they restart just
    // before the module's own run.
    TCountingFeed::Made = 0;
    rcp.Valued = 0;
    const int stepsBefore = dm->History().UndoRedoMgr().UndoItemCount();
    dm->PerformOptimization(rcp);
    EXPECT_EQ(rcp.Valued, alone.Valued) << "the module adds no valuation of its own";
    EXPECT_EQ(TCountingFeed::Made, 1) << "the recipe before the step, and no copy more";
    EXPECT_EQ(dm->History().UndoRedoMgr().UndoItemCount(), stepsBefore + 1);
    EXPECT_DOUBLE_EQ(rcp.GetRawByID(-2)->RawPct(), 30);

    // The optimised recipe is copied once the step is undone, for its redo.
    dm->History().Undo();
    // The reference taken before the optimisation is still used here: undoing puts the earlier
    // contents back into the same recipe object instead of exchanging the object.
    EXPECT_DOUBLE_EQ(rcp.GetRawByID(-2)->RawPct(), 40);
    EXPECT_EQ(TCountingFeed::Made, 2);
    // From here on the step holds both states, the one before and the one after, so going back and
    // forth makes no further copies.
    dm->History().Redo();
    EXPECT_DOUBLE_EQ(rcp.GetRawByID(-2)->RawPct(), 30);
    dm->History().Undo();
    EXPECT_DOUBLE_EQ(rcp.GetRawByID(-2)->RawPct(), 40);
    EXPECT_EQ(TCountingFeed::Made, 2) << "kept, not copied again";
    EXPECT_DOUBLE_EQ(Cell(dm->Grids().mdsMultiBlendData, RowOfRaw(*dm, -2), Col(a, "PERCENT")).toDouble(), 40);
}

TEST(MultiBlendOptimiser, APremixIsOptimisedWithTheOptimiserOfItsKind)
{
    // Works without the fixture: the context and host are local and the module gets no store,
    // which is enough because the premix is attached directly and neither loaded nor saved.
    TMemoryRcpContext ctx;
    PremixRaws::Add(ctx);
    TMultiBlendHost host;
    host.Rcp = &ctx;
    TAbstMultiBlendDM dm(host, nullptr, false);
    auto made = ctx.NewRecipe<TPremixRcpData>(RcpIDs::DocPremix);
    // The two fillers stand in the ratio 70 to 30, which is what the result is measured against.
    for (const auto& [rawID, ratio] : {std::pair{PremixRaws::Filler, 70.0}, std::pair{PremixRaws::Filler2, 30.0}}) {
        TPremixRaw* filler = made->PrmxAddIngredient(rawID, ratio, 0, 0);
        filler->SetIsFiller(true, true);
        filler->SetRawRatio(ratio);
    }
    made->AddQltConstraint(PremixRaws::Vitamin)->SetQltMin(12345);
    // The share is read before the optimisation, as the value that the carrier must still have
    // afterwards.
    const double dosed = made->PrmxAddIngredient(PremixRaws::Carrier, 100, 0, 0)->RawPct();
    // made is empty after the move, so the premix is reached through the position AttachRcp
    // returns. The reference is of the general feed type, hence the choice of optimiser has to
    // follow the object's real kind.
    TMixedFeedRcpData& premix = *dm.GetRcp(dm.AttachRcp(std::move(made)));
    for (const auto& line : premix.RawList())
        line->SetRawMax(100);
    dm.PerformOptimization(premix);
    ASSERT_EQ(premix.OptResult(), OptResults::Optimal)
        << premix.Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    // The premix's own rows: the carrier held at its dose, the fillers closing
    // the rest in their proportions.
    EXPECT_DOUBLE_EQ(premix.GetRawByID(PremixRaws::Carrier)->RawPct(), dosed);
    // What the carrier leaves is split 70 to 30. If it took 2 percent, for example, 98 would
    // remain and the fillers would get 68.6 and 29.4.
    const double rest = 100 - dosed;
    EXPECT_NEAR(premix.GetRawByID(PremixRaws::Filler)->RawPct(), rest * 0.7, 1e-3);
    EXPECT_NEAR(premix.GetRawByID(PremixRaws::Filler2)->RawPct(), rest * 0.3, 1e-3);
}

// ------------------------------------------------------------- grid tables

TEST_F(MultiBlendDM, ColumnsAreFoundThroughTheFieldCache)
{
    const int a = StoreRecipe({{-1, 60, 200}});
    const int b = StoreRecipe({{-1, 30, 200}});
    auto dm = NewDM();
    dm->LoadRecipes({a, b});
    const TFieldsCache& cache = dm->Grids().FieldsCache();
    // The function called on the spot gathers pointers to the table's fields, and each one is then
    // looked up in the cache in reverse: from its name and tag back to the same field.
    for (const TField* f : [&] {
             std::vector<const TField*> v;
             for (const auto& f : dm->Grids().mdsMultiBlendData.Fields())
                 v.push_back(f.get());
             return v;
         }()) {
        // A result of 0 marks a column that belongs to no recipe. Otherwise the ID has to be
        // turned into a position, because the cache knows recipes by position.
        const int rcpID = TMultiBlendGrids::GetRcpIDByFieldName(f->FieldName());
        const TMultiBlendCollumnType kind = static_cast<TMultiBlendCollumnType>(f->Tag());
        if (rcpID == 0)
            EXPECT_EQ(cache.CommonField(mdstMultiblendData, kind), f) << f->FieldName().toStdString();
        else
            EXPECT_EQ(cache.RcpField(rcpID == a ? 0 : 1, mdstMultiblendData, kind), f) << f->FieldName().toStdString();
    }
    EXPECT_EQ(cache.RcpField(1, mdstRcpQltData, mbctMinPercent), dm->Grids().mdsRcpQltData.FindField(Col(b, "MIN")));
    // A position past the last recipe and a column type the table does not have both give a null
    // pointer, so callers have to check the result.
    EXPECT_EQ(cache.RcpField(2, mdstMultiblendData, mbctPercent), nullptr) << "no third recipe";
    EXPECT_EQ(cache.CommonField(mdstMultiblendData, mbctNorm), nullptr) << "no such column in the base module";
    struct TName {
        const char* Name;
        int RcpID;
    };
    // The ID is the number between RCP and the underscore, and it may be negative. RCPx_MIN has no
    // number there and RCP_12 has nothing at all, so both give 0, the same answer as for a common
    // column.
    for (const TName& n : {TName{"RCP1234_PERCENT", 1234}, TName{"RCP-5_MIN", -5}, TName{"RAW_ID", 0},
                           TName{"RCPx_MIN", 0}, TName{"RCP_12", 0}})
        EXPECT_EQ(TMultiBlendGrids::GetRcpIDByFieldName(QLatin1String(n.Name)), n.RcpID) << n.Name;
}

TEST_F(MultiBlendDM, PercentColumnsAreWritableOnlyInManualModeAndNeverInTheNutrientGrid)
{
    const int a = StoreRecipe({{-1, 60, 200}});
    auto dm = NewDM();
    dm->Load(a);
    EXPECT_TRUE(dm->Grids().mdsMultiBlendData.FieldByName(Col(a, "PERCENT")).ReadOnly());
    EXPECT_FALSE(dm->Grids().mdsMultiBlendData.FieldByName(Col(a, "MIN")).ReadOnly());
    dm->ActiveRcp()->Calc().SetCalcMode(rcmManually);
    // The mode was changed on the recipe itself, so the tables are built again before the columns
    // are asked whether they may be written.
    dm->Grids().BuildData(false);
    EXPECT_FALSE(dm->Grids().mdsMultiBlendData.FieldByName(Col(a, "PERCENT")).ReadOnly());
    EXPECT_TRUE(dm->Grids().mdsRcpQltData.FieldByName(Col(a, "PERCENT")).ReadOnly());
}

TEST_F(MultiBlendDM, UnusedRawsOuterDosesAndTheConcentrateRows)
{
    const int a = StoreRecipe({{-1, 100, 200}, {-2, 0, 500}, {-3, 0, 300}});
    Store.Stored[a]->GetRawByID(-3)->SetIsOuterDoze(true);
    // 0.02 percent of a tonne, which is 1,000,000 grams, is the 200 grams expected in the cell.
    // The dose also keeps raw -3 from counting as unused, although it was stored with a share of
    // 0.
    Store.Stored[a]->GetRawByID(-3)->SetRawPct(0.02);
    Ctx.AddRaw(100, {});
    Store.Stored[a]->AddIngredient(100, 0, 0)->SetRawMin(30);
    auto dm = NewDM();
    dm->Load(a);
    TMemTableEh& raws = dm->Grids().mdsMultiBlendData;
    EXPECT_TRUE(Cell(raws, RowOfRaw(*dm, -2), "IS_UNUSED_RAW").toBool());
    EXPECT_FALSE(Cell(raws, RowOfRaw(*dm, -3), "IS_UNUSED_RAW").toBool());
    EXPECT_NEAR(Cell(raws, RowOfRaw(*dm, -3), Col(a, "PERCENT")).toDouble(), 200, 1e-9) << "grams per tonne";
    EXPECT_EQ(RowOfRaw(*dm, 100), -1) << "no ordinary row of the concentrate line";
    // The concentrate's row is found by the raw together with the recipe's ID; without the ID the
    // search above gives -1. Its order number starts at ConcentrateSeqBase, and the first recipe
    // gets exactly that value.
    const int conc = RowOfRaw(*dm, 100, a);
    ASSERT_GE(conc, 0);
    EXPECT_EQ(Cell(raws, conc, "RAW_SEQ_ID").toInt(), TMultiBlendGrids::ConcentrateSeqBase);
    EXPECT_DOUBLE_EQ(Cell(raws, conc, Col(a, "MIN")).toDouble(), 30);
    EXPECT_GT(Cell(raws, RowOfRaw(*dm, -2), "RAW_SEQ_ID").toInt(), Cell(raws, RowOfRaw(*dm, -1), "RAW_SEQ_ID").toInt())
        << "unused raws sort below";
}

TEST_F(MultiBlendDM, RatiosGetTheirOwnGridAndMayJoinTheNutrientGrid)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    Store.Stored[a]->AddQltRelConstraint(7, 9);
    auto dm = NewDM();
    dm->Load(a);
    TMemTableEh& rel = dm->Grids().mdsRcpRelData;
    ASSERT_EQ(rel.RecordCount(), 1);
    EXPECT_EQ(Cell(rel, 0, "QLT_ID_2").toInt(), 9);
    // Nutrient 7 comes to 22 and nutrient 9 to 0.6 * 3 + 0.4 * 5 = 3.8, so the ratio is about
    // 5.79.
    EXPECT_NEAR(Cell(rel, 0, Col(a, "PERCENT")).toDouble(), (0.6 * 10 + 0.4 * 40) / (0.6 * 3 + 0.4 * 5), 0.01);
    EXPECT_EQ(dm->Grids().mdsRcpQltData.RecordCount(), 2);
    // The setter brings the table up to date by itself, with no BuildData call here. The ratio
    // becomes the third row, after the two nutrients.
    dm->Grids().SetShowRelationsInQltList(true);
    EXPECT_EQ(dm->Grids().mdsRcpQltData.RecordCount(), 3);
    EXPECT_EQ(Cell(dm->Grids().mdsRcpQltData, 2, "QLT_ADD_SEQ_1").toInt(), 15) << "ratios follow the nutrients";
}

TEST_F(MultiBlendDM, ARebuildAskedForWhileDisabledRunsOnceAtTheEnd)
{
    const int a = StoreRecipe({{-1, 60, 200}});
    auto dm = NewDM();
    dm->Load(a);
    const int builds = dm->Grids().BuildCount();
    dm->Grids().DisableBuildData();
    // Disabling is counted: after two calls the first EnableBuildData still builds nothing, and
    // the second one does. The two requests in between, though made with different arguments, end
    // in a single build.
    dm->Grids().DisableBuildData();
    dm->Grids().BuildData(false);
    dm->Grids().BuildData(true);
    dm->Grids().EnableBuildData();
    EXPECT_EQ(dm->Grids().BuildCount(), builds);
    dm->Grids().EnableBuildData();
    EXPECT_EQ(dm->Grids().BuildCount(), builds + 1);
    dm->Grids().DisableBuildData();
    dm->Grids().BuildData(false);
    // Passing true gives up the waiting request, so the count stays where it was.
    dm->Grids().EnableBuildData(true);
    EXPECT_EQ(dm->Grids().BuildCount(), builds + 1) << "dropped";
    dm->SetRawDisplayMode(dm->Grids().RawDisplayMode());
    EXPECT_EQ(dm->Grids().BuildCount(), builds + 1) << "the same mode does not rebuild";
}

TEST_F(MultiBlendDM, SectionsOfRationsFillTheirRecipesColumns)
{
    std::vector<int> ids;
    for (int heads : {10, 30}) {
        auto ration = Ctx.NewRecipe<TRacionRcpData>(24);
        ration->AddIngredient(-1, 0, 0)->SetRawPct(5);
        // The four head numbers 10, 11, 30 and 31 all differ, so a section placed in the wrong row
        // or the wrong recipe's column would show.
        ration->Sections().New(QStringLiteral("A"))->SetHeadNumber(heads);
        ration->Sections().New(QStringLiteral("B"))->SetHeadNumber(heads + 1);
        ids.push_back(ration->RcpID());
        // The ID was taken into ids beforehand, because the ration pointer is empty once it has
        // been moved into the store.
        Store.Stored[ids.back()] = std::move(ration);
    }
    TAbstMultiBlendDM dm(Host, &Store, false);
    dm.LoadRecipes(ids);
    TMemTableEh& sections = dm.Grids().mdsSections;
    ASSERT_EQ(sections.RecordCount(), 4) << "two sections of each ration";
    struct TCase {
        int Row;
        const char* Name;
        int Rcp;
        int Heads;
    };
    for (const TCase& c : {TCase{0, "A", 0, 10}, TCase{1, "B", 0, 11}, TCase{2, "A", 1, 30}, TCase{3, "B", 1, 31}}) {
        SCOPED_TRACE(c.Row);
        // With two recipes, 1 - c.Rcp is the position of the other one: 0 gives 1 and 1 gives 0.
        const int id = ids[size_t(c.Rcp)], other = ids[size_t(1 - c.Rcp)];
        EXPECT_EQ(Cell(sections, c.Row, "NAME").toString(), QString::fromLatin1(c.Name));
        EXPECT_EQ(Cell(sections, c.Row, "RCP_ID").toInt(), id);
        EXPECT_EQ(Cell(sections, c.Row, QStringLiteral("RCP_%1").arg(id)).toInt(), c.Heads);
        EXPECT_TRUE(Cell(sections, c.Row, QStringLiteral("RCP_%1").arg(other)).isNull()) << "only its own recipe's column";
    }
    // In this table a column's tag holds the recipe's ID, whereas in the raw table it holds the
    // column type.
    EXPECT_EQ(sections.FieldByName(QStringLiteral("RCP_%1").arg(ids[0])).Tag(), ids[0]);
    EXPECT_NE(dm.Grids().mdsMultiBlendData.FindField(Col(ids[0], "SV")), nullptr) << "a ration's dry-matter column";

    const int feed = StoreRecipe({{-1, 100, 10}});
    TAbstMultiBlendDM feeds(Host, &Store, false);
    feeds.Load(feed);
    EXPECT_EQ(feeds.Grids().mdsSections.RecordCount(), 0) << "a compound feed has no sections";
}

// ------------------------------------------------------ raw nutrient values

TEST_F(MultiBlendDM, TheCurrentRawsValuesAndWhichMayBeEdited)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    // Asks for a nutrient that the raw has no value of. The recipe's wish alone does not make a
    // row in the raw's table, as the search for 40 below shows.
    Store.Stored[a]->AddQltConstraint(40);
    auto dm = NewDM();
    dm->Load(a);
    // The refresh works on the raw under the cursor, so the cursor is placed first. Calling it
    // directly avoids waiting for the delay that follows a scroll.
    ASSERT_TRUE(dm->Grids().mdsMultiBlendData.Locate("RAW_ID", -1));
    dm->RawQlt().RefreshCurrentRawQlt();
    TMemTableEh& t = dm->RawQlt().mdsRawQltData;
    ASSERT_EQ(RowOfQlt(t, 18) >= 0, true) << "dry matter is always listed";
    EXPECT_DOUBLE_EQ(Cell(t, RowOfQlt(t, 7), "QLT_VAL").toDouble(), 10);
    EXPECT_TRUE(Cell(t, RowOfQlt(t, 7), "CAN_EDIT").toBool());
    EXPECT_EQ(RowOfQlt(t, 40), -1) << "a trace element the line holds no value of";
    {
        // The braces end the scope before the test goes on, so the row is current just while its
        // text is read. The value 10 is shown with three decimals.
        const TDataSet::TRecordScope scope(t, RowOfQlt(t, 7));
        EXPECT_EQ(t.FieldByName("QLT_VAL").DisplayText().trimmed(), Format(QStringLiteral("%.*n"), {3, 10.0}));
    }

    // A raw of a price list the user may only read.
    dm->ActiveRcp()->GetRawByID(-1)->SetHotRawListID(7);
    ListAccess = atReadOnly;
    // The right to the list is changed first and a new module is made and loaded after it, so its
    // rows are marked under read-only access. The table t of the first module is left alone.
    auto readOnly = std::make_unique<TAbstMultiBlendDM>(Host, &Store, true);
    Store.Stored[a]->GetRawByID(-1)->SetHotRawListID(7);
    readOnly->Load(a);
    readOnly->Grids().mdsMultiBlendData.Locate("RAW_ID", -1);
    readOnly->RawQlt().RefreshCurrentRawQlt();
    for (int r = 0; r < readOnly->RawQlt().mdsRawQltData.Rows().DisplayRowCount(); ++r)
        EXPECT_FALSE(Cell(readOnly->RawQlt().mdsRawQltData, r, "CAN_EDIT").toBool());

    // Browsing the dictionary: the table refuses edits whatever it says.
    dm->RawQlt().BuildRawQltData(rsAllRaw, -3);
    EXPECT_EQ(dm->RawQlt().RawSrc(), rsAllRaw);
    // Raw -3 is not in the recipe; its 12 comes from the dictionary, into the same table that held
    // raw -1 before.
    EXPECT_DOUBLE_EQ(Cell(t, RowOfQlt(t, 7), "QLT_VAL").toDouble(), 12);
    t.Locate("QLT_ID", 7);
    EXPECT_THROW(t.Edit(), EAbort);
    // Returning to the recipe's raws makes the table editable again, so the refusal depends on the
    // source shown and is not a lasting state. No raw is named in this call.
    dm->RawQlt().BuildRawQltData(rsRcp);
    EXPECT_NO_THROW(t.Edit());
    t.Cancel();
}

TEST_F(MultiBlendDM, ARawOfThePriceListShowsTheListsValues)
{
    // The list's row of raw -1: its own values, kept by hand; -9 stands for it.
    TRaw* row = Ctx.AddRaw(-9, {{18, 87}, {7, 11.5}, {9, 4}});
    row->RawQltList().GetByID(7)->SetIsCalcByFormula(true);
    TRcpPriceEntry entry;
    entry.Raw = row;
    // The entry is filed under -1, the raw the recipe uses, while its values come from the object
    // made as -9. That keeps 11.5 apart from the dictionary's 10 for the same nutrient.
    Ctx.PriceLists[5].Rows[-1] = entry;
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    // The list's ID in the recipe's header is what links the recipe to the entry above.
    Store.Stored[a]->Header().SetHotRawListID(5);
    auto dm = NewDM();
    dm->Load(a);
    TMemTableEh& t = dm->RawQlt().mdsRawQltData;
    struct TCase {
        bool Manual;
        bool ByFormula;
    };
    // The formula flag of nutrient 7 stays set in both cases. Keeping the values by hand overrides
    // it, so with Manual true the table reports the value as not calculated.
    for (const TCase& c : {TCase{false, true}, TCase{true, false}}) {
        SCOPED_TRACE(c.Manual);
        row->SetManualQltCalc(c.Manual);
        dm->RawQlt().BuildRawQltData(rsHotRawList, -1);
        EXPECT_EQ(dm->RawQlt().RawSrc(), rsHotRawList);
        ASSERT_GE(RowOfQlt(t, 7), 0);
        EXPECT_DOUBLE_EQ(Cell(t, RowOfQlt(t, 7), "QLT_VAL").toDouble(), 11.5) << "the list's value, not the dictionary's 10";
        EXPECT_EQ(Cell(t, RowOfQlt(t, 7), "IS_CALC_BY_FORMULA").toBool(), c.ByFormula);
        EXPECT_DOUBLE_EQ(Cell(t, RowOfQlt(t, 9), "QLT_VAL").toDouble(), 4);
        // The list's row does have 87 for nutrient 18, but the recipe does not show that nutrient.
        // With the recipe as the source it is listed regardless.
        EXPECT_EQ(RowOfQlt(t, 18), -1) << "only the nutrients the recipe shows";
    }
    // The list has no entry for raw -2, so the table is emptied; leaving it as it was would show
    // raw -1's values under another raw.
    dm->RawQlt().BuildRawQltData(rsHotRawList, -2);
    EXPECT_EQ(t.RecordCount(), 0) << "a raw the list does not price";
}

TEST_F(MultiBlendDM, ScrollingRefreshesTheRawValuesOnceAfterThePause)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}, {-3, 10, 100}});
    auto dm = NewDM();
    dm->Load(a);
    int refreshed = 0;
    dm->RawQlt().OnRawScroll = [&](TRcpRaw*) { ++refreshed; };
    TMemTableEh& raws = dm->Grids().mdsMultiBlendData;
    // The cursor ends on the second row after passing the third. Four navigation calls must lead
    // to one refresh, for the row where it stops.
    raws.First();
    raws.Next();
    raws.Next();
    raws.Prior();
    // No event loop has run since the moves, so a Qt timer started by them cannot have fired yet.
    EXPECT_EQ(refreshed, 0) << "nothing while the cursor moves";
    QEventLoop pause;
    // The loop runs for three times the delay, which leaves room for the refresh to happen and for
    // a surplus second one to show up in the count.
    QTimer::singleShot(TMultiBlendRawQltTable::NavigationDelay * 3, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_EQ(refreshed, 1);
    // The values shown belong to the raw on which the cursor came to rest, not to one it merely
    // passed.
    EXPECT_EQ(Cell(dm->RawQlt().mdsRawQltData, 0, "RAW_ID").toInt(), raws.FieldByName("RAW_ID").AsInteger());
}

} // namespace
