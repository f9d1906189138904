// The raw-material window of the signed-in program over 2,000 raw
// materials with 150 nutrient values each: opening the window (the
// dictionary's rows of all groups, the group tree and the first raw's
// detail panel), 100 switches of the current raw material with the
// detail panel filled each time, and one nutrient value of the current raw
// edited in its grid and saved (the window then shows the raw again). A copy of the distribution database in a
// temporary program folder, filled once; the embedded engine; the
// offscreen platform; wall-clock time.

#include "bench/BenchProgram.h"
#include "bench/BenchRowsWritten.h"
#include "bench/BenchRuns.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRaws = 2000;
constexpr int kValuesPerRaw = 150;
constexpr int kFirstRaw = 100001;
constexpr int kFirstQlt = 5001;
constexpr int kGroup = 2001;

TBenchProgramFolder& Folder()
{
    static TBenchProgramFolder folder(TBenchRaws{kRaws, kValuesPerRaw, kFirstRaw, kFirstQlt, kGroup, true});
    return folder;
}

void App(TBenchProgramFolder& folder) { StartBenchProgram(folder); }

void BM_OpenTheRawWindow(benchmark::State& state)
{
    App(Folder());
    for (auto _ : state) {
        std::unique_ptr<TfmRawDict> window(::CreateBrowser<TfmRawDict>({BenchProgram()->Context(), nullptr, nullptr, nullptr, true}));
        window->DctDM()->RefreshDctData(kGroup, QString());
        window->DctDM()->SetCurrDctObjID(kFirstRaw);
        window->ShowCurrentRaw();
        if (window->DctDM()->Table()->RecordCount() < kRaws || !window->frmRawProps->Raw())
            state.SkipWithError("the window did not show the raw materials");
        state.counters["rows"] = window->DctDM()->Table()->RecordCount();
        window->frmRawProps->SetRaw(nullptr);
    }
}

void BM_HundredSwitchesOfTheCurrentRaw(benchmark::State& state)
{
    App(Folder());
    std::unique_ptr<TfmRawDict> window(::CreateBrowser<TfmRawDict>({BenchProgram()->Context(), nullptr, nullptr, nullptr, true}));
    window->DctDM()->RefreshDctData(kGroup, QString());
    TDataSet* table = window->DctDM()->Table();
    int step = 0;
    for (auto _ : state) {
        int detailRows = 0;
        for (int i = 0; i < 100; ++i) {
            // Each time another raw material: its values are read on first use, as in the window.
            table->Locate(QStringLiteral("RAW_ID"), kFirstRaw + (step++ * 7) % kRaws);
            window->ShowCurrentRaw();
            detailRows = window->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt.RecordCount();
        }
        if (detailRows < kValuesPerRaw)
            state.SkipWithError("the detail panel was not filled");
        state.counters["detail rows"] = detailRows;
    }
    window->frmRawProps->SetRaw(nullptr);
}

void BM_EditOneNutrientValueAndSave(benchmark::State& state)
{
    App(Folder());
    std::unique_ptr<TfmRawDict> window(::CreateBrowser<TfmRawDict>({BenchProgram()->Context(), nullptr, nullptr, nullptr, true}));
    window->DctDM()->RefreshDctData(kGroup, QString());
    window->DctDM()->SetCurrDctObjID(kFirstRaw + 1);
    window->ShowCurrentRaw();
    int step = 0;
    TBenchRowsWritten written(Folder().DbFile);
    for (auto _ : state) {
        TDataSet& rows = window->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
        if (!rows.Locate(QStringLiteral("QLT_ID"), kFirstQlt + 3)) {
            state.SkipWithError("the nutrient has no row");
            break;
        }
        rows.Edit();
        rows.FieldByName(QStringLiteral("QLT_VAL")).SetText(step++ % 2 ? QStringLiteral("0,5") : QStringLiteral("0,25"));
        rows.Post();
        window->DctDM()->Save();
        window->ShowCurrentRaw();
    }
    written.Report(state);
    window->frmRawProps->SetRaw(nullptr);
}

} // namespace

BENCHMARK(BM_OpenTheRawWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(3));
BENCHMARK(BM_HundredSwitchesOfTheCurrentRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(3));
BENCHMARK(BM_EditOneNutrientValueAndSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(3));

int main(int argc, char** argv) { return RunProgramBenchmarks(argc, argv); }
