#pragma once
// The services of the running application's reports, those its template
// loading hands every report (the window side's). The application is the
// test's own: a test changes an answer here for its reports.

#include "app/ThisApp.h"
#include "core/forms/ReportGlue.h"
#include "platform/report/ReportServices.h"

#include <memory>

inline TfrxReportServices& AppReportServices()
{
    const std::shared_ptr<TfrxReportServices> services = ProgramReportServices(*ThisApp);
    return *services;
}
