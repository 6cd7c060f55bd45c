#include "bench/gui_benchmark_main.h"
#include "main_window/frm_tallyroo.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Creating the main window, which runs its Load event, and showing it: the program's own
// share of the start-up, without loading the libraries.
static void MainWindowStartUp(benchmark::State& bench) {
    for (auto _ : bench) {
        main_window::frmTallyroo window;
        window.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(MainWindowStartUp)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runGuiBenchmarks(argc, argv);
}
