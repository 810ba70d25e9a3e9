// The engine's search against the batch search it replaced, which tries every combination:
// both must list the same covers in the same order, with the same complexity.

#include <gtest/gtest.h>

#include <random>

#include "engine/cover_search_stage.h"
#include "reference_batch_search.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::NullHost;

TruthTable RandomTable(std::mt19937& random, int n, int onePercent, int dontCarePercent) {
    TruthTable table = BuildTruthTable(n, NumberedNames(n));
    for (int set = 0; set < (1 << n); ++set) {
        const int draw = static_cast<int>(random() % 100);
        table.SetValue(set, draw < dontCarePercent                ? "-"
                            : draw < dontCarePercent + onePercent ? "1"
                                                                  : "0");
    }
    return table;
}

// A free implicant of two or more literals that covers every open set alone: beside a core,
// the batches dropped other covers of the same complexity in its batch.
bool LoneConjunctionBesideACore(const RunData& data) {
    if (std::count(data.implicantOutsideCore.begin(), data.implicantOutsideCore.end(), 0) == 0) {
        return false;
    }
    for (std::size_t t = 0; t < data.freeImplicants.size(); ++t) {
        const auto& row = data.reducedMatrix[t];
        if (LiteralCount(data.freeImplicants[t]) >= 2 &&
            std::find(row.begin(), row.end(), 0) == row.end()) {
            return true;
        }
    }
    return false;
}

struct Tally {
    int compared = 0;
    int withCore = 0;
    int loneConjunctionBesideACore = 0;
    int severalBatches = 0;
};

// With `manyAlike`, the search goes at once the way it goes for tables of many alike covers:
// listing by completion and counting, instead of the search that keeps every tie.
void Compare(const TruthTable& table, bool negate, bool manyAlike, Tally& tally) {
    RunParams params;
    params.negate = negate;
    params.search.listLimit = 0;
    params.search.tiedWork = manyAlike ? 0 : params.search.tiedWork;
    NullHost host;
    RunOutcome outcome = RunMinimisation(table, params, host);
    if (!outcome.Normal())
        return;
    RunData& data = outcome.data;
    if (data.openSetCount == 0 || data.freeImplicantCount > 20)
        return;

    RunData reference = data;
    ProgressBar bar(host);
    const auto candidates = ReferenceSearchMinimalCovers(reference, host, bar);
    ASSERT_TRUE(candidates.has_value());
    SelectMinimalCovers(reference, *candidates, host);

    ASSERT_EQ(data.minimalComplexity, reference.minimalComplexity);
    ASSERT_EQ(data.minimalCovers, reference.minimalCovers);
    ASSERT_EQ(data.minimalCoverCount,
              CoverCount(static_cast<unsigned long>(reference.minimalCovers.size())));

    ++tally.compared;
    tally.severalBatches += data.freeImplicantCount >= 16;
    const bool core =
        std::count(data.implicantOutsideCore.begin(), data.implicantOutsideCore.end(), 0) > 0;
    tally.withCore += core;
    tally.loneConjunctionBesideACore += LoneConjunctionBesideACore(data);
}

TEST(CoverSearchEquivalenceTest, RandomFunctionsOfOneToEightArguments) {
    std::mt19937 random(20261219);
    Tally tally;
    for (int trial = 0; trial < 9000; ++trial) {
        const int n = 1 + static_cast<int>(random() % 8);
        // Sparse functions keep the larger ones within reach of the batch search.
        const int onePercent = n <= 5 ? 20 + static_cast<int>(random() % 60)
                                      : 3 + static_cast<int>(random() % (n == 6 ? 30 : 8));
        const int dontCarePercent = static_cast<int>(random() % 3) * 10;
        const TruthTable table = RandomTable(random, n, onePercent, dontCarePercent);
        // The negation of a sparse function is dense: a search far beyond the batch search.
        const bool negate = n <= 5 && trial % 4 == 0;
        ASSERT_NO_FATAL_FAILURE(Compare(table, negate, trial % 3 == 0, tally)) << "trial " << trial;
    }
    EXPECT_GT(tally.compared, 2000);
    EXPECT_GT(tally.withCore, 500);
    EXPECT_GT(tally.severalBatches, 5);
    EXPECT_GT(tally.loneConjunctionBesideACore, 5);
    std::cout << "compared " << tally.compared << ", with a core " << tally.withCore
              << ", a lone conjunction beside a core " << tally.loneConjunctionBesideACore
              << ", several batches " << tally.severalBatches << "\n";
}

}  // namespace
}  // namespace bulex
