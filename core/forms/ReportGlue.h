#pragma once
// What the report engine takes from the program's core: the program's
// number formatting, the modal show that tests drive, the message box for
// errors of the preview, the progress of long preparations; and the loading
// of the program's report templates, which hands each report the services
// of the application.

#include <QString>
#include <memory>

class TAbstApplication;
class TfrxReport;
struct TfrxReportServices;

// New services of the program's kind (the window side of an application
// keeps one set, which the application completes with its own answers).
std::shared_ptr<TfrxReportServices> MakeProgramReportServices();
// The services of the application's reports: those of its window side;
// none without one.
std::shared_ptr<TfrxReportServices> ProgramReportServices(const TAbstApplication& app);

// Loads the template `repName` (relative to the application's ReportsDir,
// without ".fr3", the customer's copy first: ResolveReportFile) into the
// report: hands it the application's services (ProgramReportServices), sets
// the export file name and folder, translates it into the
// report language (not in debug mode) and enables the data sets of the
// report's owner. A missing template raises EReportTemplateNotFound; a
// broken one raises EReportError.
void LoadReport(TAbstApplication& app, TfrxReport& report, const QString& repName, const QString& exportFileName = {},
                const QString& defaultExportDir = {});
