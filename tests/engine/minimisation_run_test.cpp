#include "engine/minimisation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex {
namespace {

using test::ColumnTexts;
using test::CrLfLines;
using test::FullOutput;
using test::Minimise;
using test::Negated;
using test::RecordedRun;
using test::TableOf;
using Lines = std::vector<std::string>;

// Found by a seeded search: the search of the first combines ten implicants, of the second
// eleven.
constexpr const char* kTenFree = "0100010111011011";
constexpr const char* kElevenFree = "01100011111000101011100100110111";
// Eleven free implicants for its ones, twelve for its zeros.
constexpr const char* kElevenAndTwelveFree = "11011000000110111100111011010101";

std::string AllOnesButOneZero(int n, int zero) {
    std::string values(std::size_t{1} << n, '1');
    values[static_cast<std::size_t>(zero)] = '0';
    return values;
}

std::size_t IndexOf(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<std::size_t>(std::find(events.begin(), events.end(), event) -
                                    events.begin());
}

// What every ending leaves: the bar at 1 and hidden, the default pointer, "finished" last.
void ExpectClosed(const RecordedRun& run) {
    EXPECT_FALSE(run.host.progressVisible);
    ASSERT_TRUE(run.host.progressAtHide.has_value());
    EXPECT_EQ(run.host.progressAtHide->value, 1);
    EXPECT_FALSE(run.host.busy);
    EXPECT_EQ(run.host.busyHistory, (std::vector<bool>{true, false}));
    EXPECT_EQ(run.host.LastStatusWrite(), "finished");
    EXPECT_EQ(run.host.events.back(), "write:finished");
}

// An abandoned or failed run leaves no covers to list and no result.
void ExpectNoResult(const RecordedRun& run) {
    EXPECT_TRUE(run.data.coverItems.empty());
    EXPECT_TRUE(run.data.resultText.empty());
}

// "Error <number>:" CR LF <description>.
void ExpectErrorMessage(const RecordedRun& run) {
    ASSERT_EQ(run.host.messages.size(), 1u);
    EXPECT_TRUE(std::regex_match(run.host.messages[0], std::regex("Error [0-9]+:\r\n[^\r\n]+")))
        << run.host.messages[0];
}

TEST(MinimisationRunTest, RefusalMessageText) {
    EXPECT_EQ(MustTakeValueMessage('1'),
              "Функция должна принимать значение 1\r\nхотя бы  на одном наборе.");
    EXPECT_EQ(MustTakeValueMessage('0'),
              "Функция должна принимать значение 0\r\nхотя бы  на одном наборе.");
}

TEST(MinimisationRunTest, FunctionWithoutEitherValueIsRefused) {
    struct Case {
        const char* values;
        bool negate;
        char value;  // the value the message names
    };
    const Case cases[] = {
        {"0000", false, '1'}, {"1111", false, '0'}, {"11--", false, '0'}, {"----", false, '1'},
        {"0000", true, '1'},  {"1111", true, '0'},  {"----", true, '0'},  {"0-0-", true, '1'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + (c.negate ? " negated" : ""));
        RecordedRun run;
        ASSERT_EQ(run.Execute(TableOf("11100111")), RunEnding::Normal);
        run.host = test::RecordingHost{};

        EXPECT_EQ(run.Execute(TableOf(c.values), c.negate ? Negated() : RunParams{}),
                  RunEnding::Abandoned);
        EXPECT_TRUE(run.refused);
        EXPECT_EQ(run.host.messages, Lines{MustTakeValueMessage(c.value)});
        for (const Grid* grid :
             {&run.tables.Grid11, &run.tables.Grid21, &run.tables.Grid12, &run.tables.Grid22}) {
            EXPECT_EQ(grid->Rows(), 0);
            EXPECT_EQ(grid->Cols(), 0);
        }
        // The third tab's tables are left as the earlier run drew them.
        EXPECT_EQ(run.tables.grid31.Rows(), 9);
        EXPECT_EQ(run.tables.Grid32.Rows(), 7);
        EXPECT_EQ(run.tables.Grid32.Text(1, 1), "V");
        EXPECT_EQ(run.data.gluingLog, "");
        EXPECT_EQ(run.host.statusWrites, Lines{"finished"});
        ExpectClosed(run);
        ExpectNoResult(run);
    }
}

TEST(MinimisationRunTest, NormalEndingOrder) {
    const auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    ExpectClosed(*run);
    const auto& events = run->host.events;
    EXPECT_EQ(events.front(), "busy");
    EXPECT_LT(IndexOf(events, "show"), IndexOf(events, "read"));
    const std::vector<std::string> tail(events.end() - 4, events.end());
    EXPECT_EQ(tail, (Lines{"read", "hide", "idle", "write:finished"}));
    EXPECT_EQ(run->data.coverItems,
              (Lines{"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)", "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)"}));
    EXPECT_TRUE(run->host.messages.empty());
    EXPECT_EQ(run->host.stageLabels, (Lines{"Склеивание...", "Поглощение..."}));
}

TEST(MinimisationRunTest, WorkedExampleLog) {
    const auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(CrLfLines(run->data.gluingLog),
              (Lines{"000", "001", "010", "101", "110", "111",    "------", "00x",
                     "0x0", "x01", "x10", "1x1", "11x", "------", "Импл.:", "00x",
                     "0x0", "x01", "x10", "1x1", "11x", "-----",  "k:63"}));
}

TEST(MinimisationRunTest, ShortAndFullGluingOutput) {
    struct Case {
        RunParams params;
        std::size_t glued;
        Lines lastRank;
        Lines log;
    };
    const Case cases[] = {
        {RunParams{},
         5,
         {"1xx"},
         {"100", "101", "110", "111", "------", "10x", "1x0", "1x1", "11x", "------", "1xx",
          "------", "Импл.:", "1xx"}},
        {FullOutput(),
         6,
         {"1xx", "1xx"},
         {"100", "101", "110", "111", "------", "10x", "1x0", "1x1", "11x", "------", "1xx", "1xx",
          "------", "Импл.:", "1xx"}},
    };
    for (const Case& c : cases) {
        const auto run = Minimise("00001111", c.params);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        EXPECT_EQ(run->data.gluedTerms.size(), c.glued);
        EXPECT_EQ(ColumnTexts(run->tables.Grid21, 2), c.lastRank);
        EXPECT_EQ(ColumnTexts(run->tables.Grid11, 2), Lines(c.lastRank.size(), "X3"));
        EXPECT_EQ(CrLfLines(run->data.gluingLog), c.log);
        EXPECT_EQ(run->data.resultText, "Fмднф1=(X3)\r\nСложность: 1\r\n");
    }
}

TEST(MinimisationRunTest, OneArgument) {
    const std::pair<const char*, const char*> cases[] = {{"01", "Fмднф1=(X1)"},
                                                         {"10", "Fмднф1=(-X1)"}};
    for (const auto& [values, formula] : cases) {
        const auto run = Minimise(values);
        ASSERT_EQ(run->ending, RunEnding::Normal) << values;
        EXPECT_EQ(run->data.resultText, std::string(formula) + "\r\nСложность: 1\r\n");
        EXPECT_TRUE(run->data.gluedTerms.empty());
    }
}

TEST(MinimisationRunTest, StopRequestDuringTheSearchAbandonsTheRun) {
    RecordedRun run;
    // The file at the search's start, then the request made while it works.
    run.host.statusScript = {std::string("Bulex started"), std::string("cancel")};
    EXPECT_EQ(run.Execute(TableOf("11100111")), RunEnding::Abandoned);
    EXPECT_FALSE(run.refused);
    EXPECT_TRUE(run.host.messages.empty());
    EXPECT_EQ(run.host.statusReads, 2);
    ExpectClosed(run);
    ExpectNoResult(run);
    const Lines log = CrLfLines(run.data.gluingLog);
    EXPECT_EQ(Lines(log.end() - 2, log.end()), (Lines{"-----", "k:63"}));
    EXPECT_EQ(run.tables.Grid12.Rows(), 7);  // the tables keep what was drawn
}

TEST(MinimisationRunTest, UnreadableStatusFileEndsInError) {
    RecordedRun run;
    run.host.statusDefault = std::nullopt;
    EXPECT_EQ(run.Execute(TableOf("11100111")), RunEnding::Error);
    ExpectErrorMessage(run);
    ExpectClosed(run);
    ExpectNoResult(run);
}

RunParams StopProgramAtOnce() {
    RunParams params;
    params.search.stopProgramDelay = std::chrono::milliseconds(0);
    return params;
}

TEST(MinimisationRunTest, ElevenFreeImplicantsStartTheStopProgramFirst) {
    RecordedRun run;
    EXPECT_EQ(run.Execute(TableOf(kElevenFree), StopProgramAtOnce()), RunEnding::Normal);
    ASSERT_EQ(run.data.freeImplicantCount, 11);
    const auto& events = run.host.events;
    EXPECT_LT(IndexOf(events, "write:11"), IndexOf(events, "start"));
    EXPECT_LT(IndexOf(events, "start"), IndexOf(events, "read"));
    EXPECT_LT(IndexOf(events, "read"), events.size());
    EXPECT_EQ(run.host.statusWrites, (Lines{"11", "finished"}));
    EXPECT_EQ(run.host.stopProgramCalls, 1);
    ExpectClosed(run);
}

// A search that ends within the delay writes its count line as always, but shows no stop
// window that would only close again.
TEST(MinimisationRunTest, ShortSearchNeverStartsTheStopProgram) {
    RecordedRun run;
    EXPECT_EQ(run.Execute(TableOf(kElevenFree)), RunEnding::Normal);
    ASSERT_EQ(run.data.freeImplicantCount, 11);
    EXPECT_EQ(run.host.stopProgramCalls, 0);
    EXPECT_EQ(run.host.statusWrites, (Lines{"11", "finished"}));
}

TEST(MinimisationRunTest, TenFreeImplicantsStillReadTheStatusFile) {
    RecordedRun run;
    EXPECT_EQ(run.Execute(TableOf(kTenFree)), RunEnding::Normal);
    ASSERT_EQ(run.data.freeImplicantCount, 10);
    EXPECT_EQ(run.host.stopProgramCalls, 0);
    EXPECT_EQ(run.host.statusWrites, Lines{"finished"});
    EXPECT_EQ(run.host.statusReads, 2);  // for a stale stop request, and after the search
}

TEST(MinimisationRunTest, StopProgramThatCannotStartEndsInError) {
    RecordedRun run;
    run.host.stopProgramStarts = false;
    EXPECT_EQ(run.Execute(TableOf(kElevenFree), StopProgramAtOnce()), RunEnding::Error);
    ExpectErrorMessage(run);
    EXPECT_EQ(run.host.statusWrites, (Lines{"11", "finished"}));
    EXPECT_EQ(run.host.statusReads, 0);  // before any combination is tried
    ExpectClosed(run);
    ExpectNoResult(run);
}

// A status file that cannot be written is a failure the user hears of: before the search it
// ends the run in error; at the end, the result stays and the message follows it.
TEST(MinimisationRunTest, FailedStatusWriteIsReported) {
    const struct {
        const char* name;
        std::string values;
        RunEnding ending;
    } cases[] = {
        {"the count line", kElevenFree, RunEnding::Error},
        {"only finished", "11100111", RunEnding::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedRun run;
        run.host.statusWritable = false;
        EXPECT_EQ(run.Execute(TableOf(c.values)), c.ending);
        EXPECT_EQ(run.host.messages, Lines{"Error 75:\r\nPath/File access error"});
        EXPECT_EQ(run.host.LastStatusWrite(), "finished") << "tried all the same";
        EXPECT_EQ(run.data.resultText.empty(), c.ending != RunEnding::Normal);
    }
}

TEST(MinimisationRunTest, FullOutputPastTheMemoryBudgetIsOutOfMemory) {
    RunParams params = FullOutput();
    params.memoryBudgetBytes = 4096;
    const auto run = Minimise(AllOnesButOneZero(6, 0), params);
    EXPECT_EQ(run->ending, RunEnding::Error);
    // The estimate of the whole full output, from the counts of its terms alone.
    EXPECT_EQ(run->host.messages,
              Lines{"Error 7:\r\nOut of memory\r\nПолный вывод склеивания потребовал бы около "
                    "877 МиБ памяти, а предел — 4 КиБ."});
    ExpectClosed(*run);
    ExpectNoResult(*run);
}

// Six arguments, 0 on sets 0 and 63 only: full output keeps 19 thousand terms.
const std::string kTwoZeros = "0" + std::string(62, '1') + "0";

// Under any budget a run either ends normally with what the default budget gives, or fails
// with error 7 leaving every rank it kept whole: the term lists, both gluing tables and the
// log agree, and they are the first ranks of the unbounded gluing.
TEST(MinimisationRunTest, FullOutputPastTheBudgetKeepsTheRanksBuiltBefore) {
    const std::string values = kTwoZeros;
    const auto whole = Minimise(values, FullOutput());
    ASSERT_EQ(whole->ending, RunEnding::Normal);
    const auto& wholeColumns = whole->data.gluingColumns;
    std::size_t failedWithinGluing = 0;
    for (const std::size_t kib : {16u, 1024u, 1280u, 1536u, 2048u, 3072u, 4096u, 8192u}) {
        SCOPED_TRACE(std::to_string(kib) + " KiB");
        RunParams params = FullOutput();
        params.memoryBudgetBytes = kib << 10;
        const auto run = Minimise(values, params);
        const auto& columns = run->data.gluingColumns;
        if (run->ending == RunEnding::Normal) {
            EXPECT_EQ(columns, wholeColumns);
            EXPECT_EQ(run->data.primeImplicants, whole->data.primeImplicants);
            continue;
        }
        ASSERT_EQ(run->ending, RunEnding::Error);
        ASSERT_EQ(run->host.messages.size(), 1u);
        EXPECT_EQ(run->host.messages[0].rfind("Error 7:\r\nOut of memory\r\nПолный вывод", 0), 0u)
            << run->host.messages[0];
        ExpectClosed(*run);
        ExpectNoResult(*run);
        ASSERT_LT(columns.size(), wholeColumns.size());
        EXPECT_TRUE(std::equal(columns.begin(), columns.end(), wholeColumns.begin()));
        Lines log;
        std::size_t glued = 0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Lines strings = test::TermStrings(columns[c], 6);
            EXPECT_EQ(ColumnTexts(run->tables.Grid21, static_cast<int>(c)), strings);
            EXPECT_EQ(ColumnTexts(run->tables.Grid11, static_cast<int>(c)).size(), strings.size());
            log.insert(log.end(), strings.begin(), strings.end());
            log.push_back("------");
            glued += c > 0 ? columns[c].size() : 0;
        }
        EXPECT_EQ(run->tables.Grid21.Cols(), static_cast<int>(columns.size()));
        EXPECT_EQ(run->tables.Grid11.Cols(), static_cast<int>(columns.size()));
        EXPECT_EQ(CrLfLines(run->data.gluingLog), log);
        EXPECT_EQ(run->data.gluedTerms.size(), glued);
        failedWithinGluing += columns.size() >= 2;
    }
    EXPECT_GT(failedWithinGluing, 0u) << "no budget ran out after a rank was built";
}

// A host whose progress bar is slow from the given stage label on: every move takes 50 µs,
// so that stage runs far longer than the stop check's 100 ms however fast the machine is.
class SlowProgressHost : public test::RecordingHost {
public:
    explicit SlowProgressHost(std::string slowFrom) : slowFrom_(std::move(slowFrom)) {}
    void SetStageLabel(const std::string& caption) override {
        RecordingHost::SetStageLabel(caption);
        slow_ = slow_ || caption == slowFrom_;
    }
    void SetProgress(int minimum, int maximum, int value) override {
        RecordingHost::SetProgress(minimum, maximum, value);
        if (slow_)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }

private:
    std::string slowFrom_;
    bool slow_ = false;
};

// A stop request read while gluing or absorption works ends the run quietly there, long
// before the stage could have finished (each moves the bar tens of thousands of times).
TEST(MinimisationRunTest, StopRequestDuringALongStageAbandonsTheRun) {
    const std::string values = kTwoZeros;
    for (const std::string stage : {"Склеивание...", "Поглощение..."}) {
        SCOPED_TRACE(stage);
        SlowProgressHost host(stage);
        host.statusDefault = "cancel";
        const RunOutcome outcome = RunMinimisation(TableOf(values), FullOutput(), host);
        const RunData& data = outcome.data;
        EXPECT_EQ(outcome.ending, RunEnding::Abandoned);
        EXPECT_FALSE(outcome.refused);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.statusReads, 1);
        EXPECT_EQ(host.statusWrites, Lines{"finished"});
        EXPECT_EQ(host.stageLabels.back(), stage);
        EXPECT_TRUE(data.primeImplicants.empty());
        EXPECT_EQ(data.gluingLog.find("Импл.:"), std::string::npos);
        EXPECT_TRUE(data.resultText.empty());
    }
}

TEST(MinimisationRunTest, FullOutputOfFiveArgumentsFitsTheDefaultBudget) {
    const std::string values = AllOnesButOneZero(5, 9);
    const auto shortRun = Minimise(values);
    const auto fullRun = Minimise(values, FullOutput());
    ASSERT_EQ(fullRun->ending, RunEnding::Normal)
        << ::testing::PrintToString(fullRun->host.messages);
    ASSERT_EQ(shortRun->ending, RunEnding::Normal);
    EXPECT_GT(fullRun->data.gluedTerms.size(), shortRun->data.gluedTerms.size());
    EXPECT_EQ(fullRun->data.primeImplicants, shortRun->data.primeImplicants);
    EXPECT_EQ(fullRun->data.resultText, shortRun->data.resultText);
    EXPECT_EQ(fullRun->data.minimalComplexity, 5);
    EXPECT_EQ(fullRun->data.primeImplicants.size(), 5u);
}

TEST(MinimisationRunTest, SecondRunStartsFromEmptyTablesAndLog) {
    auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    run->Execute(TableOf("0001"));
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(CrLfLines(run->data.gluingLog), (Lines{"11", "------", "Импл.:", "11"}));
    for (const Grid* grid : {&run->tables.Grid11, &run->tables.Grid21}) {
        EXPECT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->Cols(), 1);
        EXPECT_FALSE(grid->Struck(1, 0));
    }
    EXPECT_EQ(run->tables.Grid12.Cols(), 2);
    EXPECT_EQ(run->tables.grid31.Rows(), 5);
    EXPECT_EQ(run->data.primeImplicants, std::vector<Term>{test::TermOf("11")});
    EXPECT_FALSE(run->data.combinationTotal.has_value());
    EXPECT_EQ(run->data.coverItems, Lines{"Fмднф1=(X2•X1)"});
}

// Every cell's text, row by row.
std::vector<Lines> GridTexts(const Grid& grid) {
    std::vector<Lines> rows;
    for (int row = 0; row < grid.Rows(); ++row)
        rows.push_back(test::RowTexts(grid, row));
    return rows;
}

RunParams WithConjunctiveForms(RunParams params = {}) {
    params.conjunctiveForms = true;
    return params;
}

// The pass for the conjunctive forms draws on tables of its own: what the run keeps is the
// first pass's, as without it.
TEST(MinimisationRunTest, ConjunctiveFormsKeepTheRunsOwnTablesAndLog) {
    for (const RunParams& params : {RunParams{}, Negated()}) {
        const auto plain = Minimise("11100111", params);
        const auto both = Minimise("11100111", WithConjunctiveForms(params));
        ASSERT_EQ(both->ending, RunEnding::Normal);
        EXPECT_EQ(both->data.gluingLog, plain->data.gluingLog);
        EXPECT_EQ(both->data.primeImplicants, plain->data.primeImplicants);
        EXPECT_EQ(both->data.minimalCovers, plain->data.minimalCovers);
        EXPECT_EQ(both->data.coverItems, plain->data.coverItems);
        for (const auto member :
             {&ProcessTables::Grid11, &ProcessTables::Grid12, &ProcessTables::Grid22,
              &ProcessTables::grid31, &ProcessTables::Grid32}) {
            EXPECT_EQ(GridTexts(both->tables.*member), GridTexts(plain->tables.*member));
        }
        ExpectClosed(*both);
    }
}

// A stop request read in the second pass abandons the whole run: neither kind of form.
TEST(MinimisationRunTest, StopRequestInTheConjunctivePassAbandonsTheRun) {
    RecordedRun run;
    // The ones of sets 3 and 4 need no search; their negation is the worked example's.
    run.host.statusScript = {std::string("Bulex started"), std::string("cancel")};
    EXPECT_EQ(run.Execute(TableOf("00011000"), WithConjunctiveForms()), RunEnding::Abandoned);
    EXPECT_TRUE(run.host.messages.empty());
    EXPECT_FALSE(run.data.conjunctiveForms.has_value());
    ExpectClosed(run);
    ExpectNoResult(run);
}

// Both searches of one run combine more than ten implicants: each writes its count, one stop
// window serves both, and "finished" is written once, at the end.
TEST(MinimisationRunTest, OneStopProgramServesBothPasses) {
    RecordedRun run;
    EXPECT_EQ(run.Execute(TableOf(kElevenAndTwelveFree), WithConjunctiveForms(StopProgramAtOnce())),
              RunEnding::Normal);
    EXPECT_EQ(run.host.stopProgramCalls, 1);
    EXPECT_EQ(run.host.statusWrites, (Lines{"11", "12", "finished"}));
    ExpectClosed(run);
}

// The host sees one bar for the whole run, over one pass or both: from the first gluing to
// the last form it stands still or moves forwards, and it is full before the end empties it.
TEST(MinimisationRunTest, TheBarOnlyMovesForwards) {
    struct Case {
        std::string values;
        RunParams params;
    };
    const Case cases[] = {
        {kElevenAndTwelveFree, {}},
        {kElevenAndTwelveFree, WithConjunctiveForms()},
        {"0110", WithConjunctiveForms()},               // gluing yields nothing
        {"00011000", WithConjunctiveForms(Negated())},  // a pass without a search
        {AllOnesButOneZero(5, 9), WithConjunctiveForms(FullOutput())},
        {test::NearSymmetric("00111100", 2, 1, 10), {}},  // long searches
        {test::NearSymmetric("00111100", 2, 1, 10), WithConjunctiveForms()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values + (c.params.conjunctiveForms ? " with conjunctive forms" : ""));
        const auto run = Minimise(c.values, c.params);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        ExpectClosed(*run);
        std::vector<test::ProgressState> progress = run->host.progress;
        ASSERT_GE(progress.size(), 2u);
        const test::ProgressState end = progress.back();
        progress.pop_back();
        std::vector<double> shares;
        for (const test::ProgressState& state : progress) {
            ASSERT_EQ(state.minimum, end.minimum);
            ASSERT_EQ(state.maximum, end.maximum);
            shares.push_back(static_cast<double>(state.value - state.minimum) /
                             (state.maximum - state.minimum));
        }
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()))
            << ::testing::PrintToString(shares);
        EXPECT_EQ(shares.back(), 1.0);
        EXPECT_EQ(end.value, end.minimum);
    }
}

// Without the tables a run computes exactly what it computes with them, and leaves every table
// empty, those of an earlier run too.
TEST(MinimisationRunTest, RunWithoutTablesComputesTheSameAndDrawsNothing) {
    struct Case {
        std::string values;
        RunParams params;
    };
    const Case cases[] = {
        {"11100111", {}},
        {kTenFree, Negated()},
        {kElevenAndTwelveFree, WithConjunctiveForms()},
        {AllOnesButOneZero(5, 9), FullOutput()},
        {test::NearSymmetric("00111100", 2, 1, 10), WithConjunctiveForms()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        RecordedRun run;
        ASSERT_EQ(run.Execute(TableOf(c.values), c.params), RunEnding::Normal);
        const RunData drawn = run.data;
        for (const ProcessView& view : ProcessTables::Views())
            ASSERT_GT((run.tables.*view.cover).Rows(), 0) << view.coverName;

        RunParams params = c.params;
        params.drawTables = false;
        run.host = test::RecordingHost{};
        ASSERT_EQ(run.Execute(TableOf(c.values), params), RunEnding::Normal);
        EXPECT_EQ(run.data.resultText, drawn.resultText);
        EXPECT_EQ(run.data.gluingLog, drawn.gluingLog);
        EXPECT_EQ(run.data.minimalCovers, drawn.minimalCovers);
        EXPECT_EQ(run.data.minimalComplexity, drawn.minimalComplexity);
        EXPECT_EQ(run.data.minimalCoverCount, drawn.minimalCoverCount);
        EXPECT_EQ(run.data.coverItems, drawn.coverItems);
        EXPECT_EQ(run.data.coverMatrix, drawn.coverMatrix);
        EXPECT_EQ(run.data.conjunctiveForms.has_value(), drawn.conjunctiveForms.has_value());
        for (const ProcessView& view : ProcessTables::Views()) {
            for (const auto& [grid, name] :
                 {std::pair(view.gluing, view.gluingName), std::pair(view.cover, view.coverName)}) {
                EXPECT_EQ((run.tables.*grid).Rows(), 0) << name;
                EXPECT_EQ((run.tables.*grid).Cols(), 0) << name;
            }
        }
        ExpectClosed(run);
    }
}

}  // namespace
}  // namespace bulex
