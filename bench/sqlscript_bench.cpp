// The text side of the SQL script engine on large statements: reading a
// statement of many lines with its lines masked for the log, and cutting it
// into words (block comments removed first). Each should grow linearly with
// the statement (the complexity is reported as O(N)).
#include "core/database/ScriptParser.h"
#include "core/database/ScriptSecrets.h"

#include <benchmark/benchmark.h>

namespace {

// A statement of about `bytes` characters in lines of about 80: a bulk
// insert of many rows, with a block comment now and then.
QStringList StatementLines(qsizetype bytes)
{
    QStringList lines{QStringLiteral("insert into RAW_DICT (RAW_ID, NAME, PRICE) values")};
    qsizetype size = lines.first().size();
    for (int row = 0; size < bytes; ++row) {
        QString line = QStringLiteral("  (%1, 'raw material %1', %2.5),").arg(row).arg(row % 1000);
        if (row % 10 == 0)
            line += QStringLiteral(" /* row %1 */").arg(row);
        size += line.size() + 1;
        lines << line;
    }
    lines.last().chop(1);
    lines.last() += QLatin1Char(';');
    return lines;
}

void BM_StatementWords(benchmark::State& state)
{
    const QStringList lines = StatementLines(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(StatementWords(lines));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StatementWords)->RangeMultiplier(2)->Range(128 << 10, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_ReadAndMaskStatement(benchmark::State& state)
{
    const QStringList lines = StatementLines(state.range(0));
    for (auto _ : state) {
        TScriptReader reader(lines);
        TScriptLineMasker masker;
        masker.StartStatement();
        qsizetype masked = 0;
        const QStringList statement =
            reader.ReadStatement([&](const QString& line, int) { masked += masker.MaskLine(line).size(); });
        benchmark::DoNotOptimize(statement);
        benchmark::DoNotOptimize(masked);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadAndMaskStatement)->RangeMultiplier(2)->Range(128 << 10, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
