// The premix editor (offscreen, 1500 x 950) over one premix of 40
// components (39 carriers of a vitamin each and the filler): opening it
// (the module's tables, the grids' columns, the first paint of the window),
// and a required content typed anew to the doses repainted (the premix
// calculated again, its rows shown cell by cell, the window painted), with
// the module's part of it alone beside it.
#include "bench/BenchEditorWindow.h"
#include "bench/BenchMain.h"

#include "bench/BenchRuns.h"
#include "platform/ui/AppForms.h"
#include "recipes/editing/PremixBlendDM.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "tests/support/MemoryRcpContext.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCarriers = 39;
constexpr int kFirstQlt = 7001;
constexpr int kFirstCarrier = 300001;
constexpr int kFiller = 300000;

// Vitamins in mg/kg (measure 6), each carried at 500,000 mg/kg by a raw of its own.
struct TBenchPremixContext : TMemoryRcpContext {
    TBenchPremixContext()
    {
        for (int q = 0; q < kCarriers; ++q) {
            Raw.AddQlt(kFirstQlt + q, 6, PremixIDs::VitaminsQltGroup, 2);
            AddRaw(kFirstCarrier + q, {{18, 95}, {kFirstQlt + q, 500000}})->SetPrimaryQltID(kFirstQlt + q);
        }
        AddRaw(kFiller, {{18, 88}})->SetIsFiller(true);
    }
};

std::unique_ptr<TPremixRcpData> MakePremix(TBenchPremixContext& ctx)
{
    auto premix = ctx.NewRecipe<TPremixRcpData>(22);
    premix->Doc().STRNUM = QStringLiteral("PM-1");
    premix->PrmxAddIngredient(kFiller, 100, 0, 0)->SetIsFiller(true, true);
    for (int q = 0; q < kCarriers; ++q) {
        premix->AddQltConstraint(kFirstQlt + q)->SetQltMin(1000 + 10 * q);
        premix->PrmxAddIngredient(kFirstCarrier + q, 100, 0, 0)->SetRawPrice(1000 + q);
    }
    return premix;
}

struct TOpenPremixEditor : TBenchEditorWindow<TPrmxDM, TfmPremixEditor> {
    explicit TOpenPremixEditor(TBenchPremixContext& ctx)
        : TBenchEditorWindow(ctx, MakePremix(ctx), {1500, 950}, [](TMixEditorArgs args) {
              return std::make_unique<TfmPremixEditor>(std::move(args), TMixEditorCommandsEnv{});
          })
    {
    }
};

void BM_OpenPremixEditorAndFirstPaint(benchmark::State& state)
{
    TBenchPremixContext ctx;
    for (auto _ : state) {
        TOpenPremixEditor open(ctx);
        open.Paint();
        state.PauseTiming();
        open.Editor.reset();
        open.DM.reset();
        state.ResumeTiming();
    }
    state.counters["components"] = kCarriers + 1;
}

void BM_RequiredContentToRepaintedDoses(benchmark::State& state)
{
    TBenchPremixContext ctx;
    TOpenPremixEditor open(ctx);
    open.Paint();
    TMixedFeedRcpData* premix = open.DM->GetRcp(0);
    double content = 2000;
    for (auto _ : state) {
        open.DM->SetQltNorm(premix, kFirstQlt + kCarriers / 2, 0, content);
        open.Paint();
        content = content == 2000 ? 2500 : 2000;
    }
    state.counters["filler"] = open.DM->ActivePremix()->FillerQnt();
}

// The module's part of the road alone: the premix calculated again and its
// rows shown cell by cell (what the window adds is the difference).
void BM_RequiredContentWithoutPaint(benchmark::State& state)
{
    TBenchPremixContext ctx;
    TOpenPremixEditor open(ctx);
    open.Paint();
    TMixedFeedRcpData* premix = open.DM->GetRcp(0);
    double content = 2000;
    for (auto _ : state) {
        open.DM->SetQltNorm(premix, kFirstQlt + kCarriers / 2, 0, content);
        content = content == 2000 ? 2500 : 2000;
    }
}

} // namespace

BENCHMARK(BM_RequiredContentWithoutPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(20));
BENCHMARK(BM_OpenPremixEditorAndFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));
BENCHMARK(BM_RequiredContentToRepaintedDoses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(20));

int main(int argc, char** argv) { return RunEditorBenchmarks(argc, argv); }
