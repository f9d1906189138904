/*
 * Enters the reference dictionaries in the application's registries. Each record pairs a key with
 * a factory and with the numbers that place the dictionary among the others when they are loaded,
 * reloaded and freed. Registering creates nothing: a factory runs when it is called with a
 * context, and hands the new dictionary that context's address. The trigger list, for one, keeps
 * the address, so the context has to outlive it.
 */
#include "dictionaries/reference/ReferenceDictionaries.h"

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

// Load orders, reload orders and free orders are shared by every subsystem
// (docs/architecture.md lists them).
void RegisterReferenceDocumentLists(TDocumentListRegistry& lists)
{
    // The nutrients' record below names the same list in its DocumentList, which ties this
    // generator to the dictionary that has to be reloaded.
    lists.Register({.List = dltQltDict, .Generator = QStringLiteral("VER_QLT_DICT_GEN")});
}

// The designated initialisers have to follow the order in which the record declares its fields, or
// the code does not compile. A field left out keeps the default of the record.
void RegisterReferenceDictionaries(TOwnedDctRegistry& records)
{
    // A nutrient hands out a pointer to its base measure, so the measures come before the
    // nutrients in load order (50 against 90) and after them in free order (150 against 40).
    records.Register({.Key = OwnedDct::MeasureDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TMeasureDct>(&ctx); },
                             .LoadOrder = 50,
                             .StartupName = "Единицы измерения",
                             .FreeOrder = 150});
    records.Register({.Key = OwnedDct::CurrencyDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TCurrencyDct>(&ctx); },
                             .LoadOrder = 60,
                             .StartupName = "Валюты",
                             .FreeOrder = 70});
    // The nutrients, the alternative groups and the enzyme matrices take the
    // context and read in the default transaction of its working database
    // (no transaction of their own). Everything else that reloads is built on
    // the nutrients; an edit of them reloads them last.
    records.Register({.Key = OwnedDct::QltDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TQltDct>(&ctx, nullptr); },
                             .LoadOrder = 90,
                             .StartupName = "Показатели питательности",
                             .ReloadOrder = 130,
                             .ReloadsAfterDependents = true,
                             .DocumentList = dltQltDict,
                             .VersionCascade = true,
                             .FreeOrder = 40});
    // A reload of its base is answered with Load. Its reload order of 10 puts it ahead of the
    // enzyme matrices (110) and the nutrients (130).
    records.Register({.Key = OwnedDct::PhytaseTensorDct,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TPhytaseTensorListVersionDct>(&ctx);
                             },
                             .LoadOrder = 100,
                             .StartupName = "Фитазная активность",
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 10,
                             .FreeOrder = 250});
    // Its members give nutrients by key, and the window looks up name and unit in the nutrients'
    // dictionary when it fills a row.
    records.Register({.Key = OwnedDct::AltQltGroupDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TAltQltGroupDct>(&ctx, nullptr); },
                             .LoadOrder = 120,
                             .StartupName = "Группы показателей питательности",
                             .AlwaysAnew = true,
                             .FreeOrder = 80});
    records.Register({.Key = OwnedDct::FermentCategoryDct,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TFermentCategoryDct>(&ctx);
                             },
                             .LoadOrder = 130,
                             .StartupName = "Категории ферментов",
                             .FreeOrder = 240});
    // Names the nutrients as its base. Its reload order of 110 lies below their 130, in line with
    // ReloadsAfterDependents in their record.
    records.Register({.Key = OwnedDct::FermentMatrixDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TFermentAddMatrixDct>(&ctx, nullptr); },
                             .LoadOrder = 140,
                             .StartupName = "Матрицы аддитивности ферментов",
                             .DependsOn = {OwnedDct::QltDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 110,
                             .FreeOrder = 230});
    // Its free order of 20 lies below the 40 of the nutrients.
    records.Register({.Key = OwnedDct::GuarantedQltDct,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TGuarantedQltDct>(&ctx);
                             },
                             .LoadOrder = 190,
                             .StartupName = "Гарантируемые показатели питательности",
                             .FreeOrder = 20});
    // Carries a StepBefore text instead of a StartupName. Its free order of 120 lies below the 130
    // of the animal kinds.
    records.Register({.Key = OwnedDct::UserBeastDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TUserBeastDct>(&ctx); },
                             .LoadOrder = 200,
                             .StepBefore = "Загрузка вспомогательных справочников",
                             .FreeOrder = 120});
    // The factory only makes the list; its rows are read by Load.
    records.Register({.Key = OwnedDct::RestrictionTriggerList,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TRestrictionTriggerList>(&ctx);
                             },
                             .LoadOrder = 260,
                             .FreeOrder = 210});
    // The animal kinds: made and loaded on first use.
    records.Register({.Key = OwnedDct::BeastDct,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TBeastDct>(&ctx); },
                             .FreeOrder = 130});
}
