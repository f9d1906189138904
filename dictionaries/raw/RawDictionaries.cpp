/*
 * Describes the feed types, raw categories, raws, products and price lists to the framework as
 * records, and recalculates the quality values of all raws. A record holds a factory and the rules
 * for loading, reloading and freeing, so the dictionaries are not created here. Load orders put a
 * base before what builds on it: raws at 160, products at 170, price lists at 180. The
 * recalculation works on the raw dictionary of a context and saves the results in one transaction.
 */
#include "dictionaries/raw/RawDictionaries.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/FeedType.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

// The List keys are the same ones that the dictionary records name as DocumentList; this ties a
// version generator to its dictionary, so a key changed here has to be changed there too.
void RegisterRawDocumentLists(TDocumentListRegistry& lists)
{
    lists.Register({.List = dltRawDict, .Generator = QStringLiteral("VER_RAW_DICT_GEN")});
    lists.Register({.List = dltProdDict, .Generator = QStringLiteral("VER_PROD_DICT_GEN")});
    // Polled last, after the document lists.
    lists.Register({.List = dltPriceListDict,
                    .Generator = QStringLiteral("VER_PRICE_LIST_GEN"),
                    .ChangedMessage = WM_PRICELISTS_CHANGED,
                    .PollOrder = 80});
}

// FreeOrder is a sequence of its own and does not mirror LoadOrder: price lists have 30, raws 50,
// products 60, feed types 140 and categories 220.
void RegisterRawDictionaries(TOwnedDctRegistry& records)
{
    // Unlike the other records, this one sets neither a load order nor a startup name.
    records.Register({.Key = OwnedDct::FeedTypeList,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TFeedTypeList>(&ctx); },
                             .FreeOrder = 140});
    // Placed before the raws, at 150 against 160, because a raw's category list looks its ids up
    // here and leaves out those it cannot find.
    records.Register({.Key = OwnedDct::RawCategoryDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TRawCategoryDct>(&ctx); },
                             .LoadOrder = 150,
                             .StartupName = "Категории сырья",
                             .FreeOrder = 220});
    // The raw materials take the context and read in the default
    // transaction of its working database (no transaction of their own);
    // their light cache of names reloads on next use after they load.
    records.Register({.Key = OwnedDct::RawDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TRawDct>(&ctx, nullptr); },
                             .LoadOrder = 160,
                             .StartupName = "Ингредиенты",
                             .BeforeLoad = [](const TAppContext& ctx) { RawCachesOf(ctx).Names.ResetLoadingTimeStamp(); },
                             .DependsOn = {OwnedDct::QltDct},
                             .Reloads = {OwnedDct::PhytaseTensorDct},
                             .OnReloadOfBase = TOwnedDctReload::ForceLoad,
                             .ReloadOrder = 20,
                             .DocumentList = dltRawDict,
                             .VersionCascade = true,
                             .FreeOrder = 50});
    // Products and price lists likewise.
    records.Register({.Key = OwnedDct::ProdDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TProdDct>(&ctx, nullptr); },
                             .LoadOrder = 170,
                             .StartupName = "Нормативы кормления",
                             .DependsOn = {OwnedDct::RawDct},
                             .OnReloadOfBase = TOwnedDctReload::ForceLoad,
                             .ReloadOrder = 30,
                             .WaitsWithBase = true, // products are read into the raw dictionary too
                             .DocumentList = dltProdDict,
                             .FreeOrder = 60});
    // Only the products are named as base; the raws stand behind them through the products' own
    // DependsOn. After a reload of the base this dictionary uses Load, where raws and products use
    // ForceLoad.
    records.Register({.Key = OwnedDct::PriceListDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TPriceListDct>(&ctx, nullptr); },
                             .LoadOrder = 180,
                             .StartupName = "Прайс-листы",
                             .DependsOn = {OwnedDct::ProdDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 40,
                             .DocumentList = dltPriceListDict,
                             .FreeOrder = 30});
}

void RecalculateAllRawQuality(const TAppContext& ctx)
{
    TRawDct* raws = ctx.Dct<TRawDct>(OwnedDct::RawDct);
    // Without a raw dictionary or settings there is nothing to calculate with, and the call
    // returns without a message.
    if (!raws || !ctx.Settings)
        return;
    // Fetches the values of all raws in one pass, before the saving transaction is opened.
    // Otherwise each raw would read its own list on first use. Raws whose values are already in
    // memory keep them, and the calculation starts from those.
    raws->LoadAllRawQlt(nullptr);
    // Read once, so that all raws are calculated by the same system.
    const int book = ctx.Settings->CurrentQltCalcSystem();
    // A raw material whose formula fails keeps its values; the fault is logged once.
    SaveInOwnTransaction(ctx.MainDatabase(), [raws, book, log = ctx.Log](TFbTransaction* tran) {
        // Gathered first because PerformCalculations takes the raws together in one call. The
        // pointers stay owned by the dictionary, which must not be reloaded meanwhile.
        std::vector<TRaw*> all;
        raws->ForEach([&all](TRaw* raw) { all.push_back(raw); });
        // Each save receives the surrounding transaction, so the raws are written together and not
        // one by one in transactions of their own.
        const std::vector<TRawFormulaFault> faults = PerformCalculations(all, book, [tran](TRaw* raw) { raw->Save(tran); });
        if (!faults.empty())
            WriteTo(log, FormulaFaultsText(faults), CONFMSG_ERROR);
        // Formula faults do not make the result false: they are logged, and the raws that could be
        // calculated are still saved.
        return true;
    });
}
