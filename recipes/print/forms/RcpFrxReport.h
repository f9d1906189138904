#pragma once
// The report of a recipe print over the program's report engine: the
// templates come from the program's reports folder (the customer's copy
// first, LoadReport), the module's tables are its data sets, and the
// document is shown in the engine's modal preview.
//
//   TRcpPrintEnv env;
//   env.NewReport = TRcpFrxReport::Factory(app, [] { return activeWindow; });
//
// A test or a benchmark hands in its own loading and showing (the
// templates of the source tree, an export instead of the preview).

#include "recipes/print/RcpReport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TAbstApplication;

class TRcpFrxReport : public IRcpReport {
public:
    // Loads a template of a relative name into the report.
    using TLoader = std::function<void(TfrxReport& report, const QString& name)>;
    // Shows the prepared document under the export name proposed.
    using TShower = std::function<void(TfrxReport& report, const QString& exportFileName)>;

    TRcpFrxReport(const std::vector<TRcpReportDataSet>& dataSets, TLoader load, TShower show);
    ~TRcpFrxReport() override;

    void LoadTemplate(const QString& name) override;
    void SetStrVariable(const QString& name, const QString& text) override;
    void SetVariable(const QString& name, const QVariant& value) override;
    void SetScriptVariable(const QString& name, const QVariant& value) override;
    void SetValueHandler(TValueHandler handler) override;
    void AddFunctions(const QStringList& declarations, TFunctionHandler handler) override;
    void SetFooterPrinted(std::function<void(double top, double height)> handler) override;
    double BandHeight(const QString& bandName) const override;
    void Prepare(bool clear) override;
    void Show(const QString& exportFileName) override;

    TfrxReport& Report() { return FReport; }

    // The reports of the prints over `app`, their preview over the window
    // `parent` gives when it is shown.
    static TRcpReportFactory Factory(TAbstApplication& app, std::function<QWidget*()> parent = {});

private:
    TLoader FLoad;
    TShower FShow;
    TfrxDataSetOwner FOwner;
    std::vector<std::unique_ptr<TfrxDBDataset>> FDataSets;
    TfrxReport FReport{&FOwner};
    TValueHandler FValueHandler;
};
