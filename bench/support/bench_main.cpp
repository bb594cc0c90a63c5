#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/heap_tuning.h"

// Benchmarks run inside a QApplication with the heap set up like the program's, on the offscreen
// platform.
int main(int argc, char* argv[]) {
    HeapTuning::keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
