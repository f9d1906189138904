/*
 * Keeps one object of each service type and hands their addresses to the context's store. The
 * objects are made on first use and live until the program ends, so wiring code can fill them
 * through the same accessors that ProvideAppServices uses.
 */
#include "app/AppServices.h"

#include "dictionaries/framework/browsers/DctPackages.h"
#include "exchange/export/forms/PackageExport.h"
#include "formulas/FormulaServices.h"
#include "planning/forms/PlanReports.h"
#include "planning/forms/ProductionPlan.h"
#include "programmes/FeedPrgEditorOpeners.h"
#include "recipes/editors/forms/RcpArchiveHost.h"

namespace {

// The program's one service of its type.
template <class T>
T& Provided()
{
    // Each T has its own static, so two calls with the same type return the same object.
    static T service;
    return service;
}

} // namespace

void ProvideAppServices(TContextStore& store)
{
    store.Provide(&AppRcpArchiveHost());
    store.Provide(&AppFeedPrgEditorOpeners());
    store.Provide(&AppPackageExchange());
    store.Provide(&AppPlanReports());
    store.Provide(&AppPlanRequestPickers());
    store.Get<TRawQltScripts>().Provider = FormulaRawQltScripts();
}

// Mirrors ProvideAppServices: a service added there needs its line here. The type is spelled out
// because a bare nullptr cannot tell the store which slot to clear.
void WithdrawAppServices(TContextStore& store)
{
    store.Provide<TRcpArchiveHost>(nullptr);
    store.Provide<TFeedPrgEditorOpeners>(nullptr);
    store.Provide<TDctPackageExchange>(nullptr);
    store.Provide<TPlanReports>(nullptr);
    store.Provide<TPlanRequestPickers>(nullptr);
    store.Get<TRawQltScripts>().Provider = nullptr;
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
