// The technology schema of a large line read, checked and walked as the
// loading of a recipe does: the stored bytes decoded, the tree built and
// checked, then every bunker asked for its dosing unit's mixer and premix.
#include "technology/loading/RcpTechLoading.h"
#include "technology/schema/TechSchema.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

class TBenchSource : public ITechSchemaSource {
public:
    std::optional<TTechSchemaRow> ReadSchema(int) override { return TTechSchemaRow{Data, true}; }
    double MixerCapacity(int) override { return 2000; }
    QByteArray Data;
};

// A mixer over `dozators` dosing units of `perDozator` bunkers each, the
// last bunker of the last unit a premix made of `premixBunkers` bunkers.
QByteArray LargeLine(int dozators, int perDozator, int premixBunkers)
{
    TSchemaTextParts parts;
    int bunker = 0, unique = 0;
    std::vector<std::pair<int, std::vector<int>>> units;
    for (int d = 0; d < dozators; ++d) {
        units.push_back({0, {}});
        for (int b = 0; b < perDozator; ++b)
            units.back().second.push_back(++bunker);
    }
    const int premix = units.back().second.back();
    std::vector<int> inPremix;
    for (int b = 0; b < premixBunkers; ++b)
        inPremix.push_back(++bunker);
    for (int b = 1; b <= bunker; ++b)
        parts.Equipment.push_back({ecBunker, 1, b == premix ? -1 : 2001, b, unique++, b, 0,
                                   QStringLiteral("Зерновые"), {}, QStringLiteral("NotShredded=0")});
    int next = bunker;
    const int product = ++next, mixer = ++next;
    parts.Equipment.push_back({ecFinishedFoods, 1, 0, product, unique++, 0, 0, {}, {}, {}});
    parts.Equipment.push_back({ecAmalgamator, 3, 2, mixer, unique++, 0, 0, {}, {}, {}});
    parts.Links.push_back({product, mixer});
    for (auto& unit : units) {
        unit.first = ++next;
        parts.Equipment.push_back({ecDozator, 5, 2, unit.first, unique++, 0, 0, {}, {}, {}});
        parts.Links.push_back({mixer, unit.first});
        for (int b : unit.second)
            parts.Links.push_back({unit.first, b});
    }
    const int premixMixer = ++next, premixDozator = ++next;
    parts.Equipment.push_back({ecAmalgamator, 3, 1, premixMixer, unique++, 0, 0, {}, {}, {}});
    parts.Equipment.push_back({ecDozator, 3, 5, premixDozator, unique++, 0, 0, {}, {}, {}});
    parts.Links.push_back({premix, premixMixer});
    parts.Links.push_back({premixMixer, premixDozator});
    for (int b : inPremix)
        parts.Links.push_back({premixDozator, b});
    return TTechSchemaText::ToStored(TTechSchemaText::Write(parts));
}

// 10 dosing units of 17 bunkers and a premix of 16: 200 elements.
void BM_ReadCheckAndWalkALineOf200Elements(benchmark::State& state)
{
    TBenchSource source;
    source.Data = LargeLine(10, 17, 16);
    for (auto _ : state) {
        TTechSchema schema(source, 1);
        if (!schema.EnsureLoaded() || schema.CodeError() != 0) {
            state.SkipWithError("the line does not load");
            return;
        }
        double capacity = 0;
        for (const TInfBunker& b : schema.GetListInfBunker())
            capacity += schema.IsPremix(b.NumBunker) ? 0 : schema.GetCapacityMixerByBunker(b.NumBunker);
        benchmark::DoNotOptimize(capacity);
        benchmark::DoNotOptimize(schema.GetDozatorWithBunkers());
    }
    state.counters["elements"] = 200;
}
BENCHMARK(BM_ReadCheckAndWalkALineOf200Elements)->Unit(benchmark::kMillisecond);

// What the loading window does on opening for a recipe of 60 raws on a line
// of 10 dosing units of 7 bunkers and a premix of 6: the line read, the raws
// given to the bunkers of their groups, the percents, the cycle values and
// the loading order, then the checks before saving and the loading text.
void BM_LayA60RawRecipeOntoALineOf76Bunkers(benchmark::State& state)
{
    TBenchSource source;
    source.Data = LargeLine(10, 7, 6);
    std::vector<TLoadRcpRaw> raws;
    for (int i = 0; i < 60; ++i)
        raws.push_back({5000 + i, QStringLiteral("Сырьё %1").arg(i), i < 10 ? 8.0 : 0.4, 2, {2001, 2000}});
    const std::map<int, TDozatorLimits> limits{{2, {0, 2000}}, {5, {0, 50}}};
    for (auto _ : state) {
        TTechSchema schema(source, 1);
        TRcpTechLoading loading(schema, raws);
        if (loading.Prepare() != 0) {
            state.SkipWithError("the recipe does not fit the line");
            return;
        }
        loading.Fill(TRcpTechLoadingText::kNoRow, {});
        benchmark::DoNotOptimize(loading.Check(limits));
        benchmark::DoNotOptimize(TRcpTechLoadingText::FormatLoading(loading.GridRows()));
    }
    state.counters["raws"] = 60;
}
BENCHMARK(BM_LayA60RawRecipeOntoALineOf76Bunkers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
