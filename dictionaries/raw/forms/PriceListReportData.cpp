/*
 * Feeds the price-list reports: it fills the print tables of a data module, binds them to report
 * datasets and answers the report's variables through the module. The constructor does the
 * filling, so the data is ready before Apply() connects a report. The preview sources build the
 * same object over a module of their own, for a list they pick themselves.
 */
#include "dictionaries/raw/forms/PriceListReportData.h"

#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/RawContext.h"
#include "platform/report/Report.h"

TPriceListReportData::TPriceListReportData(TdmPriceList& dm, int listID, bool cross)
    : FDM(dm),
      FListID(listID),
      FHotRawList(&FOwner, QStringLiteral("frdsPrintHotRawList"), &dm.mdsPrintHotRawList),
      FRaw(&FOwner, QStringLiteral("frdsPrintRaw"), &dm.mdsPrintRaw),
      FQlt(&FOwner, QStringLiteral("frdsPrintQlt"), &dm.mdsPrintQlt),
      FCross(&FOwner, QStringLiteral("frdsPrintRawQltCross"), &dm.mdsPrintRawQltCross)
{
    if (cross)
        dm.FillCrossPrintData(listID);
    else
        dm.FillPrintPriceList(listID);
}

// The delegated constructor works on the module first and FOwnDM takes it over afterwards; moving
// the pointer leaves the module where it is, so FDM stays valid. FOwnDM is declared before the
// datasets and is therefore destroyed after them.
TPriceListReportData::TPriceListReportData(std::unique_ptr<TdmPriceList> dm, int listID, bool cross)
    : TPriceListReportData(*dm, listID, cross)
{
    FOwnDM = std::move(dm);
}

TPriceListReportData::~TPriceListReportData() = default;

void TPriceListReportData::Apply(TfrxReport& report)
{
    const TProgramSettings* settings = FDM.Context().Settings;
    // Two digits unless the settings say that the currency has no parts; missing settings also
    // give two.
    report.SetVariable(QStringLiteral("CurrencyDigits"), settings && !settings->PrimaryCurrencyHasParts() ? 0 : 2);
    report.SetVariable(QStringLiteral("PrintExternalIDs"), settings && settings->PrintExternalIDs() ? 1 : 0);
    // The handler keeps a pointer to the module, which must outlive the report's use of it. An
    // invalid answer leaves the report's value as it was.
    report.OnGetValue = [dm = &FDM, listID = FListID](const QString& name, QVariant& value) {
        const QVariant v = dm->ReportValue(listID, name);
        if (v.isValid())
            value = v;
    };
}

namespace {

// The list a preview shows: the active one, else the first list (by key)
// the user sees that has rows; 0 when there is none.
int PreviewListID(const TAppContext& context, TPriceListDct& lists)
{
    if (const TPriceList* active = lists.ActivePriceList())
        return active->ID();
    TFbDatabase* db = context.DatabaseOrNull();
    if (!db)
        return 0;
    for (int id : TPriceListsStorage(db).ListsWithRows()) {
        // A folder, or an id that is not found, fails the cast and the next id is tried.
        if (dynamic_cast<TPriceList*>(lists.FindListOrFolder(id)))
            return id;
    }
    return 0;
}

TReportPreviewSource PriceListSource(const TAppContext& context, bool cross)
{
    // Nothing is read until the source is called, so the list is chosen at that moment. The
    // context is held by reference and must still exist then.
    return [&context, cross]() -> std::unique_ptr<TReportPreviewData> {
        TPriceListDct* lists = AppPriceListDct(context);
        const int listID = lists ? PreviewListID(context, *lists) : 0;
        if (listID == 0)
            return nullptr;
        return std::make_unique<TPriceListReportData>(TdmAbstDict::Create<TdmPriceList>(context), listID, cross);
    };
}

} // namespace

TReportPreviewSources PriceListPreviewSources(const TAppContext& context)
{
    return {{QStringLiteral("Common/PriceLists/PriceList"), PriceListSource(context, false)},
            {QStringLiteral("Common/PriceLists/PriceListWithQlt"), PriceListSource(context, true)},
            {QStringLiteral("Common/PriceLists/PriceListWithQltComp"), PriceListSource(context, true)}};
}
