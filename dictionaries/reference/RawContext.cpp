// The one place where the raw materials reach the application: its context.
#include "dictionaries/reference/RawContext.h"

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

#include <utility>

namespace {

// The application's context as the raw materials ask for it.
class TAppRawContext : public IRawContext {
public:
    TFbDatabase* MainDatabase() override { return AppContext().MainDatabase(); }
    TFbDatabase* DatabaseOrNull() override { return AppContext().DatabaseOrNull(); }
    TQltDct* QltDct() override { return AppContext().Dct<TQltDct>(OwnedDct::QltDct); }
    TMeasureDct* MeasureDct() override { return AppContext().Dct<TMeasureDct>(OwnedDct::MeasureDct); }
    TBeastDct* BeastDct() override { return AppContext().FirstUseDct<TBeastDct>(OwnedDct::BeastDct); }
    TCurrencyDct* CurrencyDct() override { return AppContext().Dct<TCurrencyDct>(OwnedDct::CurrencyDct); }
    TFermentCategoryDct* FermentCategoryDct() override
    {
        return AppContext().Dct<TFermentCategoryDct>(OwnedDct::FermentCategoryDct);
    }
    const TBeastList* CurrentUserBeasts() override
    {
        const TUserBeastDct* users = AppContext().Dct<TUserBeastDct>(OwnedDct::UserBeastDct);
        return users ? users->CurrUserBeastList() : nullptr;
    }
    IOwnedDictionary* Owned(TOwnedDctKey slot) override
    {
        return AppContext().Dictionaries ? AppContext().Dictionaries->Get(slot) : nullptr;
    }
    bool IsCalcAminoAcidByProtein() override { return Settings() && Settings()->IsCalcAminoAcidByProtein(); }
    bool DoNotValidateRaws() override { return Settings() && Settings()->DoNotValidateRaws(); }
    bool EnableRawBlocking() override
    {
        const TCustomerSwitches* customer = AppContext().Customer;
        return (customer && customer->EnableRawBlocking()) || AppContext().InDebugMode();
    }
    int CurrentQltCalcSystem() override { return Settings() ? Settings()->CurrentQltCalcSystem() : 0; }
    void InvalidateRawDct() override { AppContext().InvalidateDocumentList(dltRawDict); }
    void NoteRawDctVersion() override { AppContext().CheckDocumentListIsInvalid(dltRawDict); }
    void InvalidateDocumentList(TDocumentListType list) override { AppContext().InvalidateDocumentList(list); }
    bool CheckDocumentListIsInvalid(TDocumentListType list) override { return AppContext().CheckDocumentListIsInvalid(list); }
    void CheckAndReloadDictionaries(TOwnedDctKey target) override
    {
        const TAppContext& app = AppContext();
        if (app.Dictionaries && app.DocLists)
            app.Dictionaries->CheckAndReloadDictionaries(target, *app.DocLists);
    }
    int CurrentUserID() override { return AppContext().UserID(); }
    bool CurrentUserIsAdmin() override { return AppContext().UserIsAdmin(); }
    double PriceListFilterStartDate() override { return Settings() ? Settings()->PriceListFilterStartDate() : 0; }
    void SetPriceListFilterStartDate(double value) override
    {
        if (AppContext().Settings)
            AppContext().Settings->SetPriceListFilterStartDate(value);
    }
    double PriceListFilterFinishDate() override { return Settings() ? Settings()->PriceListFilterFinishDate() : 0; }
    void SetPriceListFilterFinishDate(double value) override
    {
        if (AppContext().Settings)
            AppContext().Settings->SetPriceListFilterFinishDate(value);
    }

private:
    static const TProgramSettings* Settings() { return AppContext().Settings; }
};

IRawContext* Installed = nullptr;

} // namespace

IRawContext& RawContext()
{
    static TAppRawContext appContext;
    return Installed ? *Installed : appContext;
}

IRawContext* SetRawContext(IRawContext* context)
{
    return std::exchange(Installed, context);
}
