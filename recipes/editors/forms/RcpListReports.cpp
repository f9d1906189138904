/*
 * Builds a report module for one call from the host's environment, lets the caller's function
 * print with it, and shows a refusal as a warning. If the environment has no parameter dialog, the
 * standard one is put in, with the parameters converted both ways. The result tells whether an
 * environment existed, so a refused report still returns true.
 */
#include "recipes/editors/forms/RcpListReports.h"

#include "core/Logger.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "platform/base/Exceptions.h"
#include "recipes/editors/forms/RcpArchiveHost.h"
#include "recipes/print/storage/RcpListReportStore.h"

#include <memory>

namespace {

// The dialog's parameters and back.
TSelRepParams ToDialog(const TRcpListReportParams& p)
{
    TSelRepParams d;
    d.start = p.start;
    d.finish = p.finish;
    d.wgroup = p.wgroup;
    d.RepType = p.RepType;
    d.SelMode = p.SelMode;
    d.Plan = p.Plan;
    d.comment = p.comment;
    d.Rcps.assign(p.Rcps.begin(), p.Rcps.end());
    d.DocType = p.DocType;
    return d;
}

// Starts from the given parameters because RepType, Rcps and DocType are not read back from the
// dialog.
TRcpListReportParams FromDialog(const TSelRepParams& d, const TRcpListReportParams& given)
{
    TRcpListReportParams p = given;
    p.start = d.start;
    p.finish = d.finish;
    p.wgroup = d.wgroup;
    p.SelMode = d.SelMode;
    p.Plan = d.Plan;
    p.comment = d.comment;
    return p;
}

void ShowRefusal(const ERcpPrintRefused& e) { AppMessageBox(ExceptionMessage(e), CONFMSG_WARNING); }

} // namespace

bool RunRcpListReport(const TRcpArchiveHost& host, const std::function<void(TAbstRcpListDM& dm)>& run)
{
    if (!host.ListReportEnv)
        return false;
    TRcpListReportEnv env = host.ListReportEnv();
    if (!env.SelectReport)
        env.SelectReport = [](const TRcpListReportParams& p, const std::function<void(const TRcpListReportParams&)>& print) {
            // The parameters and the print function are captured by value, so the callback holds
            // its own copies.
            TfmSelReport::SelectReport(ToDialog(p), [p, print](const TSelRepParams& chosen) {
                try {
                    print(FromDialog(chosen, p));
                } catch (const ERcpPrintRefused& e) {
                    ShowRefusal(e);
                }
            });
        };
    // The store must be made before env is moved into the module, as it needs env.Database.
    std::unique_ptr<IRcpListReportStore> store = RcpListReportStoreOf(env.Database);
    TAbstRcpListDM dm(std::move(env), std::move(store));
    try {
        run(dm);
    } catch (const ERcpPrintRefused& e) {
        ShowRefusal(e);
    }
    return true;
}
