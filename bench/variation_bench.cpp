// The expected variation of every balanced nutrient of a compound feed laid
// onto the demo line (a batch mixer of 2 t over five dosing units, a premix
// sub-line of amino acids), under the four sources the variation window
// shows: the line read, the loading checked, every block walked per nutrient.
#include "technology/loading/RcpTechLoading.h"
#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechSchema.h"
#include "technology/variation/Dispersion.h"
#include "tests/technology/schema/MemorySchemaSource.h"
#include "tests/technology/variation/MemoryVariation.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace variation_test;

namespace {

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
                const double value = 5.0 + (r.RawID % 7) + q;
                Rcp.RawValues[{r.RawID, q}] = value;
                Source.Avg[{r.RawID, q}] = value * 0.03;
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
        if (list.size() != 16 || list.back().CodeError != 0) {
            state.SkipWithError("a nutrient is not computed");
            return;
        }
        benchmark::DoNotOptimize(list);
    }
    state.counters["nutrients"] = 16;
}
BENCHMARK(BM_VariationOfAllBalancedNutrientsUnderEverySource)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
