// The linear relaxation of a cover table and the search's own set prices against it: both
// are dual-feasible (no row pays more than its cost), the relaxation is the best bound prices
// give, and neither passes the least cost of a cover.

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

constexpr double kTolerance = 1e-6;

// A cycle of `length` sets, each covered by the two rows of cost 1 that it shares with its
// neighbours.
CoverProblem Cycle(int length) {
    std::vector<OpenSets> rows;
    OpenSets all;
    for (int i = 0; i < length; ++i) {
        OpenSets covers;
        covers.Set(static_cast<std::size_t>(i));
        covers.Set(static_cast<std::size_t>((i + 1) % length));
        rows.push_back(covers);
        all.Set(static_cast<std::size_t>(i));
    }
    return CoverProblem(rows, std::vector<int>(rows.size(), 1), all);
}

// The most any row of the part pays beyond its cost at these prices.
double MostOverpaid(const CoverProblem& problem, const CoverPart& part, const SetPrices& price) {
    double most = 0;
    part.rows.ForEach([&](int r) {
        double paid = 0;
        for (const int s : problem.rowSets[Index(r)])
            paid += part.sets.Test(Index(s)) ? price[Index(s)] : 0;
        most = std::max(most, paid - problem.rowCost[Index(r)]);
    });
    return most;
}

TEST(CoveringLpTest, AnOddCycleIsCoveredByHalves) {
    for (const auto& [length, relaxation] : {std::pair{3, 1.5}, {4, 2.0}, {5, 2.5}, {7, 3.5}}) {
        SCOPED_TRACE(length);
        const CoverProblem problem = Cycle(length);
        const CoveringLpBound lp = SolveCoveringLp(problem, WholeProblem(problem));
        EXPECT_NEAR(lp.value, relaxation, kTolerance);
        EXPECT_LE(MostOverpaid(problem, WholeProblem(problem), lp.price), kTolerance);
    }
}

TEST(CoveringLpTest, PricesAreFeasibleAndBoundNoMoreThanTheLeastCost) {
    std::mt19937 random(20261220);
    for (int trial = 0; trial < 600; ++trial) {
        SCOPED_TRACE(trial);
        const CoverProblem problem = RandomProblem(random, 4 + static_cast<int>(random() % 13),
                                                   3 + static_cast<int>(random() % 16));
        const CoverPart whole = WholeProblem(problem);
        const int least = TryEverySubset(problem).least;
        const CoveringLpBound lp = SolveCoveringLp(problem, whole);
        EXPECT_LE(MostOverpaid(problem, whole, lp.price), kTolerance);
        EXPECT_LE(lp.value, least + kTolerance);

        // The search's Lagrangian bound never passes the relaxation, the best a price per set
        // can give, and its reduced costs say no row is cheaper than it is.
        CoverBounds bounds(problem);
        const CoverBound lagrangian = bounds.Lower(whole, least);
        EXPECT_LE(lagrangian.value, lp.value + kTolerance);
        EXPECT_LE(CoverBounds::Ceiling(lagrangian.value), least);
    }
}

}  // namespace
}  // namespace bulex
