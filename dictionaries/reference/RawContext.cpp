// The one place where the raw materials reach the application object.
#include "dictionaries/reference/RawContext.h"

#include "app/ThisApp.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RefDatabase.h"

#include <utility>

namespace {

class TAppRawContext : public IRawContext {
public:
    TFbDatabase* MainDatabase() override { return AppMainDatabase(); }
    TQltDct* QltDct() override { return ThisApp ? ThisApp->QltDct.get() : nullptr; }
    TMeasureDct* MeasureDct() override { return ThisApp ? ThisApp->MeasureDct.get() : nullptr; }
    TBeastDct* BeastDct() override { return ThisApp ? ThisApp->BeastDct.get() : nullptr; }
    TCurrencyDct* CurrencyDct() override { return ThisApp ? ThisApp->CurrencyDct.get() : nullptr; }
    TFermentCategoryDct* FermentCategoryDct() override { return ThisApp ? ThisApp->FermentCategoryDct.get() : nullptr; }
    const TBeastList* CurrentUserBeasts() override
    {
        const TUserBeastDct* users = ThisApp ? ThisApp->UserBeastDct.get() : nullptr;
        return users ? users->CurrUserBeastList() : nullptr;
    }
    IOwnedDictionary* Owned(TOwnedDct slot) override
    {
        return ThisApp ? ThisApp->Dictionaries().Get(slot) : nullptr;
    }
    bool IsCalcAminoAcidByProtein() override { return ThisApp && ThisApp->IsCalcAminoAcidByProtein(); }
    bool DoNotValidateRaws() override { return ThisApp && ThisApp->DoNotValidateRaws(); }
    bool EnableRawBlocking() override { return ThisApp && (ThisApp->EnableRawBlocking() || ThisApp->RunInDebugMode); }
    int CurrentQltCalcSystem() override { return ThisApp ? ThisApp->CurrentQltCalcSystem() : 0; }
    void InvalidateRawDct() override
    {
        if (ThisApp)
            ThisApp->InvalidateDocumentList(dltRawDict);
    }
    void NoteRawDctVersion() override
    {
        if (ThisApp)
            ThisApp->CheckDocumentListIsInvalid(dltRawDict);
    }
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
