#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// The main() of a benchmark that needs widgets: measured off screen unless a display is
// asked for through QT_QPA_PLATFORM.
inline int runGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
