// Systems of functions minimised exactly, one benchmark per system and cost (price, terms), one
// whole run each on one core. Two groups (tests/support/system_families.h):
//   narrow/  312 systems of eight arguments and 2 to 16 outputs: the families of courses and
//            PLAs as they are and with 1 to 4 cells changed (two seeds each), ROMs of 2 to 16
//            bits (seven seeds each), random systems with 10 % and 40 % don't-cares;
//   wide/    17 to 64 outputs: ROMs of 32- and 63-bit words, the product and square beside the
//            nibbles' other arithmetic (24, 37 and 64 outputs), the decoder to 64 lines, five
//            random systems.
// Each run has the search's time limit (60 s unless `--limit-s N`). Counters: the outputs, the
// primes, the rows, the cover's cost in the cost's own measure, proved (1) or not (0), and the
// lower bound where not proved. After the runs a summary per group and cost: count, median,
// 90th percentile and max of the time to the result, how many proved, and within 2 s.
//
// Goal on one core: the price and the terms of nine in ten of the narrow systems proved within
// 2 s. `--seed N` (else BULEX_SEED, else a fixed seed) draws the random systems and changed
// cells; `--benchmark_filter=narrow/` runs one group.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/system/system_run.h"
#include "tests/support/recording_host.h"
#include "tests/support/system_families.h"

namespace {

using namespace bulex;

struct Timing {
    double seconds = 0;
    bool proved = false;
};

// The times of the runs, per group and cost, as they end.
class Summary {
public:
    void Add(const std::string& group, SystemCost cost, Timing timing) {
        timings_[{group, std::string(SystemCostKey(cost))}].push_back(timing);
    }

    void Print(double provedWithin) const {
        std::printf("\n%-8s %-6s %6s %9s %9s %9s %7s %9s\n", "group", "cost", "count", "median",
                    "p90", "max", "proved", "within");
        for (const auto& [key, timings] : timings_) {
            std::vector<double> seconds;
            int proved = 0, provedSoon = 0;
            for (const Timing& t : timings) {
                seconds.push_back(t.seconds);
                proved += t.proved ? 1 : 0;
                provedSoon += t.proved && t.seconds <= provedWithin ? 1 : 0;
            }
            std::sort(seconds.begin(), seconds.end());
            std::printf("%-8s %-6s %6zu %8.3fs %8.3fs %8.3fs %7d %9d\n", key.first.c_str(),
                        key.second.c_str(), seconds.size(), Quantile(seconds, 0.5),
                        Quantile(seconds, 0.9), seconds.back(), proved, provedSoon);
        }
        std::printf("(within: proved in at most %.0f s)\n", provedWithin);
    }

private:
    // The nearest-rank quantile of sorted values.
    static double Quantile(const std::vector<double>& sorted, double q) {
        const auto rank =
            static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
        return sorted[std::max<std::size_t>(rank, 1) - 1];
    }

    std::map<std::pair<std::string, std::string>, std::vector<Timing>> timings_;
};

void RunSystem(benchmark::State& state, const FunctionSystem& system, SystemCost cost,
               std::chrono::milliseconds limit, const std::string& group, Summary& summary) {
    SystemRunParams params;
    params.search.cost = cost;
    params.search.timeLimit = limit;
    SystemOutcome outcome;
    Timing timing;
    for (auto _ : state) {
        test::NullHost host;
        const auto start = std::chrono::steady_clock::now();
        outcome = RunSystemMinimisation(system, params, host);
        timing.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.Normal() || !outcome.forms) {
            state.SkipWithError("the run did not end normally");
            return;
        }
    }
    const SystemMinimisation& forms = *outcome.forms;
    const SystemMeasures& m = forms.cover.measures;
    timing.proved = forms.cover.optimal;
    summary.Add(group, cost, timing);
    state.counters["outputs"] = system.OutputCount();
    state.counters["primes"] = static_cast<double>(forms.table.primes.size());
    state.counters["rows"] = static_cast<double>(forms.table.rows.size());
    state.counters["cost"] = cost == SystemCost::Price ? m.price : m.termCount;
    state.counters["proved"] = timing.proved ? 1 : 0;
    if (forms.cover.lowerBound)
        state.counters["bound"] = *forms.cover.lowerBound;
    if (!timing.proved)
        state.SetLabel("bound " + std::to_string(forms.cover.lowerBound.value_or(0)));
}

// Takes "--seed N" and "--limit-s N" out of argv, leaving the rest to Google Benchmark.
struct OwnOptions {
    std::uint64_t seed = test::SystemSeed();
    long limitSeconds = 60;
    bool bad = false;
};

bool ReadNumber(const char* text, unsigned long long& number) {
    char* end = nullptr;
    if (text == nullptr || *text == '\0')
        return false;
    number = std::strtoull(text, &end, 10);
    return *end == '\0';
}

OwnOptions TakeOwnOptions(int& argc, char** argv) {
    OwnOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const bool seed = std::strcmp(argv[i], "--seed") == 0;
        const bool limit = std::strcmp(argv[i], "--limit-s") == 0;
        if (!seed && !limit) {
            argv[kept++] = argv[i];
            continue;
        }
        unsigned long long number = 0;
        if (i + 1 >= argc || !ReadNumber(argv[i + 1], number) || (limit && number == 0)) {
            options.bad = true;
            return options;
        }
        if (seed)
            options.seed = number;
        else
            options.limitSeconds = static_cast<long>(number);
        ++i;
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const OwnOptions options = TakeOwnOptions(argc, argv);
    if (options.bad) {
        std::fprintf(stderr, "--seed and --limit-s take a decimal number (the limit above 0)\n");
        return 1;
    }
    std::printf("%s\n", test::SeedNote(options.seed).c_str());
    const std::chrono::milliseconds limit{options.limitSeconds * 1000};
    Summary summary;
    const std::vector<std::tuple<std::string, std::vector<test::NamedSystem>>> groups = {
        {"narrow", test::BenchSystems(options.seed)},
        {"wide", test::WideSystems(options.seed)},
    };
    for (const auto& [group, systems] : groups) {
        for (const SystemCost cost : {SystemCost::Price, SystemCost::Terms}) {
            for (const test::NamedSystem& s : systems) {
                const std::string name =
                    group + "/" + std::string(SystemCostKey(cost)) + "/" + s.name;
                benchmark::RegisterBenchmark(name.c_str(), RunSystem, s.system, cost, limit, group,
                                             std::ref(summary))
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1)
                    ->UseRealTime();
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    summary.Print(2.0);
    return 0;
}
