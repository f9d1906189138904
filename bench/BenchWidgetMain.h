#pragma once
// The main of the benchmarks that need widgets (the report engine, the
// grids): an offscreen application unless a platform is named, then the
// runs asked for; RunWidgetDatabaseBenchmarks loads the database client
// first and frees the run's databases while it still works.

#include "bench/BenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int RunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

inline int RunWidgetDatabaseBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadClientAndRunBenchmarks(argc, argv);
    return 0;
}
