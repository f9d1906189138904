#pragma once
// The demo set read from a copy of the distribution database.

#include "tests/recipes/model/RecipeDbCopy.h"
#include "tests/support/DemoRcpContext.h"

#include "recipes/optimisation/RcpIngredients.h"

struct TDemoDbContext : TDemoRcpContext {
    ::testing::AssertionResult Open(const QString& fileName)
    {
        if (::testing::AssertionResult opened = Copy.Open(*this, fileName); !opened)
            return opened;
        Load(Copy.Db.get());
        return ::testing::AssertionSuccess();
    }
    ~TDemoDbContext() override { Unload(); }
    TRecipeDbCopy Copy;
};

// A compound feed of the product composed from the demo price list, in `tran`.
inline std::unique_ptr<TMixedFeedRcpData> ComposeDemoFeed(TDemoRcpContext& ctx, TFbTransaction* tran, int prodID)
{
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(ctx, tran, prodID, RcpIDs::DocRcp);
    rcp->SetHotRawListID(DemoSet::PriceList);
    ComposeFromHotRawList(*rcp, ctx.PriceLists.get(), false);
    rcp->RebuildQltLists();
    // The demo premix alone rounds to 3 digits, which no rounding group
    // can balance: every share is rounded to 2 digits.
    for (const auto& line : rcp->RawList())
        line->SetRoundDigits(2);
    // The demo set counts every raw's vitamins (choline from choline
    // chloride), not only those of premixes.
    rcp->SetCalcNativeBAV(true);
    return rcp;
}
