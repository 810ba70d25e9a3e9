// Drawing the circuit of an eight-argument minimal form of some thirty terms, so that the window
// can follow the chosen cover at once: the goal is under 20 ms. The run itself is made once,
// outside the timing.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/circuit/circuit_counts.h"
#include "engine/circuit/run_circuit.h"
#include "export/circuit_svg.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace {

using namespace bulex;

void BM_CircuitSvgOfEightArguments(benchmark::State& state, Basis basis) {
    RunParams params;
    params.conjunctiveForms = true;
    params.drawTables = false;
    // 35 % ones, 10 % "-": minimal forms of 35 terms, their conjunctive ones of 38 clauses.
    const auto run = test::Minimise(test::RandomValues(8, 1000, 35, 10), params);
    std::size_t bytes = 0;
    int parts = 0;
    for (auto _ : state) {
        const std::optional<Circuit> circuit = RunCircuit(run->data, basis, 0);
        const std::string svg = CircuitSvg(*circuit);
        bytes = svg.size();
        parts = static_cast<int>(circuit->form.parts.size());
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["parts"] = parts;
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_CircuitSvgOfEightArguments, and_or_not, Basis::AndOrNot)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CircuitSvgOfEightArguments, nand, Basis::Nand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CircuitSvgOfEightArguments, nor, Basis::Nor)->Unit(benchmark::kMillisecond);

}  // namespace
