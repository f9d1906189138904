#pragma once
// The archive reports as the archive windows run them: the report module
// over the program's report environment (the archive's host: TRcpArchiveHost::ListReportEnv),
// the report-parameter dialog for the raw-consumption reports, and the
// module's refusals ("Данные для отчёта отсутствуют!") shown once, in the
// window; a refusal inside the dialog leaves the dialog open.
//
//   RunRcpListReport(RcpArchiveHostOf(Context()), [&](TAbstRcpListDM& dm) { dm.PrintUserActions(21); });

#include "recipes/print/AbstRcpListDM.h"

#include <functional>

struct TRcpArchiveHost;

// False when the program gives no report environment (nothing was run).
bool RunRcpListReport(const TRcpArchiveHost& host, const std::function<void(TAbstRcpListDM& dm)>& run);
