#pragma once
// The main of the benchmarks that read a database through the embedded
// engine: a core application, the Firebird client, then the runs asked for.

#include "bench/BenchDb.h"
#include "platform/firebird/FbClient.h"
#include "platform/system/LocalTimeZone.h"
#include "platform/system/MemoryReuse.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

// Frees and reuses memory and reads the local time zone as the program
// does (ProgramMain); PABULON_BENCH_DEFAULT_MALLOC=1 measures with the C
// library's defaults.
inline void AllocateAsTheProgram()
{
    if (qEnvironmentVariableIntValue("PABULON_BENCH_DEFAULT_MALLOC") == 0)
        KeepFreedMemoryForReuse();
    ReadLocalTimeZoneOnce();
}

// Loads the Firebird client and runs the benchmarks asked for, once the
// caller has made its application.
inline void LoadClientAndRunBenchmarks(int& argc, char** argv)
{
    AllocateAsTheProgram();
    QString error;
    if (!BenchClient().Load({TFbClient::SystemLibraryName()}, &error))
        qFatal("cannot load the Firebird client: %s", qPrintable(error));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    FreeRunObjects(); // the databases, while the client still works
    benchmark::Shutdown();
}

inline int RunDatabaseBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    LoadClientAndRunBenchmarks(argc, argv);
    return 0;
}
