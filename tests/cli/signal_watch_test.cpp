// The watch of SIGINT and SIGTERM, each case in a child process of its own: the watch belongs
// to the whole process, and its grace time ends it.

#include "cli/signal_watch.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "cli/cli_failure.h"
#include "tests/common/test_case_name.h"

namespace bulex::cli {
namespace {

using namespace std::chrono_literals;

struct SignalCase {
    const char* label;
    int signal;
    EndRequest request;
    int status;
};

class SignalWatchTest : public ::testing::TestWithParam<SignalCase> {};

// The watching thread may not have run yet when the main thread asks, as on a busy machine:
// a signal sent counts at once all the same.
TEST_P(SignalWatchTest, ASignalSentCountsBeforeTheWatchTakesIt) {
    EXPECT_EXIT(
        {
            TemporaryFiles temporaries;
            WatchForEndRequests(temporaries);
            ::kill(::getpid(), GetParam().signal);
            ::_exit(EndRequested() == GetParam().request ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Sent before the last question, the signal decides: no file is to be renamed, and the grace
// time ends the process with the signal's status.
TEST_P(SignalWatchTest, ASignalBeforeTheFinalRequestEndsTheProcess) {
    EXPECT_EXIT(
        {
            TemporaryFiles temporaries;
            WatchForEndRequests(temporaries);
            ::kill(::getpid(), GetParam().signal);
            if (FinalEndRequest() != GetParam().request)
                ::_exit(1);
            std::this_thread::sleep_for(10s);
            ::_exit(2);
        },
        ::testing::ExitedWithCode(GetParam().status), "");
}

// Sent after it, while the files are renamed, even twice: dropped, so that the program ends as
// it decided, every file in place.
TEST_P(SignalWatchTest, SignalsAfterTheFinalRequestAreDropped) {
    EXPECT_EXIT(
        {
            TemporaryFiles temporaries;
            WatchForEndRequests(temporaries);
            if (FinalEndRequest() != EndRequest::None)
                ::_exit(1);
            ::kill(::getpid(), GetParam().signal);
            ::kill(::getpid(), GetParam().signal);
            std::this_thread::sleep_for(1s);  // beyond the grace time
            ::_exit(EndRequested() == EndRequest::None ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

// The reader of standard output gone once all of it was written: the final request names it,
// and the renames that follow are not cut short, neither by the grace time nor by a signal.
TEST_P(SignalWatchTest, AfterTheFinalRequestAClosedOutputEndsNothing) {
    EXPECT_EXIT(
        {
            int unread[2];
            if (::pipe(unread) != 0 || ::close(unread[0]) != 0 ||
                ::dup2(unread[1], STDOUT_FILENO) < 0)
                ::_exit(1);
            TemporaryFiles temporaries;
            WatchForEndRequests(temporaries);
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (EndRequested() != EndRequest::OutputClosed) {
                if (std::chrono::steady_clock::now() > deadline)
                    ::_exit(2);
                std::this_thread::sleep_for(1ms);
            }
            if (FinalEndRequest() != EndRequest::OutputClosed)
                ::_exit(3);
            ::kill(::getpid(), GetParam().signal);
            ::kill(::getpid(), GetParam().signal);
            std::this_thread::sleep_for(1s);  // beyond the grace time
            ::_exit(EndRequested() == EndRequest::OutputClosed ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

class CountingListener : public StopListener {
public:
    void StopAsked() noexcept override { ++told; }
    std::atomic<int> told = 0;
};

// The run's stop check is told of the signal by the watch, so that its next poll asks rather
// than its next tick; told of one sent before it was lent, too, and never once taken back.
TEST_P(SignalWatchTest, TheLentListenerIsToldOfTheFirstSignal) {
    EXPECT_EXIT(
        {
            TemporaryFiles temporaries;
            WatchForEndRequests(temporaries);
            CountingListener early;
            CountingListener late;
            CountingListener gone;
            TellEndRequestsTo(&gone);
            TellEndRequestsTo(nullptr);
            TellEndRequestsTo(&early);
            ::kill(::getpid(), GetParam().signal);
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (early.told == 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(1ms);
            TellEndRequestsTo(&late);
            TellEndRequestsTo(nullptr);
            ::_exit(early.told == 1 && late.told == 1 && gone.told == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalWatchTest,
    ::testing::Values(SignalCase{"SIGINT", SIGINT, EndRequest::Interrupt, kExitInterrupted},
                      SignalCase{"SIGTERM", SIGTERM, EndRequest::Terminate, kExitTerminated}),
    bulex::test::ByLabel());

}  // namespace
}  // namespace bulex::cli
