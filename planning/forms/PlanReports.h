#pragma once
// What the planning windows print with: the program's report templates,
// loaded by relative name through the loader the application sets when it
// registers the module, and the name of the enterprise that prints.

#include <QString>
#include <functional>

class TfrxReport;
class TFbDatabase;

// Loads a report template of the program by its relative name (the
// application's LoadReport); the application sets it when it registers the module.
using TPlanReportLoader = std::function<void(TfrxReport& report, const QString& name)>;

void SetPlanReportLoader(TPlanReportLoader loader);
// Whether the windows can print (a loader was set).
bool PlanReportsAvailable();
// Loads the template through the loader (a missing template raises).
void LoadPlanReport(TfrxReport& report, const QString& name);
// The full name of the enterprise (client 1) of the database, else its short name.
QString EnterpriseName(TFbDatabase* db);
