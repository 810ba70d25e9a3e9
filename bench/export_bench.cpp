// Writing the process page of an eight-argument run with full gluing output, the largest tables
// a run leaves: the page should cost a small part of the run's own time.

#include <benchmark/benchmark.h>

#include <string>

#include "export/process_html.h"
#include "tests/support/recording_host.h"

namespace {

using namespace bulex;

// 173 implicants outside the core, tables of some tens of thousands of cells.
const char* const kManyFreeImplicants =
    "--1--10--1--1-1-11-1-0-1100-1-1001-01-0111011-0-1---011110-1-0--"
    "10010-111-0---00111-0010-1-101--00-0-01-111--00--01010001111-111"
    "01-1110-0-1100---0010---100111100-1011-10-0--1-1--000-1000-0111-"
    "00-0--10011-1----01011100011----1-1-011-0-11-0111110-0001-1100-1";

void BM_ProcessHtmlOfFullGluing(benchmark::State& state) {
    const auto run = test::Minimise(kManyFreeImplicants, test::FullOutput());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page =
            ProcessHtml({run->data, run->tables, run->data.gluingLog, run->data.resultText, 0});
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ProcessHtmlOfFullGluing)->Unit(benchmark::kMillisecond);

void BM_MinimisationOfFullGluing(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(test::Minimise(kManyFreeImplicants, test::FullOutput()));
}
BENCHMARK(BM_MinimisationOfFullGluing)->Unit(benchmark::kMillisecond);

}  // namespace
