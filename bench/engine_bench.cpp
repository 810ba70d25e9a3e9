// Timings of the minimisation run (short gluing output) on eight-argument functions whose
// search combines at most 10 implicants, so that no stop program would be started. The goal
// is well under 50 ms per whole run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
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
#include "engine/minimisation_run.h"
#include "engine/truth_table.h"
#include "tests/engine/recording_host.h"

namespace {

using namespace bulex;
using test::NullHost;

constexpr int kArguments = 8;
constexpr int kSets = 1 << kArguments;
constexpr int kMaxFreeImplicants = 10;

TruthTable TableOf(const std::string& values) {
    TruthTable table = BuildTruthTable(kArguments, NumberedNames(kArguments));
    for (int set = 0; set < kSets; ++set)
        table.SetValue(set, std::string(1, values[set]));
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
    BuildFunctionLists(table, data);
    GlueTerms(data, tables, host, bar, RunParams{});
    GroupGluingColumns(data, tables);
    AbsorbTerms(data, tables, host, bar);
    BuildCoverTable(data, tables);
    LayOutGrid32(tables);
    MarkCoverTable(data, tables);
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
        std::vector<int> order(kSets);
        for (int s = 0; s < kSets; ++s)
            order[s] = s;
        std::shuffle(order.begin(), order.end(), random);
        std::string values(kSets, '0');
        for (int k = 0; k < ones; ++k)
            values[order[k]] = '1';
        for (int k = ones; k < ones + dontCares; ++k)
            values[order[k]] = '-';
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
            values[s] = '1';
    }
    return TableOf(values);
}

void RunWhole(benchmark::State& state, const TruthTable& table) {
    NullHost host;
    int freeImplicants = 0;
    for (auto _ : state) {
        RunData data;
        ProcessTables tables;
        benchmark::DoNotOptimize(RunMinimisation(table, RunParams{}, host, data, tables));
        freeImplicants = data.freeImplicantCount;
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

void BM_Gluing_AllOnesButOneZero(benchmark::State& state) {
    const TruthTable table = AllOnesButOneZero();
    NullHost host;
    for (auto _ : state) {
        RunData data;
        ProcessTables tables;
        ProgressBar bar(host);
        BuildFunctionLists(table, data);
        GlueTerms(data, tables, host, bar, RunParams{});
        benchmark::DoNotOptimize(data.gluedTerms.size());
    }
}
BENCHMARK(BM_Gluing_AllOnesButOneZero)->Unit(benchmark::kMillisecond);

void BM_GroupingAndAbsorption_AllOnesButOneZero(benchmark::State& state) {
    const TruthTable table = AllOnesButOneZero();
    NullHost host;
    RunData glued;
    ProcessTables gluedTables;
    {
        ProgressBar bar(host);
        BuildFunctionLists(table, glued);
        GlueTerms(glued, gluedTables, host, bar, RunParams{});
    }
    for (auto _ : state) {
        state.PauseTiming();
        RunData data = glued;
        ProcessTables tables = gluedTables;
        ProgressBar bar(host);
        state.ResumeTiming();
        GroupGluingColumns(data, tables);
        AbsorbTerms(data, tables, host, bar);
        benchmark::DoNotOptimize(data.primeImplicants.size());
    }
}
BENCHMARK(BM_GroupingAndAbsorption_AllOnesButOneZero)->Unit(benchmark::kMillisecond);

void BM_CoefficientTable(benchmark::State& state) {
    const TruthTable table = Majority();
    for (auto _ : state) {
        Grid grid31;
        BuildCoefficientTable(table, grid31);
        benchmark::DoNotOptimize(grid31.Rows());
    }
}
BENCHMARK(BM_CoefficientTable)->Unit(benchmark::kMillisecond);

}  // namespace
