// The pieces of the search for tables of many alike covers against trying every subset of
// rows: the least cost, the count of the covers of least cost by the frontier count and by
// branching, and the listing in combination order.

#include <gtest/gtest.h>

#include <random>

#include "engine/search/cover_counting.h"
#include "engine/search/cover_listing.h"
#include "engine/search/optimal_covers.h"

namespace bulex {
namespace {

class NoStop : public SearchMonitor {
public:
    void Poll() override {}
};

// Rows with few cost levels, so that covers of least cost tie often.
CoverProblem RandomProblem(std::mt19937& random, int rows, int sets) {
    std::vector<OpenSets> covers(static_cast<std::size_t>(rows));
    std::vector<int> cost;
    for (auto& row : covers) {
        const int width = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < width; ++i)
            row.set(random() % static_cast<unsigned>(sets));
        cost.push_back(1 + static_cast<int>(random() % 3) * 2);
    }
    OpenSets all;
    for (int s = 0; s < sets; ++s)
        all.set(static_cast<std::size_t>(s));
    for (int s = 0; s < sets; ++s)  // every set coverable
        covers[random() % covers.size()].set(static_cast<std::size_t>(s));
    return CoverProblem(std::move(covers), std::move(cost), all);
}

// Every cover of least cost, as position lists in combination order (position 0 the most
// significant bit), by trying every subset.
struct BruteForce {
    int least = 0;
    std::vector<std::vector<int>> covers;
};

BruteForce TryEverySubset(const CoverProblem& problem) {
    const int rows = problem.RowCount();
    BruteForce result{1 << 30, {}};
    // Ascending combination number: bit rows - 1 - p of u holds position p.
    for (std::uint32_t u = 1; u < (1u << rows); ++u) {
        OpenSets covered;
        int cost = 0;
        std::vector<int> members;
        for (int p = 0; p < rows; ++p) {
            if (u >> (rows - 1 - p) & 1) {
                covered |= problem.rowCovers[static_cast<std::size_t>(p)];
                cost += problem.rowCost[static_cast<std::size_t>(p)];
                members.push_back(p);
            }
        }
        if (covered != problem.allOpen || cost > result.least)
            continue;
        if (cost < result.least) {
            result.least = cost;
            result.covers.clear();
        }
        result.covers.push_back(members);
    }
    return result;
}

TEST(CoverCountingTest, CountsAndListsAsTryingEverySubset) {
    std::mt19937 random(20261219);
    int several = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const int rows = 3 + static_cast<int>(random() % 14);
        const int sets = 2 + static_cast<int>(random() % 18);
        const CoverProblem problem = RandomProblem(random, rows, sets);
        const BruteForce expected = TryEverySubset(problem);
        several += expected.covers.size() > 1;

        NoStop monitor;
        MemoryBudget budget(std::size_t{64} << 20);
        LeastCostSolver solver(problem, monitor, budget);
        const CoverComponent whole = WholeProblem(problem);
        const auto least = solver.Solve(whole, solver.GreedyCost(whole));
        ASSERT_TRUE(least.has_value());
        EXPECT_EQ(least->cost, expected.least);
        const CoverCount count(static_cast<unsigned long>(expected.covers.size()));
        EXPECT_EQ(solver.Count(whole, 1 << 20), count);
        EXPECT_EQ(CountLeastCostCovers(problem, whole, expected.least, budget, monitor,
                                       [](double) {}),
                  count);

        // The listing works on the reduced table, a cover of least cost per component given.
        const ReducedCoverProblem reduced = ReduceCoverProblem(problem, whole);
        std::vector<LeastCostCover> perComponent;
        for (const auto& component : reduced.components)
            perComponent.push_back(*solver.Solve(component, solver.GreedyCost(component)));
        std::vector<std::vector<int>> listed;
        ListLeastCostCovers(problem, reduced, perComponent, solver, [&](const auto& members) {
            listed.push_back(members);
            return true;
        });
        EXPECT_EQ(listed, expected.covers);
    }
    EXPECT_GT(several, 100);  // ties are what the count and the listing are for
}

TEST(CoverCountingTest, StatesBeyondTheBudgetLeaveTheCountUnknown) {
    std::mt19937 random(7);
    const CoverProblem problem = RandomProblem(random, 16, 18);
    const BruteForce expected = TryEverySubset(problem);
    NoStop monitor;
    MemoryBudget tiny(256);
    EXPECT_EQ(CountLeastCostCovers(problem, WholeProblem(problem), expected.least, tiny, monitor,
                                   [](double) {}),
              std::nullopt);
    EXPECT_EQ(tiny.Used(), 0u);  // everything charged is given back
}

}  // namespace
}  // namespace bulex
