// The application's slots of the reference dictionaries: the classes it
// creates for them. Loading order, reloading and freeing are the
// application's (app/dictionaries/OwnedDictionaries).
#include "app/ThisApp.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/GuarantedQlt.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawUseConstraints.h"

namespace {
const bool kRegistered = [] {
    RegisterOwnedDictionary(TOwnedDct::MeasureDct,
                            [](TThisApp& app) { return std::make_unique<TMeasureDct>(MainDatabaseOf(app)); });
    RegisterOwnedDictionary(TOwnedDct::CurrencyDct,
                            [](TThisApp& app) { return std::make_unique<TCurrencyDct>(MainDatabaseOf(app)); });
    // The nutrients and the alternative groups read in the default
    // transaction of the main connection (no transaction of their own).
    RegisterOwnedDictionary(TOwnedDct::QltDct, [](TThisApp& app) { return std::make_unique<TQltDct>(&app, nullptr); });
    RegisterOwnedDictionary(TOwnedDct::AltQltGroupDct,
                            [](TThisApp& app) { return std::make_unique<TAltQltGroupDct>(&app, nullptr); });
    RegisterOwnedDictionary(TOwnedDct::GuarantedQltDct,
                            [](TThisApp& app) { return std::make_unique<TGuarantedQltDct>(MainDatabaseOf(app)); });
    RegisterOwnedDictionary(TOwnedDct::UserBeastDct, [](TThisApp& app) {
        TUserBeastDct::TServices services;
        services.Database = MainDatabaseOf(app);
        services.Beasts = [&app]() -> const TBeastDct* { return app.BeastDct.get(); };
        services.CurrentUserID = [&app] { return app.CurrentUserID(); };
        return std::make_unique<TUserBeastDct>(std::move(services));
    });
    RegisterOwnedDictionary(TOwnedDct::FermentCategoryDct,
                            [](TThisApp& app) { return std::make_unique<TFermentCategoryDct>(MainDatabaseOf(app)); });
    RegisterOwnedDictionary(TOwnedDct::FermentMatrixDct,
                            [](TThisApp& app) { return std::make_unique<TFermentAddMatrixDct>(&app, nullptr); });
    RegisterOwnedDictionary(TOwnedDct::PhytaseTensorDct,
                            [](TThisApp& app) { return std::make_unique<TPhytaseTensorListVersionDct>(MainDatabaseOf(app)); });
    RegisterOwnedDictionary(TOwnedDct::RestrictionTriggerList,
                            [](TThisApp& app) { return std::make_unique<TRestrictionTriggerList>(MainDatabaseOf(app)); });
    RegisterOwnedDictionary(TOwnedDct::BeastDct,
                            [](TThisApp& app) { return std::make_unique<TBeastDct>(MainDatabaseOf(app)); });
    return true;
}();
} // namespace
