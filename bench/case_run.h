#pragma once

// One benchmark case: the whole run of a function, timed, and as counters what it found and
// what settled its search.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/minimisation_run.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex::bench {

inline void RunCase(benchmark::State& state, const std::string& values, bool negate) {
    const TruthTable table = test::TableOf(values);
    RunParams params;
    params.negate = negate;
    RunOutcome outcome;
    for (auto _ : state) {
        test::NullHost host;
        outcome = RunMinimisation(table, params, host);
        if (!outcome.Normal()) {
            state.SkipWithError("the run did not end normally");
            return;
        }
    }
    const RunData& data = outcome.data;
    state.counters["complexity"] = data.minimalComplexity;
    state.counters["count_exact"] = data.minimalCoverCount.has_value() ? 1 : 0;
    state.counters["listed"] = static_cast<double>(data.minimalCovers.size());
    if (data.searchStats) {
        state.counters["parts"] = static_cast<double>(data.searchStats->parts);
        state.counters["solver_calls"] = static_cast<double>(data.searchStats->solverCalls);
        state.counters["tied"] = data.searchStats->settledBy == SettledBy::Tied ? 1 : 0;
        state.SetLabel(data.searchStats->countGaveUp.empty()
                           ? "counted"
                           : "count gave up: " + GiveUpName(data.searchStats->countGaveUp.back()));
    }
}

// With `list`, prints "name n negate values" per case for the surveys that run the same cases
// through bulex-cli; otherwise runs each case once as a benchmark. Returns main's status.
template <typename Case>
int ListOrRun(const std::vector<Case>& cases, bool list, int argc, char** argv) {
    if (list) {
        for (const Case& c : cases)
            std::printf("%s %d %d %s\n", c.name.c_str(), c.n, c.negate ? 1 : 0, c.values.c_str());
        return 0;
    }
    for (const Case& c : cases) {
        benchmark::RegisterBenchmark(c.name.c_str(), RunCase, c.values, c.negate)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bulex::bench
