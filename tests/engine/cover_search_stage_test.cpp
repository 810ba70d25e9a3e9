#include "engine/cover_search_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cover_complexity.h"
#include "engine/run_error.h"
#include "reference_batch_search.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex {
namespace {

using test::CrLfLines;
using test::Minimise;
using test::RecordingHost;
using test::TermOf;
using Lines = std::vector<std::string>;

// The search with a budget and a stop check of its own, as a run gives it.
std::optional<std::vector<CoverRow>> Search(RunData& data, RunHost& host, ProgressBar& bar,
                                            std::size_t listLimit) {
    MemoryBudget budget(std::size_t{1} << 30);
    StopCheck stop(host);
    RunParams params;
    params.search.listLimit = listLimit;
    params.search.stopProgramDelay = std::chrono::milliseconds(0);
    return SearchCandidateCovers(data, {host, bar, budget, stop, params});
}

std::vector<Term> Terms(const Lines& strings) {
    std::vector<Term> terms;
    for (const auto& s : strings)
        terms.push_back(TermOf(s));
    return terms;
}

TEST(CoverComplexityTest, CountsTermsAndTheLiteralsOfConjunctions) {
    struct Case {
        Lines terms;
        int complexity;
    };
    const Case cases[] = {
        {{"1xxxx"}, 1},                    // a
        {{"111xx"}, 3},                    // a•b•c
        {{"1xxxx", "x1xxx"}, 2},           // a, b
        {{"11xxx", "xx1xx"}, 4},           // a•b, c
        {{"11xxx", "xx11x", "xxxx1"}, 7},  // a•b, c•d, e
        {{"10xxx"}, 2},                    // a lone conjunction: no disjunction
        {{"1xxxx", "x0xxx", "xx1xx"}, 3},  // literals alone add nothing
        {{"0x1xx", "x10xx", "1x1x0"}, 3 + 7},
        {{"xxxxx"}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoverComplexity(Terms(c.terms)), c.complexity)
            << ::testing::PrintToString(c.terms);
    }
}

TEST(MinimumOfTest, FirstLeastOfTheCountedValues) {
    RecordingHost host;
    struct Case {
        std::vector<int> values;
        int count;
        int least;
    };
    const Case cases[] = {
        {{7}, 1, 7},
        {{9, 3, 5, 3}, 4, 3},
        {{9, 8, 1}, 2, 8},  // only the first `count` values take part
        {{-2, 4}, 2, -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinimumOf(c.values, c.count, host), c.least) << c.count;
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST(MinimumOfTest, EmptyCountIsReported) {
    for (int count : {0, -1}) {
        RecordingHost host;
        EXPECT_FALSE(MinimumOf({1, 2}, count, host).has_value());
        EXPECT_EQ(
            host.messages,
            Lines{"Ошибка при нахождении минимума:\r\nМассив не содержит ни одного элемента"});
    }
}

// Search data over free implicants only (an empty core): every prime implicant is free.
RunData FreeData(const Lines& free, const std::vector<std::vector<std::uint8_t>>& reduced) {
    RunData data;
    data.n = static_cast<int>(free.front().size());
    data.primeImplicants = Terms(free);
    data.freeImplicants = data.primeImplicants;
    data.implicantOutsideCore.assign(free.size(), 1);
    data.freeImplicantCount = static_cast<int>(free.size());
    data.reducedMatrix = reduced;
    data.openSetCount = static_cast<int>(reduced.front().size());
    data.setOpen.assign(reduced.front().size(), 1);
    return data;
}

// The first `k` of the sixteen one-literal terms of eight arguments, each covering the one
// open set: every single implicant is a cover of complexity 1.
RunData SingleLiteralData(int k) {
    Lines free;
    for (int j = 0; j < 8 && static_cast<int>(free.size()) < k; ++j) {
        for (char symbol : {'1', '0'}) {
            std::string term(8, 'x');
            term[static_cast<std::size_t>(j)] = symbol;
            if (static_cast<int>(free.size()) < k)
                free.push_back(term);
        }
    }
    return FreeData(free, std::vector<std::vector<std::uint8_t>>(free.size(), {1}));
}

CoverRow Members(std::size_t size, std::initializer_list<std::size_t> members) {
    CoverRow row(size, 0);
    for (std::size_t i : members)
        row[i] = 1;
    return row;
}

TEST(CoverSearchTest, CombinationsRunFromTheLastPosition) {
    // Three free implicants, each alone covering both open sets, equal in complexity: combination
    // 1 is {3}, 2 is {2}, 4 is {1}.
    RunData data = FreeData({"1xx", "x1x", "xx1"}, {{1, 1}, {1, 1}, {1, 1}});
    RecordingHost host;
    ProgressBar bar(host);
    const auto covers = Search(data, host, bar, 0);
    ASSERT_TRUE(covers.has_value());
    EXPECT_EQ(*covers, (std::vector<CoverRow>{Members(3, {2}), Members(3, {1}), Members(3, {0})}));
    EXPECT_EQ(data.combinationTotal, 7.0);
    EXPECT_EQ(CrLfLines(data.gluingLog), (Lines{"-----", "k:7"}));
}

TEST(CoverSearchTest, CoreIsAddedToEveryCandidate) {
    // Implicants 0 and 2 form the core; 1 and 3 are positions 1 and 2.
    RunData data;
    data.n = 3;
    data.primeImplicants = Terms({"00x", "x11", "1x0", "11x"});
    data.implicantOutsideCore = {0, 1, 0, 1};
    data.freeImplicants = Terms({"x11", "11x"});
    data.freeImplicantCount = 2;
    data.openSetCount = 1;
    data.setOpen = {1};
    data.reducedMatrix = {{1}, {1}};
    RecordingHost host;
    ProgressBar bar(host);
    const auto covers = Search(data, host, bar, 0);
    ASSERT_TRUE(covers.has_value());
    EXPECT_EQ(*covers, (std::vector<CoverRow>{{1, 0, 1, 1}, {1, 1, 1, 0}}));
}

TEST(CoverSearchTest, OnlyCoveringCombinationsOfLeastComplexityAreKept) {
    // Sets a, b, c: "10x" covers a and b, "x01" covers c, "x0x" covers all three.
    RunData data = FreeData({"10x", "xx1", "x0x"}, {{1, 1, 0}, {0, 0, 1}, {1, 1, 1}});
    RecordingHost host;
    ProgressBar bar(host);
    const auto covers = Search(data, host, bar, 0);
    ASSERT_TRUE(covers.has_value());
    EXPECT_EQ(*covers, std::vector<CoverRow>{Members(3, {2})});
}

TEST(ReferenceBatchSearchTest, SixteenImplicantsRunInTwoBatches) {
    RunData data = SingleLiteralData(16);
    RecordingHost host;
    ProgressBar bar(host);
    const auto covers = ReferenceSearchMinimalCovers(data, host, bar);
    ASSERT_TRUE(covers.has_value());
    EXPECT_EQ(data.combinationTotal, 65535.0);
    EXPECT_EQ(CrLfLines(data.gluingLog), (Lines{"-----", "k:65535"}));
    EXPECT_EQ(host.statusReads, 2);
    EXPECT_EQ(host.mainWindowShows, 2);
    EXPECT_EQ(bar.Maximum(), 3);
    EXPECT_EQ(bar.Value(), 3);
    // Batch 1 (combinations 1..35000) holds all sixteen single implicants, from position 16 up
    // to position 1 (combination 32768). Batch 2 keeps its own least, the pairs with position 1:
    // {1, 4}, {1, 3}, {1, 2}, of complexity 2.
    ASSERT_EQ(covers->size(), 19u);
    for (std::size_t c = 0; c < 16; ++c)
        EXPECT_EQ((*covers)[c], Members(16, {15 - c})) << c;
    EXPECT_EQ((*covers)[16], Members(16, {0, 3}));
    EXPECT_EQ((*covers)[17], Members(16, {0, 2}));
    EXPECT_EQ((*covers)[18], Members(16, {0, 1}));

    SelectMinimalCovers(data, *covers, host);
    EXPECT_EQ(data.minimalComplexity, 1);
    EXPECT_EQ(data.minimalCovers.size(), 16u);
}

TEST(ReferenceBatchSearchTest, BatchWithoutACoverIsPassedOver) {
    // Sixteen implicants, each the only one for its own open set: only the last combination,
    // in the second batch, covers. The first batch must not ask for the least of nothing.
    std::vector<std::vector<std::uint8_t>> reduced(16, std::vector<std::uint8_t>(16, 0));
    for (std::size_t t = 0; t < 16; ++t)
        reduced[t][t] = 1;
    RunData data = SingleLiteralData(16);
    data.reducedMatrix = reduced;
    data.openSetCount = 16;
    data.setOpen.assign(16, 1);
    RecordingHost host;
    ProgressBar bar(host);
    const auto covers = ReferenceSearchMinimalCovers(data, host, bar);
    ASSERT_TRUE(covers.has_value());
    EXPECT_EQ(*covers, std::vector<CoverRow>{CoverRow(16, 1)});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.statusReads, 2);
}

// 171 minterms of eight arguments, each alone covering the one open set: one more free
// implicant than the factorials of the count of combinations can take.
RunData ManyLoneMinterms() {
    Lines free;
    for (int i = 0; i < 171; ++i) {
        std::string term;
        for (int j = 7; j >= 0; --j)
            term += ((i >> j) & 1) ? '1' : '0';
        free.push_back(term);
    }
    return FreeData(free, std::vector<std::vector<std::uint8_t>>(171, {1}));
}

TEST(ReferenceBatchSearchTest, CountBeyondTheFactorialRangeOverflowsAfterTheStopProgramStarts) {
    RunData data = ManyLoneMinterms();
    RecordingHost host;
    ProgressBar bar(host);
    try {
        ReferenceSearchMinimalCovers(data, host, bar);
        ADD_FAILURE() << "no overflow";
    } catch (const RunError& error) {
        EXPECT_EQ(error.Number(), kErrorOverflow);
        EXPECT_EQ(error.Description(), "Overflow");
    }
    EXPECT_EQ(host.events, (std::vector<std::string>{"write:171", "start"}));
}

TEST(CoverSearchTest, StopProgramOnlyBeyondTenFreeImplicants) {
    struct Case {
        int k;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {10, {"read", "read"}},  // a stale "cancel" is looked for first
        {11, {"write:11", "start", "read"}},
        {16, {"write:16", "start", "read"}},
    };
    for (const Case& c : cases) {
        RunData data = SingleLiteralData(c.k);
        RecordingHost host;
        ProgressBar bar(host);
        ASSERT_TRUE(Search(data, host, bar, 0).has_value()) << c.k;
        EXPECT_EQ(host.events, c.events) << c.k;
    }
}

TEST(CoverSearchTest, StopRequestEndsTheSearch) {
    RunData data = SingleLiteralData(16);
    RecordingHost host;
    host.statusScript = {std::string("cancel")};
    ProgressBar bar(host);
    EXPECT_FALSE(Search(data, host, bar, 0).has_value());
    EXPECT_EQ(host.statusReads, 1);
    EXPECT_EQ(bar.Value(), bar.Maximum());  // the work was done when the request was read
}

TEST(CoverSearchTest, AStaleStopRequestDoesNotStopTheNextSearch) {
    // A search without a stop program of its own clears a request left from an earlier run;
    // beyond ten free implicants the count written before the stop program starts replaces it.
    RunData data = SingleLiteralData(3);
    RecordingHost host;
    host.statusScript = {std::string("cancel")};
    ProgressBar bar(host);
    EXPECT_TRUE(Search(data, host, bar, 0).has_value());
    EXPECT_EQ(host.events, (std::vector<std::string>{"read", "write:finished", "read"}));
}

TEST(CoverSearchTest, OnlyTheExactLineCancels) {
    // Beyond ten free implicants the count is written first, so the one read is the poll's.
    for (const char* line : {"finished", "Cancel", "cancel ", "Bulex started", "16"}) {
        RunData data = SingleLiteralData(16);
        RecordingHost host;
        host.statusScript = {std::string(line)};
        ProgressBar bar(host);
        EXPECT_TRUE(Search(data, host, bar, 0).has_value()) << line;
        EXPECT_EQ(host.events, (std::vector<std::string>{"write:16", "start", "read"})) << line;
        EXPECT_TRUE(host.statusScript.empty()) << line;
    }
}

TEST(CoverSearchTest, FailuresOfTheStatusFileAndTheStopProgramAreRunErrors) {
    {
        RunData data = SingleLiteralData(3);
        RecordingHost host;
        host.statusDefault = std::nullopt;
        ProgressBar bar(host);
        EXPECT_THROW(Search(data, host, bar, 0), RunError);
    }
    {
        RunData data = SingleLiteralData(11);
        RecordingHost host;
        host.stopProgramStarts = false;
        ProgressBar bar(host);
        EXPECT_THROW(Search(data, host, bar, 0), RunError);
        EXPECT_EQ(host.events, (std::vector<std::string>{"write:11", "start"}));
    }
}

TEST(CoverSearchTest, CountBeyondTheFactorialRangeIsNoFailure) {
    RunData data = ManyLoneMinterms();
    RecordingHost host;
    ProgressBar bar(host);
    const auto covers = Search(data, host, bar, 0);
    ASSERT_TRUE(covers.has_value());
    EXPECT_EQ(covers->size(), 171u);  // every lone term covers the one open set
    EXPECT_EQ(data.minimalCoverCount, CoverCount(171));
    EXPECT_EQ(CrLfLines(data.gluingLog), (Lines{"-----", "k:2.99315535325369E+51"}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"write:171", "start", "read"}));
}

TEST(CoverSearchTest, ListsTheFirstCoversAndCountsThemAll) {
    RunData data = SingleLiteralData(16);
    RecordingHost host;
    ProgressBar bar(host);
    const auto covers = Search(data, host, bar, 5);
    ASSERT_TRUE(covers.has_value());
    ASSERT_EQ(covers->size(), 5u);
    for (std::size_t c = 0; c < 5; ++c)
        EXPECT_EQ((*covers)[c], Members(16, {15 - c})) << c;  // from the last position up
    EXPECT_EQ(data.minimalCoverCount, CoverCount(16));
}

// The same data with one more prime implicant, in the core, after the free ones.
RunData WithCore(RunData data, const std::string& coreTerm) {
    data.primeImplicants.push_back(TermOf(coreTerm));
    data.implicantOutsideCore.push_back(0);
    return data;
}

TEST(CoverSearchTest, BatchesDropTiesOfALoneConjunctionBesideACore) {
    // "111" alone covers both open sets; "1xx" with "x11" ties with it once the core is added
    // (1 + 3 = 4 = 1 + 3 literals) but is more complex without the core (4 > 3). A batch that
    // holds both keeps only the lone conjunction; with 14 idle implicants between them they
    // fall into different batches and both stay.
    const std::vector<std::vector<std::uint8_t>> tie = {{1, 0}, {0, 1}, {1, 1}};
    std::vector<std::vector<std::uint8_t>> apart = {{1, 1}};
    Lines apartTerms = {"111"};
    for (int idle = 0; idle < 14; ++idle) {
        apart.push_back({0, 0});
        apartTerms.push_back("0x0");
    }
    apart.push_back({1, 0});
    apart.push_back({0, 1});
    apartTerms.push_back("1xx");
    apartTerms.push_back("x11");
    struct Case {
        const char* name;
        RunData data;
        std::size_t listed;
    };
    Case cases[] = {
        {"one batch", WithCore(FreeData({"1xx", "x11", "111"}, tie), "000"), 1},
        {"two batches", WithCore(FreeData(apartTerms, apart), "000"), 2},
        {"no core", FreeData({"1xx", "x11", "111"}, tie), 1},
    };
    for (Case& c : cases) {
        RunData reference = c.data;
        test::NullHost host;
        ProgressBar bar(host);
        const auto expected = ReferenceSearchMinimalCovers(reference, host, bar);
        SelectMinimalCovers(reference, *expected, host);
        const auto covers = Search(c.data, host, bar, 0);
        ASSERT_TRUE(covers.has_value()) << c.name;
        SelectMinimalCovers(c.data, *covers, host);
        EXPECT_EQ(reference.minimalCovers.size(), c.listed) << c.name;
        EXPECT_EQ(c.data.minimalCovers, reference.minimalCovers) << c.name;
        EXPECT_EQ(c.data.minimalComplexity, reference.minimalComplexity) << c.name;
        EXPECT_EQ(c.data.minimalCoverCount, CoverCount(static_cast<unsigned long>(c.listed)))
            << c.name;
    }
}

TEST(SelectMinimalCoversTest, LeastComplexityWithTheCoreDecides) {
    RunData data;
    data.n = 2;
    data.primeImplicants = Terms({"1x", "x1", "11"});
    RecordingHost host;
    // {1x, x1}: 2 + 0; {11}: a lone conjunction, 2; {1x, 11}: 2 + 2.
    SelectMinimalCovers(data, {{1, 1, 0}, {1, 0, 1}, {0, 0, 1}}, host);
    EXPECT_EQ(data.minimalComplexity, 2);
    EXPECT_EQ(data.minimalCovers, (std::vector<CoverRow>{{1, 1, 0}, {0, 0, 1}}));
}

TEST(CoverSearchTest, WorkedExampleFindsTwoCoversOfComplexityNine) {
    const auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    const RunData& data = run->data;
    EXPECT_EQ(data.freeImplicantCount, 6);
    EXPECT_EQ(data.openSetCount, 6);
    EXPECT_EQ(data.combinationTotal, 63.0);
    EXPECT_EQ(data.minimalComplexity, 9);
    EXPECT_EQ(data.minimalCovers, (std::vector<CoverRow>{{0, 1, 1, 0, 0, 1}, {1, 0, 0, 1, 1, 0}}));
    const Lines log = CrLfLines(run->data.gluingLog);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines{"-----", "k:63"}));
    EXPECT_EQ(run->host.stopProgramCalls, 0);
    EXPECT_EQ(run->host.statusWrites, Lines{"finished"});
    EXPECT_EQ(run->host.statusReads, 2);
}

// A near-symmetric function of seven arguments keeps the search busy for a while: searched
// again on a bar of its own, its bar moves forwards only, more than once, and stands full at
// the end.
TEST(CoverSearchTest, ProgressOfALongSearchOnlyMovesForwardAndEndsFull) {
    auto run = Minimise(test::NearSymmetric("00111100", 2, 1, 10));
    ASSERT_EQ(run->ending, RunEnding::Normal);
    RecordingHost host;
    ProgressBar bar(host);
    ASSERT_TRUE(Search(run->data, host, bar, 1000).has_value());
    std::vector<int> values;
    for (const test::ProgressState& state : host.progress)
        values.push_back(state.value);
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << ::testing::PrintToString(values);
    EXPECT_EQ(values.back(), host.progress.back().maximum);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    EXPECT_GE(values.size(), 3u) << "the bar stood still";
}

// Records each change of the bar's value with the reads of the status file before it: a read
// is a check for a stop request, every 100 ms of work, and the bar moves at checks.
class BarTimelineHost : public RecordingHost {
public:
    std::vector<int> readsAtChange;
    int reads = 0;

    void SetProgress(int minimum, int maximum, int value) override {
        RecordingHost::SetProgress(minimum, maximum, value);
        if (readsAtChange.empty() || value != lastValue_)
            readsAtChange.push_back(reads);
        lastValue_ = value;
    }
    StopAnswer StopRequested() override {
        ++reads;
        return RecordingHost::StopRequested();
    }

private:
    int lastValue_ = -1;
};

// Every phase moves the bar, by its own share or, where it tells nothing, towards its end: the
// longest pause, counted in checks rather than in time, is one check, so the bar never stands
// for more than about 100 ms of work.
TEST(CoverSearchTest, TheBarMovesAtEveryCheckOfALongSearch) {
    auto run = Minimise(test::NearSymmetric("00111100", 2, 1, 10));
    ASSERT_EQ(run->ending, RunEnding::Normal);
    for (const long tiedWork : {SearchParams{}.tiedWork, 0L}) {
        BarTimelineHost host;
        ProgressBar bar(host);
        MemoryBudget budget(std::size_t{1} << 30);
        StopCheck stop(host);
        RunParams params;
        params.search.tiedWork = tiedWork;
        RunData data = run->data;
        ASSERT_TRUE(SearchCandidateCovers(data, {host, bar, budget, stop, params}).has_value());
        // The last read is the one after the search, with the bar full.
        std::vector<int> reads = host.readsAtChange;
        reads.push_back(host.reads);
        int longest = 0;
        for (std::size_t i = 1; i < reads.size(); ++i)
            longest = std::max(longest, reads[i] - reads[i - 1]);
        EXPECT_LE(longest, 1) << tiedWork << ": " << ::testing::PrintToString(reads);
    }
}

// All 26 250 768 forms of "exactly 2 or 3 ones of 6" cannot be listed within 4 MiB: the run
// ends with "Out of memory" instead of growing.
TEST(CoverSearchTest, ListingEveryFormEndsWithinTheBudget) {
    RunParams params;
    params.search.listLimit = 0;
    params.memoryBudgetBytes = std::size_t{4} << 20;
    const auto run = Minimise(test::SymmetricValues("0011000"), params);
    EXPECT_EQ(run->ending, RunEnding::Error);
    EXPECT_EQ(run->host.messages, std::vector<std::string>{"Error 7:\r\nOut of memory"});
    EXPECT_EQ(run->data.resultText, "");
}

}  // namespace
}  // namespace bulex
