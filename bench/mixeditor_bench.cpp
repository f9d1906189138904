// The mix editor (offscreen, 1400 x 900) over one compound feed of 60 lines
// and 150 nutrients, all of them constraints: opening it (the module's
// tables, the grids' columns and the first paint of the window), and one
// optimisation through the window's road (optimise, the tables updated row
// by row, repaint), next to the optimisation alone.
#include "bench/BenchMain.h"
#include "bench/BenchEditorWindow.h"
#include "bench/BenchMixContext.h"

#include "bench/BenchRuns.h"
#include "platform/ui/AppForms.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kLines = BenchMix::Lines;
constexpr int kNutrients = BenchMix::Nutrients;
constexpr int kFirstRaw = BenchMix::FirstRaw;
constexpr int kFirstQlt = BenchMix::FirstQlt;
using TBenchContext = TBenchMixContext;

std::unique_ptr<TMixedFeedRcpData> MakeRecipe(TBenchContext& ctx)
{
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->Doc().STRNUM = QStringLiteral("B-1");
    for (int r = 0; r < kLines; ++r) {
        TRcpRaw* line = rcp->AddIngredient(kFirstRaw + r, 0, 0);
        line->SetRawPct(100.0 / kLines);
        line->SetRawMax(10 + r % 5);
        line->SetRawPrice(100 + r * 5);
    }
    // Every nutrient constrained; a quarter of them tight enough to bind.
    for (int q = 0; q < kNutrients; ++q)
        rcp->AddQltConstraint(kFirstQlt + q)->SetQltMin(q % 4 == 0 ? 4.5 : 1);
    return rcp;
}

class TBenchEditor : public TfmAbstMixEditor {
public:
    explicit TBenchEditor(TMixEditorArgs args) : TfmAbstMixEditor(std::move(args)) {}

protected:
    QString GetDocKindName() const override { return QStringLiteral("Рецепт"); }
    TMixType GetMixType() const override { return mixRcp; }
    QString GetAttributesTitle() const override { return QStringLiteral("Свойства рецепта"); }
    void UpdateCaption() override {}
};

struct TOpenEditor : TBenchEditorWindow<TAbstMultiBlendDM, TBenchEditor> {
    explicit TOpenEditor(TBenchContext& ctx)
        : TBenchEditorWindow(ctx, MakeRecipe(ctx), {1400, 900},
                             [](TMixEditorArgs args) { return std::make_unique<TBenchEditor>(std::move(args)); })
    {
    }
};

void BM_OpenEditorAndFirstPaint(benchmark::State& state)
{
    TBenchContext ctx;
    for (auto _ : state) {
        TOpenEditor open(ctx);
        open.Paint();
        state.PauseTiming();
        open.Editor.reset();
        open.DM.reset();
        state.ResumeTiming();
    }
}

void BM_OptimiseAndRepaint(benchmark::State& state)
{
    TBenchContext ctx;
    TOpenEditor open(ctx);
    open.Paint();
    for (auto _ : state) {
        if (!open.Editor->RecalculateMix())
            state.SkipWithError("the optimisation failed");
        open.Paint();
    }
    state.counters["state"] = open.DM->GetRcp(0)->Calc().CalcState();
}

// The optimiser alone through the module (what the window's road adds is
// the difference to the benchmark above).
void BM_OptimiseOnly(benchmark::State& state)
{
    TBenchContext ctx;
    TOpenEditor open(ctx);
    for (auto _ : state)
        open.DM->PerformOptimization(*open.DM->GetRcp(0));
}

} // namespace

BENCHMARK(BM_OptimiseOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));
BENCHMARK(BM_OpenEditorAndFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));
BENCHMARK(BM_OptimiseAndRepaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(BenchIterations(10));

int main(int argc, char** argv) { return RunEditorBenchmarks(argc, argv); }
