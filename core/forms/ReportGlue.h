#pragma once
// What the report engine takes from the program's core: the program's
// number formatting, the modal show that tests drive, the message box for
// errors of the preview (set once at start-up); and the loading of the
// program's report templates.

#include <QString>

class TAbstApplication;
class TfrxReport;

void InstallReportServices();

// Loads the template `repName` (relative to the application's ReportsDir,
// without ".fr3", the customer's copy first: ResolveReportFile) into the
// report: sets the export file name and folder, translates it into the
// report language (not in debug mode) and enables the data sets of the
// report's owner. A missing template raises EReportTemplateNotFound; a
// broken one raises EReportError.
void LoadReport(TAbstApplication& app, TfrxReport& report, const QString& repName, const QString& exportFileName = {},
                const QString& defaultExportDir = {});
