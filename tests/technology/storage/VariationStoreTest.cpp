// The variation of the demo compound feeds laid onto the demo line, read
// through the embedded engine: the dictionaries of the distribution
// database, the recipe in memory, the chosen sources of RCP_QLT_DISPERSION.
#include "DemoLoading.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpKinds.h"
#include "technology/schema/TechError.h"
#include "technology/storage/VariationStore.h"
#include "technology/variation/Dispersion.h"
#include "technology/variation/RcpVariationRecipe.h"
#include "technology/variation/VariationPriceEffect.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Tran is declared after Ctx and so is destroyed before it, while the connection it belongs to is
// still open.
class VariationStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ctx.Open(QStringLiteral("variation.fdb"), true));
        Tran = CreateReadCommittedTransaction(Ctx.Copy.Db.get());
    }
    TFbDatabase* Db() { return Ctx.Copy.Db.get(); }
    // Feeds with at least one component above 0 percent, in the order of their keys. The order
    // matters to the tests that take front(): they work on the same recipe each time.
    std::vector<int> DemoFeeds()
    {
        std::vector<int> ids;
        for (IGCFIBQuery q = ExecFIBSQL(Db(),
                                        QStringLiteral("select r.RCP_ID from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID "
                                                       "where d.DOC_TYPE_ID = 21 and exists (select 1 from RCPREP rr where "
                                                       "rr.RCP_ID = r.RCP_ID and rr.RAW_PERCENT > 0) order by r.RCP_ID"),
                                        {}, Tran.get());
             !q->Eof(); q->Next())
            ids.push_back(q->Fields(0).AsInteger());
        return ids;
    }

    TDemoDbContext Ctx;
    std::unique_ptr<TFbTransaction> Tran;
};

TEST_F(VariationStoreTest, EveryBalancedNutrientOfTheDemoFeedsUnderEverySource)
{
    const std::vector<int> feeds = DemoFeeds();
    ASSERT_FALSE(feeds.empty());
    int computed = 0;
    for (int rcpID : feeds) {
        SCOPED_TRACE(rcpID);
        // The layout is written in Tran and not committed. The objects below must read through the
        // same transaction, or they would not see the loading row. An empty string means success,
        // so a failure prints its reason.
        ASSERT_EQ(tech_test::LayOnDemoLine(Db(), Tran.get(), rcpID), QString());
        std::unique_ptr<TAbstRcpData> loaded = TRcpStorage::LoadReadOnly(Ctx, Tran.get(), rcpID);
        // The object stays owned by loaded; rcp is a plain view of it and holds as long as loaded
        // does. A recipe of another kind gives null and ends the test.
        auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded.get());
        ASSERT_NE(rcp, nullptr);
        TDbTechSchemaSource schemaSource(Db(), Tran.get());
        TTechSchema schema(schemaSource, TTechSchemaStore::ActiveSchemaID(Db(), Tran.get()));
        TDbVariationSource source(Db(), Tran.get());
        TRcpVariationRecipe recipe(*rcp);
        // The calculation is built last from schema, source and recipe, so it is also destroyed
        // first, ahead of what it was given.
        TDispersion disp(schema, source, recipe);
        // A dosing unit whose minimum the feed does not reach is the only
        // refusal a demo feed meets, and it names the unit.
        if (disp.GetLastError() == 9) {
            EXPECT_TRUE(disp.DozatorMinimumText().contains(QStringLiteral("имеет НмПД больше"))) << disp.DozatorMinimumText().toStdString();
            // A refused feed is skipped but not counted, so the check after the loop still demands
            // at least one feed that was worked out in full.
            continue;
        }
        ASSERT_EQ(disp.GetLastError(), 0) << TError::GetErrorMessage(disp.GetLastError()).toStdString();
        // The order of this list is the order of the results: index 0 is the table source, index 3
        // the sources really chosen for the recipe.
        const TDispersionList list = disp.GetDispByMemBalanceQltID({vcTable, vcSupplier, vcAnalysis, vcReal});
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.size(), recipe.BalancedQltIDs().size());
        for (const TDispersionByQltID& e : list) {
            SCOPED_TRACE(e.QLTValue.QLT_NAME.toStdString());
            ASSERT_EQ(e.CodeError, 0) << TError::GetErrorMessage(e.CodeError).toStdString();
            ASSERT_EQ(e.DispValueByCondition.size(), 4u);
            for (const TDispersionValue& v : e.DispValueByCondition) {
                EXPECT_GT(v.ValueSqrSj, 0);
                // Infinity passes the comparison with 0 above, so it needs a check of its own.
                EXPECT_TRUE(std::isfinite(v.ValueSqrSj));
            }
            // Without a choice every component is table data.
            EXPECT_DOUBLE_EQ(e.DispValueByCondition[3].ValueSqrSj, e.DispValueByCondition[0].ValueSqrSj);
        }
        ++computed;
    }
    EXPECT_GT(computed, 0);
}

TEST_F(VariationStoreTest, AChosenSourceIsStoredAndCounted)
{
    const int rcpID = DemoFeeds().front();
    ASSERT_EQ(tech_test::LayOnDemoLine(Db(), Tran.get(), rcpID), QString());
    std::unique_ptr<TAbstRcpData> loaded = TRcpStorage::LoadReadOnly(Ctx, Tran.get(), rcpID);
    auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded.get());
    ASSERT_NE(rcp, nullptr);
    TRcpVariationRecipe recipe(*rcp);
    const TListQltID balanced = recipe.BalancedQltIDs();
    ASSERT_FALSE(balanced.empty());
    const int qlt = balanced.front();
    // The largest component.
    IGCFIBQuery top = ExecFIBSQL(Db(), QStringLiteral("select first 1 RAW_ID from RCPREP where RCP_ID = ? order by RAW_PERCENT desc"),
                                 {rcpID}, Tran.get());
    const int raw = top->Fields(0).AsInteger();

    // Schema, source and calculation are built anew on each call, so a choice written in between
    // is read from the database. The recipe is shared by the calls, since the choice is not part
    // of it.
    auto variance = [&] {
        TDbTechSchemaSource schemaSource(Db(), Tran.get());
        TTechSchema schema(schemaSource, TTechSchemaStore::ActiveSchemaID(Db(), Tran.get()));
        TDbVariationSource source(Db(), Tran.get());
        TDispersion disp(schema, source, recipe, {});
        const TDispersionByQltID e = disp.GetDispersionByQltID(qlt, {vcReal});
        EXPECT_EQ(e.CodeError, 0) << TError::GetErrorMessage(e.CodeError).toStdString();
        // One source was asked for, so there is one result and it stands at index 0.
        return e.DispValueByCondition.at(0).ValueSqrSj;
    };
    // Taken before anything is stored, while the chosen sources still mean table data. After the
    // first write this value could no longer be had from vcReal.
    const double asTable = variance();
    TRcpQltDispersionStore store(Db(), Tran.get());
    EXPECT_FALSE(store.Read(rcpID, raw, qlt));
    store.Write(vcSupplier, rcpID, raw, qlt);
    store.Write(vcAnalysis, rcpID, raw, qlt); // the second choice replaces the first
    EXPECT_EQ(store.Read(rcpID, raw, qlt), vcAnalysis);
    EXPECT_NE(variance(), asTable);
    // The listing of a component: every nutrient of the recipe, table data
    // where nothing is chosen.
    int listed = 0;
    for (IGCFIBQuery q = ExecFIBSQL(Db(), QStringLiteral("select QLT_ID, QLT_NAME, SITUATION from SP_SEL_RCP_QLT_DISPERSION(?, ?)"),
                                    {rcpID, raw}, Tran.get());
         !q->Eof(); q->Next(), ++listed) {
        EXPECT_FALSE(q->Fields(1).AsString().isEmpty());
        // Among the listed nutrients just the one written above may show the analysis source; the
        // others must show table data, although nothing is stored for them.
        EXPECT_EQ(q->Fields(2).AsInteger(), q->Fields(0).AsInteger() == qlt ? vcAnalysis : vcTable);
    }
    // The procedure may list more than the balanced nutrients, so their number is a lower bound.
    EXPECT_GE(listed, static_cast<int>(balanced.size()));
    // A source outside 1 to 4 is refused.
    EXPECT_ANY_THROW(store.Write(7, rcpID, raw, qlt));
}

TEST_F(VariationStoreTest, ThePriceOfGuaranteedLimitsLeavesTheRecipeAsItWas)
{
    const int rcpID = DemoFeeds().front();
    std::unique_ptr<TAbstRcpData> loaded = TRcpStorage::LoadReadOnly(Ctx, Tran.get(), rcpID);
    auto* rcp = dynamic_cast<TMixedFeedRcpData*>(loaded.get());
    ASSERT_NE(rcp, nullptr);
    {
        // The recipe is solved first, since prices of limits are asked of a solution. The block
        // ends the optimiser before the shares and the cost are recorded.
        TSOptimizer opt(*rcp, {});
        ASSERT_TRUE(PerformOptimize(opt)) << rcp->Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
    }
    // Reads the shares as they are at the moment of the call, so the same lambda serves for the
    // state before and after each pricing.
    auto shares = [&] {
        std::vector<double> pcts;
        for (const auto& raw : rcp->RawList())
            pcts.push_back(raw->RawPct());
        return pcts;
    };
    const std::vector<double> before = shares();
    const double cost = rcp->OutCost();
    TVariationPriceEffect price(*rcp);
    int priced = 0;
    // The loop goes over its own copy of the pointers, so it does not depend on the recipe's list
    // while prices are worked out.
    for (const TRcpQlt* q : std::vector<TRcpQlt*>(rcp->BalancedQltList())) {
        SCOPED_TRACE(q->QltID());
        // A guaranteed minimum a little inside the recipe's own.
        const double min = q->QltMin() != 0 ? q->QltMin() * 1.01 : 0;
        // Limits are drawn in by one percent: a minimum of 20 becomes 20.2, a maximum of 5 becomes
        // 4.95. A limit of 0 counts as not set and stays 0.
        const double max = q->QltMax() != 0 ? q->QltMax() * 0.99 : 0;
        const TPriceEffect e = price.Of(q->QltID(), min, max);
        // The optimiser's own answer on the recipe's solution.
        std::unique_ptr<TAbstRcpData> other = rcp->Duplicate();
        // The comparison runs on a duplicate, so whatever this optimiser changes cannot be
        // mistaken for a change made by price.Of().
        TSOptimizer direct(*dynamic_cast<TMixedFeedRcpData*>(other.get()), {});
        int status = 0;
        EXPECT_DOUBLE_EQ(e.Delta, direct.CalcPriceDeltaForQlt(q->QltID(), min, max, status));
        EXPECT_EQ(e.Status, status);
        // Adds 1 when the price was found and is not zero. Limits that do not bind may cost
        // nothing, so a zero is no failure for a single nutrient.
        priced += e.Status == 0 && e.Delta != 0;
        // The shares are compared exactly, without a tolerance: the recipe must be untouched, not
        // merely solved again to nearly the same result.
        EXPECT_EQ(shares(), before);
        EXPECT_EQ(rcp->OutCost(), cost);
        EXPECT_EQ(q->QltMin(), min == 0 ? 0 : q->QltMin());
    }
    // At least one limit must have a price, or the comparisons above could all have been between
    // zeros.
    EXPECT_GT(priced, 0);
}

} // namespace
