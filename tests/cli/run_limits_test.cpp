// bulex-cli run as a child process on hard functions: how soon Ctrl+C ends it, and whether
// the whole process, the LP solver's memory included, keeps within --memory-limit.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/test_case_name.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kExitRunError = 3;
constexpr int kExitInterrupted = 130;
constexpr long kAllowanceMib = 64;  // beyond the limit: the program's code, libraries and stacks

const char* const kHardFunction =
    "0000000100010111000101110111111100010111011111110111111111111110"
    "0001011101111111011111111111111001111111111111101111111011101001"
    "0001011101111111011111111111111001111111111111101111111011101001"
    "-111111111111110111111101110100111111110111010011110100110010110";

// The symmetric function of n arguments that is 1 on the sets with a number of ones in
// `weights`; `flipped` sets take the other value, `free` sets the value "-".
std::string Symmetric(int n, std::set<int> weights, std::set<int> flipped = {},
                      std::set<int> free = {}) {
    std::string values;
    for (int s = 0; s < (1 << n); ++s) {
        bool one = weights.count(std::popcount(static_cast<unsigned>(s))) != 0;
        if (flipped.count(s) != 0)
            one = !one;
        values += free.count(s) != 0 ? '-' : one ? '1' : '0';
    }
    return values;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Ended {
    std::optional<int> status;  // nullopt when a signal ended it
    long peakMib = 0;           // its resident memory at its largest
    std::string out;
    std::string err;
};

// The program started with `args`, standard input empty, its output to files of its own.
class Child {
public:
    // `tag` tells apart the children of one test.
    explicit Child(const std::vector<std::string>& args, int tag = 0) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = std::filesystem::temp_directory_path() /
               ("bulex-run-limits-" + std::to_string(::getpid()) + "-" +
                bulex::test::CaseName(name) + "-" + std::to_string(tag));
        std::filesystem::create_directories(dir_);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, (dir_ / "out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (dir_ / "err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> argv{const_cast<char*>(BULEX_CLI_PATH)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, BULEX_CLI_PATH, &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            Wait(0s);
        }
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

    // True once the program has its own SIGINT handler: a signal sent before would kill it.
    bool WaitForInterruptHandler() const {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
            for (std::string line; std::getline(status, line);) {
                if (line.rfind("SigCgt:", 0) == 0 &&
                    (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGINT - 1))) != 0)
                    return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // Waits at most `limit`, then kills it; what the kernel tells of its end.
    Ended Wait(Clock::duration limit) {
        const auto deadline = Clock::now() + limit;
        int status = 0;
        rusage usage{};
        pid_t got = 0;
        while ((got = ::wait4(pid_, &status, WNOHANG, &usage)) == 0 && Clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        if (got == 0) {
            ::kill(pid_, SIGKILL);
            got = ::wait4(pid_, &status, 0, &usage);
        }
        ended_ = true;
        Ended ended;
        if (got == pid_ && WIFEXITED(status))
            ended.status = WEXITSTATUS(status);
        ended.peakMib = usage.ru_maxrss / 1024;  // Linux gives kilobytes
        ended.out = FileText(dir_ / "out");
        ended.err = FileText(dir_ / "err");
        return ended;
    }

    // Whether it has ended, without waiting.
    bool HasEnded() const {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == pid_;
    }

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

struct InterruptCase {
    const char* label;
    std::vector<std::string> args;
    std::chrono::milliseconds moment;  // after the start
};

class RunInterruptTest : public ::testing::TestWithParam<InterruptCase> {};

// Whatever the phase (gluing, the least cost, the listing, the count), Ctrl+C ends the run
// quietly and soon.
TEST_P(RunInterruptTest, CtrlCEndsTheRunWithin3Seconds) {
    Child child(GetParam().args);
    ASSERT_TRUE(child.Started());
    const auto start = Clock::now();
    ASSERT_TRUE(child.WaitForInterruptHandler());
    std::this_thread::sleep_until(start + GetParam().moment);
    if (child.HasEnded())
        GTEST_SKIP() << "The run ended before the moment on this machine.";
    ASSERT_EQ(::kill(child.Pid(), SIGINT), 0);
    const auto sent = Clock::now();
    const Ended ended = child.Wait(30s);
    const auto latency = Clock::now() - sent;
    EXPECT_EQ(ended.status, kExitInterrupted);
    EXPECT_EQ(ended.out, "");
    EXPECT_EQ(ended.err, "");
    EXPECT_LT(latency, 3s) << std::chrono::duration<double>(latency).count() << " s";
}

std::vector<std::string> ValuesArgs(std::initializer_list<std::string> options,
                                    const std::string& values) {
    std::vector<std::string> args(options);
    args.push_back("--values");
    args.push_back(values);
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, RunInterruptTest,
    ::testing::Values(
        InterruptCase{"hard function after 0.2 s", ValuesArgs({}, kHardFunction), 200ms},
        InterruptCase{"hard function after 1 s", ValuesArgs({}, kHardFunction), 1000ms},
        InterruptCase{"conjunctive forms of the hard function after 0.7 s",
                      ValuesArgs({"--cnf"}, kHardFunction), 700ms},
        InterruptCase{"all forms of the hard function after 2 s",
                      ValuesArgs({"--max-forms", "0", "--memory-limit", "256"}, kHardFunction),
                      2000ms},
        InterruptCase{
            "all forms of 3 or 4 ones of 8 after 1 s",
            ValuesArgs({"--max-forms", "0", "--memory-limit", "256"}, Symmetric(8, {3, 4})),
            1000ms},
        InterruptCase{
            "all forms of 2, 3 or 4 ones of 7 after 3 s",
            ValuesArgs({"--max-forms", "0", "--memory-limit", "256"}, Symmetric(7, {2, 3, 4})),
            3000ms}),
    bulex::test::ByLabel());

// From 0.15 s to 0.65 s the hard function's search solves an LP every 20 ms or so, for 3 to
// 5 ms each time, and the LP solver sets a SIGINT handler of its own meanwhile: a Ctrl+C at
// one of two dozen moments there lands in one of them almost surely. It must still reach the
// run, not cut the LP short and let the run finish.
TEST(RunInterruptDuringTheSolverTest, CtrlCAtManyMomentsIsNeverLost) {
    constexpr int kMoments = 24;
    constexpr int kAtOnce = 6;
    for (int first = 0; first < kMoments; first += kAtOnce) {
        std::vector<std::unique_ptr<Child>> children;
        std::vector<Clock::time_point> starts;
        for (int i = first; i < first + kAtOnce; ++i) {
            children.push_back(std::make_unique<Child>(ValuesArgs({}, kHardFunction), i));
            starts.push_back(Clock::now());
            ASSERT_TRUE(children.back()->Started());
        }
        for (int i = 0; i < kAtOnce; ++i) {
            Child& child = *children[static_cast<std::size_t>(i)];
            ASSERT_TRUE(child.WaitForInterruptHandler());
            const auto moment = 150ms + 20ms * (first + i);
            std::this_thread::sleep_until(starts[static_cast<std::size_t>(i)] + moment);
            ::kill(child.Pid(), SIGINT);
        }
        for (int i = 0; i < kAtOnce; ++i) {
            const Ended ended = children[static_cast<std::size_t>(i)]->Wait(30s);
            EXPECT_EQ(ended.status, kExitInterrupted)
                << "Ctrl+C after " << 150 + 20 * (first + i) << " ms";
            EXPECT_EQ(ended.out, "");
        }
    }
}

struct MemoryCase {
    const char* label;
    std::vector<std::string> args;
    int limitMib = 128;
    const char* skipReason = nullptr;  // a fault of the program, known and not yet mended
};

class RunMemoryTest : public ::testing::TestWithParam<MemoryCase> {};

const char* const kUncountedLine =
    "Показаны первые 1000 минимальных форм; их общее число не подсчитано.";

// The peak the kernel counts for the child covers every allocation, ours and the solver's (and
// the few MiB of this test, which the child shares until it starts the program).
TEST_P(RunMemoryTest, PeakResidentMemoryStaysWithinTheLimit) {
    if (GetParam().skipReason)
        GTEST_SKIP() << GetParam().skipReason;
    const int limitMib = GetParam().limitMib;
    std::vector<std::string> args{"--memory-limit", std::to_string(limitMib)};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    Child child(args);
    ASSERT_TRUE(child.Started());
    const Ended ended = child.Wait(600s);
    EXPECT_LE(ended.peakMib, limitMib + kAllowanceMib);
    ASSERT_TRUE(ended.status);
    if (*ended.status == kExitRunError) {
        EXPECT_EQ(ended.err, "Error 7:\nOut of memory\n");
        EXPECT_EQ(ended.out, "");
    } else {
        // Done within the budget, or done with the forms listed and their count given up.
        EXPECT_EQ(*ended.status, 0) << ended.err;
        EXPECT_EQ(ended.err, "");
        EXPECT_NE(ended.out, "");
    }
    RecordProperty("peak_mib", static_cast<int>(ended.peakMib));
    RecordProperty("count_given_up", ended.out.find(kUncountedLine) != std::string::npos);
}

// The near-symmetric functions: a few sets flipped, or free, in a symmetric one.
const std::string kNearThreeOrFour = Symmetric(8, {3, 4}, {6, 33, 66, 121, 189, 242});
const std::string kNearTwoToFour = Symmetric(8, {2, 3, 4}, {24, 77, 165, 202});
const std::string kNearThreeToFive = Symmetric(8, {3, 4, 5}, {}, {29, 37, 48, 187});

INSTANTIATE_TEST_SUITE_P(
    HardFunctions, RunMemoryTest,
    ::testing::Values(MemoryCase{"hard function", ValuesArgs({}, kHardFunction)},
                      MemoryCase{"all forms of the hard function",
                                 ValuesArgs({"--max-forms", "0"}, kHardFunction)},
                      MemoryCase{"all forms of the hard function within 256 MiB",
                                 ValuesArgs({"--max-forms", "0"}, kHardFunction), 256},
                      MemoryCase{"full gluing of the hard function",
                                 ValuesArgs({"--full"}, kHardFunction)},
                      MemoryCase{"full gluing of a dense function",
                                 ValuesArgs({"--full"}, "0" + std::string(255, '1'))},
                      MemoryCase{"all forms of 3 or 4 ones of 8",
                                 ValuesArgs({"--max-forms", "0"}, Symmetric(8, {3, 4}))},
                      MemoryCase{"all conjunctive forms of 3 or 4 ones of 8",
                                 ValuesArgs({"--cnf", "--max-forms", "0"}, Symmetric(8, {3, 4}))},
                      MemoryCase{"all forms of 2, 3 or 4 ones of 7",
                                 ValuesArgs({"--max-forms", "0"}, Symmetric(7, {2, 3, 4}))},
                      MemoryCase{"all forms of 1, 2, 4, 5 or 6 ones of 8",
                                 ValuesArgs({"--max-forms", "0"}, Symmetric(8, {1, 2, 4, 5, 6}))},
                      MemoryCase{"all forms of a near 3 or 4 ones of 8",
                                 ValuesArgs({"--max-forms", "0"}, kNearThreeOrFour)},
                      MemoryCase{"near 2, 3 or 4 ones of 8", ValuesArgs({}, kNearTwoToFour)},
                      MemoryCase{"all forms of a near 2, 3 or 4 ones of 8",
                                 ValuesArgs({"--max-forms", "0"}, kNearTwoToFour)},
                      MemoryCase{"near 3, 4 or 5 ones of 8", ValuesArgs({}, kNearThreeToFive)}),
    bulex::test::ByLabel());

}  // namespace
