// The ways of pricing the sets of a covering table, against trying every subset of rows: the
// greedy and the scaled prices are dual-feasible (no row pays more than its cost), and no bound
// built on any of them passes the least cost of a cover.

#include "engine/search/set_prices.h"

#include <gtest/gtest.h>

#include <random>

#include "cover_brute_force.h"

namespace bulex {
namespace {

using test::RandomProblem;
using test::TryEverySubset;

constexpr double kTolerance = 1e-9;

PricingTable TableOf(const CoverProblem& problem) {
    PricingTable table;
    for (int r = 0; r < problem.RowCount(); ++r) {
        std::vector<std::uint8_t> sets;
        for (const int s : problem.rowSets[Index(r)])
            sets.push_back(static_cast<std::uint8_t>(s));
        table.AddRow(problem.rowCost[Index(r)], sets);
    }
    table.Finish(problem.allOpen.Count());
    return table;
}

double MostOverpaid(const PricingTable& table, const Prices& price) {
    double most = 0;
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        double paid = 0;
        for (const std::uint8_t s : table.SetsOf(r))
            paid += price[s];
        most = std::max(most, paid - table.Cost(r));
    }
    return most;
}

double Sum(const Prices& price) {
    double sum = 0;
    for (const double p : price)
        sum += p;
    return sum;
}

TEST(SetPricesTest, EveryWayOfPricingIsFeasibleAndBoundsNoMoreThanTheLeastCost) {
    std::mt19937 random(20261220);
    for (int trial = 0; trial < 500; ++trial) {
        SCOPED_TRACE(trial);
        const CoverProblem problem = RandomProblem(random, 3 + static_cast<int>(random() % 14),
                                                   2 + static_cast<int>(random() % 18));
        const PricingTable table = TableOf(problem);
        const double least = TryEverySubset(problem).least;
        std::vector<double> reduced;

        Prices greedy = CheapestShares(table);
        EXPECT_LE(MostOverpaid(table, greedy), kTolerance);
        RaiseGreedily(table, greedy);
        EXPECT_LE(MostOverpaid(table, greedy), kTolerance);
        EXPECT_LE(Sum(greedy), least + kTolerance);
        // Feasible prices lose nothing to negative reduced costs.
        EXPECT_NEAR(LagrangianBound(table, greedy, reduced), Sum(greedy), 1e-6);

        // Subgradient steps may overpay rows: the Lagrangian bound stays valid all the same,
        // and scaled to feasibility the prices bound by their sum.
        Ascent ascent;
        ascent.aimAbove = least;
        Prices ascended = SubgradientAscent(table, greedy, ascent);
        EXPECT_LE(LagrangianBound(table, ascended, reduced), least + 1e-6);
        EXPECT_GE(LagrangianBound(table, ascended, reduced),
                  LagrangianBound(table, greedy, reduced) - 1e-6);  // the best met is kept
        ScaleToFeasible(table, ascended);
        EXPECT_LE(MostOverpaid(table, ascended), 1e-9);
        EXPECT_LE(Sum(ascended), least + 1e-6);
    }
}

}  // namespace
}  // namespace bulex
