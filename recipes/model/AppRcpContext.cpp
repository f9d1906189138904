/*
 * Supplies the recipe model with what it needs from the running application. The settings are a
 * snapshot: Refresh() copies them into FSettings, at construction and again whenever it is called,
 * so a later change of the program settings shows here after the next Refresh(). The dictionaries
 * and generated ids are not kept; those methods ask the application on each call.
 */
#include "recipes/model/AppRcpContext.h"

#include "formulas/rations/RacionServices.h"

#include "core/CustomerSwitches.h"
#include "core/ProgramSettings.h"
#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

TRcpSettings RcpSettingsFrom(const TProgramSettings& settings)
{
    TRcpSettings result;
    result.PrintRawInDescendingOrder = settings.PrintRawInDescendingOrder();
    result.PrintRawInExternalIdOrder = settings.PrintRawInExternalIdOrder();
    result.RcpRawNameFormat = settings.RcpRawNameFormat();
    result.KHPCodeBy = settings.KHPCodeBy();
    result.RcpCodeFormat = settings.RcpCodeFormat();
    result.PrimaryCurrencyHasParts = settings.PrimaryCurrencyHasParts();
    result.CurrencyShortName = settings.CurrencyShortName();
    return result;
}

// The callback is stored before the body runs because Refresh() already calls it, so it must be
// able to work while construction is still under way.
TAppRcpContext::TAppRcpContext(std::function<void(TRcpSettings&)> complete) : FComplete(std::move(complete))
{
    RegisterRecipeKinds(FKinds);
    Refresh();
}

void TAppRcpContext::Refresh()
{
    const TProgramSettings* settings = AppContext().Settings;
    // Without program settings the record goes back to its defaults, so nothing from an earlier
    // refresh survives.
    FSettings = settings ? RcpSettingsFrom(*settings) : TRcpSettings();
    if (const TCustomerSwitches* customer = AppContext().Customer)
        FSettings.TakeNestedRcpExternalIDFromProd = customer->TakeNestedRcpExternalIDFromProd();
    // The callback comes last, so it sees the filled record and can override values in it.
    if (FComplete)
        FComplete(FSettings);
}

IRawContext& TAppRcpContext::Raws()
{
    return RawContext();
}

TRawDct* TAppRcpContext::RawDct()
{
    return AppRawDct();
}

TProdDct* TAppRcpContext::ProdDct()
{
    return AppProdDct();
}

int TAppRcpContext::GenID(const QString& generator, int step)
{
    return static_cast<int>(::GenID(AppContext().MainDatabase(), generator, step));
}

TFermentAddMatrix* TAppRcpContext::DefaultFermentMatrix()
{
    return ::DefaultFermentMatrix();
}

TAbstQltTensorList* TAppRcpContext::PhytaseTensorList(int versionID)
{
    // Null is an ordinary answer: for version 0, for a dictionary of another type and for an
    // unknown version.
    if (versionID == 0)
        return nullptr;
    auto* versions = dynamic_cast<TPhytaseTensorListVersionDct*>(Raws().Owned(OwnedDct::PhytaseTensorDct));
    TPhytaseTensorListVersion* version = versions ? versions->GetByID(versionID) : nullptr;
    return version ? version->PhytaseTensorList() : nullptr;
}

TRacionScriptList* TAppRcpContext::RacionScripts()
{
    return AppRacionScriptList();
}
