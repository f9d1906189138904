#pragma once
// The demo set read from a copy of the distribution database.

#include "tests/recipes/model/RecipeDbCopy.h"
#include "tests/support/DemoRcpContext.h"

#include "recipes/model/OVPTemplateDbStorage.h"
#include "recipes/model/OVPTemplates.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <memory>

struct TDemoDbContext : TDemoRcpContext {
    ::testing::AssertionResult Open(const QString& fileName)
    {
        if (::testing::AssertionResult opened = Copy.Open(*this, fileName); !opened)
            return opened;
        Load(Copy.Db.get());
        return ::testing::AssertionSuccess();
    }
    // The delivered selling-price sheets: the optimiser prices the limits
    // by the selling price.
    void LoadSellingPriceSheets()
    {
        SheetStorage = std::make_unique<TOVPTemplateDbStorage>(Copy.Db.get());
        Sheets = std::make_unique<TOVPTemplates>(this);
        Sheets->Load(*SheetStorage);
        Templates = Sheets.get();
    }
    ~TDemoDbContext() override
    {
        Templates = nullptr;
        Sheets.reset();
        SheetStorage.reset();
        Unload();
    }
    TRecipeDbCopy Copy;
    std::unique_ptr<TOVPTemplateDbStorage> SheetStorage;
    std::unique_ptr<TOVPTemplates> Sheets;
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
