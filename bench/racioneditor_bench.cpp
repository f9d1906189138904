// The demo dairy ration of the distribution database in the ration editor
// (offscreen, 1400 x 900): opening it to the first painted grids (the
// ration read in the editor's transaction, the module's tables, the
// window with its requirement page and the first paint), and the
// requirement calculation of the factorial engine (its scripts compiled, as
// the program keeps them) followed by the least-cost optimisation, both as
// steps of the history. A copy of the distribution database in a temporary
// folder; wall-clock time.
#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "bench/BenchRuns.h"
#include "tests/support/DemoRcpContext.h"

#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamsDct.h"
#include "platform/ui/AppForms.h"
#include "recipes/editing/RacionDM.h"
#include "recipes/editors/forms/RacionEditor.h"
#include "recipes/model/RcpQlt.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TDemo {
    QTemporaryDir Dir;
    TFbDatabase Db{BenchClient()};
    TDemoRcpContext Ctx;
    std::unique_ptr<TRcpParamsDct> Params;
    std::unique_ptr<TDbRacionScriptContext> ScriptCtx;
    std::unique_ptr<TRacionScriptList> Scripts;
    int RacionID = 0;
    TDemo()
    {
        const QString file = Dir.filePath(QStringLiteral("racioneditor-bench.fdb"));
        OpenDistributionCopy(Db, file);
        Ctx.Load(&Db);
        Params = std::make_unique<TRcpParamsDct>([this] { return &Db; });
        Params->Load();
        ScriptCtx = std::make_unique<TDbRacionScriptContext>([this] { return &Db; }, *Params);
        Scripts = std::make_unique<TRacionScriptList>(*ScriptCtx);
        Ctx.RacionScriptList = Scripts.get();
        TFbQuery q(&Db, Ctx.DbTran.get());
        q.SetSQL(QStringLiteral("select first 1 DOC_ID from DOC_DCT where DOC_TYPE_ID = 24"));
        q.ExecQuery();
        RacionID = q.Eof() ? 0 : q.Fields(0).AsInteger();
    }
    ~TDemo()
    {
        Ctx.RacionScriptList = nullptr;
        Ctx.Unload();
    }
};

TDemo& Demo()
{
    static auto* demo = &KeepForRun(std::make_unique<TDemo>());
    return *demo;
}

struct TOpenRacion {
    TOpenRacion()
    {
        TDemo& demo = Demo();
        Host.Rcp = &demo.Ctx;
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        Store = std::make_unique<TRcpDbStore>(demo.Ctx, *demo.Ctx.DbTran);
        DM = std::make_unique<TRacionDM>(Host, Store.get(), false);
        DM->Load(demo.RacionID);
        TMixEditorArgs args;
        args.MixDM = DM.get();
        Editor = std::make_unique<TfmRacionEditor>(std::move(args), TMixEditorCommandsEnv{}, false,
                                                   std::vector<TIDName>{{1, QStringLiteral("Нормы по чистой энергии лактации")}});
        Editor->Initialize();
        Editor->resize(1400, 900);
        Editor->show();
    }
    // The window drawn as the screen shows it.
    void Paint() { benchmark::DoNotOptimize(Editor->grab()); }

    TMultiBlendHost Host;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TRacionDM> DM;
    std::unique_ptr<TfmRacionEditor> Editor;
};

void BM_OpenDemoRacionToFirstPaint(benchmark::State& state)
{
    if (Demo().RacionID == 0) {
        state.SkipWithError("no demo ration in the distribution database");
        return;
    }
    for (auto _ : state) {
        TOpenRacion open;
        open.Paint();
        state.PauseTiming();
        open.Editor.reset();
        open.DM.reset();
        state.ResumeTiming();
    }
}

void BM_CalculateRequirementAndOptimise(benchmark::State& state)
{
    if (Demo().RacionID == 0) {
        state.SkipWithError("no demo ration in the distribution database");
        return;
    }
    TOpenRacion open;
    TRacionRcpData& racion = *open.DM->ActiveRacion();
    for (auto _ : state) {
        open.DM->CalculateRequirement();
        open.DM->PerformOptimization(racion);
    }
    state.counters["cost"] = racion.RawCost();
    state.counters["NEL_min"] = racion.GetQltByID(102)->QltMin();
}

} // namespace

BENCHMARK(BM_OpenDemoRacionToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));
BENCHMARK(BM_CalculateRequirementAndOptimise)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(20));

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TQtApplication app(argc, argv);
    LoadClientAndRunBenchmarks(argc, argv);
    return 0;
}
