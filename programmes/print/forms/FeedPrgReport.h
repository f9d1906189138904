#pragma once
// The programme editor's print commands: the report of the loaded programme
// in the preview, from which the user prints or exports it.
//
//   // "Печать кормовой программы"
//   ShowFeedPrgReport(*dm, TFeedPrgRptDM::frtFull, env);
//
// A programme that cannot be printed (a recipe not calculated) and a
// missing template are told to the user in the program's words, through
// the environment's prompt, and nothing is shown.

#include "programmes/print/FeedPrgRptDM.h"

// True when the document was shown. The economic worksheet, when given,
// prints its section.
bool ShowFeedPrgReport(TMultiBlendDM& dm, int reportType, const TRcpPrintEnv& env,
                       const TSheetDocument* economic = nullptr);
