// The functions of textbooks, one benchmark each (one run, short gluing output, the first 1000
// forms listed): every symmetric function of 1 to 8 arguments whose value by weight is not
// constant, and its negation; the four bits of a ones-counter of 8 inputs in both polarities;
// near-symmetric functions (2 or 3 sets flipped or made "-", fixed seed) in both polarities.
// Counters: the complexity, whether the forms were counted (1) or not (0), the forms listed.
//
// Goals on one core: up to 6 arguments 0.5 s a case, 7 arguments 2 s, 8 arguments 10 s (the
// counter bits too), peak memory below 1 GiB; every count exact up to 7 arguments and 95 % of
// those of 8. `--list-cases` prints "name n negate values" per case for
// bench/textbook_survey.sh, which runs the same functions through bulex-cli.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/case_run.h"
#include "engine/minimisation_run.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace {

using namespace bulex;

struct TextbookCase {
    std::string name;
    int n = 0;
    bool negate = false;
    std::string values;
};

void AddBothPolarities(std::vector<TextbookCase>& cases, const std::string& name, int n,
                       const std::string& values) {
    cases.push_back({name, n, false, values});
    cases.push_back({name + "/neg", n, true, values});
}

std::vector<TextbookCase> TextbookCases() {
    std::vector<TextbookCase> cases;
    for (int n = 1; n <= 8; ++n) {
        // Bit w of `code` is the value on weight w; all zeros and all ones are no functions.
        for (unsigned code = 1; code + 1 < (1u << (n + 1)); ++code) {
            std::string byWeight;
            for (int w = 0; w <= n; ++w)
                byWeight += test::Bit((code >> w) & 1);
            AddBothPolarities(cases, "sym/n" + std::to_string(n) + "/" + byWeight, n,
                              test::SymmetricValues(byWeight));
        }
    }
    for (int bit = 0; bit < 4; ++bit) {
        AddBothPolarities(cases, "counter8/bit" + std::to_string(bit), 8,
                          test::SymmetricValues(test::CounterBit(8, bit)));
    }
    test::Lcg random(2024);
    for (int n = 6; n <= 8; ++n) {
        for (int k = 0; k < 6; ++k) {
            std::string byWeight;
            for (int w = 0; w <= n; ++w)
                byWeight += test::Bit(random.Below(2) != 0);
            byWeight[0] = '0';  // not constant
            byWeight[static_cast<std::size_t>(n / 2)] = '1';
            const int flips = static_cast<int>(random.Below(4));  // 0..3, with 3 - flips "-"
            const std::string values =
                test::NearSymmetric(byWeight, flips, 3 - flips, 100 + static_cast<unsigned>(k));
            AddBothPolarities(cases,
                              "near/n" + std::to_string(n) + "/" + std::to_string(k) + "/" +
                                  byWeight + "/" + std::to_string(flips) + "f" +
                                  std::to_string(3 - flips) + "d",
                              n, values);
        }
    }
    return cases;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<TextbookCase> cases = TextbookCases();
    const bool list = argc > 1 && std::strcmp(argv[1], "--list-cases") == 0;
    return bench::ListOrRun(cases, list, argc, argv);
}
