#pragma once
// The raw materials' context of the benchmarks without an application: the
// shared memory context on the benchmark's database, with the benchmark's
// own nutrients (unit 4, percent). Installed for the life of the object.

#include "tests/support/MemoryRawContext.h"

struct TBenchRawContext : TMemoryRawContext {
    TBenchRawContext(TFbDatabase* db, int firstQlt, int count)
    {
        Db = db;
        for (int id = firstQlt; id < firstQlt + count; ++id)
            AddQlt(id, 4);
    }
};
