#pragma once
// The main of the benchmarks that read a database through the embedded
// engine: a core application, the Firebird client, then the runs asked for.

#include "platform/firebird/FbClient.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

inline int RunDatabaseBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!TFbClient::Load({TFbClient::SystemLibraryName()}, &error))
        qFatal("cannot load the Firebird client: %s", qPrintable(error));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
