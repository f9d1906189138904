#pragma once
// The raw materials of the recipe-editing benchmarks, in memory: 60 raws
// with 150 nutrients each, their values spread between 1 and 10.6.

#include "tests/support/MemoryRcpContext.h"

namespace BenchMix {
constexpr int Lines = 60;
constexpr int Nutrients = 150;
constexpr int FirstRaw = 200001;
constexpr int FirstQlt = 6001;
} // namespace BenchMix

struct TBenchMixContext : TMemoryRcpContext {
    TBenchMixContext()
    {
        using namespace BenchMix;
        for (int q = 0; q < Nutrients; ++q)
            Raw.AddQlt(FirstQlt + q, 4, 2, 2);
        for (int r = 0; r < Lines; ++r) {
            TRaw* raw = AddRaw(FirstRaw + r, {{18, 85 + r % 10}});
            for (int q = 0; q < Nutrients; ++q)
                raw->RawQltList().GetByID(FirstQlt + q)->SetValue(1 + (r * 7 + q * 13) % 97 / 10.0);
        }
    }
};
