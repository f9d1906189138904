/*
 * Makes a report module for this single call and turns a refusal into a warning prompt and any
 * other Exception into an error prompt, returning false for both.
 */
#include "programmes/print/forms/FeedPrgReport.h"

#include "platform/base/Exceptions.h"

bool ShowFeedPrgReport(TMultiBlendDM& dm, int reportType, const TRcpPrintEnv& env, const TSheetDocument* economic)
{
    try {
        TFeedPrgRptDM(dm, env).MakeReport(reportType, economic);
        return true;
    } catch (const ERcpPrintRefused& e) {
        // Without a prompt the false result alone tells of it.
        if (env.Prompt)
            env.Prompt(e.Message(), CONFMSG_WARNING, TMsgButtons::Default);
    } catch (const Exception& e) {
        // A missing template names itself; the engine's errors say what broke.
        if (env.Prompt)
            env.Prompt(e.Message(), CONFMSG_ERROR, TMsgButtons::Default);
    }
    return false;
}
