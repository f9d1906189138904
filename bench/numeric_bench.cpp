// Rounding and formatting run for every cell of every recipe grid.
#include "core/NumericHelpers.h"
#include "platform/base/Format.h"

#include <benchmark/benchmark.h>

static void BM_RoundToDigits(benchmark::State& state)
{
    double x = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundToDigits(x, 3, false));
        x += 0.001234;
    }
}
BENCHMARK(BM_RoundToDigits);

static void BM_FormatMessage(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Fmt(QStringLiteral("%s: %d (%.2f%%)"), QStringLiteral("Рецепт"), 42, 12.345));
}
BENCHMARK(BM_FormatMessage);

// The grids' display texts: a picture per column, the shortest text elsewhere.
static void BM_FormatFloatPicture(benchmark::State& state)
{
    double x = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFloat(QStringLiteral("#,##0.###"), x));
        x += 12.345678;
    }
}
BENCHMARK(BM_FormatFloatPicture);

static void BM_FloatToStr(benchmark::State& state)
{
    double x = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(x));
        x += 0.1234567;
    }
}
BENCHMARK(BM_FloatToStr);

BENCHMARK_MAIN();
