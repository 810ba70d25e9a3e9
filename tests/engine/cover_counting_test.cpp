// The pieces of the search for tables of many alike covers against trying every subset of
// rows: the least cost, the count of the covers of least cost by the frontier count and by
// branching, and the listing in combination order.

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/search/cover_counting.h"
#include "engine/search/cover_listing.h"
#include "engine/search/optimal_covers.h"

#include "cover_brute_force.h"

namespace bulex {
namespace {

class NoStop : public SearchMonitor {
public:
    void Poll() override {}
};

// The frontier count with the search's own limits: its count, or why it gave up.
Attempt<CoverCount> FrontierCount(const CoverProblem& problem, const CoverComponent& component,
                                  int least, MemoryBudget& budget, SearchMonitor& monitor) {
    return CountLeastCostCovers(problem, component, least, CountLimits{}, budget, monitor,
                                [](double) {});
}

using test::BruteForce;
using test::RandomProblem;
using test::TryEverySubset;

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
        EXPECT_EQ(*solver.Count(whole, 1 << 20), count);
        EXPECT_EQ(*FrontierCount(problem, whole, expected.least, budget, monitor), count);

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
    MemoryBudget tiny(96);  // room for four states
    EXPECT_EQ(FrontierCount(problem, WholeProblem(problem), expected.least, tiny, monitor).Reason(),
              GiveUpReason::RoomSpent);
    EXPECT_EQ(tiny.Used(), 0u);  // everything charged is given back
}

// The sets with three, four or five ones of seven, each row the sets between three ones and
// those three with two more: a table whose every row order leaves dozens of sets half-decided.
CoverProblem MiddleBandOfSeven() {
    std::vector<int> setOf(128, -1);
    OpenSets all;
    for (int m = 0, sets = 0; m < 128; ++m) {
        const int ones = std::popcount(static_cast<unsigned>(m));
        if (ones >= 3 && ones <= 5) {
            setOf[static_cast<std::size_t>(m)] = sets;
            all.set(static_cast<std::size_t>(sets++));
        }
    }
    std::vector<OpenSets> rows;
    for (int low = 0; low < 128; ++low) {
        for (int free = 0; free < 128; ++free) {
            if ((low & free) != 0 || std::popcount(static_cast<unsigned>(low)) != 3 ||
                std::popcount(static_cast<unsigned>(free)) != 2)
                continue;
            OpenSets covers;
            for (int part = free;; part = (part - 1) & free) {
                covers.set(static_cast<std::size_t>(setOf[static_cast<std::size_t>(low | part)]));
                if (part == 0)
                    break;
            }
            rows.push_back(covers);
        }
    }
    return CoverProblem(rows, std::vector<int>(rows.size(), 5), all);
}

// Stops a count that handles more states than a prompt give-up would.
class StateLimit : public SearchMonitor {
public:
    void Poll() override {
        if (++polls_ > kMostStates)
            throw SearchStopped{};
    }

private:
    static constexpr long kMostStates = 20'000'000;
    long polls_ = 0;
};

TEST(CoverCountingTest, GivesUpPromptlyWhenTooManyStatesAreToCome) {
    const CoverProblem problem = MiddleBandOfSeven();
    const CoverComponent whole = WholeProblem(problem);
    NoStop noStop;
    MemoryBudget budget(std::size_t{64} << 30);  // a limit only: far more than the count takes
    LeastCostSolver solver(problem, noStop, budget);
    const int least = solver.Solve(whole, solver.GreedyCost(whole))->cost;
    StateLimit limit;
    EXPECT_EQ(FrontierCount(problem, whole, least, budget, limit).Reason(),
              GiveUpReason::CountTooLong);
}

// Each of 81 sets has three rows of its own, and every row also covers one shared set: a single
// component with 3^81 covers of least cost, past one word and past two.
TEST(CoverCountingTest, CountsPastTwoWordsInOneComponent) {
    constexpr int kSets = 81;
    const std::size_t shared = kSets;
    std::vector<OpenSets> rows;
    for (int s = 0; s < kSets; ++s) {
        for (int alike = 0; alike < 3; ++alike) {
            OpenSets covers;
            covers.set(static_cast<std::size_t>(s));
            covers.set(shared);
            rows.push_back(covers);
        }
    }
    OpenSets all;
    for (std::size_t s = 0; s <= shared; ++s)
        all.set(s);
    const CoverProblem problem(rows, std::vector<int>(rows.size(), 1), all);
    NoStop monitor;
    MemoryBudget budget(std::size_t{64} << 20);
    CoverCount expected;
    mpz_ui_pow_ui(expected.get_mpz_t(), 3, kSets);
    EXPECT_EQ(*FrontierCount(problem, WholeProblem(problem), kSets, budget, monitor), expected);
}

}  // namespace
}  // namespace bulex
