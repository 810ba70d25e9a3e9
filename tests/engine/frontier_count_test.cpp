// The pieces of the search for tables of many alike covers against trying every subset of
// rows: the least cost, the count of the covers of least cost by the frontier count and by
// branching, and the listing in combination order.

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "engine/search/cover_listing.h"
#include "engine/search/frontier_count.h"
#include "engine/search/least_cost_solver.h"
#include "engine/search/tied_covers.h"

#include "cover_brute_force.h"
#include "tests/engine/no_stop.h"

namespace bulex {
namespace {

using test::NoStop;

// The frontier count with the search's own limits: its count, or why it gave up.
Attempt<CoverCount> FrontierCount(const CoverProblem& problem, const CoverPart& part, int least,
                                  MemoryBudget& budget, SearchMonitor& monitor) {
    return CountLeastCostCovers(problem, part, least, CountLimits{}, budget, monitor,
                                [](double) {});
}

using test::BruteForce;
using test::MiddleBandOfSeven;
using test::RandomProblem;
using test::TryEverySubset;

TEST(FrontierCountTest, CountsAndListsAsTryingEverySubset) {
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
        const CoverPart whole = WholeProblem(problem);
        const auto least = solver.Solve(whole, solver.GreedyCost(whole));
        ASSERT_TRUE(least.has_value());
        EXPECT_EQ(least->cost, expected.least);
        const CoverCount count(static_cast<unsigned long>(expected.covers.size()));
        EXPECT_EQ(*solver.Count(whole, 1 << 20), count);
        EXPECT_EQ(*FrontierCount(problem, whole, expected.least, budget, monitor), count);

        // The listing works on the reduced table, a cover of least cost per part given.
        const ReducedCoverProblem reduced = ReduceCoverProblem(problem, whole);
        std::vector<LeastCostCover> perPart;
        for (const auto& part : reduced.parts)
            perPart.push_back(*solver.Solve(part, solver.GreedyCost(part)));
        std::vector<std::vector<int>> listed;
        ListLeastCostCovers(problem, reduced, perPart, solver, [&](const auto& members) {
            listed.push_back(members);
            return true;
        });
        EXPECT_EQ(listed, expected.covers);
    }
    EXPECT_GT(several, 100);  // ties are what the count and the listing are for
}

TEST(FrontierCountTest, StatesBeyondTheBudgetLeaveTheCountUnknown) {
    std::mt19937 random(7);
    const CoverProblem problem = RandomProblem(random, 16, 18);
    const BruteForce expected = TryEverySubset(problem);
    NoStop monitor;
    MemoryBudget tiny(96);  // room for four states
    EXPECT_EQ(FrontierCount(problem, WholeProblem(problem), expected.least, tiny, monitor).Reason(),
              GiveUpReason::RoomSpent);
    EXPECT_EQ(tiny.Used(), 0u);  // everything charged is given back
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

TEST(FrontierCountTest, GivesUpPromptlyWhenTooManyStatesAreToCome) {
    const CoverProblem problem = MiddleBandOfSeven();
    const CoverPart whole = WholeProblem(problem);
    NoStop noStop;
    MemoryBudget budget(std::size_t{64} << 30);  // a limit only: far more than the count takes
    LeastCostSolver solver(problem, noStop, budget);
    const int least = solver.Solve(whole, solver.GreedyCost(whole))->cost;
    StateLimit limit;
    EXPECT_EQ(FrontierCount(problem, whole, least, budget, limit).Reason(),
              GiveUpReason::CountTooLong);
}

// Each of 81 sets has three rows of its own, and every row also covers one shared set: a single
// part with 3^81 covers of least cost, past one word and past two.
TEST(FrontierCountTest, CountsPastTwoWordsInOnePart) {
    constexpr int kSets = 81;
    const std::size_t shared = kSets;
    std::vector<OpenSets> rows;
    for (int s = 0; s < kSets; ++s) {
        for (int alike = 0; alike < 3; ++alike) {
            OpenSets covers;
            covers.Set(static_cast<std::size_t>(s));
            covers.Set(shared);
            rows.push_back(covers);
        }
    }
    OpenSets all;
    for (std::size_t s = 0; s <= shared; ++s)
        all.Set(s);
    const CoverProblem problem(rows, std::vector<int>(rows.size(), 1), all);
    NoStop monitor;
    MemoryBudget budget(std::size_t{64} << 20);
    CoverCount expected;
    mpz_ui_pow_ui(expected.get_mpz_t(), 3, kSets);
    EXPECT_EQ(*FrontierCount(problem, WholeProblem(problem), kSets, budget, monitor), expected);
}

// One row covers all 100 sets and each set has a row of its own: whatever the order, the
// count has a hundred sets half-decided at once, more than a state holds.
CoverProblem OneWideRow() {
    constexpr std::size_t kSets = 100;
    std::vector<OpenSets> rows(kSets + 1);
    OpenSets all;
    for (std::size_t s = 0; s < kSets; ++s) {
        all.Set(s);
        rows[0].Set(s);
        rows[s + 1].Set(s);
    }
    return CoverProblem(rows, std::vector<int>(rows.size(), 1), all);
}

// Each phase that can give up says why, as a value: the tie-keeping search with too little
// work or too small a diagram, the frontier count with too wide a frontier, the count by
// branching with too few parts. (The count's room and its states to come: above.)
TEST(FrontierCountTest, EveryWayOfGivingUpSaysWhy) {
    const CoverProblem band = MiddleBandOfSeven();
    const CoverPart whole = WholeProblem(band);
    NoStop monitor;
    MemoryBudget budget(std::size_t{256} << 20);
    const auto tied = [&](std::size_t nodes, long work) {
        FamilyDiagram families(band.RowCount(), nodes);
        return TiedCovers(
                   band, whole, families, monitor, budget, [](double) {}, work)
            .Reason();
    };
    EXPECT_EQ(tied(std::size_t{1} << 20, 10), GiveUpReason::WorkSpent);
    EXPECT_EQ(tied(8, 1L << 40), GiveUpReason::DiagramFull);

    const CoverProblem wide = OneWideRow();
    EXPECT_EQ(FrontierCount(wide, WholeProblem(wide), 1, budget, monitor).Reason(),
              GiveUpReason::FrontierTooWide);

    LeastCostSolver solver(band, monitor, budget);
    EXPECT_EQ(solver.Count(whole, 0).Reason(), GiveUpReason::PartsSpent);
}

}  // namespace
}  // namespace bulex
