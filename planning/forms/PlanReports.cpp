/*
 * Reaches the template loader through the window's context and reads the name of the printing
 * enterprise from the database. Availability test and loading share one lookup, so they can't
 * disagree.
 */
#include "planning/forms/PlanReports.h"
#include "platform/base/Format.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/ClientInfo.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

namespace {

const TPlanReportLoader* Loader(const TAppContext& context)
{
    const TPlanReports& reports = context.Service<TPlanReports>();
    return reports.Load ? &reports.Load : nullptr;
}

} // namespace

bool PlanReportsAvailable(const TAppContext& context) { return Loader(context) != nullptr; }

void LoadPlanReport(const TAppContext& context, TfrxReport& report, const QString& name)
{
    const TPlanReportLoader* loader = Loader(context);
    if (!loader)
        throw Exception(Format(LC("Не найден шаблон отчета: %s"), {name}));
    (*loader)(report, name);
}

QString EnterpriseName(TFbDatabase* db)
{
    // Without a database the name is empty. A full name made of blanks counts as missing after
    // trimming and gives way to the short one.
    if (!db)
        return {};
    TClientInfo enterprise;
    enterprise.GetClientInfo(db, TEnterpriseRecord::EnterpriseClientID);
    const QString full = enterprise.ClientFName.trimmed();
    return full.isEmpty() ? enterprise.ClientName.trimmed() : full;
}
