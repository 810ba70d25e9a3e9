// Timings of the minimisation run (short gluing output) on eight-argument functions whose
// search combines at most 10 implicants, so that no stop program would be started. The goal
// is well under 50 ms per whole run. Full gluing output is timed by itself: it grows with
// what it writes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/absorption.h"
#include "engine/coefficient_table.h"
#include "engine/core.h"
#include "engine/cover_table.h"
#include "engine/function_lists.h"
#include "engine/gluing.h"
#include "engine/index_grouping.h"
#include "engine/memory_budget.h"
#include "engine/minimisation_run.h"
#include "engine/run_error.h"
#include "engine/stage_context.h"
#include "engine/stop_check.h"
#include "engine/truth_table.h"
#include "tests/support/recording_host.h"

namespace {

using namespace bulex;
using test::NullHost;

constexpr int kArguments = 8;
constexpr int kSets = 1 << kArguments;
constexpr int kMaxFreeImplicants = 10;

TruthTable TableOf(const std::string& values) {
    TruthTable table = BuildTruthTable(kArguments, NumberedNames(kArguments));
    for (int set = 0; set < kSets; ++set)
        table.SetValue(set, std::string(1, values[static_cast<std::size_t>(set)]));
    return table;
}

// K of the function's search, from the stages before it; nullopt when the run would refuse it.
std::optional<int> FreeImplicantCount(const TruthTable& table) {
    const SetCounts counts = CountSets(table, '1');
    if (counts.targetSetCount == 0 || counts.termSetCount == kSets)
        return std::nullopt;
    NullHost host;
    ProgressBar bar(host);
    RunData data;
    ProcessTables tables;
    const RunParams params;
    MemoryBudget budget(params.memoryBudgetBytes);
    StopCheck stop(host);
    const StageContext context{host, bar, budget, stop, params};
    BuildFunctionLists(table, data);
    GlueTerms(data, tables, context);
    GroupGluingColumns(data, tables, context);
    AbsorbTerms(data, tables, context);
    BuildCoverTable(data, tables, context);
    LayOutGrid32(tables);
    MarkCoverTable(data, tables, context);
    FindCore(data);
    return data.freeImplicantCount;
}

// Among 300 seeded random functions with `ones` sets valued 1 and `dontCares` valued "-",
// the first with the most free implicants up to kMaxFreeImplicants: the hardest search that
// still runs without the stop program.
TruthTable SparseFunction(int ones, int dontCares, unsigned seed) {
    std::mt19937 random(seed);
    std::optional<TruthTable> best;
    int bestK = -1;
    for (int attempt = 0; attempt < 300; ++attempt) {
        std::vector<std::size_t> order(kSets);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::shuffle(order.begin(), order.end(), random);
        std::string values(kSets, '0');
        for (int k = 0; k < ones + dontCares; ++k)
            values[order[static_cast<std::size_t>(k)]] = k < ones ? '1' : '-';
        TruthTable table = TableOf(values);
        const auto k = FreeImplicantCount(table);
        if (k && *k <= kMaxFreeImplicants && *k > bestK) {
            bestK = *k;
            best = std::move(table);
        }
    }
    if (!best) {
        std::fprintf(stderr, "no function with %d ones and K <= %d\n", ones, kMaxFreeImplicants);
        std::abort();
    }
    return *best;
}

TruthTable AllOnesButOneZero() {
    std::string values(kSets, '1');
    values[kSets / 3] = '0';
    return TableOf(values);
}

// 1 where at least five of the eight arguments are 1: 56 essential implicants.
TruthTable Majority() {
    std::string values(kSets, '0');
    for (int s = 0; s < kSets; ++s) {
        if (std::popcount(static_cast<unsigned>(s)) >= 5)
            values[static_cast<std::size_t>(s)] = '1';
    }
    return TableOf(values);
}

void RunWhole(benchmark::State& state, const TruthTable& table,
              const RunParams& params = RunParams{}) {
    NullHost host;
    int freeImplicants = 0;
    for (auto _ : state) {
        const RunOutcome outcome = RunMinimisation(table, params, host);
        benchmark::DoNotOptimize(outcome.ending);
        freeImplicants = outcome.data.freeImplicantCount;
    }
    state.counters["K"] = freeImplicants;
}

void BM_WholeRun_Sparse(benchmark::State& state) {
    // The library calls this several times while it settles the iteration count; the search
    // for the function runs once.
    static std::map<std::pair<int, int>, TruthTable> functions;
    const std::pair<int, int> key{static_cast<int>(state.range(0)),
                                  static_cast<int>(state.range(1))};
    auto found = functions.find(key);
    if (found == functions.end()) {
        found = functions.emplace(key, SparseFunction(key.first, key.second, 17)).first;
    }
    RunWhole(state, found->second);
}
BENCHMARK(BM_WholeRun_Sparse)
    ->Args({8, 0})
    ->Args({16, 0})
    ->Args({24, 8})
    ->Args({32, 0})
    ->Args({40, 8})
    ->Unit(benchmark::kMillisecond);

void BM_WholeRun_AllOnesButOneZero(benchmark::State& state) {
    RunWhole(state, AllOnesButOneZero());
}
BENCHMARK(BM_WholeRun_AllOnesButOneZero)->Unit(benchmark::kMillisecond);

void BM_WholeRun_Majority(benchmark::State& state) {
    RunWhole(state, Majority());
}
BENCHMARK(BM_WholeRun_Majority)->Unit(benchmark::kMillisecond);

// The same run without the process tables, as bulex-cli makes it without --tables or --html.
void BM_WholeRunWithoutTables_Majority(benchmark::State& state) {
    RunParams params;
    params.drawTables = false;
    RunWhole(state, Majority(), params);
}
BENCHMARK(BM_WholeRunWithoutTables_Majority)->Unit(benchmark::kMillisecond);

// Gluing alone; the glued term count as a counter.
void GlueOnly(benchmark::State& state, const TruthTable& table, const RunParams& params) {
    NullHost host;
    std::size_t glued = 0;
    for (auto _ : state) {
        RunData data;
        ProcessTables tables;
        ProgressBar bar(host);
        MemoryBudget budget(params.memoryBudgetBytes);
        StopCheck stop(host);
        BuildFunctionLists(table, data);
        GlueTerms(data, tables, {host, bar, budget, stop, params});
        glued = data.gluedTerms.size();
        benchmark::DoNotOptimize(glued);
    }
    state.counters["glued"] = static_cast<double>(glued);
}

void BM_Gluing_AllOnesButOneZero(benchmark::State& state) {
    GlueOnly(state, AllOnesButOneZero(), RunParams{});
}
BENCHMARK(BM_Gluing_AllOnesButOneZero)->Unit(benchmark::kMillisecond);

// A random function with 85 % ones: its full output keeps 1.7 million terms, a rank of 1.66
// million among them. Comparing every pair took minutes; the goal is the stages before the
// search well under 10 s, gluing under one.
TruthTable EightyFivePercentOnes() {
    return TableOf(
        "1111111111011111101111111101101011100111011111111010001100011111"
        "1100111111011111001011111111101001111111011111011111111111111111"
        "1011111111111111111111111111011101111111111111111111110110001001"
        "1111111111110100011111111011101111111101111011111111111100111111");
}

void BM_FullGluing_EightyFivePercentOnes(benchmark::State& state) {
    RunParams params;
    params.gluingMode = GluingOutputMode::Full;
    GlueOnly(state, EightyFivePercentOnes(), params);
}
BENCHMARK(BM_FullGluing_EightyFivePercentOnes)->Unit(benchmark::kMillisecond);

// A full output that does not fit the default budget: the rank that would overflow it is
// refused before it is built, so error 7 comes at once (goal: well under 2 s).
void BM_FullGluing_OutOfMemory_AllOnesButOneZero(benchmark::State& state) {
    RunParams params;
    params.gluingMode = GluingOutputMode::Full;
    const TruthTable table = AllOnesButOneZero();
    NullHost host;
    for (auto _ : state) {
        RunData data;
        ProcessTables tables;
        ProgressBar bar(host);
        MemoryBudget budget(params.memoryBudgetBytes);
        StopCheck stop(host);
        BuildFunctionLists(table, data);
        try {
            GlueTerms(data, tables, {host, bar, budget, stop, params});
            state.SkipWithError("the full output fitted the budget");
        } catch (const RunError& error) {
            benchmark::DoNotOptimize(error.Number());
        }
    }
}
BENCHMARK(BM_FullGluing_OutOfMemory_AllOnesButOneZero)->Unit(benchmark::kMillisecond);

void GroupAndAbsorb(benchmark::State& state, const TruthTable& table, const RunParams& params) {
    NullHost host;
    RunData glued;
    ProcessTables gluedTables;
    {
        ProgressBar bar(host);
        MemoryBudget budget(RunParams{}.memoryBudgetBytes);
        StopCheck stop(host);
        BuildFunctionLists(table, glued);
        GlueTerms(glued, gluedTables, {host, bar, budget, stop, params});
    }
    for (auto _ : state) {
        state.PauseTiming();
        RunData data = glued;
        ProcessTables tables = gluedTables;
        ProgressBar bar(host);
        MemoryBudget budget(params.memoryBudgetBytes);
        StopCheck stop(host);
        const StageContext context{host, bar, budget, stop, params};
        state.ResumeTiming();
        GroupGluingColumns(data, tables, context);
        AbsorbTerms(data, tables, context);
        benchmark::DoNotOptimize(data.primeImplicants.size());
    }
}

void BM_GroupingAndAbsorption_AllOnesButOneZero(benchmark::State& state) {
    GroupAndAbsorb(state, AllOnesButOneZero(), RunParams{});
}
BENCHMARK(BM_GroupingAndAbsorption_AllOnesButOneZero)->Unit(benchmark::kMillisecond);

void BM_FullGroupingAndAbsorption_EightyFivePercentOnes(benchmark::State& state) {
    RunParams params;
    params.gluingMode = GluingOutputMode::Full;
    GroupAndAbsorb(state, EightyFivePercentOnes(), params);
}
BENCHMARK(BM_FullGroupingAndAbsorption_EightyFivePercentOnes)->Unit(benchmark::kMillisecond);

void BM_CoefficientTable(benchmark::State& state) {
    const TruthTable table = Majority();
    NullHost host;
    ProgressBar bar(host);
    const RunParams params;
    MemoryBudget budget(params.memoryBudgetBytes);
    StopCheck stop(host);
    const StageContext context{host, bar, budget, stop, params};
    for (auto _ : state) {
        Grid grid31;
        BuildCoefficientTable(table, grid31, context);
        benchmark::DoNotOptimize(grid31.Rows());
    }
}
BENCHMARK(BM_CoefficientTable)->Unit(benchmark::kMillisecond);

}  // namespace
