#pragma once
// A mix editor window shown offscreen over an editing module that holds one
// recipe made in memory, for the benchmarks of the editors' windows.
//
//   TBenchEditorWindow<TAbstMultiBlendDM, TBenchEditor> open(ctx, MakeRecipe(ctx), {1400, 900},
//       [](TMixEditorArgs args) { return std::make_unique<TBenchEditor>(std::move(args)); });
//   open.Paint();

#include "bench/BenchMain.h"

#include "platform/ui/AppForms.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/model/RcpContext.h"

#include <QSize>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

template <class TModule, class TEditor>
struct TBenchEditorWindow {
    using TMakeEditor = std::function<std::unique_ptr<TEditor>(TMixEditorArgs args)>;

    TBenchEditorWindow(IRcpContext& ctx, std::unique_ptr<TMixedFeedRcpData> rcp, QSize size, const TMakeEditor& make)
    {
        TMultiBlendHost host;
        host.Rcp = &ctx;
        host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        DM = std::make_unique<TModule>(host, nullptr, false);
        DM->BeginLoading();
        DM->AttachRcp(std::move(rcp));
        DM->EndLoading();
        DM->SetActiveRcp(DM->GetRcp(0));
        DM->Grids().BuildData(true);
        TMixEditorArgs args;
        args.MixDM = DM.get();
        Editor = make(std::move(args));
        Editor->Initialize();
        Editor->resize(size);
        Editor->show();
    }
    // The window drawn as the screen shows it.
    void Paint() { benchmark::DoNotOptimize(Editor->grab()); }

    std::unique_ptr<TModule> DM;
    std::unique_ptr<TEditor> Editor;
};

// The main of the editors' benchmarks: offscreen unless a platform is
// named, memory reused as the program reuses it, the program's application.
inline int RunEditorBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before Qt starts any thread, as the program does.
    AllocateAsTheProgram();
    TQtApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
