// The script engine: compiling a formula program of 200 lines, and running
// a 30-line formula compared with the same arithmetic written in C++.
// Aims: compile under 5 ms; a run within 50 times the C++ loop.

#include "bench/BenchRuns.h"
#include "platform/script/ScriptEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

// A formula book's program: 60 nutrients, the scratch variables, the
// initialisation lines and a body of formulas, 200 lines in all.
QStringList FormulaProgram200()
{
    QStringList lines{"var"};
    // Each list item is one program line, so the size can be counted: 1 for "var", 60 nutrients,
    // 20 scratch variables and 4 more make 85 before the initialisation calls. The arg call fills
    // both %1 places of those calls with the same id.
    for (int id = 1; id <= 60; ++id)
        lines << QStringLiteral("__%1: Variant = 0;").arg(id);
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("tmp%1: Variant;").arg(i);
    lines << "InitFinish: Variant;" << "begin" << "" << "InitFinish := 0;";
    for (int id = 1; id <= 60; ++id)
        lines << QStringLiteral("__%1:= InitVar('__%1');").arg(id);
    lines << "InitFinish := 1;";
    int id = 1;
    // The header and the initialisation take 146 lines, so this loop adds 53 formulas and stops at
    // 199, which leaves the last line for "end.".
    while (lines.size() < 199) {
        // The remainders plus 1 stay within 1 to 60, so a formula never names an undeclared
        // nutrient. With id 3, a is 4, b is 22 and c is 40, and the if form is written: __22 is
        // set from __4 and __40.
        const int a = id % 60 + 1, b = (id * 7) % 60 + 1, c = (id * 13) % 60 + 1;
        if (id % 3 == 0)
            lines << QStringLiteral("if __%1 > 10 then __%2 := __%1 * 0.5 + Max(__%3, 1) else __%2 := Power(__%3, 2) / 100;")
                         .arg(a).arg(b).arg(c);
        else
            lines << QStringLiteral("__%1 := (__%2 - __%3) * 1.05 + tmp%4;").arg(a).arg(b).arg(c).arg(id % 20 + 1);
        ++id;
    }
    lines << "end.";
    return lines;
}

// The body assigns each of its working variables before reading it and never writes to the seven
// inputs, so repeated runs give the same result. Otherwise the divisions by k would build up from
// run to run.
const char* const kFormula30 = R"(var
  __7: Variant = 11.2; __9: Variant = 3.1; __10: Variant = 6.4; __15: Variant = 5.2; __17: Variant = 12.5;
  __49: Variant = 0.05; __50: Variant = 0.6; __18, __20, __22, __23, __3, __4, __31, __24, __51, __52, k, t: Variant;
begin
  __18 := 100 - __17;
  k := __18 / 100;
  __20 := __7 * 0.052;
  __22 := __7 * 0.018;
  __23 := __22 + __7 * 0.017;
  __31 := __7 * 0.036;
  __24 := __7 * 0.012;
  t := __7 * 4.1 + __9 * 9.3 + (__18 - __7 - __9 - __10 - __15) * 4.2;
  if t < 0 then
    t := 0;
  __3 := t * 4.1868 / 1000;
  __4 := __3 * 0.95 - __10 * 0.01;
  if __10 > 8 then
    __4 := __4 - (__10 - 8) * 0.05
  else
    __4 := __4 + 0.1;
  __51 := Max(__49, 0.1);
  __52 := Min(__50 * k, 1.5);
  __20 := __20 / k;
  __22 := __22 / k;
  __23 := __23 / k;
  __31 := __31 / k;
  __24 := __24 / k;
  __3 := __3 / k;
  __4 := __4 / k;
  __51 := __51 / k;
  __52 := __52 / k;
  t := __20 + __22 + __23 + __31 + __24;
end.)";

// Each member is the script variable of the same number. The first line repeats the script's
// starting values and has to change together with them.
struct TFormulaData {
    double n7 = 11.2, n9 = 3.1, n10 = 6.4, n15 = 5.2, n17 = 12.5, n49 = 0.05, n50 = 0.6;
    double n18 = 0, n20 = 0, n22 = 0, n23 = 0, n3 = 0, n4 = 0, n31 = 0, n24 = 0, n51 = 0, n52 = 0, k = 0, t = 0;
};

// The same arithmetic as kFormula30.
void NativeFormula(TFormulaData& d)
{
    d.n18 = 100 - d.n17;
    // With n17 at 12.5, n18 is 87.5 and k is 0.875, the divisor of the closing lines.
    d.k = d.n18 / 100;
    d.n20 = d.n7 * 0.052;
    d.n22 = d.n7 * 0.018;
    d.n23 = d.n22 + d.n7 * 0.017;
    d.n31 = d.n7 * 0.036;
    d.n24 = d.n7 * 0.012;
    // The bracket comes to 61.6, so t is 45.92 + 28.83 + 258.72 = 333.47 and the limit at zero
    // does not act.
    d.t = d.n7 * 4.1 + d.n9 * 9.3 + (d.n18 - d.n7 - d.n9 - d.n10 - d.n15) * 4.2;
    if (d.t < 0)
        d.t = 0;
    d.n3 = d.t * 4.1868 / 1000;
    d.n4 = d.n3 * 0.95 - d.n10 * 0.01;
    // The input 6.4 takes the else branch here, as in the script.
    if (d.n10 > 8)
        d.n4 = d.n4 - (d.n10 - 8) * 0.05;
    else
        d.n4 = d.n4 + 0.1;
    d.n51 = std::max(d.n49, 0.1);
    d.n52 = std::min(d.n50 * d.k, 1.5);
    d.n20 = d.n20 / d.k;
    d.n22 = d.n22 / d.k;
    d.n23 = d.n23 / d.k;
    d.n31 = d.n31 / d.k;
    d.n24 = d.n24 / d.k;
    d.n3 = d.n3 / d.k;
    d.n4 = d.n4 / d.k;
    d.n51 = d.n51 / d.k;
    d.n52 = d.n52 / d.k;
    // t is used again, now for the sum of five quotients: 11.2 * 0.153 / 0.875 = 1.9584. This is
    // the value the ratio benchmark compares.
    d.t = d.n20 + d.n22 + d.n23 + d.n31 + d.n24;
}

// Appends the formula to the engine's lines, so it expects a fresh engine. A compile error ends
// the process, so a caller that gets control back can go straight to Execute.
void Compile30(TScriptEngine& fs)
{
    fs.Lines() << QString::fromLatin1(kFormula30);
    if (!fs.Compile())
        qFatal("%s at %s", qPrintable(fs.ErrorMsg()), qPrintable(fs.ErrorPos()));
}

} // namespace

static void BM_Compile200LineFormulaProgram(benchmark::State& state)
{
    TScriptEngine fs;
    // The program calls InitVar 60 times, so the function is registered before the first
    // compilation.
    fs.AddMethod("function InitVar(AQltID: string): Variant", [](const QString&, QVariantList&) { return QVariant(1.0); });
    fs.Lines() = FormulaProgram200();
    for (auto _ : state)
        if (!fs.Compile())
            state.SkipWithError(qPrintable(fs.ErrorMsg()));
    state.counters["lines"] = double(fs.ProgramLines().size());
}
BENCHMARK(BM_Compile200LineFormulaProgram)->Unit(benchmark::kMillisecond);

static void BM_Run30LineFormula(benchmark::State& state)
{
    TScriptEngine fs;
    // Compiled ahead of the loop, so the time is that of Execute alone.
    Compile30(fs);
    for (auto _ : state)
        fs.Execute();
    benchmark::DoNotOptimize(fs.Variable("t"));
}
BENCHMARK(BM_Run30LineFormula)->Unit(benchmark::kMicrosecond);

static void BM_Native30LineFormula(benchmark::State& state)
{
    TFormulaData d;
    for (auto _ : state) {
        // Giving away the address makes the compiler assume that d may have changed, and
        // ClobberMemory makes it write the results out. Without the pair it could work out the
        // constant inputs in advance or drop the repeated runs.
        benchmark::DoNotOptimize(&d);
        NativeFormula(d);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Native30LineFormula)->Unit(benchmark::kMicrosecond);

// The processor time of this thread, so that a busy machine does not skew
// the comparison.
static double ThreadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// 100,000 runs of each in the same process; the counter "ratio" is script
// time over C++ time.
static void BM_FormulaRatio100k(benchmark::State& state)
{
    TScriptEngine fs;
    Compile30(fs);
    TFormulaData d;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        // The clock is read around the whole batch, not around each run, so the cost of reading it
        // hardly counts against the short C++ formula.
        for (int i = 0; i < 100'000; ++i)
            fs.Execute();
        const double t1 = ThreadSeconds();
        for (int i = 0; i < 100'000; ++i) {
            benchmark::DoNotOptimize(&d);
            NativeFormula(d);
            benchmark::ClobberMemory();
        }
        const double t2 = ThreadSeconds();
        const double script = t1 - t0;
        const double native = t2 - t1;
        // Assigned anew in each iteration, so the report shows the last one. Script time of 200 ms
        // against 5 ms of C++ gives a ratio of 40.
        state.counters["script_ms"] = script * 1000;
        state.counters["cpp_ms"] = native * 1000;
        state.counters["ratio"] = script / native;
    }
    // Both sides must end with the same t, or the ratio would compare different work. The
    // tolerance leaves room for rounding.
    if (std::abs(fs.Variable("t").toDouble() - d.t) > 1e-9)
        state.SkipWithError("the script and the C++ code disagree");
}
BENCHMARK(BM_FormulaRatio100k)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));

BENCHMARK_MAIN();
