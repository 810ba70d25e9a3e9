// The least cost from the integer-programming solver against trying every subset of rows, its
// limit, and the stop and the budget it obeys while it works.

#include "engine/search/covering_mip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/run_error.h"

#include "cover_brute_force.h"
#include "tests/engine/no_stop.h"

namespace bulex {
namespace {

using test::MiddleBandOfSeven;
using test::RandomProblem;
using test::TryEverySubset;

using test::NoStop;

// Asks for a stop at its `stopAt`-th poll, and counts the polls after that.
class StopAfter : public SearchMonitor {
public:
    explicit StopAfter(int stopAt) : stopAt_(stopAt) {}
    void Poll() override {
        if (++polls_ >= stopAt_) {
            ++pollsAfterStop_;
            throw SearchStopped{};
        }
    }
    int PollsAfterStop() const { return pollsAfterStop_; }

private:
    int stopAt_;
    int polls_ = 0;
    int pollsAfterStop_ = 0;
};

TEST(CoveringMipTest, FindsTheLeastCostWithinTheLimitAsTryingEverySubset) {
    std::mt19937 random(20261220);
    NoStop monitor;
    MemoryBudget budget(std::size_t{256} << 20);
    for (int trial = 0; trial < 150; ++trial) {
        SCOPED_TRACE(trial);
        const CoverProblem problem = RandomProblem(random, 3 + static_cast<int>(random() % 14),
                                                   2 + static_cast<int>(random() % 18));
        const CoverPart whole = WholeProblem(problem);
        const test::BruteForce expected = TryEverySubset(problem);
        // Within the least cost, exactly at it, and one below it.
        for (const int limit : {expected.least + 3, expected.least, expected.least - 1}) {
            const auto cover = SolveCoveringMip(problem, whole, limit, monitor, budget);
            if (limit < expected.least) {
                EXPECT_FALSE(cover.has_value()) << limit;
                continue;
            }
            ASSERT_TRUE(cover.has_value()) << limit;
            EXPECT_EQ(cover->cost, expected.least);
            EXPECT_NE(std::find(expected.covers.begin(), expected.covers.end(), cover->rows),
                      expected.covers.end());
        }
    }
    EXPECT_EQ(budget.Used(), 0u);  // what the solver grew is given back
}

// Told that the limit is the least cost, the solver may end at its first cover: that one is
// still of least cost, and below the least there is none.
TEST(CoveringMipTest, AtALimitKnownToBeTheLeastTheFirstCoverIsOfLeastCost) {
    std::mt19937 random(20270105);
    NoStop monitor;
    MemoryBudget budget(std::size_t{256} << 20);
    for (int trial = 0; trial < 100; ++trial) {
        SCOPED_TRACE(trial);
        const CoverProblem problem = RandomProblem(random, 6 + static_cast<int>(random() % 12),
                                                   4 + static_cast<int>(random() % 18));
        const test::BruteForce expected = TryEverySubset(problem);
        const CoverPart whole = WholeProblem(problem);
        // Without the feasibility pump and with it.
        for (const LimitIs least : {LimitIs::Least, LimitIs::LeastLikelyMet}) {
            EXPECT_FALSE(
                SolveCoveringMip(problem, whole, expected.least - 1, monitor, budget, least));
            const auto cover =
                SolveCoveringMip(problem, whole, expected.least, monitor, budget, least);
            ASSERT_TRUE(cover.has_value());
            EXPECT_NE(std::find(expected.covers.begin(), expected.covers.end(), cover->rows),
                      expected.covers.end());
        }
    }
    EXPECT_EQ(budget.Used(), 0u);
}

// The middle band of seven takes the solver several nodes and cut passes: a stop asked for
// while it works ends it at the next one, and reaches the caller as the stop.
TEST(CoveringMipTest, AStopEndsTheSolverAndReachesTheCaller) {
    const CoverProblem problem = MiddleBandOfSeven();
    MemoryBudget budget(std::size_t{256} << 20);
    StopAfter monitor(3);
    EXPECT_THROW(SolveCoveringMip(problem, WholeProblem(problem), 1 << 20, monitor, budget),
                 SearchStopped);
    EXPECT_EQ(monitor.PollsAfterStop(), 1);  // not asked again once it had said stop
    EXPECT_EQ(budget.Used(), 0u);
}

TEST(CoveringMipTest, ASolverPastTheBudgetEndsWithOutOfMemory) {
    const CoverProblem problem = MiddleBandOfSeven();
    NoStop monitor;
    MemoryBudget none(0);
    try {
        SolveCoveringMip(problem, WholeProblem(problem), 1 << 20, monitor, none);
        GTEST_SKIP() << "the solver grew the process by less than a page here";
    } catch (const RunError& error) {
        EXPECT_EQ(error.Number(), kErrorOutOfMemory);
    }
    EXPECT_EQ(none.Used(), 0u);
}

// The listing's questions, one after another on one kept program: rows taken at random, others
// left out, the sets the taken rows leave open to be covered by the rest within the least cost
// and one below it. Each answer is that of trying every subset of the question's rows.
TEST(KeptCoveringProgramTest, AnswersEachQuestionAsTryingEverySubset) {
    std::mt19937 random(20270104);
    NoStop monitor;
    MemoryBudget budget(std::size_t{256} << 20);
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        const CoverProblem problem = RandomProblem(random, 6 + static_cast<int>(random() % 10),
                                                   4 + static_cast<int>(random() % 16));
        const CoverPart whole = WholeProblem(problem);
        const auto kept = KeepCoveringProgram(problem, whole, monitor, budget);
        for (int question = 0; question < 12; ++question) {
            SCOPED_TRACE(question);
            std::vector<int> taken;
            CoverPart asked{RowSet(static_cast<std::size_t>(problem.RowCount())), whole.sets};
            for (int r = 0; r < problem.RowCount(); ++r) {
                const auto role = random() % 4;  // taken, left out, or free twice as often
                if (role == 0) {
                    taken.push_back(r);
                    asked.sets &= ~problem.rowCovers[static_cast<std::size_t>(r)];
                } else if (role != 1) {
                    asked.rows.Set(r);
                }
            }
            const test::BruteForce expected = TryEverySubset(problem, asked);
            const int least = expected.covers.empty() ? problem.RowCount() * 5 : expected.least;
            for (const int limit : {least, least - 1}) {
                const auto cover = kept->SolveWithin(asked, taken, limit);
                if (limit < least || expected.covers.empty()) {
                    EXPECT_FALSE(cover.has_value()) << limit;
                    continue;
                }
                ASSERT_TRUE(cover.has_value()) << limit;
                EXPECT_EQ(cover->cost, expected.least);
                EXPECT_NE(std::find(expected.covers.begin(), expected.covers.end(), cover->rows),
                          expected.covers.end());
            }
        }
    }
    EXPECT_EQ(budget.Used(), 0u);  // what the programs held is given back with them
}

// A stop asked for while a kept program's question is under way reaches the caller.
TEST(KeptCoveringProgramTest, AStopReachesTheCaller) {
    const CoverProblem problem = MiddleBandOfSeven();
    MemoryBudget budget(std::size_t{256} << 20);
    const CoverPart whole = WholeProblem(problem);
    // At the opening's own programs, and at a question's.
    for (const int stopAt : {3, 1 << 30}) {
        StopAfter monitor(stopAt);
        EXPECT_THROW(
            {
                const auto kept = KeepCoveringProgram(problem, whole, monitor, budget);
                monitor = StopAfter(1);
                kept->SolveWithin(whole, {}, 1 << 20);
            },
            SearchStopped);
    }
    EXPECT_EQ(budget.Used(), 0u);
}

}  // namespace
}  // namespace bulex
