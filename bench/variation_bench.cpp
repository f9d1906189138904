// The expected variation of every balanced nutrient of a compound feed laid
// onto the demo line (a batch mixer of 2 t over five dosing units, a premix
// sub-line of amino acids), under the four sources the variation window
// shows: the line read, the loading checked, every block walked per nutrient.
#include "bench/BenchMain.h"
#include "core/database/QueryHelpers.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"
#include "technology/loading/RcpTechLoading.h"
#include "technology/storage/TechSchemaStore.h"
#include "technology/storage/VariationStore.h"
#include "technology/variation/RcpVariationRecipe.h"
#include "technology/variation/VariationPriceEffect.h"
#include "tests/support/DemoRcpContext.h"
#include "tests/technology/storage/DemoLoading.h"
#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechSchema.h"
#include "technology/variation/Dispersion.h"
#include "tests/technology/schema/MemorySchemaSource.h"
#include "tests/technology/variation/MemoryVariation.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace variation_test;

namespace {

// Times the variation calculation over two feeds: one held in memory with made-up nutrient data,
// and one loaded from a database copy and optimised. Both are prepared outside the timed loop,
// while the schema and the TDispersion over it are built anew in each pass, so reading and
// checking are part of the time. The database feed serves two benchmarks through
// RunWindowCalculation, which differ only in whether the guaranteed limits are priced. A feed that
// cannot be prepared or calculated ends its benchmark with an error instead of a time.
struct TDemoFeedOnLine {
    TMemorySchemaSource Schemas;
    TMemoryVariationSource Source;
    TMemoryRecipe Rcp;

    TDemoFeedOnLine()
    {
        Schemas.Put(1, TTechSchemaText::Write(TTechDemoLine::Parts()));
        const std::vector<TLoadRcpRaw> raws = {
            {101, QStringLiteral("Кукуруза"), 50, 2, {2001, 2000}},   {102, QStringLiteral("Пшеница"), 20, 2, {2001, 2000}},
            {103, QStringLiteral("Шрот соевый"), 20, 2, {2003, 2000}}, {109, QStringLiteral("Отруби"), 4, 2, {2002, 2000}},
            {105, QStringLiteral("Масло соевое"), 3, 2, {2005, 2000}}, {104, QStringLiteral("Известняк"), 1.5, 2, {2006, 2000}},
            {106, QStringLiteral("Премикс"), 1, 2, {2008, 2000}},      {107, QStringLiteral("Лизин"), 0.3, 2, {2007, 2000}},
            {108, QStringLiteral("Метионин"), 0.2, 2, {2007, 2000}},
        };
        // The schema and the loading are needed only to produce the loading text. Source keeps
        // that text, so both may end with the constructor.
        TTechSchema schema(Schemas, 1);
        TRcpTechLoading loading(schema, raws);
        loading.Prepare();
        loading.Fill(TRcpTechLoadingText::kNoRow, {});
        Source.Loading = TRcpTechLoadingText::FormatLoading(loading.GridRows());
        Source.Components = static_cast<int>(raws.size());
        // The demo models (LIB_TOOLS_DOZATOR, LIB_TOOLS_MIXER).
        Source.Dozators = {{1, {0, 100, 3, {}, {}}}, {2, {20, 2000, 0.5, {}, {}}}, {3, {1, 200, 0.3, {}, {}}},
                           {4, {1, 100, 1, {}, {}}}, {5, {0.05, 50, 0.2, {}, {}}}};
        Source.Mixers = {{1, {100, 0.9}}, {2, {2000, 0.95}}};
        // 16 balanced nutrients, each raw carrying each.
        for (int q = 1; q <= 16; ++q) {
            Rcp.Balanced.push_back(q);
            Rcp.Nutrients[q] = {q, QStringLiteral("N%1").arg(q), 10.0 + q, 9.0 + q, 12.0 + q};
            Source.Methods[q] = {0.2, 0.02, 0.4, 0.03, 0.1, 0.01};
            for (const TLoadRcpRaw& r : raws) {
                // The values differ by raw and nutrient but repeat exactly from run to run. Raw
                // 101 with nutrient 1 gives 5 + 3 + 1 = 9, and its Avg entry is 0.27.
                const double value = 5.0 + (r.RawID % 7) + q;
                Rcp.RawValues[{r.RawID, q}] = value;
                Source.Avg[{r.RawID, q}] = value * 0.03;
                // Only raws with an even number get an entry, so the lookup meets both present and
                // absent keys. The stored value runs from 1 to 3: nutrient 1 gives 2, nutrient 3
                // gives 1.
                if (r.RawID % 2 == 0)
                    Source.Situations[{r.RawID, q}] = 1 + (q % 3);
            }
        }
    }
};

void BM_VariationOfAllBalancedNutrientsUnderEverySource(benchmark::State& state)
{
    TDemoFeedOnLine demo;
    for (auto _ : state) {
        TTechSchema schema(demo.Schemas, 1);
        TDispersion disp(schema, demo.Source, demo.Rcp);
        if (disp.GetLastError() != 0) {
            state.SkipWithError("the feed is refused");
            return;
        }
        const TDispersionList list = disp.GetDispByMemBalanceQltID({vcTable, vcSupplier, vcAnalysis, vcReal});
        // 16 is the number of nutrients the constructor puts in Balanced; change both together.
        if (list.size() != 16 || list.back().CodeError != 0) {
            state.SkipWithError("a nutrient is not computed");
            return;
        }
        benchmark::DoNotOptimize(list);
    }
    state.counters["nutrients"] = 16;
}
BENCHMARK(BM_VariationOfAllBalancedNutrientsUnderEverySource)->Unit(benchmark::kMillisecond);

// The first demo compound feed of the distribution database laid onto its
// demo line, loaded and optimised, made once.
struct TDemoDbFeed {
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TDemoRcpContext Ctx;
    // Declared after Db, so the transaction is destroyed while its database still exists.
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TAbstRcpData> Loaded;
    // Points into Loaded and owns nothing. Null tells the benchmarks that the feed is unusable: it
    // was not laid on the line, is not a TMixedFeedRcpData, or was not optimised.
    TMixedFeedRcpData* Rcp = nullptr;

    TDemoDbFeed()
    {
        Db = OpenDistributionCopy(Dir.filePath(QStringLiteral("variation-bench.fdb")));
        Ctx.Load(Db.get());
        Tran = CreateReadCommittedTransaction(Db.get());
        // The ordering makes the choice repeatable: the lowest RCP_ID among the documents of the
        // asked type. The query, the laying and the loading share one transaction, so whatever the
        // laying writes through it can be read here before a commit.
        IGCFIBQuery q = ExecFIBSQL(Db.get(),
                                   QStringLiteral("select first 1 r.RCP_ID from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID "
                                                  "where d.DOC_TYPE_ID = 21 order by r.RCP_ID"),
                                   {}, Tran.get());
        const int rcpID = q->Fields(0).AsInteger();
        // A text that is not empty means the laying failed; leaving now keeps Rcp null.
        if (!tech_test::LayOnDemoLine(Db.get(), Tran.get(), rcpID).isEmpty())
            return;
        Loaded = TRcpStorage::LoadReadOnly(Ctx, Tran.get(), rcpID);
        Rcp = dynamic_cast<TMixedFeedRcpData*>(Loaded.get());
        if (Rcp) {
            TSOptimizer opt(*Rcp, {});
            // The optimiser works on the loaded recipe itself, so the timed code starts from its
            // result. On failure the pointer is dropped, though Loaded still holds the recipe.
            if (!PerformOptimize(opt))
                Rcp = nullptr;
        }
    }
};
// Each call builds another feed; it is the static reference in RunWindowCalculation that limits
// this to one.
TDemoDbFeed& DemoDbFeed() { return KeepForRun(std::make_unique<TDemoDbFeed>()); }

// What the variation window computes: the dictionaries read, every
// balanced nutrient under the four sources and, with `price`, what each
// guaranteed limit of real data costs (each on its copy of the recipe).
void RunWindowCalculation(benchmark::State& state, bool price)
{
    // Built on the first call, ahead of the timed loop, and shared by both benchmarks because both
    // come through this function.
    static TDemoDbFeed& feed = DemoDbFeed();
    if (!feed.Rcp) {
        state.SkipWithError("the demo feed is not laid or not optimised");
        return;
    }
    int priced = 0;
    for (auto _ : state) {
        TDbTechSchemaSource schemaSource(feed.Db.get(), feed.Tran.get());
        TTechSchema schema(schemaSource, TTechSchemaStore::ActiveSchemaID(feed.Db.get(), feed.Tran.get()));
        TDbVariationSource source(feed.Db.get(), feed.Tran.get());
        TRcpVariationRecipe recipe(*feed.Rcp);
        TDispersion disp(schema, source, recipe);
        if (disp.GetLastError() != 0) {
            state.SkipWithError("the feed is refused");
            return;
        }
        const TDispersionList list = disp.GetDispByMemBalanceQltID({vcTable, vcSupplier, vcAnalysis, vcReal});
        // Reset in each pass, so the counter shows the limits priced in one pass and not their sum
        // over all passes.
        priced = 0;
        if (price) {
            TVariationPriceEffect effect(*feed.Rcp);
            for (const TDispersionByQltID& e : list) {
                // A nutrient with an error or a zero ValueCj is left out of the pricing and of the
                // priced count, but still counts in "nutrients".
                if (e.CodeError != 0 || e.QLTValue.ValueCj == 0)
                    continue;
                const TRcpQlt* q = feed.Rcp->GetQltByID(e.QLTValue.QLT_ID);
                // The spread is taken from the last entry of DispValueByCondition. Real data is
                // asked for last above, so keep vcReal at the end of that list. A nutrient the
                // recipe does not know gets 0 for both bounds.
                const TGuaranteedLimits l =
                    TGuaranteedLimits::Of(q ? q->QltMin() : 0, q ? q->QltMax() : 0, e.DispValueByCondition.back().ValueSqrSj);
                // A limit pushed below zero by the spread is priced as 0: a minimum of -0.2 is
                // passed on as 0.
                benchmark::DoNotOptimize(effect.Of(e.QLTValue.QLT_ID, std::max(l.Min, 0.0), std::max(l.Max, 0.0)));
                ++priced;
            }
        }
        benchmark::DoNotOptimize(list);
        // Set inside the loop because the list lives for one pass only.
        state.counters["nutrients"] = static_cast<double>(list.size());
    }
    if (price)
        state.counters["limits priced"] = priced;
}

void BM_VariationOfADemoFeedFromTheDatabaseUnderEverySource(benchmark::State& state) { RunWindowCalculation(state, false); }
BENCHMARK(BM_VariationOfADemoFeedFromTheDatabaseUnderEverySource)->Unit(benchmark::kMillisecond);

// The same feed and the same loop as the benchmark above, so the difference between the two times
// is the cost of the pricing.
void BM_VariationWithThePriceOfEveryGuaranteedLimit(benchmark::State& state) { RunWindowCalculation(state, true); }
BENCHMARK(BM_VariationWithThePriceOfEveryGuaranteedLimit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunDatabaseBenchmarks(argc, argv); }
