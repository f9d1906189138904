#pragma once
// The archive reports as the archive windows run them: the report module
// over the program's report environment (RcpArchiveHost().ListReportEnv),
// the report-parameter dialog for the raw-consumption reports, and the
// module's refusals ("Данные для отчёта отсутствуют!") shown once, in the
// window; a refusal inside the dialog leaves the dialog open.
//
//   RunRcpListReport([&](TAbstRcpListDM& dm) { dm.PrintUserActions(21); });

#include "recipes/print/AbstRcpListDM.h"

#include <functional>

// False when the program gives no report environment (nothing was run).
bool RunRcpListReport(const std::function<void(TAbstRcpListDM& dm)>& run);
