#include "dictionaries/raw/RawDictionaries.h"

#include "core/DBApplication.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/FeedType.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/forms/RawFormsWiring.h"
#include "platform/base/LogSink.h"

void RegisterRawDictionaries()
{
    RegisterOwnedDictionary(TOwnedDct::FeedTypeList,
                            [](const TAppContext& ctx) { return std::make_unique<TFeedTypeList>(MainDatabaseOf(ctx)); });
    RegisterOwnedDictionary(TOwnedDct::RawCategoryDct,
                            [](const TAppContext& ctx) { return std::make_unique<TRawCategoryDct>(MainDatabaseOf(ctx)); });
    // The raw materials belong to the application object and read in the
    // default transaction of its main connection (no transaction of their own).
    RegisterOwnedDictionary(TOwnedDct::RawDct, [](const TAppContext&) { return std::make_unique<TRawDct>(DBApp(), nullptr); });
    AppSteps().ResetRawNamesCache = [] { RawNamesCache().ResetLoadingTimeStamp(); };
    // Products and price lists likewise.
    RegisterOwnedDictionary(TOwnedDct::ProdDct, [](const TAppContext&) { return std::make_unique<TProdDct>(DBApp(), nullptr); });
    RegisterOwnedDictionary(TOwnedDct::PriceListDct,
                            [](const TAppContext&) { return std::make_unique<TPriceListDct>(DBApp(), nullptr); });
    // Asked for by an upgrade: every raw's values by the current formula
    // book, saved together.
    AppSteps().FixupRawQuality = [](const TAppContext& ctx) {
        TRawDct* raws = ctx.Dct<TRawDct>(TOwnedDct::RawDct);
        if (!raws || !ctx.Settings)
            return;
        raws->LoadAllRawQlt(nullptr);
        const int book = ctx.Settings->CurrentQltCalcSystem();
        // A raw material whose formula fails keeps its values; the fault is logged once.
        SaveInOwnTransaction(ctx.MainDatabase(), [raws, book](TFbTransaction* tran) {
            std::vector<TRaw*> all;
            raws->ForEach([&all](TRaw* raw) { all.push_back(raw); });
            const std::vector<TRawFormulaFault> faults = PerformCalculations(all, book, [tran](TRaw* raw) { raw->Save(tran); });
            if (!faults.empty())
                WriteLog(FormulaFaultsText(faults), TLogLevel::Error);
            return true;
        });
    };
    WireRawForms();
}
