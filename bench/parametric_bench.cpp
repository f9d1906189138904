// The parametric analysis of the demo broiler starter composed from the demo
// price list and optimised once: a 21-point sweep of its crude protein (0.8
// to 1.2 times its level, each point a staged solve with the recipe's shares
// rounded and priced), and a 41-point sweep of the price of its main raw. A
// copy of the distribution database in a temporary folder; wall-clock time.

#include "bench/BenchDb.h"
#include "bench/BenchMain.h"
#include "tests/support/DemoRcpContext.h"

#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/ParametricAnalysis.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TDemo {
    QTemporaryDir Dir;
    TFbDatabase Db{BenchClient()};
    TDemoRcpContext Ctx;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
    std::unique_ptr<TSOptimizer> Opt;
    TDemo()
    {
        const QString file = Dir.filePath(QStringLiteral("parametric-bench.fdb"));
        OpenDistributionCopy(Db, file);
        Ctx.Load(&Db);
        const int prodID = Ctx.ProductID(QStringLiteral("BR_START"));
        Rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(Ctx, Ctx.DbTran.get(), prodID, RcpIDs::DocRcp);
        Rcp->Header().SetHotRawListID(DemoSet::PriceList);
        ComposeFromHotRawList(*Rcp, Ctx.PriceLists, false);
        Rcp->RebuildQltLists();
        for (const auto& line : Rcp->RawList())
            line->SetRoundDigits(2);
        Rcp->Options().SetCalcNativeBAV(true);
        Opt = std::make_unique<TSOptimizer>(*Rcp, TSimplexPBlockOptions{});
        if (!PerformOptimize(*Opt))
            qFatal("the demo broiler starter has no optimum");
    }
    ~TDemo()
    {
        Opt.reset();
        Rcp.reset();
        Ctx.Unload();
    }
};

TDemo& Demo()
{
    static TDemo demo;
    return demo;
}

void BM_ProteinSweep21(benchmark::State& state)
{
    TDemo& demo = Demo(); // read and optimised once, outside the timing
    TRcpQlt* protein = demo.Rcp->GetQltByID(RcpIDs::Protein);
    const TSweepRange range = DefaultQltRange(*protein);
    TParametricRcpList list;
    int visible = 0;
    for (auto _ : state) {
        const std::vector<TQltSweepRow> rows = CalcQltParametricAnalysis(*demo.Rcp, *protein, range, list);
        visible = list.Count();
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetLabel("BR_START crude protein, 21 points, " + std::to_string(visible) + " with a recipe");
}

void BM_MainRawPriceSweep41(benchmark::State& state)
{
    TDemo& demo = Demo();
    TRcpRaw* main = nullptr;
    for (const auto& line : demo.Rcp->RawList())
        if (!main || line->RawPct() > main->RawPct())
            main = line.get();
    const TSweepRange range = DefaultRawRange(*main, rskPrice);
    for (auto _ : state) {
        TParametricRcpList list;
        benchmark::DoNotOptimize(CalcRawParametricAnalysis(*demo.Rcp, rskPrice, *main, range, list).data());
    }
    state.SetLabel("BR_START " + main->RawName().toStdString() + " price, 41 points");
}

BENCHMARK(BM_ProteinSweep21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainRawPriceSweep41)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunDatabaseBenchmarks(argc, argv);
}
