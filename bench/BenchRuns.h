#pragma once
// How long a benchmark case runs: as its registration says, or once, as
// briefly as it can, when PABULON_BENCH_SMOKE=1 (scripts/bench-smoke runs
// every case so to show that it still works; its figures mean nothing then).

#include <cstdlib>
#include <cstring>

inline bool BenchSmokeRun()
{
    static const bool smoke = [] {
        const char* value = std::getenv("PABULON_BENCH_SMOKE");
        return value && std::strcmp(value, "1") == 0;
    }();
    return smoke;
}

// The iterations of a case that runs a fixed number of them.
inline int BenchIterations(int iterations)
{
    return BenchSmokeRun() ? 1 : iterations;
}

// The least time of a case, in seconds (one iteration in a smoke run).
inline double BenchMinTime(double seconds)
{
    return BenchSmokeRun() ? 1e-3 : seconds;
}
