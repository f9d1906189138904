// The feed-programme editor over a programme of 20 compound feeds of 60
// lines each (bench/BenchProgrammeDb.h): opening it (the programme read
// under its lock, the editor's grids built) to the first painted window;
// the joint optimisation under its programme-wide limit with the repaint;
// one share typed to the repainted raw grid. The optimisation is measured
// with the recipes' shadow and difference prices (the editor's command) and
// without them (the solve alone).
// A copy of the distribution database, filled once; the embedded engine;
// offscreen; wall-clock time.

#include "bench/BenchProgrammeDb.h"

#include "bench/BenchRuns.h"
#include "core/Logger.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppForms.h"
#include "programmes/Multioptimizer.h"
#include "programmes/forms/FeedPrgEditor.h"
#include "programmes/forms/FeedPrgOpener.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace bench_programme;

// The programme open in the editor, shown offscreen at a working size.
struct TOpenEditor {
    explicit TOpenEditor(TProgrammeDb& p) : Open(p)
    {
        TMixEditorArgs args;
        args.MixDM = &Open.DM;
        TFeedPrgEditorHooks hooks;
        hooks.OptimizeJointly = OptimizeFeedPrgJointly;
        Editor = std::make_unique<TfmFeedPrgEditor>(std::move(args), TMixEditorCommandsEnv{}, false, hooks);
        Editor->Initialize();
        Editor->resize(1400, 900);
        Editor->show();
    }
    void Paint() { benchmark::DoNotOptimize(Editor->grab()); }
    TOpenProgramme Open;
    std::unique_ptr<TfmFeedPrgEditor> Editor;
};

TProgrammeDb& EditedProgramme()
{
    TProgrammeDb& p = Programme();
    p.Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
    return p;
}

void BM_OpenProgrammeEditorOf20RecipesToFirstPaint(benchmark::State& state)
{
    TProgrammeDb& p = EditedProgramme();
    for (auto _ : state) {
        TOpenEditor open(p);
        open.Paint();
        state.PauseTiming();
        open.Editor.reset();
        state.ResumeTiming();
    }
}

void BM_OptimiseProgrammeJointlyAndRepaint(benchmark::State& state)
{
    TOpenEditor open(EditedProgramme());
    open.Paint();
    for (auto _ : state) {
        open.Editor->OptimizeFeedPrg(true);
        open.Paint();
    }
    state.counters["joint"] = open.Open.DM.HasGlobalRawConstraint() ? 1 : 0;
}

// The same without the recipes' shadow and difference prices: the solve alone.
void BM_OptimiseProgrammeJointlyWithoutPricesAndRepaint(benchmark::State& state)
{
    TOpenEditor open(EditedProgramme());
    open.Paint();
    for (auto _ : state) {
        TMultioptimizer optimizer(open.Open.DM);
        optimizer.PerformOptimize(opFast);
        open.Open.DM.Grids().ShowRecipeChanges();
        open.Paint();
    }
}

void BM_OneShareEditToRepaint(benchmark::State& state)
{
    TOpenEditor open(EditedProgramme());
    open.Paint();
    TMultiBlendDM& dm = open.Open.DM;
    TMixedFeedRcpData& rcp = *dm.ActiveRcp();
    const int raw = rcp.RawList().Items(1)->RawID();
    int i = 0;
    for (auto _ : state) {
        dm.SetRcpRawPct(rcp, raw, (++i % 2) ? 2.5 : 1.5);
        QApplication::processEvents();
        benchmark::DoNotOptimize(open.Editor->dgrDDB->viewport()->grab());
    }
}

} // namespace

BENCHMARK(BM_OpenProgrammeEditorOf20RecipesToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(5));
BENCHMARK(BM_OptimiseProgrammeJointlyAndRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(5));
BENCHMARK(BM_OptimiseProgrammeJointlyWithoutPricesAndRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(5));
BENCHMARK(BM_OneShareEditToRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(50));

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AllocateAsTheProgram();
    TQtApplication app(argc, argv);
    // No box may wait for an answer.
    SetMessageBoxHook([](const TMessageBoxRequest&) { return TMsgAnswer::Ok; });
    LoadClientAndRunBenchmarks(argc, argv);
    return 0;
}
