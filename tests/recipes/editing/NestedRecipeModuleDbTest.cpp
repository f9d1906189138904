// A stored recipe nested through the editing module on a copy of the
// distribution database: the demo starter, optimised and priced, comes into
// a stored grower with what it calculated and its selling price, as one
// undo step, and is saved as a nested line. The grower itself, and the
// starter while a second workstation holds it open for editing, are refused
// with nothing changed.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"

#include <gtest/gtest.h>

namespace {

class NestedRecipeModuleDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("nested-module.fdb"));
        if (!opened)
            FAIL() << opened.message();
        StarterProd = Ctx.ProductID(QStringLiteral("BR_START"));
        GrowerProd = Ctx.ProductID(QStringLiteral("BR_GROW"));
        ASSERT_NE(StarterProd, 0);
        ASSERT_NE(GrowerProd, 0);
        Host.Rcp = &Ctx;
    }
    // A demo feed of the product stored in a transaction of its own; the
    // starter optimised, with a selling price without VAT.
    std::unique_ptr<TMixedFeedRcpData> Stored(int prodID, double sellingPrice)
    {
        TFbTransaction tran(Ctx.Copy.Db.get());
        tran.StartTransaction();
        auto rcp = ComposeDemoFeed(Ctx, &tran, prodID);
        if (sellingPrice != 0) {
            TSOptimizer opt(*rcp, {});
            EXPECT_TRUE(PerformOptimize(opt));
            TOVPItem* price = rcp->Prices().OVPCalculator().AddItem(oatValue);
            price->SetArgument(sellingPrice);
            price->SetFlag(OVPFlags::PriceWOVAT);
            rcp->Prices().RefreshOutCost();
        }
        TRcpStorage::Save(*rcp);
        tran.Commit();
        return rcp;
    }
    static int NestedLines(TAbstMultiBlendDM& dm, int docID)
    {
        int n = 0;
        for (int i = 0; i < dm.RcpCount(); ++i)
            n += dm.GetRcp(i)->RawList().GetByDocID(docID) ? 1 : 0;
        return n;
    }

    TDemoDbKeysContext Ctx;
    TMultiBlendHost Host;
    int StarterProd = 0;
    int GrowerProd = 0;
};

TEST_F(NestedRecipeModuleDb, AStoredRecipeComesInWithWhatItCalculatedAndIsRefusedWhileOpenElsewhere)
{
    auto starter = Stored(StarterProd, 1250);
    auto grower = Stored(GrowerProd, 0);
    const double sellingPrice = starter->Prices().OVPCalculator().FindByFlag(OVPFlags::PriceWOVAT)->Value();
    ASSERT_NE(sellingPrice, 0);

    TFbTransaction tran(Ctx.Copy.Db.get());
    TRcpDbStore store(Ctx, tran);
    TAbstMultiBlendDM dm(Host, &store, true);
    ASSERT_EQ(dm.LoadRecipes({grower->RcpID()}), 1);
    const int lines = dm.ActiveRcp()->RawList().Count();
    const int items = dm.History().UndoRedoMgr().Count();

    // The recipe into itself.
    try {
        dm.Raws().AddRcpIngredient(GrowerProd, grower->RcpID(), 0);
        ADD_FAILURE() << "nested into itself";
    } catch (const EMultiBlendError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Нельзя добавлять рецепт в состав самого себя"));
    }
    // A second workstation holds the starter open for editing.
    auto second = testing_support::OpenDb(Ctx.Copy.Dir.filePath(QStringLiteral("nested-module.fdb")));
    TFbTransaction editing(second.get());
    editing.StartTransaction();
    ExecFIBSQL(second.get(), QStringLiteral("select * from doc_dct where doc_id = :doc_id with lock"), {starter->RcpID()},
               &editing);
    try {
        dm.Raws().AddRcpIngredient(StarterProd, starter->RcpID(), 0);
        ADD_FAILURE() << "nested while open elsewhere";
    } catch (const ENestedRecipeLocked& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Рецепт который вы пытаетесь добавить открыт другим пользователем!"));
    }
    EXPECT_EQ(dm.ActiveRcp()->RawList().Count(), lines);
    EXPECT_EQ(dm.History().UndoRedoMgr().Count(), items) << "nothing to undo";
    editing.Rollback();

    TRcpRaw* line = dm.Raws().AddRcpIngredient(StarterProd, starter->RcpID(), 0);

    ASSERT_TRUE(line);
    EXPECT_EQ(line->RawID(), RcpIDs::FirstStubRaw);
    EXPECT_EQ(line->DocID(), starter->RcpID());
    EXPECT_EQ(line->FeedTypeID(), 1);
    EXPECT_DOUBLE_EQ(line->RawPrice(), sellingPrice);
    EXPECT_GT(ExpectCalculatedValues(*line, *starter), 10);
    EXPECT_FALSE(dm.Grids().mdsMultiBlendData.Lookup("DOC_ID", starter->RcpID(), "RAW_ID").isNull())
        << "a row of the grid";
    ASSERT_EQ(dm.History().UndoRedoMgr().Count(), items + 1);
    dm.History().UndoRedoMgr().Undo();
    EXPECT_EQ(NestedLines(dm, starter->RcpID()), 0);
    dm.History().UndoRedoMgr().Redo();
    ASSERT_EQ(NestedLines(dm, starter->RcpID()), 1);

    // Saved as the same nested line.
    dm.Save();
    tran.Rollback();
    TFbTransaction reading(Ctx.Copy.Db.get());
    auto loaded = TRcpStorage::LoadReadOnly(Ctx, &reading, grower->RcpID());
    const TRcpRaw* back = loaded->GetRawByID(RcpIDs::FirstStubRaw);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DocID(), starter->RcpID());
    EXPECT_DOUBLE_EQ(back->RawPrice(), sellingPrice);
    EXPECT_NEAR(const_cast<TRcpRaw*>(back)->RcpRawQltList().Find(RcpIDs::Protein)->ValueWOFerment(),
                starter->GetQltByID(RcpIDs::Protein)->Value(), 1e-9);
    reading.Rollback();
}

} // namespace
