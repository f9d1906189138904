// The recipe-editing data module's tables: building them for one compound
// feed of 60 lines and for 20 such recipes side by side (the raw grid, the
// header grid, the nutrient and ratio grids and the current raw's values),
// and a changed share of one line with the recipe valued again and the
// tables following it cell by cell (no table built anew). The recipes are
// made in memory: 60 raw materials with 150 nutrients each, 40 of them
// shown as constraints, 2 ratios. A share typed into the grid of a recipe
// composed by hand goes the way of a user's edit, with its undo item.

#include "bench/BenchMain.h"
#include "bench/BenchMixContext.h"

#include "bench/BenchRuns.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RcpKinds.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kLines = BenchMix::Lines;
constexpr int kShown = 40;
constexpr int kFirstRaw = BenchMix::FirstRaw;
constexpr int kFirstQlt = BenchMix::FirstQlt;
using TBenchContext = TBenchMixContext;

std::unique_ptr<TMixedFeedRcpData> MakeRecipe(TBenchContext& ctx, int variant)
{
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    for (int r = 0; r < kLines; ++r) {
        TRcpRaw* line = rcp->AddIngredient(kFirstRaw + r, 0, 0);
        line->SetRawPct(100.0 / kLines);
        line->SetRawMax(10 + (r + variant) % 5);
        line->SetRawPrice(100 + r * 5 + variant);
    }
    for (int q = 0; q < kShown; ++q)
        rcp->AddQltConstraint(kFirstQlt + q)->SetQltMin(1);
    rcp->AddQltRelConstraint(kFirstQlt, kFirstQlt + 1);
    rcp->AddQltRelConstraint(kFirstQlt + 2, kFirstQlt + 3);
    rcp->Calc().SetCalcState(rcsRcpOptimal, true);
    return rcp;
}

struct TBenchModule {
    explicit TBenchModule(int recipes)
    {
        TMultiBlendHost host;
        host.Rcp = &Ctx;
        host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        DM = std::make_unique<TAbstMultiBlendDM>(host, nullptr, false);
        DM->Grids().DisableBuildData();
        for (int i = 0; i < recipes; ++i)
            DM->AttachRcp(MakeRecipe(Ctx, i));
        DM->Grids().EnableBuildData(true);
        DM->Grids().BuildData(true);
    }
    TBenchContext Ctx;
    std::unique_ptr<TAbstMultiBlendDM> DM;
};

void BM_BuildTables(benchmark::State& state)
{
    TBenchModule module(static_cast<int>(state.range(0)));
    for (auto _ : state)
        module.DM->Grids().BuildData(true);
    state.counters["raw rows"] = module.DM->Grids().mdsMultiBlendData.RecordCount();
    state.counters["raw columns"] = module.DM->Grids().mdsMultiBlendData.FieldCount();
}

void BM_ChangeOneShareAndRevalue(benchmark::State& state)
{
    TBenchModule module(static_cast<int>(state.range(0)));
    TMixedFeedRcpData& rcp = *module.DM->GetRcp(0);
    const int builds = module.DM->Grids().BuildCount();
    bool up = false;
    for (auto _ : state) {
        up = !up;
        module.DM->SetRcpRawPct(rcp, kFirstRaw + 7, up ? 2.5 : 100.0 / kLines);
    }
    if (module.DM->Grids().BuildCount() != builds)
        state.SkipWithError("a table was built anew");
}

// A share typed into the raw grid of a recipe composed by hand, as the
// grid's editor writes it: the cell, the undo item, the recipe valued again
// and the tables following it.
void BM_TypeOneShareInTheGrid(benchmark::State& state)
{
    TBenchModule module(static_cast<int>(state.range(0)));
    TMixedFeedRcpData& rcp = *module.DM->GetRcp(0);
    rcp.Calc().SetCalcMode(rcmManually);
    module.DM->Grids().BuildData(false);
    TMemTableEh& raws = module.DM->Grids().mdsMultiBlendData;
    TField* share = module.DM->Grids().FieldsCache().RcpField(0, mdstMultiblendData, mbctPercent);
    raws.Locate(QStringLiteral("RAW_ID"), kFirstRaw + 7);
    const int builds = module.DM->Grids().BuildCount();
    bool up = false;
    for (auto _ : state) {
        up = !up;
        raws.Edit();
        share->SetText(up ? QStringLiteral("2.5") : QString::number(100.0 / kLines));
        raws.Post();
    }
    if (module.DM->Grids().BuildCount() != builds)
        state.SkipWithError("a table was built anew");
    state.counters["undo items"] = module.DM->History().UndoRedoMgr().Count();
}

} // namespace

BENCHMARK(BM_TypeOneShareInTheGrid)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_BuildTables)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));
BENCHMARK(BM_ChangeOneShareAndRevalue)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(BenchMinTime(2));

int main(int argc, char** argv) { return RunDatabaseBenchmarks(argc, argv); }
