// The linear relaxation of a cover table and its odd-cycle cuts: a cut lifts the bound where
// the relaxation covers an odd cycle of sets by halves of rows, and no cut ever lifts it past
// the least cost of a cover.

#include "engine/search/covering_lp.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/search/cover_bounds.h"

#include "cover_brute_force.h"

namespace bulex {
namespace {

using test::RandomProblem;
using test::TryEverySubset;

constexpr int kRounds = 8;
constexpr double kTolerance = 1e-6;

// `copies` cycles of `length` sets side by side, each set covered by the two rows of cost 1
// that it shares with its neighbours.
CoverProblem Cycles(int length, int copies) {
    std::vector<OpenSets> rows;
    OpenSets all;
    for (int c = 0; c < copies; ++c) {
        const int first = c * length;
        for (int i = 0; i < length; ++i) {
            OpenSets covers;
            covers.set(static_cast<std::size_t>(first + i));
            covers.set(static_cast<std::size_t>(first + (i + 1) % length));
            rows.push_back(covers);
            all.set(static_cast<std::size_t>(first + i));
        }
    }
    return CoverProblem(rows, std::vector<int>(rows.size(), 1), all);
}

TEST(CoveringLpTest, OddCyclesCoveredByHalvesAreCutToTheLeastCost) {
    struct Case {
        int length;
        double relaxation;
        double withCuts;
    };
    for (const Case c : {Case{3, 1.5, 2}, Case{5, 2.5, 3}, Case{7, 3.5, 4}, Case{4, 2, 2}}) {
        SCOPED_TRACE(c.length);
        const CoverProblem problem = Cycles(c.length, 1);
        const CoverComponent whole = WholeProblem(problem);
        EXPECT_NEAR(SolveCoveringLp(problem, whole).value, c.relaxation, kTolerance);
        EXPECT_NEAR(SolveCoveringLp(problem, whole, kRounds).value, c.withCuts, kTolerance);
    }
}

TEST(CoveringLpTest, CutsNeverLiftTheBoundPastTheLeastCost) {
    std::mt19937 random(20261219);
    int lifted = 0;
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        const CoverProblem problem = RandomProblem(random, 4 + static_cast<int>(random() % 13),
                                                   3 + static_cast<int>(random() % 16));
        const CoverComponent whole = WholeProblem(problem);
        const double relaxation = SolveCoveringLp(problem, whole).value;
        const CoveringLpBound cut = SolveCoveringLp(problem, whole, kRounds);
        EXPECT_LE(cut.value, TryEverySubset(problem).least + kTolerance);
        EXPECT_GE(cut.value, relaxation - kTolerance);
        lifted += cut.value > relaxation + kTolerance;
    }
    EXPECT_GT(lifted, 10);  // the cuts are met often enough to be tried
}

// The search's bound on a part large enough for the relaxation takes the cuts' prices into
// its reduced costs too: the bound reaches the least cost, and fixing rows by it keeps every
// row, as each lies in some cover of least cost.
TEST(CoveringLpTest, TheSearchBoundWithCutsKeepsEveryRowOfALeastCover) {
    constexpr int kTriangles = 15;  // 45 rows: past the size below which no relaxation is solved
    const CoverProblem problem = Cycles(3, kTriangles);
    const CoverComponent whole = WholeProblem(problem);
    CoverBounds bounds(problem, true);
    const int least = 2 * kTriangles;
    const CoverBound bound = bounds.Lower(whole, least);
    EXPECT_NEAR(bound.value, least, kTolerance);
    const FixedRows fixed = bounds.Fix(whole, bound, least);
    EXPECT_FALSE(fixed.dropped);
    EXPECT_EQ(fixed.rest.rows.Count(), problem.RowCount());
}

}  // namespace
}  // namespace bulex
