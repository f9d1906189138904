// The compound feed's own columns of the recipe row and the product's
// requirements, on a copy of the distribution database.
#include "tests/recipes/model/RecipeDbCopy.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"
#include "recipes/data/RcpDbQueries.h"

#include <gtest/gtest.h>

namespace {

// Checks two paths of the compound feed: its own columns written to a column map and read back
// into a second recipe, and a product's requirements turned into constraints when a recipe is
// created from it. Both tests share the context, the queries and one transaction on a private copy
// of the database. SetUp starts that transaction and TearDown rolls it back, as neither test
// commits.
class MixedFeedWithDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Copy.Open(Ctx, QStringLiteral("mixedfeed.fdb")));
        Ctx.RcpQueries = &Queries;
        Db = Copy.Db.get();
        Tran.SetDefaultDatabase(Db);
        Tran.StartTransaction();
    }
    void TearDown() override
    {
        // A failed assertion in SetUp skips the test body but not this method, so the transaction
        // may never have been started.
        if (Tran.Active())
            Tran.Rollback();
    }

    TMemoryRcpContext Ctx;
    TRcpDbQueries Queries;
    TRecipeDbCopy Copy;
    TFbDatabase* Db = nullptr;
    // Declared after Copy so that it is destroyed before the database it works on.
    TFbTransaction Tran;
};

struct TColumnsCase {
    double RacionMin, RacionMax, MinPrice, MaxPrice;
    bool PrintWOFmnt, Commerce;
    int QltCalcSystem;
    TRawDisplayMode Mode;
};

TEST_F(MixedFeedWithDb, OwnColumnsGoToTheRecipeRowAndComeBack)
{
    // The rows differ in every field, so a column left at its default would fail in at least one
    // of them.
    const TColumnsCase cases[] = {{1.5, 2.5, 10, 20.25, true, false, 3, rdmConcentrateShort},
                                  {0, 0, 0, 0, false, true, 0, rdmConcentrateFull}};
    int rcpID = 900000;
    for (const TColumnsCase& c : cases) {
        SCOPED_TRACE(rcpID);
        auto rcp = TAbstRcpData::Create<TMixedFeedRcpData>(Ctx, &Tran, ++rcpID, 21);
        rcp->SetRacionMin(c.RacionMin);
        rcp->SetRacionMax(c.RacionMax);
        rcp->SetMinPrice(c.MinPrice);
        rcp->SetMaxPrice(c.MaxPrice);
        rcp->SetPrintQltWOFmnt(c.PrintWOFmnt);
        rcp->SetCommerceMode(c.Commerce);
        rcp->SetCurrentQltCalcSystem(c.QltCalcSystem);
        rcp->SetRawDisplayMode(c.Mode);
        TRcpKindColumns columns;
        rcp->WriteKindColumns(columns);
        EXPECT_EQ(columns.value(QStringLiteral("QLT_CALC_SYSTEM")).isNull(), c.QltCalcSystem == 0)
            << "no formula book is stored as NULL";

        auto loaded = TAbstRcpData::Create<TMixedFeedRcpData>(Ctx, &Tran, rcpID, 21);
        // For the second row the map holds NULL; the 99 makes sure that reading turns this NULL
        // into 0 and does not just leave the old value.
        loaded->SetCurrentQltCalcSystem(99);
        loaded->ReadKindColumns(columns);
        EXPECT_EQ(loaded->RacionMin(), c.RacionMin);
        EXPECT_EQ(loaded->RacionMax(), c.RacionMax);
        EXPECT_EQ(loaded->MinPrice(), c.MinPrice);
        EXPECT_EQ(loaded->MaxPrice(), c.MaxPrice);
        EXPECT_EQ(loaded->PrintQltWOFmnt(), c.PrintWOFmnt);
        EXPECT_EQ(loaded->CommerceMode(), c.Commerce);
        EXPECT_EQ(loaded->CurrentQltCalcSystem(), c.QltCalcSystem);
        EXPECT_EQ(loaded->RawDisplayMode(), c.Mode);
    }
}

TEST_F(MixedFeedWithDb, TheProductsRequirementsBecomeConstraints)
{
    Ctx.Raw.AddQlt(7, 4);
    // 9 and 88 are both trace elements, so only the number itself can explain why they are shown
    // differently below.
    Ctx.Raw.AddQlt(9, 4)->SetIsTraceElement(true);
    Ctx.Raw.AddQlt(88, 4)->SetIsTraceElement(true);
    TProd* prod = Ctx.AddProd(-51);
    struct R {
        int Qlt, Qlt2;
        double Min, Max;
    };
    // The last entry is a ratio of 7 to 88 without limits; it must arrive as a constraint of its
    // own beside the plain 7.
    for (const R& r : {R{7, 0, 16, 18}, R{9, 0, 1, 0}, R{88, 0, 2, 0}, R{7, 88, 0, 0}}) {
        TProdQlt* req = prod->ProdQltListForBatch().Add(r.Qlt, r.Qlt2);
        ASSERT_TRUE(req) << r.Qlt;
        req->SetQltMin(r.Min);
        req->SetQltMax(r.Max);
        req->SetBalanced(true);
    }
    struct K {
        int DocType;
        bool TraceShown;
    };
    // For the same product, kind 21 hides nutrient 9 and kind 24 shows it, while it stays balanced
    // in both.
    for (const K& k : {K{21, false}, K{24, true}}) {
        std::unique_ptr<TAbstRcpData> rcp = Ctx.KindRegistry.CreateNewRecipe(Ctx, &Tran, -51, k.DocType);
        const TRcpQlt* protein = rcp->GetQltByID(7);
        EXPECT_EQ(protein->QltMin(), 16);
        EXPECT_EQ(protein->QltMax(), 18);
        EXPECT_TRUE(protein->Balanced() && protein->Visible() && protein->Printable());
        EXPECT_NE(protein->pkgen_id(), 0) << "a key for its row";
        const TRcpQlt* trace = rcp->GetQltByID(9);
        EXPECT_TRUE(trace->Balanced());
        EXPECT_EQ(trace->Visible(), k.TraceShown);
        EXPECT_EQ(trace->Printable(), k.TraceShown);
        EXPECT_TRUE(rcp->GetQltByID(88)->Visible()) << "nutrient 88 is always shown";
        EXPECT_TRUE(rcp->GetQltByID(7, 88)) << "the ratio";
    }
}

} // namespace
