// A stored demo compound feed nested in another recipe through the embedded
// engine: the line carries what the stored recipe calculated and its selling
// price, is saved and read back as a nested line, and a recipe held open for
// editing by a second connection is refused until it is let go.
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/RcpNestedSource.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <gtest/gtest.h>

namespace {

class NestedRecipeDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("nested.fdb"));
        if (!opened)
            FAIL() << opened.message();
        ProdID = Ctx.ProductID(QStringLiteral("BR_START"));
        ASSERT_NE(ProdID, 0);
    }
    // The demo starter optimised, with a price row without VAT, stored.
    std::unique_ptr<TMixedFeedRcpData> StoredStarter(TFbTransaction& tran)
    {
        auto rcp = ComposeDemoFeed(Ctx, &tran, ProdID);
        TSOptimizer opt(*rcp, {});
        EXPECT_TRUE(PerformOptimize(opt));
        TOVPItem* price = rcp->Prices().OVPCalculator().AddItem(oatValue);
        price->SetArgument(1250);
        price->SetFlag(OVPFlags::PriceWOVAT);
        rcp->Prices().RefreshOutCost();
        TRcpStorage::Save(*rcp);
        return rcp;
    }

    TDemoDbKeysContext Ctx;
    int ProdID = 0;
};

TEST_F(NestedRecipeDb, CarriesWhatTheStoredRecipeCalculatedAndIsRefusedWhileItIsOpenElsewhere)
{
    TFbDatabase* db = Ctx.Copy.Db.get();
    TFbTransaction first(db);
    first.StartTransaction();
    auto starter = StoredStarter(first);
    const double sellingPrice = starter->Prices().OVPCalculator().FindByFlag(OVPFlags::PriceWOVAT)->Value();
    ASSERT_NE(sellingPrice, 0);
    first.Commit();

    TFbTransaction tran(db);
    tran.StartTransaction();
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(Ctx, &tran, ProdID, RcpIDs::DocRcp);
    TDbNestedRecipeSource stored(&tran);
    EXPECT_THROW(AddNestedRecipe(*rcp, stored, ProdID, rcp->RcpID()), ENestedRecipeRefused);

    // A second workstation holds the starter open for editing.
    auto second = testing_support::OpenDb(Ctx.Copy.Dir.filePath(QStringLiteral("nested.fdb")));
    TFbTransaction editing(second.get());
    editing.StartTransaction();
    ExecFIBSQL(second.get(), QStringLiteral("select * from doc_dct where doc_id = :doc_id with lock"), {starter->RcpID()}, &editing);
    try {
        AddNestedRecipe(*rcp, stored, ProdID, starter->RcpID());
        ADD_FAILURE() << "nested while open elsewhere";
    } catch (const ENestedRecipeLocked& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Рецепт который вы пытаетесь добавить открыт другим пользователем!"));
    }
    EXPECT_EQ(rcp->RawList().Count(), 0);
    editing.Rollback();

    TRcpRaw* line = AddNestedRecipe(*rcp, stored, ProdID, starter->RcpID());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RawID(), RcpIDs::FirstStubRaw);
    EXPECT_EQ(line->DocID(), starter->RcpID());
    EXPECT_EQ(line->FeedTypeID(), 1);
    EXPECT_DOUBLE_EQ(line->RawPrice(), sellingPrice);
    EXPECT_GT(ExpectCalculatedValues(*line, *starter), 10);
    line->SetRawPct(100);

    // Stored and read back as the same nested line.
    TRcpStorage::Save(*rcp);
    tran.Commit();
    TFbTransaction reading(db);
    auto loaded = TRcpStorage::LoadReadOnly(Ctx, &reading, rcp->RcpID());
    TRcpRaw* back = loaded->GetRawByID(RcpIDs::FirstStubRaw);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DocID(), starter->RcpID());
    EXPECT_DOUBLE_EQ(back->RawPrice(), sellingPrice);
    EXPECT_NEAR(back->RcpRawQltList().Find(RcpIDs::Protein)->ValueWOFerment(),
                starter->GetQltByID(RcpIDs::Protein)->Value(), 1e-9);
    reading.Rollback();
}

} // namespace
