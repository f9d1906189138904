/*
 * Carries the calls of a print module over to the report engine. The constructor wraps the
 * module's tables as data sets, each LoadTemplate enables them again for the new template, and the
 * handlers translate the engine's events into the module's callbacks. Loading and showing are
 * passed in as functions; Factory supplies those of the application.
 */
#include "recipes/print/forms/RcpFrxReport.h"

#include "core/AbstApplication.h"
#include "core/forms/ReportGlue.h"

TRcpFrxReport::TRcpFrxReport(const std::vector<TRcpReportDataSet>& dataSets, TLoader load, TShower show)
    : FLoad(std::move(load)), FShow(std::move(show))
{
    // The wrappers only point to the tables, which must outlive the report.
    for (const TRcpReportDataSet& ds : dataSets)
        FDataSets.push_back(std::make_unique<TfrxDBDataset>(&FOwner, ds.UserName, ds.DataSet));
    // FValueHandler is looked up at each event, so SetValueHandler can replace it at any time. A
    // name the handler declines becomes an empty value, whatever the handler wrote into it.
    FReport.OnGetValue = [this](const QString& name, QVariant& value) {
        if (FValueHandler && !FValueHandler(name, value))
            value = QVariant();
    };
}

TRcpFrxReport::~TRcpFrxReport() = default;

void TRcpFrxReport::LoadTemplate(const QString& name)
{
    // The load comes first, so that any data set selection it leaves is replaced by the module's
    // tables.
    FLoad(FReport, name);
    // The module's tables are the data sets of every template it loads.
    FReport.ClearDataSets();
    for (TfrxDBDataset* ds : FOwner.DataSets())
        FReport.EnableDataSet(ds);
}

void TRcpFrxReport::SetStrVariable(const QString& name, const QString& text) { FReport.SetStrVariable(name, text); }

void TRcpFrxReport::SetVariable(const QString& name, const QVariant& value)
{
    // A text value is an expression to the engine; the modules' values are
    // what they are, so a text among them is quoted.
    if (value.typeId() == QMetaType::QString)
        FReport.SetStrVariable(name, value.toString());
    else
        FReport.SetVariable(name, value);
}

void TRcpFrxReport::SetScriptVariable(const QString& name, const QVariant& value) { FReport.SetScriptVariable(name, value); }

void TRcpFrxReport::SetValueHandler(TValueHandler handler) { FValueHandler = std::move(handler); }

void TRcpFrxReport::AddFunctions(const QStringList& declarations, TFunctionHandler handler)
{
    for (const QString& declaration : declarations)
        FReport.AddFunction(declaration);
    // There is one handler for all functions: a later AddFunctions call replaces it, and the new
    // one must also answer for the functions declared earlier.
    FReport.OnUserFunction = [handler = std::move(handler)](const QString& name, QVariantList& args) {
        QVariant result;
        if (handler && !handler(name, args, result))
            result = QVariant();
        return result;
    };
}

void TRcpFrxReport::SetFooterPrinted(std::function<void(double top, double height)> handler)
{
    // Calling an empty std::function would throw, so the event is detached instead.
    if (!handler) {
        FReport.OnAfterPrint = nullptr;
        return;
    }
    // The event comes for other components too, hence the cast; group footers count as footers.
    FReport.OnAfterPrint = [handler = std::move(handler)](TfrxComponent* sender) {
        auto* band = dynamic_cast<TfrxBand*>(sender);
        if (band && (band->BandType() == TfrxBandType::Footer || band->BandType() == TfrxBandType::GroupFooter))
            handler(band->PrintedTop, band->PrintedHeight);
    };
}

double TRcpFrxReport::BandHeight(const QString& bandName) const
{
    const TfrxBand* band = FReport.FindBand(bandName);
    return band ? band->Height : 0;
}

void TRcpFrxReport::Prepare(bool clear) { FReport.PrepareReport(clear); }

void TRcpFrxReport::Show(const QString& exportFileName)
{
    // A blank name leaves the title as it was. The shower gets the name untrimmed: " 12 " gives
    // the title "12" but is passed on with its spaces.
    if (!exportFileName.trimmed().isEmpty())
        FReport.ReportTitle = exportFileName.trimmed();
    FShow(FReport, exportFileName);
}

TRcpReportFactory TRcpFrxReport::Factory(TAbstApplication& app, std::function<QWidget*()> parent)
{
    // The application is held by reference and must outlive the factory and its reports. The
    // parent is asked for only when the document is shown, so it can be the window active at that
    // moment.
    return [&app, parent = std::move(parent)](const std::vector<TRcpReportDataSet>& dataSets) -> std::unique_ptr<IRcpReport> {
        return std::make_unique<TRcpFrxReport>(
            dataSets, [&app](TfrxReport& report, const QString& name) { LoadReport(app, report, name); },
            [&app, parent](TfrxReport& report, const QString& exportFileName) {
                // Set before the preview opens, because the preview is modal and exports are made
                // while it runs.
                app.SetFRExportFileName(exportFileName, QString());
                report.ShowPreparedReport(parent ? parent() : nullptr);
            });
    };
}
