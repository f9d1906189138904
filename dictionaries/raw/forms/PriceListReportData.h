#pragma once
// The data of the price-list prints: the rows of a list, or the raw
// materials, nutrients and their cross table of the nutrient prints and
// the comparison, over the tables of the price-list module, with the
// list's variables (its name, the enterprise, the currency). The window
// prints with it; the template editor shows a template on it.

#include "platform/report/ReportPreviewData.h"

#include <memory>

class TdmPriceList;
class TAppContext;

class TPriceListReportData : public TReportPreviewData {
public:
    // Fills the module's print tables for the list: the nutrient tables when
    // `cross`, else the rows.
    TPriceListReportData(TdmPriceList& dm, int listID, bool cross);
    // The same over a module of its own.
    TPriceListReportData(std::unique_ptr<TdmPriceList> dm, int listID, bool cross);
    ~TPriceListReportData() override;

    void Apply(TfrxReport& report) override;

private:
    std::unique_ptr<TdmPriceList> FOwnDM;
    TdmPriceList& FDM;
    int FListID;
    TfrxDBDataset FHotRawList, FRaw, FQlt, FCross;
};

// The templates of the price-list prints with their data from the working
// database: the active price list, else the first list with rows; no data
// while there is no such list.
TReportPreviewSources PriceListPreviewSources(const TAppContext& context);
