// The listing's shortcuts against trying every subset: a known cover answers only questions it
// truly answers, a question without a cover settles only questions that have none, and both
// give way to the budget.

#include "engine/search/known_covers.h"

#include <gtest/gtest.h>

#include <random>

#include "cover_brute_force.h"

namespace bulex {
namespace {

using test::RandomProblem;
using test::TryEverySubset;

CoverPart RandomQuestion(std::mt19937& random, const CoverProblem& problem) {
    CoverPart part{RowSet(static_cast<std::size_t>(problem.RowCount())), OpenSets{}};
    for (int r = 0; r < problem.RowCount(); ++r) {
        if (random() % 4 != 0)
            part.rows.Set(r);
    }
    problem.allOpen.ForEach([&](std::size_t s) {
        if (random() % 2 == 0)
            part.sets.Set(s);
    });
    return part;
}

TEST(KnownCoversTest, AnswersOnlyWhatTryingEverySubsetConfirms) {
    std::mt19937 random(20270104);
    MemoryBudget budget(std::size_t{64} << 20);
    long fitted = 0;
    long ruledOut = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const CoverProblem problem = RandomProblem(random, 12, 10);
        KnownCovers known(problem, budget, 16);
        for (int question = 0; question < 150; ++question) {
            SCOPED_TRACE(testing::Message() << trial << "/" << question);
            const CoverPart part = RandomQuestion(random, problem);
            const test::BruteForce truth = TryEverySubset(problem, part);
            const int limit =
                truth.covers.empty() ? 20 : truth.least - 1 + static_cast<int>(random() % 3);
            const bool feasible = !truth.covers.empty() && truth.least <= limit;
            if (const auto cover = known.Fitting(part, limit)) {
                ++fitted;
                ASSERT_TRUE(feasible);
                OpenSets covered;
                int cost = 0;
                for (const int r : cover->rows) {
                    EXPECT_TRUE(part.rows.Test(r));
                    covered |= problem.rowCovers[static_cast<std::size_t>(r)];
                    cost += problem.rowCost[static_cast<std::size_t>(r)];
                }
                EXPECT_TRUE((part.sets & ~covered).None());
                EXPECT_EQ(cost, cover->cost);
                EXPECT_LE(cost, limit);
            }
            if (known.Infeasible(part, limit)) {
                ++ruledOut;
                ASSERT_FALSE(feasible);
            }
            if (feasible) {
                known.AddWitness(truth.covers.front());
            } else {
                known.AddInfeasible(part, limit);
            }
        }
    }
    // Both shortcuts are taken, or the test shows nothing.
    EXPECT_GT(fitted, 100);
    EXPECT_GT(ruledOut, 20);
}

// A question over rows {0, 1} and set {0} within 2 had no cover: each change that keeps it
// contained is settled, each that leaves it is not.
TEST(KnownCoversTest, AQuestionWithoutACoverSettlesOnlyTheQuestionsItContains) {
    const CoverProblem problem({OpenSets{}.Set(1), OpenSets{}.Set(1), OpenSets{}.Set(0)}, {1, 1, 1},
                               OpenSets{}.Set(0).Set(1));
    MemoryBudget budget(std::size_t{1} << 20);
    KnownCovers known(problem, budget);
    const auto rows = [](std::initializer_list<int> members) {
        RowSet set(3);
        for (const int r : members)
            set.Set(r);
        return set;
    };
    known.AddInfeasible({rows({0, 1}), OpenSets{}.Set(0)}, 2);
    struct Case {
        const char* what;
        CoverPart part;
        int limit;
        bool settled;
    };
    const Case cases[] = {
        {"the same", {rows({0, 1}), OpenSets{}.Set(0)}, 2, true},
        {"fewer rows", {rows({0}), OpenSets{}.Set(0)}, 2, true},
        {"more sets", {rows({0, 1}), OpenSets{}.Set(0).Set(1)}, 2, true},
        {"a lower limit", {rows({1}), OpenSets{}.Set(0)}, 1, true},
        {"more rows", {rows({0, 1, 2}), OpenSets{}.Set(0)}, 2, false},
        {"fewer sets", {rows({0, 1}), OpenSets{}.Set(1)}, 2, false},
        {"a higher limit", {rows({0, 1}), OpenSets{}.Set(0)}, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(known.Infeasible(c.part, c.limit), c.settled) << c.what;
}

TEST(KnownCoversTest, GivesBackItsBytesAndForgetsPastTheBudget) {
    const CoverProblem problem({OpenSets{}.Set(0), OpenSets{}.Set(0)}, {1, 1}, OpenSets{}.Set(0));
    RowSet both(2);
    both.Set(0);
    both.Set(1);
    MemoryBudget budget(std::size_t{1} << 20);
    {
        KnownCovers known(problem, budget);
        known.AddWitness({0});
        EXPECT_TRUE(known.Fitting({both, OpenSets{}.Set(0)}, 1));
        EXPECT_GT(budget.Used(), 0u);
    }
    EXPECT_EQ(budget.Used(), 0u);

    MemoryBudget none(0);
    KnownCovers known(problem, none);
    known.AddWitness({0});
    known.AddInfeasible({both, OpenSets{}.Set(0)}, 0);
    EXPECT_FALSE(known.Fitting({both, OpenSets{}.Set(0)}, 1));
    EXPECT_FALSE(known.Infeasible({both, OpenSets{}.Set(0)}, 0));
    EXPECT_EQ(none.Used(), 0u);
}

}  // namespace
}  // namespace bulex
