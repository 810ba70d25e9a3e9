// How soon bulex-cli ends after Ctrl+C or SIGTERM in each phase of a run: reading its input,
// gluing, the search, the listing of every form, and printing to a pipe nobody reads. The
// time is from the signal to the process's end, as its parent sees it; the goal is half a
// second in every phase.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using bulex::test::ChildIo;

// The symmetric function of n arguments that is 1 on the sets with a number of ones in `weights`.
std::string Symmetric(int n, std::vector<int> weights) {
    std::string values;
    for (unsigned set = 0; set < (1u << n); ++set) {
        const int ones = std::popcount(set);
        values += std::find(weights.begin(), weights.end(), ones) != weights.end() ? '1' : '0';
    }
    return values;
}

const char* const kHardFunction =
    "0000000100010111000101110111111100010111011111110111111111111110"
    "0001011101111111011111111111111001111111111111101111111011101001"
    "0001011101111111011111111111111001111111111111101111111011101001"
    "-111111111111110111111101110100111111110111010011110100110010110";

struct Phase {
    std::vector<std::string> args;
    ChildIo io;
    std::chrono::milliseconds moment;  // after the start, well inside the phase
};

Phase PhaseNamed(const std::string& name) {
    if (name == "input")
        return {{"-"}, ChildIo::HeldInput(), 300ms};
    if (name == "gluing")
        return {{"--full", "--values", Symmetric(8, {2, 3, 4, 5, 6})}, {}, 300ms};
    if (name == "search")
        return {{"--values", kHardFunction}, {}, 1000ms};
    if (name == "listing")
        return {{"--max-forms", "0", "--values", Symmetric(6, {2, 3, 4})}, {}, 4000ms};
    return {{"--log", "--full", "--values", Symmetric(8, {4, 5, 6, 7, 8})},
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
