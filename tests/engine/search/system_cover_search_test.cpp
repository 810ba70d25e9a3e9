// The search's entry for a system of functions on literal tables alone, without a run: the
// least cover for each cost, what settled it, the time limit's bound, the stop and the
// progress.

#include "engine/search/cover_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/no_stop.h"

namespace bulex {
namespace {

using test::NoStop;

class StopAtOnce : public SearchMonitor {
public:
    void Poll() override { throw SearchStopped{}; }
};

// A term of three arguments from its symbols, argument 1 first: "1x0".
Term T(const std::string& symbols) {
    Term t;
    for (const char symbol : symbols) {
        t.mask = static_cast<std::uint8_t>(t.mask << 1);
        t.value = static_cast<std::uint8_t>(t.value << 1);
        if (symbol != 'x') {
            t.mask |= 1;
            t.value |= symbol == '1' ? 1 : 0;
        }
    }
    return t;
}

SystemSearchResult Search(const SystemCoverQuestion& question) {
    NoStop monitor;
    MemoryBudget budget(std::size_t{1} << 30);
    return SearchCovers(question, SearchParams{}, {monitor, budget, nullptr});
}

// Whether every row is covered by a column its output's form takes.
bool CoversEveryRow(const SystemCoverQuestion& question, const SystemCoverPick& cover) {
    for (std::size_t r = 0; r < question.rowOutputs.size(); ++r) {
        bool covered = false;
        for (const int k : cover.outputTerms[static_cast<std::size_t>(question.rowOutputs[r])]) {
            const int column = cover.columns[static_cast<std::size_t>(k)];
            for (const int c : question.candidates[r])
                covered = covered || c == column;
        }
        if (!covered)
            return false;
    }
    return true;
}

// Rows of `outputs` outputs, each with two to five of `columns` random columns of one to
// three letters: a table on which the solver branches for a while.
SystemCoverQuestion RandomQuestion(int outputs, int columns, int rows, unsigned seed) {
    std::mt19937 random(seed);
    SystemCoverQuestion question;
    question.outputCount = outputs;
    const char* const shapes[] = {"1xx", "x0x", "10x", "x11", "011", "1x0", "101"};
    for (int c = 0; c < columns; ++c)
        question.columnTerms.push_back(T(shapes[random() % 7]));
    for (int r = 0; r < rows; ++r) {
        question.rowOutputs.push_back(r % outputs);
        std::vector<int> candidates;
        const unsigned count = 2 + random() % 4;
        while (candidates.size() < count) {
            const int c = static_cast<int>(random() % static_cast<unsigned>(columns));
            if (std::find(candidates.begin(), candidates.end(), c) == candidates.end())
                candidates.push_back(c);
        }
        std::sort(candidates.begin(), candidates.end());
        question.candidates.push_back(std::move(candidates));
    }
    return question;
}

// The least cover of small tables worked out by hand, for both costs, each proved by as many
// programs as its cost takes.
TEST(SystemCoverSearchTest, FindsTheLeastCoverForEachCost) {
    // One output whose three rows one term of three letters covers, or two lone letters.
    SystemCoverQuestion letters;
    letters.outputCount = 1;
    letters.columnTerms = {T("111"), T("1xx"), T("x1x")};
    letters.rowOutputs = {0, 0, 0};
    letters.candidates = {{0, 1}, {0, 1}, {0, 2}};
    // F1 = 00010011 and F2 = 00010100 of three arguments: their multiple-output primes
    // x11 (F1), 11x (F1), 011 (F1, F2) and 101 (F2) against F1 on 3, 6, 7 and F2 on 3, 5.
    // F1 takes F2's minterm 011 in place of x11, which saves that gate's two letters.
    SystemCoverQuestion shared;
    shared.outputCount = 2;
    shared.columnTerms = {T("x11"), T("11x"), T("011"), T("101")};
    shared.rowOutputs = {0, 0, 0, 1, 1};
    shared.candidates = {{0, 2}, {1}, {0, 1}, {2}, {3}};
    SystemCoverQuestion constant;  // outputs that are 0: nothing to cover
    constant.outputCount = 2;
    constant.columnTerms = {T("1xx")};

    struct Case {
        const char* name;
        SystemCoverQuestion question;
        SystemCost cost;
        std::vector<int> columns;
        std::vector<std::vector<int>> outputTerms;
        SystemMeasures measures;  // terms, letters, price
        long solverCalls;
    };
    const std::vector<Case> cases = {
        {"two lone letters cost less", letters, SystemCost::Price, {1, 2}, {{0, 1}}, {2, 2, 2}, 1},
        {"one term is fewer", letters, SystemCost::Terms, {0}, {{0}}, {1, 3, 3}, 2},
        {"a minterm shared", shared, SystemCost::Price, {1, 2, 3}, {{0, 1}, {1, 2}}, {3, 8, 12}, 1},
        {"the same three terms",
         shared,
         SystemCost::Terms,
         {1, 2, 3},
         {{0, 1}, {1, 2}},
         {3, 8, 12},
         2},
        {"nothing to cover", constant, SystemCost::Price, {}, {{}, {}}, {0, 0, 0}, 0},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.question.cost = c.cost;
        const SystemSearchResult result = Search(c.question);
        EXPECT_TRUE(CoversEveryRow(c.question, result.cover));
        EXPECT_EQ(result.cover.columns, c.columns);
        EXPECT_EQ(result.cover.outputTerms, c.outputTerms);
        EXPECT_EQ(result.cover.measures.termCount, c.measures.termCount);
        EXPECT_EQ(result.cover.measures.literalCount, c.measures.literalCount);
        EXPECT_EQ(result.cover.measures.price, c.measures.price);
        EXPECT_TRUE(result.Proved());
        EXPECT_FALSE(result.lowerBound.has_value());
        EXPECT_EQ(result.stats.solverCalls, c.solverCalls);
    }
}

// Counts its polls.
class CountPolls : public SearchMonitor {
public:
    void Poll() override { ++polls; }
    long polls = 0;
};

// At its given poll, waits until `limit` from its making has passed: the solver, halfway
// through a table it needs all its polls for, then meets the time limit at its next poll.
class OutlastAt : public SearchMonitor {
public:
    OutlastAt(long poll, std::chrono::milliseconds limit)
        : poll_(poll), past_(std::chrono::steady_clock::now() + limit) {}
    void Poll() override {
        if (++polls_ == poll_)
            std::this_thread::sleep_until(past_ + std::chrono::milliseconds(10));
    }

private:
    long poll_;
    long polls_ = 0;
    std::chrono::steady_clock::time_point past_;
};

// Past the time limit the best cover found is the answer, a cover all the same, with a lower
// bound that the least cost, proved without the limit, does not pass.
TEST(SystemCoverSearchTest, TheTimeLimitGivesUpWithTheLowerBound) {
    for (const SystemCost cost : {SystemCost::Price, SystemCost::Terms}) {
        SCOPED_TRACE(std::string(SystemCostKey(cost)));
        SystemCoverQuestion question = RandomQuestion(4, 40, 160, 7);
        question.cost = cost;
        MemoryBudget budget(std::size_t{1} << 30);
        CountPolls all;
        const SystemSearchResult least = SearchCovers(question, SearchParams{}, {all, budget, {}});
        ASSERT_TRUE(least.Proved());
        const int leastCost =
            cost == SystemCost::Price ? least.cover.measures.price : least.cover.measures.termCount;

        question.timeLimit = std::chrono::milliseconds(2000);
        OutlastAt halfway(all.polls / 2, question.timeLimit);
        const SystemSearchResult cut =
            SearchCovers(question, SearchParams{}, {halfway, budget, {}});
        EXPECT_EQ(cut.stats.settledBy, SettledBy::TimeLimit);
        EXPECT_TRUE(CoversEveryRow(question, cut.cover));
        const int cutCost =
            cost == SystemCost::Price ? cut.cover.measures.price : cut.cover.measures.termCount;
        EXPECT_GE(cutCost, leastCost);
        ASSERT_TRUE(cut.lowerBound.has_value());
        EXPECT_LE(*cut.lowerBound, leastCost);
    }
}

// A stop the monitor raises while the solver works ends the search.
TEST(SystemCoverSearchTest, AStopEndsTheSolver) {
    const SystemCoverQuestion question = RandomQuestion(4, 40, 160, 7);
    StopAtOnce monitor;
    MemoryBudget budget(std::size_t{1} << 30);
    EXPECT_THROW(SearchCovers(question, SearchParams{}, {monitor, budget, nullptr}), SearchStopped);
}

// The progress moves while the solver works, forwards only, within 0 to 1, and ends at 1.
TEST(SystemCoverSearchTest, TellsItsProgressWhileTheSolverWorks) {
    const SystemCoverQuestion question = RandomQuestion(4, 40, 160, 7);
    // A first poll that takes longer than the progress waits between two tellings.
    OutlastAt slowFirstPoll(1, std::chrono::milliseconds(100));
    MemoryBudget budget(std::size_t{1} << 30);
    std::vector<SearchShare> heard;
    SearchCovers(question, SearchParams{},
                 {slowFirstPoll, budget, [&heard](SearchShare share) { heard.push_back(share); }});
    ASSERT_GE(heard.size(), 2u);
    EXPECT_GT(heard.front().done, 0.0);
    EXPECT_LT(heard.front().done, 1.0);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_GE(heard[i].done, i > 0 ? heard[i - 1].done : 0.0);
        EXPECT_LE(heard[i].done, heard[i].phaseEnd);
        EXPECT_LE(heard[i].phaseEnd, 1.0);
    }
    EXPECT_EQ(heard.back().done, 1.0);
}

}  // namespace
}  // namespace bulex
