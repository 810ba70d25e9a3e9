// What bulex-cli prints after a run with 1000 listed minimal forms, as text and as JSON: the
// printing should cost well under 2 ms, a small part of the run itself.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <streambuf>
#include <string>

#include "cli/cli_options.h"
#include "cli/cli_run_host.h"
#include "cli/run_output.h"
#include "engine/minimisation_run.h"
#include "tests/support/recording_host.h"

namespace {

using namespace bulex;
using namespace bulex::cli;

// 1 exactly on the sets with two, three or four ones of five arguments: 25434 minimal forms.
const char* const kSymmetric5 = "00010111011111110111111111111110";
// A random function of eight arguments (about a third each "1", "0", "-"): 40320 minimal
// forms of complexity 202.
const char* const kRandom8 =
    "-0-00-1-11-01--1-0-1-0-0101---0-1-110-11-00-110001--00-001111010"
    "10--10-0-1-10-1010-01-000-1-11111-0-1--0-01--111--1--10111010-1-"
    "00-011-00---0-1-1--101-11110--1-10----01-111011-0-1100----1-00--"
    "0-1--0-101010001-1011-011---010101-1001-11-0-0001001-010-00-100-";

// Counts what it is given and keeps nothing, as a fast terminal or a pipe would.
class CountingBuffer : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return c;
    }
};

// What a run leaves, and the host it ran with.
struct FinishedRun {
    CliRunHost host{[] { return false; }};
    RunOutcome outcome;
    const RunData& data = outcome.data;
    const ProcessTables& tables = outcome.tables;
};

const FinishedRun& RunOf(const char* values) {
    static std::map<std::string, std::unique_ptr<FinishedRun>> runs;
    std::unique_ptr<FinishedRun>& run = runs[values];
    if (!run) {
        run = std::make_unique<FinishedRun>();
        run->outcome = RunMinimisation(test::TableOf(values), RunParams{}, run->host);
    }
    return *run;
}

enum Output { kText, kTextAndLog, kJson, kJsonAndTables };

void BM_Output(benchmark::State& state, const char* values) {
    const FinishedRun& run = RunOf(values);
    if (run.data.minimalCovers.size() != 1000) {
        state.SkipWithError("the run does not list 1000 forms");
        return;
    }
    CliOptions options;
    options.log = state.range(0) == kTextAndLog;
    options.json = state.range(0) >= kJson;
    options.tables = state.range(0) == kJsonAndTables;
    CountingBuffer buffer;
    std::ostream out(&buffer);
    for (auto _ : state) {
        buffer.bytes = 0;
        WriteRunOutput(out, options, run.data, run.tables,
                       {run.data.resultText, run.data.gluingLog});
    }
    state.counters["output_bytes"] = static_cast<double>(buffer.bytes);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.bytes));
}

void OutputKinds(benchmark::internal::Benchmark* b) {
    b->ArgName("text0_log1_json2_tables3")->DenseRange(kText, kJsonAndTables);
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_Output, Symmetric5, kSymmetric5)->Apply(OutputKinds);
BENCHMARK_CAPTURE(BM_Output, Random8, kRandom8)->Apply(OutputKinds);

// The run itself, for scale.
void BM_Run(benchmark::State& state, const char* values) {
    const TruthTable table = test::TableOf(values);
    for (auto _ : state) {
        CliRunHost host([] { return false; });
        const RunOutcome outcome = RunMinimisation(table, RunParams{}, host);
        benchmark::DoNotOptimize(outcome.data.minimalCovers.data());
    }
}
BENCHMARK_CAPTURE(BM_Run, Symmetric5, kSymmetric5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, Random8, kRandom8)->Unit(benchmark::kMillisecond);

}  // namespace
