// New recipes made by the editing module for a list of products, and a
// document stored again as a new one.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "core/ParamStore.h"

using namespace multiblend_test;

namespace {

// Adds to the fixture the three products that the tests ask recipes for, and a list that collects
// broadcast messages.
class MultiBlendCreate : public TMultiBlendFixture {
protected:
    void SetUp() override
    {
        TMultiBlendFixture::SetUp();
        Store.Tran = &Ctx.Tran;
        for (const int id : {-301, -302, -303})
            Ctx.AddProd(id);
    }
    std::vector<std::pair<int, int>> Messages;
};

TEST_F(MultiBlendCreate, NewRecipesTakeTheActiveRecipesRawsAtItsPrices)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    // Raw -1 gets a maximum of 100 while raw -2 is left without one. The checks at the end turn on
    // this: -1 reaches both new recipes, and -2 is gone from all three.
    Store.Stored[a]->GetRawByID(-1)->SetRawMax(100);
    auto dm = NewDM();
    dm->Load(a);
    std::vector<int> done;

    // The loaded recipe keeps position 0, so the new ones are found at 1 and 2. The callback gets
    // the number of products and a counter that starts at 1.
    dm->CreateRecipes({-301, -302}, [&](TMixedFeedRcpData&, int count, int i) {
        EXPECT_EQ(count, 2);
        done.push_back(i);
    });

    ASSERT_EQ(dm->RcpCount(), 3);
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_EQ(dm->ActiveRcp(), dm->GetRcp(2)) << "the last one made";
    EXPECT_EQ(dm->GetRcp(1)->Header().ProdID(), -301);
    EXPECT_EQ(dm->GetRcp(2)->DocTypeID(), 21);
    for (int i = 1; i < 3; ++i) {
        const TRcpRaw* line = dm->GetRcp(i)->GetRawByID(-1);
        ASSERT_NE(line, nullptr);
        EXPECT_DOUBLE_EQ(line->RawPrice(), 200) << "the active recipe's price";
    }
    // Counting from 0 takes in the loaded recipe too: it held raw -2 at 40 percent and loses the
    // line like the new ones.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dm->GetRcp(i)->GetRawByID(-2), nullptr) << "a raw no recipe allows leaves every recipe";
    EXPECT_EQ(dm->Grids().mdsRcpQntGridData.RecordCount(), 3);
    EXPECT_GE(RowOfRaw(*dm, -1), 0);
}

TEST_F(MultiBlendCreate, NewRecipesReadANestedRecipeOnceForAll)
{
    const int a = StoreRecipe({{-1, 60, 200}});
    Store.Stored[a]->GetRawByID(-1)->SetRawMax(100);
    Ctx.AddRaw(-40, {{18, 90}});
    const int archived = 5555;
    Store.Nested.Values = {{18, 91, 0, 0, 100, 0}};
    auto dm = NewDM();
    dm->Load(a);
    ASSERT_NE(dm->Raws().AddRcpIngredient(-40, archived, 0, 0.5), nullptr);
    // Loading and adding the nested recipe may already have touched these counters, so they
    // restart here and count CreateRecipes alone.
    Store.Nested.LockChecks = Store.Nested.Reads = 0;

    dm->CreateRecipes({-301, -302}, {});

    ASSERT_EQ(dm->RcpCount(), 3);
    for (int i = 1; i < 3; ++i)
        EXPECT_NE(dm->GetRcp(i)->RawList().GetByDocID(archived), nullptr) << i;
    // Both new recipes hold the nested one, yet there is one lock check; reading it for each
    // recipe would give 2 checks and 10 reads.
    EXPECT_EQ(Store.Nested.LockChecks, 1);
    EXPECT_EQ(Store.Nested.Reads, 5) << "its head, values, additives, ingredients and price, once";
}

TEST_F(MultiBlendCreate, AnEmptyModuleGetsOneRecipePerProduct)
{
    auto dm = NewDM();
    // With nothing loaded there is no active recipe to take raws from, and the first product's
    // recipe gets position 0.
    dm->CreateRecipes({-301, -302, -303});
    ASSERT_EQ(dm->RcpCount(), 3);
    EXPECT_EQ(dm->GetRcp(0)->Header().ProdID(), -301);
    EXPECT_EQ(dm->GetRcp(2)->Header().ProdID(), -303);
    EXPECT_TRUE(dm->IsNew());
    EXPECT_EQ(dm->Grids().mdsRcpQntGridData.RecordCount(), 3);
}

TEST_F(MultiBlendCreate, ADocumentSavedAsNewGoesOnUnderItsNewID)
{
    const int a = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    Host.BroadcastMessage = [this](int message, int wParam, int) { Messages.emplace_back(message, wParam); };
    auto dm = NewDM();
    dm->Load(a);
    // A step in the history before the save gives the later count of 0 a meaning.
    dm->History().UndoRedoMgr().AddDataAction(QStringLiteral("share"), 1, 55.0, 60.0, nullptr, nullptr, nullptr);
    TParamStore params;

    dm->SaveAsNew(params);

    // SaveAsNew hands back the new document's ID through params, under the name ID.
    const int id = params.GetVar(QStringLiteral("ID")).toInt();
    EXPECT_NE(id, 0);
    EXPECT_NE(id, a);
    ASSERT_EQ(dm->RcpCount(), 1);
    EXPECT_EQ(dm->ActiveRcp()->RcpID(), id);
    EXPECT_EQ(dm->MixID(), id);
    EXPECT_DOUBLE_EQ(dm->ActiveRcp()->GetRawByID(-1)->RawPct(), 60) << "the lines come along";
    EXPECT_EQ(Store.Saved, std::vector<int>{id}) << "only the new document is written";
    EXPECT_EQ(Store.Commits, 1);
    EXPECT_EQ(dm->History().UndoRedoMgr().Count(), 0);
    EXPECT_EQ(Messages, (std::vector<std::pair<int, int>>{{1034, id}}));
    EXPECT_EQ(Cell(dm->Grids().mdsRcpQntGridData, 0, "RCP_ID").toInt(), id);
}

} // namespace
