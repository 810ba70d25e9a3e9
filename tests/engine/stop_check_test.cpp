#include "engine/stop_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/minimisation_run.h"
#include "engine/run_error.h"
#include "engine/system/system_run.h"
#include "tests/common/test_case_name.h"
#include "tests/support/recording_host.h"
#include "tests/support/system_families.h"
#include "tests/support/textbook_functions.h"

namespace bulex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using test::kHardFunction;

TEST(StopCheckTest, FastPollsReadTheHostOnlyAtItsTicks) {
    test::RecordingHost host;
    StopCheck stop(host);
    for (int i = 0; i < 1000000; ++i)
        stop.Poll();
    // A million polls take milliseconds; reading at every 256th would read thousands of times.
    EXPECT_LT(host.statusReads, 100);
}

// The fault this guards against: a check that counts calls before it looks at the clock lets
// a stage whose every step is long run on for seconds after a stop request.
TEST(StopCheckTest, APollAfterALongStepReadsTheHost) {
    test::RecordingHost host;
    StopCheck stop(host);
    for (int step = 1; step <= 3; ++step) {
        std::this_thread::sleep_for(300ms);  // three ticks of work
        stop.Poll();
        EXPECT_EQ(host.statusReads, step);
    }
}

TEST(StopCheckTest, AStopToldByTheHostHasTheNextPollAskAtOnce) {
    test::RecordingHost host;
    StopCheck stop(host);
    ASSERT_NE(host.stopListener, nullptr);
    for (int told = 1; told <= 3; ++told) {
        const int before = host.statusReads;
        host.stopListener->StopAsked();
        stop.Poll();
        EXPECT_GT(host.statusReads, before);
    }
}

// Without its thread, only a stop the host is told of makes a poll ask.
TEST(StopCheckTest, ACheckWithoutTicksAsksOnlyWhenTold) {
    test::RecordingHost host;
    StopCheck stop(host, false);
    std::this_thread::sleep_for(250ms);
    stop.Poll();
    EXPECT_EQ(host.statusReads, 0);
    ASSERT_NE(host.stopListener, nullptr);
    host.stopListener->StopAsked();
    stop.Poll();
    EXPECT_EQ(host.statusReads, 1);
}

// The host tells a listener from another thread: one it still held after the check had gone
// would be called on freed memory.
TEST(StopCheckTest, TheHostHoldsTheListenerOnlyWhileTheCheckLives) {
    test::RecordingHost host;
    {
        StopCheck stop(host);
        EXPECT_NE(host.stopListener, nullptr);
    }
    EXPECT_EQ(host.stopListener, nullptr);
}

struct ReadCase {
    const char* label;
    std::optional<std::string> line;
    std::optional<int> error;  // the RunError's number; nullopt for a stop, or for going on
    bool stops;
};

class StopCheckReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StopCheckReadTest, ThePollThatReadsEndsTheWorkOrLetsItGoOn) {
    test::RecordingHost host;
    host.statusDefault = GetParam().line;
    StopCheck stop(host);
    host.stopListener->StopAsked();
    std::optional<int> error;
    bool stopped = false;
    try {
        stop.Poll();
    } catch (const SearchStopped&) {
        stopped = true;
    } catch (const RunError& e) {
        error = e.Number();
    }
    EXPECT_EQ(host.statusReads, 1);
    EXPECT_EQ(stopped, GetParam().stops);
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StopCheckReadTest,
    ::testing::Values(ReadCase{"cancel", std::string("cancel"), std::nullopt, true},
                      ReadCase{"a count", std::string("173"), std::nullopt, false},
                      ReadCase{"finished", std::string("finished"), std::nullopt, false},
                      ReadCase{"unreadable", std::nullopt, kErrorFileNotFound, false}),
    test::ByLabel());

TEST(StopCheckTest, TheStopProgramStartsOnceAtThePollAfterItsDelay) {
    test::RecordingHost host;
    StopCheck stop(host);
    const auto start = Clock::now();
    stop.StartStopProgramAfter(300ms);
    while (host.stopProgramCalls == 0 && Clock::now() - start < 5s) {
        stop.Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(host.stopProgramCalls, 1);
    EXPECT_GE(Clock::now() - start, 300ms);

    stop.StartStopProgramAfter(0ms);  // a second search of the same run
    host.stopListener->StopAsked();
    stop.Poll();
    EXPECT_EQ(host.stopProgramCalls, 1);
}

TEST(StopCheckTest, ADelayOfZeroStartsTheStopProgramAtOnce) {
    test::RecordingHost host;
    StopCheck stop(host);
    stop.StartStopProgramAfter(0ms);
    EXPECT_EQ(host.stopProgramCalls, 1);
}

// Its ticking thread must end with it, not at its next tick: a run makes one per run.
TEST(StopCheckTest, ManyChecksComeAndGoWithoutWaitingForTheirTicks) {
    test::RecordingHost host;
    const auto start = Clock::now();
    for (int i = 0; i < 100; ++i)
        StopCheck stop(host);
    EXPECT_LT(Clock::now() - start, 5s);  // 100 waits of a tick would take 10 s
}

// A host whose status file says "cancel" from a given moment on, as the stop program writes
// it when the user presses its button.
class CancellingHost : public test::NullHost {
public:
    explicit CancellingHost(Clock::duration after) : cancelAt_(Clock::now() + after) {}

    StopAnswer StopRequested() override {
        if (Clock::now() < cancelAt_)
            return StopAnswer::Continue;
        if (!firstCancelRead_)
            firstCancelRead_ = Clock::now();
        return StopAnswer::Stop;
    }

    Clock::time_point CancelAt() const { return cancelAt_; }
    std::optional<Clock::time_point> FirstCancelRead() const { return firstCancelRead_; }

private:
    Clock::time_point cancelAt_;
    std::optional<Clock::time_point> firstCancelRead_;
};

struct StopCase {
    const char* label;
    std::chrono::milliseconds after;
    bool conjunctiveForms;
};

class RunStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(RunStopTest, AStopDuringALongSearchEndsTheRunPromptly) {
    RunParams params;
    params.search.listLimit = 0;
    params.conjunctiveForms = GetParam().conjunctiveForms;
    params.memoryBudgetBytes = std::size_t{256} << 20;
    CancellingHost host(GetParam().after);
    const RunEnding ending = RunMinimisation(test::TableOf(kHardFunction), params, host).ending;
    const auto end = Clock::now();
    ASSERT_EQ(ending, RunEnding::Abandoned);
    ASSERT_TRUE(host.FirstCancelRead());
    // Generous: the stop itself is read within a tick, and giving the tables back is quick.
    EXPECT_LT(*host.FirstCancelRead() - host.CancelAt(), 1s);
    EXPECT_LT(end - host.CancelAt(), 3s);
}

INSTANTIATE_TEST_SUITE_P(Moments, RunStopTest,
                         ::testing::Values(StopCase{"at once", 0ms, false},
                                           StopCase{"after 0.3 s", 300ms, false},
                                           StopCase{"after 1 s, conjunctive forms", 1000ms, true},
                                           StopCase{"after 3 s", 3000ms, false}),
                         test::ByLabel());

// A host told of a stop on the run's own thread at a given event, as the window's button or
// Ctrl+C tells it from theirs: at a stage's label, or at the search's count in the status file.
class TellingHost : public test::RecordingHost {
public:
    explicit TellingHost(std::string event) : event_(std::move(event)) {}

    void SetStageLabel(const std::string& caption) override {
        RecordingHost::SetStageLabel(caption);
        if (caption == event_)
            Tell();
    }
    bool WriteStatusLine(const std::string& line) override {
        if (event_ == kCount && !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            Tell();
        return RecordingHost::WriteStatusLine(line);
    }
    StopAnswer StopRequested() override {
        RecordingHost::StopRequested();
        if (!told_)
            return StopAnswer::Continue;
        ++questionsAfterTelling;
        return StopAnswer::Stop;
    }

    static constexpr const char* kCount = "count";
    bool Told() const { return told_; }
    int questionsAfterTelling = 0;

private:
    void Tell() {
        told_ = true;
        if (stopListener)
            stopListener->StopAsked();
    }

    std::string event_;
    bool told_ = false;
};

struct ToldCase {
    const char* label;
    const char* event;
    bool system;
};

class ToldStopTest : public ::testing::TestWithParam<ToldCase> {};

// The fault this guards against: a stage that polls but never asks once told, leaving the
// stop to the next tick, or a stage that asks again and again before it ends. The first
// question after the telling hears the stop, in every stage, and the run ends at once.
TEST_P(ToldStopTest, TheFirstQuestionAfterAToldStopEndsTheRun) {
    TellingHost host(GetParam().event);
    RunEnding ending = RunEnding::Normal;
    if (GetParam().system) {
        ending =
            RunSystemMinimisation(test::RandomSystem(8, 16, 10, 7), SystemRunParams{}, host).ending;
    } else {
        RunParams params;
        params.search.listLimit = 0;
        params.memoryBudgetBytes = std::size_t{256} << 20;
        ending = RunMinimisation(test::TableOf(kHardFunction), params, host).ending;
    }
    ASSERT_TRUE(host.Told());
    EXPECT_EQ(ending, RunEnding::Abandoned);
    EXPECT_EQ(host.questionsAfterTelling, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, ToldStopTest,
                         ::testing::Values(ToldCase{"gluing", "Склеивание...", false},
                                           ToldCase{"absorption", "Поглощение...", false},
                                           ToldCase{"search", TellingHost::kCount, false},
                                           ToldCase{"system", TellingHost::kCount, true}),
                         test::ByLabel());

}  // namespace
}  // namespace bulex
