// The reductions against trying every subset: with ties kept, the forced rows joined with every
// least-cost cover of each part are exactly the covers of least cost of the table; with
// ties dropped, some of them at the same cost.

#include "engine/search/cover_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "cover_brute_force.h"

namespace bulex {
namespace {

using test::BruteForce;
using test::TryEverySubset;
using Covers = std::vector<std::vector<int>>;

// The forced rows joined with one least-cost cover of each part, every way; sorted.
BruteForce CoversOfTheReduced(const CoverProblem& problem, const ReducedCoverProblem& reduced) {
    BruteForce joined{reduced.forcedCost, {reduced.forced}};
    for (const CoverPart& part : reduced.parts) {
        const BruteForce own = TryEverySubset(problem, part);
        joined.least += own.least;
        Covers grown;
        for (const auto& cover : joined.covers) {
            for (const auto& more : own.covers) {
                std::vector<int> both = cover;
                both.insert(both.end(), more.begin(), more.end());
                std::sort(both.begin(), both.end());
                grown.push_back(both);
            }
        }
        joined.covers = std::move(grown);
    }
    std::sort(joined.covers.begin(), joined.covers.end());
    return joined;
}

// Two tables on sets of their own, one beside the other: a table that falls apart.
CoverProblem SideBySide(const CoverProblem& first, const CoverProblem& second) {
    const std::size_t shift = first.allOpen.Count();
    std::vector<OpenSets> covers = first.rowCovers;
    std::vector<int> cost = first.rowCost;
    OpenSets all = first.allOpen;
    const auto shifted = [shift](const OpenSets& sets) {
        OpenSets moved;
        sets.ForEach([&](std::size_t s) { moved.Set(s + shift); });
        return moved;
    };
    for (int r = 0; r < second.RowCount(); ++r) {
        covers.push_back(shifted(second.rowCovers[static_cast<std::size_t>(r)]));
        cost.push_back(second.rowCost[static_cast<std::size_t>(r)]);
    }
    all |= shifted(second.allOpen);
    return CoverProblem(std::move(covers), std::move(cost), all);
}

CoverProblem RandomTable(std::mt19937& random, int maxRows, int maxSets) {
    const int rows = 2 + static_cast<int>(random() % static_cast<unsigned>(maxRows - 1));
    const int sets = 2 + static_cast<int>(random() % static_cast<unsigned>(maxSets - 1));
    return test::RandomProblem(random, rows, sets);
}

// A table, or two beside each other; now and then with a set that no row covers; the whole
// table or a random part of it.
struct Case {
    CoverProblem problem;
    CoverPart part;
};

Case RandomCase(std::mt19937& random, int trial) {
    CoverProblem problem = trial % 2 == 0
                               ? RandomTable(random, 14, 17)
                               : SideBySide(RandomTable(random, 7, 6), RandomTable(random, 7, 6));
    const std::size_t sets = problem.allOpen.Count();
    if (trial % 7 == 0) {
        OpenSets withUncovered = problem.allOpen;
        withUncovered.Set(sets);
        problem = CoverProblem(problem.rowCovers, problem.rowCost, withUncovered);
    }
    CoverPart part = WholeProblem(problem);
    if (trial % 3 == 0) {
        for (int r = 0; r < problem.RowCount(); ++r) {
            if (random() % 5 == 0)
                part.rows.Reset(r);
        }
        for (std::size_t s = 0; s < sets; ++s) {
            if (random() % 5 == 0)
                part.sets.Reset(s);
        }
    }
    return {std::move(problem), std::move(part)};
}

TEST(CoverReductionsTest, TiesKeptGiveEveryCoverOfLeastCost) {
    std::mt19937 random(31337);
    int several = 0;
    int split = 0;
    int infeasible = 0;
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        const Case c = RandomCase(random, trial);
        BruteForce expected = TryEverySubset(c.problem, c.part);
        std::sort(expected.covers.begin(), expected.covers.end());

        const ReducedCoverProblem reduced = ReduceCoverProblem(c.problem, c.part, Ties::Keep);
        ASSERT_EQ(reduced.feasible, !expected.covers.empty());
        if (!reduced.feasible) {
            ++infeasible;
            continue;
        }
        EXPECT_TRUE(std::is_sorted(reduced.forced.begin(), reduced.forced.end()));
        const BruteForce found = CoversOfTheReduced(c.problem, reduced);
        EXPECT_EQ(found.least, expected.least);
        EXPECT_EQ(found.covers, expected.covers);
        several += expected.covers.size() > 1;
        split += reduced.parts.size() > 1;
    }
    // The cases the reductions are for all came up.
    EXPECT_GT(several, 100);
    EXPECT_GT(split, 30);
    EXPECT_GT(infeasible, 50);
}

TEST(CoverReductionsTest, TiesDroppedKeepTheLeastCost) {
    std::mt19937 random(2718);
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        const Case c = RandomCase(random, trial);
        const BruteForce expected = TryEverySubset(c.problem, c.part);

        const ReducedCoverProblem reduced = ReduceCoverProblem(c.problem, c.part, Ties::Drop);
        ASSERT_EQ(reduced.feasible, !expected.covers.empty());
        if (!reduced.feasible)
            continue;
        const BruteForce found = CoversOfTheReduced(c.problem, reduced);
        EXPECT_EQ(found.least, expected.least);
        ASSERT_FALSE(found.covers.empty());
        for (const auto& cover : found.covers) {
            EXPECT_NE(std::find(expected.covers.begin(), expected.covers.end(), cover),
                      expected.covers.end())
                << ::testing::PrintToString(cover);
        }
    }
}

}  // namespace
}  // namespace bulex
