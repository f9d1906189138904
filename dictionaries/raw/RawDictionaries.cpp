// The application's slots of this subsystem: the classes it creates for
// them. Loading order, reloading and freeing are the application's.
#include "app/ThisApp.h"
#include "dictionaries/raw/FeedType.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawQlt.h"

namespace {
const bool kRegistered = [] {
    RegisterOwnedDictionary(TOwnedDct::FeedTypeList,
                            [](TThisApp& app) { return std::make_unique<TFeedTypeList>(MainDatabaseOf(app)); });
    RegisterOwnedDictionary(TOwnedDct::RawCategoryDct,
                            [](TThisApp& app) { return std::make_unique<TRawCategoryDct>(MainDatabaseOf(app)); });
    // The raw materials read in the default transaction of the main
    // connection (no transaction of their own).
    RegisterOwnedDictionary(TOwnedDct::RawDct, [](TThisApp& app) { return std::make_unique<TRawDct>(&app, nullptr); });
    AppHooks().ResetRawNamesCache = [] { RawNamesCache().ResetLoadingTimeStamp(); };
    // Asked for by an upgrade: every raw's values by the current formula
    // book, saved together.
    AppHooks().FixupRawQuality = [](TThisApp& app) {
        TRawDct* raws = app.Dictionaries().As<TRawDct>(TOwnedDct::RawDct);
        if (!raws)
            return;
        raws->LoadAllRawQlt(nullptr);
        const int book = app.CurrentQltCalcSystem();
        SaveInOwnTransaction(AppMainDatabase(), [raws, book](TFbTransaction* tran) {
            raws->ForEach([book, tran](TRaw* raw) {
                if (raw->RawQltList().PerformCalculation(book))
                    raw->Save(tran);
            });
            return true;
        });
    };
    return true;
}();
} // namespace
