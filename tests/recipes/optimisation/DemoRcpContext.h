#pragma once
// The demo set read from a copy of the distribution database.

#include "tests/recipes/model/RecipeDbCopy.h"
#include "tests/support/DemoRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamsDct.h"
#include "recipes/data/OVPTemplateDbStorage.h"
#include "recipes/model/OVPTemplates.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <memory>

struct TDemoDbContext : TDemoRcpContext {
    ::testing::AssertionResult Open(const QString& fileName, bool withDemoRecipes = false, bool withDemoProgramme = false)
    {
        if (::testing::AssertionResult opened = Copy.Open(*this, fileName, withDemoRecipes, withDemoProgramme); !opened)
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

// The requirement scripts of the copy's rations (the equation systems and
// the ration parameters of the database), handed to the context while they
// live.
struct TDemoRacionScripts {
    explicit TDemoRacionScripts(TDemoDbContext& ctx)
        : Ctx(ctx), Params([&ctx] { return ctx.Copy.Db.get(); }),
          ScriptCtx([&ctx] { return ctx.Copy.Db.get(); }, Loaded(Params)), Scripts(ScriptCtx)
    {
        ctx.RacionScriptList = &Scripts;
    }
    ~TDemoRacionScripts() { Ctx.RacionScriptList = nullptr; }
    static TRcpParamsDct& Loaded(TRcpParamsDct& params)
    {
        params.Load();
        return params;
    }

    TDemoDbContext& Ctx;
    TRcpParamsDct Params;
    TDbRacionScriptContext ScriptCtx;
    TRacionScriptList Scripts;
};

// Row keys from the copy's generators, so that saved rows meet no demo row.
struct TDemoDbKeysContext : TDemoDbContext {
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Copy.Db.get(), generator, step)); }
};

// The nested line carries what the stored recipe calculated: each of its
// values that is not 0 (their number is returned).
inline int ExpectCalculatedValues(TRcpRaw& line, TMixedFeedRcpData& stored)
{
    int compared = 0;
    for (const auto& qlt : stored.QltList()) {
        if (qlt->Value() == 0)
            continue;
        const TRcpRawQlt* value = line.RcpRawQltList().Find(qlt->ID());
        if (!value) {
            ADD_FAILURE() << "no value of " << qlt->ID();
            continue;
        }
        EXPECT_NEAR(value->ValueWOFerment(), qlt->Value(), 1e-9) << qlt->ID();
        ++compared;
    }
    return compared;
}

// A compound feed of the product composed from the demo price list, in `tran`.
inline std::unique_ptr<TMixedFeedRcpData> ComposeDemoFeed(TDemoRcpContext& ctx, TFbTransaction* tran, int prodID)
{
    auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(ctx, tran, prodID, RcpIDs::DocRcp);
    rcp->Header().SetHotRawListID(DemoSet::PriceList);
    ComposeFromHotRawList(*rcp, ctx.PriceLists, false);
    rcp->RebuildQltLists();
    // The demo set counts every raw's vitamins (choline from choline
    // chloride), not only those of premixes.
    rcp->Options().SetCalcNativeBAV(true);
    return rcp;
}
