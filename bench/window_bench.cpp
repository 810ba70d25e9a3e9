// The window's side of the work, offscreen: from the command to the result shown for an
// eight-argument function, the count changed to 8, and the process window shown with its six
// tables. The engine's own run is timed beside the first, so that the window's share shows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/recording_host.h"
#include "tests/support/test_services.h"
#include "tests/support/textbook_functions.h"
#include "ui/main_window.h"
#include "ui/process_window.h"

#include <QTabWidget>

namespace {

using namespace bulex;

const std::string kRandom8 = test::RandomValues(8, 6, 45, 10);

// A shown main window of its own, with answered dialogs and a status directory.
struct Window {
    Window() : services(directory.path()), window(services.Services()) {
        window.show();
        QCoreApplication::processEvents();
    }
    void Fill(const std::string& values) {
        window.SetCount(8);
        ui::test::SetValues(window, values.c_str());
        QCoreApplication::processEvents();
    }
    QTemporaryDir directory;
    ui::test::TestServices services;
    ui::MainWindow window;
};

void BM_EngineRunAlone(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(test::Minimise(kRandom8));
}
BENCHMARK(BM_EngineRunAlone)->Unit(benchmark::kMillisecond);

// From "Минимизировать" to the result in the box, the lists filled and the window repainted.
void BM_CommandToResultShown(benchmark::State& state) {
    Window w;
    w.Fill(kRandom8);
    for (auto _ : state) {
        if (!ui::test::MinimiseAndWait(w.window))
            state.SkipWithError("the run did not end");
        w.window.repaint();
    }
}
BENCHMARK(BM_CommandToResultShown)->Unit(benchmark::kMillisecond);

// The same with 1000 listed forms: the lists and the result box take them in one piece.
void BM_CommandToResultShownOf1000Forms(benchmark::State& state) {
    Window w;
    w.Fill(test::SymmetricValues("001100110"));
    for (auto _ : state) {
        w.window.CleanResult();
        if (!ui::test::MinimiseAndWait(w.window))
            state.SkipWithError("the run did not end");
        w.window.repaint();
    }
}
BENCHMARK(BM_CommandToResultShownOf1000Forms)->Unit(benchmark::kMillisecond);

// The count set to 8 from 7: the table rebuilt and shown.
void BM_CountChangeTo8(benchmark::State& state) {
    Window w;
    for (auto _ : state) {
        state.PauseTiming();
        w.window.SetCount(7);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w.window.SetCount(8);
        w.window.repaint();
    }
}
BENCHMARK(BM_CountChangeTo8)->Unit(benchmark::kMillisecond);

// The process window shown after an eight-argument run, each of its six tables painted.
void BM_ProcessWindowShown(benchmark::State& state) {
    Window w;
    w.Fill(kRandom8);
    if (!ui::test::MinimiseAndWait(w.window))
        state.SkipWithError("the run did not end");
    ui::ProcessWindow& process = *w.window.Process();
    for (auto _ : state) {
        w.window.ShowProcess();
        for (int page = 0; page < 3; ++page) {
            process.TabStrip1()->setCurrentIndex(page);
            process.repaint();
        }
        state.PauseTiming();
        process.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProcessWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
