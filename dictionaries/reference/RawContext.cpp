// The raw materials' view of the application's context.
#include "dictionaries/reference/RawContext.h"

#include "dictionaries/framework/model/Dct.h"

#include "core/CustomerSwitches.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "platform/base/Exceptions.h"


TFbDatabase* TAppRawContext::MainDatabase() { return FApp.MainDatabase(); }
TFbDatabase* TAppRawContext::DatabaseOrNull() { return FApp.DatabaseOrNull(); }
TQltDct* TAppRawContext::QltDct() { return FApp.Dct<TQltDct>(OwnedDct::QltDct); }
TMeasureDct* TAppRawContext::MeasureDct() { return FApp.Dct<TMeasureDct>(OwnedDct::MeasureDct); }
TBeastDct* TAppRawContext::BeastDct() { return FApp.FirstUseDct<TBeastDct>(OwnedDct::BeastDct); }
TCurrencyDct* TAppRawContext::CurrencyDct() { return FApp.Dct<TCurrencyDct>(OwnedDct::CurrencyDct); }
TFermentCategoryDct* TAppRawContext::FermentCategoryDct()
{
    return FApp.Dct<TFermentCategoryDct>(OwnedDct::FermentCategoryDct);
}

// Null has two causes here: no user dictionary is registered, or the dictionary has no entry for
// the signed-in user. Callers can't tell them apart.
const TBeastList* TAppRawContext::CurrentUserBeasts()
{
    const TUserBeastDct* users = FApp.Dct<TUserBeastDct>(OwnedDct::UserBeastDct);
    return users ? users->CurrUserBeastList() : nullptr;
}

// The null check lets RawContextDct run without a dictionary registry: its dynamic_cast of null
// gives null again.
IOwnedDictionary* TAppRawContext::Owned(TOwnedDctKey slot)
{
    return FApp.Dictionaries ? FApp.Dictionaries->Get(slot) : nullptr;
}

// Without settings both switches read as false, so protein-based amino acids are off and
// validation of raws stays on.
bool TAppRawContext::IsCalcAminoAcidByProtein() { return FApp.Settings && FApp.Settings->IsCalcAminoAcidByProtein(); }
bool TAppRawContext::DoNotValidateRaws() { return FApp.Settings && FApp.Settings->DoNotValidateRaws(); }

// Either source is enough: in debug mode the answer is true even when no customer switches exist.
bool TAppRawContext::EnableRawBlocking()
{
    return (FApp.Customer && FApp.Customer->EnableRawBlocking()) || FApp.InDebugMode();
}

int TAppRawContext::CurrentQltCalcSystem() { return FApp.Settings ? FApp.Settings->CurrentQltCalcSystem() : 0; }
void TAppRawContext::InvalidateRawDct() { FApp.InvalidateDocumentList(dltRawDict); }
// The returned flag is dropped on purpose: the call is made for its side effect of noting the
// current version, against which later checks compare.
void TAppRawContext::NoteRawDctVersion() { FApp.CheckDocumentListIsInvalid(dltRawDict); }
void TAppRawContext::InvalidateDocumentList(TDocumentListType list) { FApp.InvalidateDocumentList(list); }
bool TAppRawContext::CheckDocumentListIsInvalid(TDocumentListType list) { return FApp.CheckDocumentListIsInvalid(list); }

// Needs both the registry and the version lists, since the latter are passed by reference; with
// either absent nothing is reloaded and no error is raised.
void TAppRawContext::CheckAndReloadDictionaries(TOwnedDctKey target)
{
    if (FApp.Dictionaries && FApp.DocLists)
        FApp.Dictionaries->CheckAndReloadDictionaries(target, *FApp.DocLists);
}

int TAppRawContext::CurrentUserID() { return FApp.UserID(); }
bool TAppRawContext::CurrentUserIsAdmin() { return FApp.UserIsAdmin(); }
double TAppRawContext::PriceListFilterStartDate() { return FApp.Settings ? FApp.Settings->PriceListFilterStartDate() : 0; }

// Without settings the date is dropped silently, and the getter keeps answering 0, an open filter.
void TAppRawContext::SetPriceListFilterStartDate(double value)
{
    if (FApp.Settings)
        FApp.Settings->SetPriceListFilterStartDate(value);
}

double TAppRawContext::PriceListFilterFinishDate() { return FApp.Settings ? FApp.Settings->PriceListFilterFinishDate() : 0; }

void TAppRawContext::SetPriceListFilterFinishDate(double value)
{
    if (FApp.Settings)
        FApp.Settings->SetPriceListFilterFinishDate(value);
}

void RaiseMissingRawContext(const char* who)
{
    throw Exception(
        QStringLiteral("%1 belongs to nothing that has the raw materials' context").arg(QLatin1String(who)));
}

// The cast goes sideways from TBaseDct to the separate interface IRawContextOwner, so it depends
// on the dictionary's runtime class. A null owner fails the cast as well and ends in the same
// exception.
IRawContext& RawContextOf(const TBaseDct* owner)
{
    if (const auto* dictionary = dynamic_cast<const IRawContextOwner*>(owner))
        return dictionary->Raws();
    RaiseMissingRawContext("An object outside the raw materials' dictionaries");
}

// FRaws points into the object FOwn holds, so FOwn must stay declared before FRaws: members are
// initialised in declaration order. Copies share the view through the shared_ptr, which keeps
// their FRaws valid.
TRawContextRef::TRawContextRef(const TAppContext* app)
    : FOwn(std::make_shared<TAppRawContext>(RequiredContext(app, "A dictionary of the raw materials"))),
      FRaws(FOwn.get())
{}
