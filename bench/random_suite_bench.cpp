// The whole run (short gluing output) over a fixed suite of 200 random functions of eight
// arguments, values "1", "0" and "-" in proportions 45:45:10. Reports the median and the
// slowest run; the goals are at most 10 ms and at most 1 s on one core.
//
// The suite's generator is a plain 64-bit linear congruential one, so that other programs
// (bench/peer_comparison.py) can rebuild the same functions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/minimisation_run.h"
#include "engine/truth_table.h"
#include "tests/support/recording_host.h"

namespace {

using namespace bulex;
using test::NullHost;

constexpr int kSuiteSize = 200;

// Values of function `index` of the suite: "1" below 45, "0" below 90, else "-".
std::string SuiteValues(int index) {
    std::uint64_t state = 1000 + static_cast<std::uint64_t>(index);
    std::string values;
    for (int set = 0; set < 256; ++set) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const auto draw = static_cast<int>((state >> 33) % 100);
        values += draw < 45 ? '1' : draw < 90 ? '0' : '-';
    }
    return values;
}

std::vector<TruthTable> Suite() {
    std::vector<TruthTable> suite;
    for (int index = 0; index < kSuiteSize; ++index) {
        TruthTable table = BuildTruthTable(8, NumberedNames(8));
        const std::string values = SuiteValues(index);
        for (int set = 0; set < 256; ++set)
            table.SetValue(set, std::string(1, values[static_cast<std::size_t>(set)]));
        suite.push_back(std::move(table));
    }
    return suite;
}

void BM_RandomSuiteOfEightArguments(benchmark::State& state) {
    const std::vector<TruthTable> suite = Suite();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (const TruthTable& table : suite) {
            NullHost host;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(RunMinimisation(table, RunParams{}, host));
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["max_ms"] = milliseconds.back();
}

BENCHMARK(BM_RandomSuiteOfEightArguments)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
