#pragma once
// What the planning windows print with: the program's report templates,
// loaded by relative name through the loader the application puts into the
// context it hands the windows (TAppContext::Service<T>), and the name of
// the enterprise that prints.
//
//   TPlanReports reports{[](TfrxReport& report, const QString& name) { ... }};
//   context.Store->Provide(&reports);

#include <QString>
#include <functional>

class TfrxReport;
class TAppContext;
class TFbDatabase;

// Loads a report template of the program by its relative name (the
// application's LoadReport).
using TPlanReportLoader = std::function<void(TfrxReport& report, const QString& name)>;

struct TPlanReports {
    TPlanReportLoader Load;
};

// Whether the windows of the context can print (it has a loader).
bool PlanReportsAvailable(const TAppContext& context);
// Loads the template through the context's loader (a missing template or
// loader raises).
void LoadPlanReport(const TAppContext& context, TfrxReport& report, const QString& name);
// The full name of the enterprise (client 1) of the database, else its short name.
QString EnterpriseName(TFbDatabase* db);
