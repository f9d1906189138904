// The laboratory reports on any bytes: recognised and read by each of the
// four layouts in turn, choosing every sample offered. A report is read or
// refused with the program's error, never a crash; what is read holds only
// finite values.
#include "FuzzSupport.h"

#include "quality/labimport/LabAnalyzesImporter.h"
#include "quality/labimport/LabLayouts.h"
#include "quality/labimport/LabReportXml.h"

#include <cmath>
#include <map>

namespace {

class TFuzzStore : public ILabImportStore {
public:
    std::optional<TLabRow> Laboratory(int) override { return std::nullopt; }
    std::map<QString, TExtQltRec> ExtQlts(int) override { return {}; }
    std::map<QString, int> Measures(int) override { return {}; }
    void MapQlt(int, const QString&, const TExtQltRec&) override {}
    void UnmapQlt(int, const QString&) override {}
    void MapMeasure(int, const QString&, int) override {}
    void UnmapMeasure(int, const QString&) override {}
    int BoundHotRaw(int, const QString&) override { return 0; }
    std::optional<int> RawOfHotRaw(int) override { return std::nullopt; }
    void SaveAnalysis(int, const QString&, const QDateTime&, int) override {}
    void SaveValue(int, const QString&, int, int, double) override {}
    void AllOrNothing(const std::function<void()>& work) override { work(); }
};

template <class TLab>
void ReadAs(const TLabReportDocument& report, TFuzzStore& store)
{
    TLab lab(store);
    try {
        lab.Parse(report, [](const QStringList& texts, int& index) {
            index = int(texts.size()) - 1;
            return true;
        });
    } catch (const Exception&) {
        return;
    }
    if (lab.AnalysisCount() != 1)
        fuzz_support::Broken("a report read gives one analysis");
    const TAnalysis& a = lab.Analysis(0);
    for (int i = 0; i < a.Count(); ++i)
        if (!std::isfinite(a.Item(i).Value()))
            fuzz_support::Broken("a value read is finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_support::Init();
    const QByteArray bytes = fuzz_support::Bytes(data, size);
    TFuzzStore store;
    try {
        TLabAnalyzesImporter importer(QStringLiteral("fuzz.xml"), bytes, store);
        const TLabReportDocument report(bytes);
        ReadAs<TEurofinsAgroLabImporter>(report, store);
        ReadAs<TFendrillLabImporter>(report, store);
        ReadAs<TCVASLabImporter>(report, store);
        ReadAs<TYARVETLabImporter>(report, store);
    } catch (const ELabReportError&) {
        // Refused as a document.
    }
    return 0;
}
