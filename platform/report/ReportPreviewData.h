#pragma once
// The data a report is printed with, made anew to show its template (the
// template editor's preview): the data sets and the values of the
// report's variables as the window that prints it would give them, read
// from the working database.
//
//   TReportPreviewSources sources{{"Common/PriceLists/PriceList", [] { return MakeListData(); }}};
//   if (std::unique_ptr<TReportPreviewData> data = sources.at(name)()) {
//       TfrxReport report(&data->Owner());
//       report.LoadFromString(text);
//       data->EnableDataSets(report);
//       data->Apply(report);
//   }

#include "platform/report/ReportDataSet.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class TfrxReport;

class TReportPreviewData {
public:
    virtual ~TReportPreviewData() = default;
    // The data sets, for the report made over them.
    TfrxDataSetOwner& Owner() { return FOwner; }
    // Makes the data sets of the owner the loaded report's.
    void EnableDataSets(TfrxReport& report);
    // Sets the report's variables and answers the values it asks for.
    virtual void Apply(TfrxReport& report) = 0;

protected:
    TfrxDataSetOwner FOwner;
};

// Makes the data of one report; null when the database has nothing to
// show in it (no price list, no database).
using TReportPreviewSource = std::function<std::unique_ptr<TReportPreviewData>()>;
// The sources by the template's name without its extension
// ("Common/PriceLists/PriceList").
using TReportPreviewSources = std::map<QString, TReportPreviewSource>;

// A window whose prints the template editor may show on the window's own
// data (its current object, its group): the sources of those prints.
class IReportPreviewProvider {
public:
    virtual ~IReportPreviewProvider() = default;
    virtual TReportPreviewSources ReportPreviewSources() = 0;
};
