// How soon bulex-cli ends after Ctrl+C or SIGTERM in each phase of a run: reading its input,
// gluing, the search, the listing of every form, and printing to a pipe nobody reads. The
// time is from the signal to the process's end, as its parent sees it; the goal is half a
// second in every phase.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/textbook_functions.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bulex::test::ChildIo;

using bulex::test::AtLeast;
using bulex::test::kHardFunction;
using bulex::test::SymmetricValues;

struct Phase {
    std::vector<std::string> args;
    ChildIo io;
    std::chrono::milliseconds moment;  // after the start, well inside the phase
};

Phase PhaseNamed(const std::string& name) {
    if (name == "input")
        return {{"-"}, ChildIo::HeldInput(), 300ms};
    if (name == "gluing")
        return {{"--full", "--values", SymmetricValues("001111100")}, {}, 300ms};
    if (name == "search")
        return {{"--values", kHardFunction}, {}, 1000ms};
    if (name == "listing")
        return {{"--max-forms", "0", "--values", SymmetricValues("0011100")}, {}, 4000ms};
    return {{"--log", "--full", "--values", SymmetricValues(AtLeast(8, 4))},
            ChildIo::To(ChildIo::UnreadPipe),
            1500ms};
}

void BM_EndAfterSignal(benchmark::State& state, const std::string& phaseName, int signal) {
    const Phase phase = PhaseNamed(phaseName);
    std::vector<std::string> args{"--html", "page.html"};
    args.insert(args.end(), phase.args.begin(), phase.args.end());
    int run = 0;
    for (auto _ : state) {
        bulex::test::ChildProcess child(BULEX_CLI_PATH, args,
                                        "bulex-stop-bench-" + std::to_string(::getpid()) + "-" +
                                            phaseName + "-" + std::to_string(run++),
                                        phase.io);
        if (!child.Started() || !child.WaitForInterruptHandler()) {
            state.SkipWithError("bulex-cli did not start");
            return;
        }
        const auto sent = child.SignalAt(phase.moment, signal);
        if (!sent) {
            state.SkipWithError("the run ended before the moment");
            return;
        }
        const bulex::test::Ended ended = child.Wait(30s);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - *sent).count());
        if (!ended.status)
            state.SkipWithError("killed: it did not end by itself");
    }
}

void RegisterAll() {
    for (const char* phase : {"input", "gluing", "search", "listing", "printing"}) {
        for (const auto& [name, signal] :
             {std::pair{"SIGINT", SIGINT}, std::pair{"SIGTERM", SIGTERM}}) {
            benchmark::RegisterBenchmark(
                (std::string("BM_EndAfterSignal/") + phase + "/" + name).c_str(), BM_EndAfterSignal,
                std::string(phase), signal)
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
