#include "planning/forms/PlanReports.h"
#include "platform/base/Format.h"

#include "dictionaries/reference/ClientInfo.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

namespace {

TPlanReportLoader& Loader()
{
    static TPlanReportLoader loader;
    return loader;
}

} // namespace

void SetPlanReportLoader(TPlanReportLoader loader) { Loader() = std::move(loader); }

bool PlanReportsAvailable() { return static_cast<bool>(Loader()); }

void LoadPlanReport(TfrxReport& report, const QString& name)
{
    if (!Loader())
        throw Exception(Format(LC("Не найден шаблон отчета: %s"), {name}));
    Loader()(report, name);
}

QString EnterpriseName(TFbDatabase* db)
{
    if (!db)
        return {};
    TClientInfo enterprise;
    enterprise.GetClientInfo(db, TEnterpriseRecord::EnterpriseClientID);
    const QString full = enterprise.ClientFName.trimmed();
    return full.isEmpty() ? enterprise.ClientName.trimmed() : full;
}
