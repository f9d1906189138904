#include "app/AppServices.h"

#include "dictionaries/framework/browsers/DctPackages.h"
#include "exchange/export/forms/PackageExport.h"
#include "planning/forms/PlanReports.h"
#include "planning/forms/ProductionPlan.h"
#include "programmes/FeedPrgEditorOpeners.h"
#include "recipes/editors/forms/RcpArchiveHost.h"

namespace {

// Each service is in the services from its first use on.
template <class T>
T& Provided()
{
    static T service;
    AppServices().Provide(&service);
    return service;
}

} // namespace

TContextServices& AppServices()
{
    static TContextServices services;
    return services;
}

TRcpArchiveHost& AppRcpArchiveHost() { return Provided<TRcpArchiveHost>(); }

TFeedPrgEditorOpeners& AppFeedPrgEditorOpeners() { return Provided<TFeedPrgEditorOpeners>(); }

TDctPackageExchange& AppPackageExchange() { return Provided<TDctPackageExchange>(); }

TPackageExportHost& AppPackageExportHost()
{
    static TPackageExportHost host;
    return host;
}

TPlanReports& AppPlanReports() { return Provided<TPlanReports>(); }

TPlanRequestPickers& AppPlanRequestPickers() { return Provided<TPlanRequestPickers>(); }
