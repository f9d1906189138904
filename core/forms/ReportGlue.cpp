/*
 * Connects the report engine with the program: it fills a set of service callbacks for formatting,
 * dialogs, errors and progress, and loads templates into reports. LoadReport takes the services
 * from the application's window side, loads the template, and then applies title, translation and
 * data sets, since these act on the loaded report.
 */
#include "core/forms/ReportGlue.h"

#include "core/AbstApplication.h"
#include "core/Logger.h"
#include "core/forms/AppWindowSide.h"
#include "core/forms/FormSupport.h"
#include "core/forms/ReportPreparationProgress.h"
#include "localisation/LCReport.h"
#include "localisation/TransUIMgr.h"
#include "localisation/ui/FormTranslation.h"
#include "platform/base/Format.h"
#include "platform/report/Report.h"
#include "platform/report/ReportServices.h"

#include <memory>

std::shared_ptr<TfrxReportServices> MakeProgramReportServices()
{
    auto services = std::make_shared<TfrxReportServices>();
    TfrxReportServices& s = *services;
    // A print writes its numbers in the form of its language, as its texts.
    s.FormatFloat = [](const QString& picture, double value) {
        // The scope must be a named local: it then lives until the return value is built, so the
        // formatting runs inside it.
        const TReportFormatsScope print;
        return FormatFloat(picture, value);
    };
    s.Format = [](const QString& format, const QVariantList& args) {
        const TReportFormatsScope print;
        return Format(format, args);
    };
    s.FloatToStr = [](double value) {
        const TReportFormatsScope print;
        return FloatToStr(value);
    };
    s.ExecModal = [](QDialog& dialog) { return ExecModal(dialog); };
    s.ShowError = [](const QString& message) { AppMessageBox(message, CONFMSG_ERROR); };
    s.ShowFailure = [](const std::exception& error) { ShowFailure(error); };
    // The progress of the preparations belongs to the services it is installed with.
    const auto preparation = std::make_shared<TReportPreparationProgress>();
    // Both callbacks hold the same progress object through their copied shared_ptr, so it lives as
    // long as either of them, and Ended closes the window that Continue opened.
    s.ContinuePreparation = [preparation](int pages) { return preparation->Continue(pages); };
    s.PreparationEnded = [preparation] { preparation->Ended(); };
    return services;
}

std::shared_ptr<TfrxReportServices> ProgramReportServices(const TAbstApplication& app)
{
    // A null window side, or one of another type, makes the cast null and the result empty.
    const auto* side = dynamic_cast<const TAppWindowSide*>(app.WindowSide());
    return side ? side->ReportServices() : nullptr;
}

void LoadReport(TAbstApplication& app, TfrxReport& report, const QString& repName, const QString& exportFileName,
                const QString& defaultExportDir)
{
    if (std::shared_ptr<TfrxReportServices> services = ProgramReportServices(app))
        report.SetServices(std::move(services));
    app.SetFRExportFileName(exportFileName, defaultExportDir);
    report.LoadFromFile(app.ResolveReportFile(repName));
    // What the window names this print is the title the user sees.
    if (!exportFileName.trimmed().isEmpty())
        report.ReportTitle = exportFileName.trimmed();
    // Debug mode, or no translation manager, leaves the template's own texts.
    if (!app.RunInDebugMode && app.TransUIMgr)
        TranslateReport(*app.TransUIMgr, report);
    // A report without an owner gets no data set enabled after the clearing.
    report.ClearDataSets();
    if (report.Owner())
        for (TfrxDBDataset* ds : report.Owner()->DataSets())
            report.EnableDataSet(ds);
}
