// The search's entry on cover tables alone, without a run: its covers and count against trying
// every subset of rows, its lists cut short, the reasons it gives up with, its stop, its
// progress and its stats.

#include "engine/search/cover_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/engine/cover_brute_force.h"
#include "tests/engine/no_stop.h"

namespace bulex {
namespace {

using test::BruteForce;
using test::MiddleBandOfSeven;
using test::RandomProblem;
using test::TryEverySubset;

using test::NoStop;

// Stops at the given poll.
class StopAt : public SearchMonitor {
public:
    explicit StopAt(long poll) : stopAt_(poll) {}
    void Poll() override {
        if (++polls_ >= stopAt_)
            throw SearchStopped{};
    }

private:
    long stopAt_;
    long polls_ = 0;
};

// The table asked with one-literal terms beside a core: then the batch rule drops nothing,
// and the search's covers are every cover of least additive cost in combination order.
CoverQuestion BesideACore(CoverProblem table) {
    std::vector<Term> terms(Index(table.RowCount()), Term{1, 1});
    return {std::move(table), std::move(terms), true};
}

SearchResult Search(const CoverQuestion& question, const SearchParams& params,
                    SearchMonitor& monitor, MemoryBudget& budget) {
    return SearchCovers(question, params, {monitor, budget, nullptr});
}

TEST(SearchCoversTest, ListsAndCountsAsTryingEverySubset) {
    struct Way {
        const char* name;
        long tiedWork;
        std::size_t listLimit;
    };
    const Way ways[] = {
        {"tied, all", SearchParams{}.tiedWork, 0},
        {"tied, three", SearchParams{}.tiedWork, 3},
        {"least cost, all", 0, 0},
        {"least cost, one", 0, 1},
        {"least cost, three", 0, 3},
    };
    std::mt19937 random(20270104);
    for (int trial = 0; trial < 150; ++trial) {
        const int rows = 3 + static_cast<int>(random() % 13);
        const int sets = 2 + static_cast<int>(random() % 16);
        const CoverQuestion question = BesideACore(RandomProblem(random, rows, sets));
        const BruteForce expected = TryEverySubset(question.table);
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << trial << ", " << way.name);
            SearchParams params;
            params.tiedWork = way.tiedWork;
            params.listLimit = way.listLimit;
            NoStop monitor;
            MemoryBudget budget(std::size_t{64} << 20);
            const SearchResult result = Search(question, params, monitor, budget);
            const std::size_t shown = way.listLimit == 0
                                          ? expected.covers.size()
                                          : std::min(way.listLimit, expected.covers.size());
            EXPECT_EQ(result.listed, std::vector<std::vector<int>>(
                                         expected.covers.begin(),
                                         expected.covers.begin() + static_cast<long>(shown)));
            ASSERT_TRUE(result.count.has_value());
            EXPECT_EQ(*result.count,
                      CoverCount(static_cast<unsigned long>(expected.covers.size())));
            if (way.tiedWork != 0) {
                EXPECT_EQ(result.stats.settledBy, SettledBy::Tied);
            }
            std::size_t charged = 0;
            for (const auto& cover : result.listed)
                charged += ListedCoverBytes(cover.size());
            EXPECT_EQ(budget.Used(), charged) << "only the listed covers stay charged";
        }
    }
}

// Five sets in a ring, each row two neighbours: one part, with five covers of three rows.
CoverProblem RingOfFive() {
    std::vector<OpenSets> rows(5);
    OpenSets all;
    for (std::size_t s = 0; s < 5; ++s) {
        all.Set(s);
        rows[s].Set(s);
        rows[s].Set((s + 1) % 5);
    }
    return CoverProblem(rows, std::vector<int>(5, 1), all);
}

// Each reason a phase gives up with, forced through the entry's parameters, lands in the
// stats; the covers are found all the same, and the count is unknown only where every way of
// counting gave up. The middle band of seven has too many alike covers for any count; the
// ring of five is counted by branching once the frontier count gives up.
TEST(SearchCoversTest, EveryReasonForGivingUpIsReported) {
    const CoverQuestion small = BesideACore(RingOfFive());
    const CoverQuestion band = BesideACore(MiddleBandOfSeven());
    const auto with = [](auto change) {
        SearchParams params;
        params.listLimit = 1;  // so that neither listing counts the small table
        params.listedCount = 1;
        change(params);
        return params;
    };
    struct Case {
        const char* name;
        const CoverQuestion& question;
        SearchParams params;
        std::vector<GiveUpReason> tiedGaveUp;
        std::vector<GiveUpReason> countGaveUp;
        std::vector<CountedBy> countedBy;
    };
    using enum GiveUpReason;
    const Case cases[] = {
        {"tied work",
         band,
         with([](SearchParams& p) { p.tiedWork = 8; }),
         {WorkSpent},
         {CountTooLong, PartsSpent},
         {CountedBy::None}},
        {"tied nodes",
         band,
         with([](SearchParams& p) { p.tiedNodes = 8; }),
         {DiagramFull},
         {CountTooLong, PartsSpent},
         {CountedBy::None}},
        {"count room",
         small,
         with([](SearchParams& p) {
             p.tiedWork = 0;
             p.countShare = std::size_t{1} << 40;
         }),
         {WorkSpent},
         {RoomSpent},
         {CountedBy::Branching}},
        {"states to come",
         small,
         with([](SearchParams& p) {
             p.tiedWork = 0;
             p.statesToCome = 1;
         }),
         {WorkSpent},
         {CountTooLong},
         {CountedBy::Branching}},
        {"count room, branching parts",
         small,
         with([](SearchParams& p) {
             p.tiedWork = 0;
             p.countShare = std::size_t{1} << 40;
             p.countedParts = 0;
         }),
         {WorkSpent},
         {RoomSpent, PartsSpent},
         {CountedBy::None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoStop monitor;
        MemoryBudget budget(std::size_t{256} << 20);
        const SearchResult result = Search(c.question, c.params, monitor, budget);
        EXPECT_EQ(result.stats.settledBy, SettledBy::LeastCost);
        EXPECT_EQ(result.stats.tiedGaveUp, c.tiedGaveUp);
        EXPECT_EQ(result.stats.countGaveUp, c.countGaveUp);
        EXPECT_EQ(result.stats.countedBy, c.countedBy);
        EXPECT_EQ(result.count.has_value(), c.countedBy != std::vector{CountedBy::None});
        SearchParams plain;
        plain.tiedWork = 0;
        plain.listLimit = 1;
        EXPECT_EQ(result.listed, Search(c.question, plain, monitor, budget).listed);
    }
}

// A quick try of the tie-keeping search that gives up changes nothing found: the covers and
// the count are those found when the quick try has the whole diagram, whether the count then
// comes from the other phases, from the tie-keeping search once those gave up, or from none.
TEST(SearchCoversTest, AQuickTryGivingUpChangesNothingFound) {
    const CoverQuestion small = BesideACore(RingOfFive());
    const CoverQuestion band = BesideACore(MiddleBandOfSeven());
    const auto quick = [](auto change) {
        SearchParams params;
        params.listedCount = 1;  // so that neither listing counts the small table
        params.tiedQuickNodes = 1;
        change(params);
        return params;
    };
    struct Case {
        const char* name;
        const CoverQuestion& question;
        SearchParams params;
        SettledBy settledBy;
        bool counted;
    };
    const Case cases[] = {
        {"counted by the frontier", small, quick([](SearchParams&) {}), SettledBy::LeastCost, true},
        {"counted by the family", small, quick([](SearchParams& p) {
             p.countShare = std::size_t{1} << 40;
             p.countedParts = 0;
         }),
         SettledBy::Tied, true},
        {"counted by none", band, quick([](SearchParams& p) {
             p.tiedNodes = 64;
             p.tiedQuickNodes = 8;
         }),
         SettledBy::LeastCost, false},
    };
    for (const Case& c : cases) {
        for (const std::size_t listLimit : {std::size_t{1}, std::size_t{3}}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << listLimit);
            SearchParams params = c.params;
            params.listLimit = listLimit;
            SearchParams whole = params;
            whole.tiedQuickNodes = whole.tiedNodes;
            NoStop monitor;
            MemoryBudget budget(std::size_t{256} << 20);
            const SearchResult result = Search(c.question, params, monitor, budget);
            const SearchResult expected = Search(c.question, whole, monitor, budget);
            EXPECT_EQ(result.stats.settledBy, c.settledBy);
            EXPECT_EQ(result.count.has_value(), c.counted);
            EXPECT_EQ(result.count, expected.count);
            EXPECT_EQ(result.listed, expected.listed);
        }
    }
}

TEST(SearchCoversTest, AStopEndsTheSearchInEveryPhase) {
    const CoverQuestion question = BesideACore(MiddleBandOfSeven());
    SearchParams params;
    params.tiedWork = 0;
    for (const long poll : {1L, 10L, 1000L, 100000L}) {
        StopAt monitor(poll);
        MemoryBudget budget(std::size_t{256} << 20);
        EXPECT_THROW(Search(question, params, monitor, budget), SearchStopped) << poll;
    }
}

// The shares heard only grow, never pass the end of the phase at work, and end at 1; every
// phase that ran booked its polls.
TEST(SearchCoversTest, ProgressMovesForwardsWithinEachPhase) {
    const CoverQuestion question = BesideACore(MiddleBandOfSeven());
    SearchParams params;
    params.tiedWork = 0;
    NoStop monitor;
    MemoryBudget budget(std::size_t{256} << 20);
    std::vector<SearchShare> heard;
    const SearchResult result = SearchCovers(
        question, params, {monitor, budget, [&](SearchShare s) { heard.push_back(s); }});
    ASSERT_GE(heard.size(), 10u);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_LE(heard[i].done, heard[i].phaseEnd) << i;
        if (i > 0) {
            EXPECT_GE(heard[i].done, heard[i - 1].done) << i;
            EXPECT_GE(heard[i].phaseEnd, heard[i - 1].phaseEnd) << i;
        }
    }
    EXPECT_EQ(heard.back().done, 1.0);
    for (const SearchPhase phase :
         {SearchPhase::LeastCost, SearchPhase::Listing, SearchPhase::Count}) {
        EXPECT_GT(result.stats.Of(phase).polls, 0) << static_cast<int>(phase);
    }
}

}  // namespace
}  // namespace bulex
