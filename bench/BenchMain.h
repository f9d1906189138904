#pragma once
// The main of the benchmarks that read a database through the embedded
// engine: a core application, the Firebird client, then the runs asked for.

#include "platform/firebird/FbClient.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

// Loads the Firebird client and runs the benchmarks asked for, once the
// caller has made its application.
inline void LoadClientAndRunBenchmarks(int& argc, char** argv)
{
    QString error;
    if (!TFbClient::Load({TFbClient::SystemLibraryName()}, &error))
        qFatal("cannot load the Firebird client: %s", qPrintable(error));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

inline int RunDatabaseBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    LoadClientAndRunBenchmarks(argc, argv);
    return 0;
}
