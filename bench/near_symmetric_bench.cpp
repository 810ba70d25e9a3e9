// Near-symmetric functions of 7 and 8 arguments (bench/near_symmetric_functions.h), one
// benchmark per case: one run, short gluing output, the first 1000 forms listed. Counters: the
// complexity, whether the forms were counted (1) or not (0), the forms listed.
//
// Goals on one core: 7 arguments 2 s a case, 8 arguments 5 s, peak memory below 1 GiB.
// `--seed N` draws the changed sets from another seed; `--family scattered` takes symmetric
// functions with 10 to 40 % of their sets "-" instead, `--family classes` symmetric functions
// with whole weight classes "-"; `--list-cases` prints
// "name n negate values" per case for bench/near_symmetric_survey.sh, which runs the same
// functions through bulex-cli and checks their least complexity against cbc.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/case_run.h"
#include "bench/near_symmetric_functions.h"
#include "engine/minimisation_run.h"
#include "tests/support/recording_host.h"

namespace {

using namespace bulex;

// Takes "--seed N" and "--list-cases" out of argv, leaving the rest to Google Benchmark.
struct OwnOptions {
    std::uint64_t seed = bench::kNearSymmetricSeed;
    std::string family = "near";
    bool listCases = false;
    bool bad = false;
};

OwnOptions TakeOwnOptions(int& argc, char** argv) {
    OwnOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--list-cases") == 0) {
            options.listCases = true;
        } else if (std::strcmp(argv[i], "--family") == 0) {
            if (i + 1 >= argc) {
                options.bad = true;
                return options;
            }
            options.family = argv[++i];
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            char* end = nullptr;
            if (i + 1 >= argc || *argv[i + 1] == '\0' ||
                (options.seed = std::strtoull(argv[i + 1], &end, 10), *end != '\0')) {
                options.bad = true;
                return options;
            }
            ++i;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const OwnOptions options = TakeOwnOptions(argc, argv);
    if (options.bad) {
        std::fprintf(stderr, "--seed takes a decimal number, --family a name\n");
        return 1;
    }
    std::vector<bench::NearSymmetricCase> cases;
    if (options.family == "near") {
        cases = bench::NearSymmetricCases(options.seed);
    } else if (options.family == "scattered") {
        cases = bench::ScatteredDontCareCases(options.seed);
    } else if (options.family == "classes") {
        cases = bench::WeightClassDontCareCases(options.seed);
    } else {
        std::fprintf(stderr, "--family takes near, scattered or classes\n");
        return 1;
    }
    return bench::ListOrRun(cases, options.listCases, argc, argv);
}
