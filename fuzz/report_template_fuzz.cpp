// The report template reader and the preparation on any template: it is
// read and prepared, or refused with EReportError; never a crash, a stack
// overflow or a preparation without end.
#include "FuzzSupport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptErrors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TfrxReport report;
    report.PrepareLimits.MaxPages = 50;
    report.PrepareLimits.MaxBands = 5'000;
    report.Script().SetStepLimit(20'000);
    try {
        report.LoadFromString(QString::fromUtf8(fuzz_support::Bytes(data, size)),
                              fuzz_support::WorkDir() + QStringLiteral("/reports/Fuzz.fr3"));
        report.PrepareReport();
    } catch (const EReportError&) {
    } catch (const EScriptError&) {
    }
    return 0;
}
