#include "dictionaries/reference/ReferenceDictionaries.h"

#include "core/DBApplication.h"
#include "dictionaries/framework/AppContext.h"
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

void RegisterReferenceDictionaries()
{
    RegisterOwnedDictionary(TOwnedDct::MeasureDct,
                            [](const TAppContext& ctx) { return std::make_unique<TMeasureDct>(MainDatabaseOf(ctx)); });
    RegisterOwnedDictionary(TOwnedDct::CurrencyDct,
                            [](const TAppContext& ctx) { return std::make_unique<TCurrencyDct>(MainDatabaseOf(ctx)); });
    // The nutrients and the alternative groups belong to the application
    // object and read in the default transaction of its main connection (no
    // transaction of their own).
    RegisterOwnedDictionary(TOwnedDct::QltDct, [](const TAppContext&) { return std::make_unique<TQltDct>(DBApp(), nullptr); });
    RegisterOwnedDictionary(TOwnedDct::AltQltGroupDct,
                            [](const TAppContext&) { return std::make_unique<TAltQltGroupDct>(DBApp(), nullptr); });
    RegisterOwnedDictionary(TOwnedDct::GuarantedQltDct,
                            [](const TAppContext& ctx) { return std::make_unique<TGuarantedQltDct>(MainDatabaseOf(ctx)); });
    RegisterOwnedDictionary(TOwnedDct::UserBeastDct, [](const TAppContext& ctx) {
        TUserBeastDct::TServices services;
        services.Database = MainDatabaseOf(ctx);
        services.Beasts = [&ctx]() -> const TBeastDct* { return ctx.FirstUseDct<TBeastDct>(TOwnedDct::BeastDct); };
        services.CurrentUserID = [&ctx] { return ctx.UserID(); };
        return std::make_unique<TUserBeastDct>(std::move(services));
    });
    RegisterOwnedDictionary(TOwnedDct::FermentCategoryDct,
                            [](const TAppContext& ctx) { return std::make_unique<TFermentCategoryDct>(MainDatabaseOf(ctx)); });
    RegisterOwnedDictionary(TOwnedDct::FermentMatrixDct,
                            [](const TAppContext&) { return std::make_unique<TFermentAddMatrixDct>(DBApp(), nullptr); });
    RegisterOwnedDictionary(TOwnedDct::PhytaseTensorDct,
                            [](const TAppContext& ctx) {
                                return std::make_unique<TPhytaseTensorListVersionDct>(MainDatabaseOf(ctx));
                            });
    RegisterOwnedDictionary(TOwnedDct::RestrictionTriggerList,
                            [](const TAppContext& ctx) { return std::make_unique<TRestrictionTriggerList>(MainDatabaseOf(ctx)); });
    RegisterOwnedDictionary(TOwnedDct::BeastDct,
                            [](const TAppContext& ctx) { return std::make_unique<TBeastDct>(MainDatabaseOf(ctx)); });
}
