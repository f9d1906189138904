// The report template reader and the preparation on any template: it is
// read and prepared, or refused with EReportError; never a crash, a stack
// overflow or a preparation without end, and a band read is 0 or at least
// a tenth of a millimetre high.
#include "FuzzSupport.h"

#include "platform/report/Report.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/ReportObjects.h"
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
        for (const auto& page : report.Pages())
            for (const auto& owned : page->Owned)
                if (const auto* band = dynamic_cast<const TfrxBand*>(owned.get()); band && band->Height > 0 && band->Height < 0.1)
                    fuzz_support::Broken("a band too low to show was read");
        report.PrepareReport();
    } catch (const EReportError&) {
    } catch (const EScriptError&) {
    }
    return 0;
}
