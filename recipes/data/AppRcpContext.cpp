/*
 * Serves a recipe's requests from the running application, passing most of the work to its
 * dictionaries, services and database helpers. Recipe settings are a copy, rebuilt at construction
 * and on Refresh, so later changes to the program settings do not show until then. The price list
 * look-ups share a counter of open operations: at zero a look-up by id first checks the dictionary
 * for changes, above zero it relies on the check made when the outermost operation began.
 */
#include "recipes/data/AppRcpContext.h"

#include "formulas/rations/RacionServices.h"

#include "core/CustomerSwitches.h"
#include "core/ProgramSettings.h"
#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "platform/script/ScriptLibrary.h"
#include "recipes/data/OVPTemplateList.h"

// Copies the values one by one. A field not assigned here, such as
// TakeNestedRcpExternalIDFromProd, keeps its TRcpSettings default until Refresh or the callback
// sets it.
TRcpSettings RcpSettingsFrom(const TProgramSettings& settings)
{
    TRcpSettings result;
    result.PrintRawInDescendingOrder = settings.PrintRawInDescendingOrder();
    result.PrintRawInExternalIdOrder = settings.PrintRawInExternalIdOrder();
    result.RcpRawNameFormat = settings.RcpRawNameFormat();
    result.KHPCodeBy = settings.KHPCodeBy();
    result.RcpCodeFormat = settings.RcpCodeFormat();
    result.RcpCodeFormatStr = settings.RcpCodeFormatStr();
    result.AlwaysCalculateRcpNum = settings.AlwaysCalculateRcpNum();
    result.PrimaryCurrencyHasParts = settings.PrimaryCurrencyHasParts();
    result.MultiplePriceLists = settings.MultiplePriceLists();
    result.CurrencyShortName = settings.CurrencyShortName();
    result.PremixAntiOxidant = settings.IAntiOxidant();
    result.PremixEqualizeDozes = settings.PremixTechCardEqualizeDozes();
    result.PremixRoundTechCard05 = settings.RoundPremixTechCard05();
    result.PremixRawPricePerTonna = settings.PremixRawPricePerTonna();
    return result;
}

TAppRcpContext::TAppRcpContext(const TAppContext& app, std::function<void(TRcpSettings&)> complete)
    : FApp(app), FRaws(app), FComplete(std::move(complete))
{
    // The kinds are registered once, here; Refresh leaves them alone. FComplete is already set
    // when Refresh runs, so the callback also applies to the first reading.
    RegisterRecipeKinds(FKinds);
    Refresh();
}

void TAppRcpContext::Refresh()
{
    // The settings are built anew, so nothing from an earlier call survives. Without program
    // settings the defaults apply. The callback comes last, since it may build on or overwrite
    // both the program settings and the customer's switch.
    const TProgramSettings* settings = FApp.Settings;
    FSettings = settings ? RcpSettingsFrom(*settings) : TRcpSettings();
    if (const TCustomerSwitches* customer = FApp.Customer)
        FSettings.TakeNestedRcpExternalIDFromProd = customer->TakeNestedRcpExternalIDFromProd();
    if (FComplete)
        FComplete(FSettings);
}

IRawContext& TAppRcpContext::Raws()
{
    return FRaws;
}

TRawDct* TAppRcpContext::RawDct()
{
    return AppRawDct(Raws());
}

TProdDct* TAppRcpContext::ProdDct()
{
    return AppProdDct(Raws());
}

int TAppRcpContext::GenID(const QString& generator, int step)
{
    // The leading :: reaches the free function; the plain name would find this method.
    return static_cast<int>(::GenID(FApp.MainDatabase(), generator, step));
}

int TAppRcpContext::LastActiveHotRawList(TRcpType rcpType)
{
    // Asks the program settings directly instead of the FSettings copy, so a change shows without
    // Refresh. The answer is 0 when there are no settings.
    TProgramSettings* settings = FApp.Settings;
    return settings ? settings->GetLastActiveHotRawList(rcpType) : 0;
}

bool TAppRcpContext::OVPNaming(int namingID, QString& name)
{
    const TOVPNamingList* names = AppOVPNamingList(FApp);
    // Without a naming list the result is false and `name` stays untouched.
    return names && names->TryGetName(namingID, name);
}

bool TAppRcpContext::RcpStatusExists(TFbTransaction* tran, int statusID)
{
    return StoredRcpStatusExists(tran, statusID);
}

bool TAppRcpContext::ProdTypeProcessing(TFbTransaction* tran, int prodTypeID, TRcpProdTypeProcessing& processing)
{
    return StoredProdTypeProcessing(tran, prodTypeID, processing);
}

TFermentAddMatrix* TAppRcpContext::DefaultFermentMatrix()
{
    return ::DefaultFermentMatrix(FApp);
}

TFermentAddMatrix* TAppRcpContext::FermentMatrix(int matrixID)
{
    TFermentAddMatrixDct* matrices = AppFermentMatrixDct(FApp);
    return matrices ? matrices->GetByID(matrixID) : nullptr;
}

TAbstQltTensorList* TAppRcpContext::PhytaseTensorList(int versionID)
{
    if (versionID == 0)
        return nullptr;
    // The cast gives null when the dictionary is absent or of another type, and the steps after it
    // pass that null on to the caller.
    auto* versions = dynamic_cast<TPhytaseTensorListVersionDct*>(Raws().Owned(OwnedDct::PhytaseTensorDct));
    TPhytaseTensorListVersion* version = versions ? versions->GetByID(versionID) : nullptr;
    return version ? version->PhytaseTensorList() : nullptr;
}

TRacionScriptList* TAppRcpContext::RacionScripts()
{
    return AppRacionScriptList(FApp);
}

TRcpParamsDct* TAppRcpContext::RcpParams()
{
    return AppRcpParamsDct(FApp);
}

TRcpParamScriptList* TAppRcpContext::RcpParamScripts()
{
    return AppRcpParamScriptList(FApp);
}

const TScriptLibrary* TAppRcpContext::ScriptLibrary()
{
    return &FApp.Service<TScriptLibrary>();
}

void TAppRcpContext::RefreshPriceLists()
{
    // The check for changes is requested only where a price list dictionary exists.
    if (AppPriceListDct(Raws()))
        Raws().CheckAndReloadDictionaries(OwnedDct::PriceListDct);
}

void TAppRcpContext::BeginPriceListOperation()
{
    // Operations may nest: two calls take the counter from 0 to 2, and just the first one
    // refreshes. Every call needs its EndPriceListOperation, because a counter left above 0 would
    // keep the later look-ups from refreshing.
    if (FPriceListOperations++ == 0)
        RefreshPriceLists();
}

TPriceListOrFolder* TAppRcpContext::FindPriceList(int listID)
{
    TPriceListDct* lists = AppPriceListDct(Raws());
    if (!lists)
        return nullptr;
    // Refreshing comes before the search, so the list found reflects the reload.
    if (FPriceListOperations == 0)
        RefreshPriceLists();
    TPriceListOrFolder* list = lists->FindListOrFolder(listID);
    // The id of a folder is answered like an unknown one, with null.
    return list && !list->IsGroup() ? list : nullptr;
}

bool TAppRcpContext::PriceListName(int listID, QString& name)
{
    const TPriceListOrFolder* list = FindPriceList(listID);
    if (!list)
        return false;
    name = list->Name();
    return true;
}

bool TAppRcpContext::PriceListClient(int listID, int& clientID, QString& clientName)
{
    TPriceListOrFolder* list = FindPriceList(listID);
    if (!list)
        return false;
    clientID = list->ClientID();
    // The client is looked up only for an id other than 0. A list without a client still returns
    // true, with id 0 and an empty name.
    clientName = clientID != 0 ? list->Client().ClientName : QString();
    return true;
}

bool TAppRcpContext::PriceListEntry(int listID, int rawID, TRcpPriceEntry& entry)
{
    TPriceListDct* lists = AppPriceListDct(Raws());
    if (!lists || listID == 0)
        return false;
    if (FPriceListOperations == 0)
        RefreshPriceLists();
    // `entry` is written only once a row is found, so on false it keeps what the caller had in it.
    // On success entry.Raw points to the row itself, not to a copy.
    TPriceListRaw* row = nullptr;
    if (!lists->TryGetByRawID(listID, rawID, row) || !row)
        return false;
    entry.Price = row->Price();
    entry.CurrencyPrice = row->CurrencyPrice();
    entry.CurrencyID = row->CurrencyID();
    entry.Raw = row;
    return true;
}

std::vector<TRaw*> TAppRcpContext::PriceListRaws(int listID)
{
    TPriceListDct* lists = AppPriceListDct(Raws());
    if (!lists || listID == 0)
        return {};
    // The dictionary brings the lists up to date itself here.
    std::vector<TRaw*> raws;
    // An unknown list gives an empty result, like list 0 or a missing dictionary. The pointers
    // lead to the dictionary's own rows, so the caller must not delete them.
    if (TSubObjectList<TPriceListRaw>* rows = lists->GetPriceList(listID))
        rows->ForEach([&](TPriceListRaw* row) { raws.push_back(row); });
    return raws;
}

void TAppRcpContext::WriteEventLog(const QString& message, const QString& context, int type, TFbTransaction* tran)
{
    FApp.LogEvent(message, context, type, tran);
}

TOVPTemplates* TAppRcpContext::OVPTemplates()
{
    // Templates set through SetOVPTemplates win until null is set, which brings back the
    // application's. This class never deletes them.
    return FTemplates ? FTemplates : AppOVPTemplates(FApp);
}
