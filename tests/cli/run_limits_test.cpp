// bulex-cli run as a child process on hard functions: how soon Ctrl+C and SIGTERM end it in
// every phase, what a failed write or a closed pipe does to its outputs, and whether the whole
// process, the LP solver's memory, the listing and the page included, keeps within
// --memory-limit.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/common/test_case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/textbook_functions.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kExitRunError = 3;
constexpr int kExitWriteFailed = 4;
constexpr int kExitInterrupted = 130;
constexpr int kExitTerminated = 143;
constexpr long kAllowanceMib = 64;  // beyond the limit: the program's code, libraries and stacks

using bulex::test::kHardFunction;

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

// The program under test, in a directory named after the running test and `tag`.
class Child : public bulex::test::ChildProcess {
public:
    explicit Child(const std::vector<std::string>& args, int tag = 0, bulex::test::ChildIo io = {})
        : ChildProcess(BULEX_CLI_PATH, args, DirectoryName(tag), std::move(io)) {}

private:
    static std::string DirectoryName(int tag) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return "bulex-run-limits-" + std::to_string(::getpid()) + "-" +
               bulex::test::CaseName(name) + "-" + std::to_string(tag);
    }
};

using bulex::test::ChildIo;
using bulex::test::Ended;
using bulex::test::FileText;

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
    ASSERT_TRUE(child.WaitForInterruptHandler());
    const auto sent = child.SignalAt(GetParam().moment, SIGINT);
    if (!sent)
        GTEST_SKIP() << "The run ended before the moment on this machine.";
    const Ended ended = child.Wait(30s);
    const auto latency = Clock::now() - *sent;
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
        for (int i = first; i < first + kAtOnce; ++i) {
            children.push_back(std::make_unique<Child>(ValuesArgs({}, kHardFunction), i));
            ASSERT_TRUE(children.back()->Started());
        }
        for (int i = 0; i < kAtOnce; ++i) {
            Child& child = *children[static_cast<std::size_t>(i)];
            ASSERT_TRUE(child.WaitForInterruptHandler());
            child.SignalAt(150ms + 20ms * (first + i), SIGINT);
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
        // A full gluing refused by its estimate adds what it would need.
        EXPECT_EQ(ended.err.rfind("Ошибка 7:\nНедостаточно памяти\n", 0), 0u) << ended.err;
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
    ::testing::Values(
        MemoryCase{"hard function", ValuesArgs({}, kHardFunction)},
        MemoryCase{"all forms of the hard function",
                   ValuesArgs({"--max-forms", "0"}, kHardFunction)},
        MemoryCase{"all forms of the hard function within 256 MiB",
                   ValuesArgs({"--max-forms", "0"}, kHardFunction), 256},
        MemoryCase{"full gluing of the hard function", ValuesArgs({"--full"}, kHardFunction)},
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
        MemoryCase{"near 3, 4 or 5 ones of 8", ValuesArgs({}, kNearThreeToFive)},
        MemoryCase{"hard function within 64 MiB", ValuesArgs({}, kHardFunction), 64},
        MemoryCase{"hard function within 256 MiB", ValuesArgs({}, kHardFunction), 256},
        // Millions of forms, each a line: the listing and its texts are charged.
        MemoryCase{"all forms of 2, 3 or 4 ones of 6 within 64 MiB",
                   ValuesArgs({"--max-forms", "0"}, Symmetric(6, {2, 3, 4})), 64},
        MemoryCase{"all forms of 2, 3 or 4 ones of 6 within 256 MiB",
                   ValuesArgs({"--max-forms", "0"}, Symmetric(6, {2, 3, 4})), 256},
        // Pages and reports of tens of megabytes, written as they are made.
        MemoryCase{"the page of a full gluing within 64 MiB",
                   ValuesArgs({"--full", "--html", "-"}, Symmetric(8, {2, 3, 4, 5, 6})), 64},
        MemoryCase{"the page of a full gluing within 256 MiB",
                   ValuesArgs({"--full", "--html", "-"}, Symmetric(8, {2, 3, 4, 5, 6})), 256},
        MemoryCase{"the tables of a full gluing as JSON within 64 MiB",
                   ValuesArgs({"--full", "--json", "--tables"}, Symmetric(8, {3, 4, 5})), 64}),
    bulex::test::ByLabel());

struct EstimateCase {
    const char* label;
    std::string values;
};

class FullGluingEstimateTest : public ::testing::TestWithParam<EstimateCase> {};

// The full gluing refused at 1 MiB says what it would need. At that limit the run ends
// normally and its whole process stays within it, the program's own start aside; a MiB less
// and the same estimate refuses it.
TEST_P(FullGluingEstimateTest, RunsAtTheLimitItNamesAndNotBelow) {
    const std::string& values = GetParam().values;
    Child tiny(ValuesArgs({"--full", "--memory-limit", "1"}, values), 1);
    const Ended refused = tiny.Wait(60s);
    ASSERT_EQ(refused.status, kExitRunError) << refused.err;
    const std::string before = "потребовал бы около ";
    const std::size_t at = refused.err.find(before);
    ASSERT_NE(at, std::string::npos) << refused.err;
    const long estimateMib = std::stol(refused.err.substr(at + before.size()));
    ASSERT_GT(estimateMib, 1);
    ASSERT_NE(refused.err.find(" МиБ памяти, а предел — 1 МиБ."), std::string::npos);

    Child within(ValuesArgs({"--full", "--memory-limit", std::to_string(estimateMib)}, values), 2);
    const Ended ended = within.Wait(600s);
    EXPECT_EQ(ended.status, 0) << ended.err;
    EXPECT_LE(ended.peakMib, estimateMib + kAllowanceMib);
    RecordProperty("estimate_mib", static_cast<int>(estimateMib));
    RecordProperty("peak_mib", static_cast<int>(ended.peakMib));

    Child below(ValuesArgs({"--full", "--memory-limit", std::to_string(estimateMib - 1)}, values),
                3);
    const Ended refusedBelow = below.Wait(60s);
    EXPECT_EQ(refusedBelow.status, kExitRunError);
    EXPECT_NE(refusedBelow.err.find(before + std::to_string(estimateMib) + " МиБ"),
              std::string::npos)
        << refusedBelow.err;
}

// 35 and 70 million terms, 567 and 1132 MiB.
INSTANTIATE_TEST_SUITE_P(
    Symmetric, FullGluingEstimateTest,
    ::testing::Values(EstimateCase{"2 to 7 ones of 7", Symmetric(7, {2, 3, 4, 5, 6, 7})},
                      EstimateCase{"1 to 6 ones of 7", Symmetric(7, {1, 2, 3, 4, 5, 6})}),
    bulex::test::ByLabel());

// What a run leaves in its directory besides its standard output and error: its temporary
// files must be gone, and the old files there as they were.
std::vector<std::string> FilesLeft(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "out" && name != "err")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

const char* const kOldPage = "old page";
const char* const kOldPla = "old pla";
// Done within a second, with megabytes of log and page.
const std::string kLongOutput = Symmetric(8, {4, 5, 6, 7, 8});

struct EndCase {
    const char* label;
    std::vector<std::string> args;
    ChildIo io;
    std::chrono::milliseconds moment;  // after the start
    int signal;
    int status;
};

class RunEndSignalTest : public ::testing::TestWithParam<EndCase> {};

// Ctrl+C and SIGTERM in every phase, the reading of the input and the writing of the output
// included: the program ends soon with the signal's status, and its page's old file stays with
// no temporary file beside it. The half second it takes at most is a benchmark's figure; the
// bound here is generous.
TEST_P(RunEndSignalTest, EndsSoonWithItsStatusAndLeavesTheOldFiles) {
    ChildIo io = GetParam().io;
    io.files.emplace_back("page.html", kOldPage);
    std::vector<std::string> args{"--html", "page.html"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    Child child(args, 0, io);
    ASSERT_TRUE(child.Started());
    ASSERT_TRUE(child.WaitForInterruptHandler());
    const auto sent = child.SignalAt(GetParam().moment, GetParam().signal);
    if (!sent)
        GTEST_SKIP() << "The run ended before the moment on this machine.";
    const Ended ended = child.Wait(30s);
    const auto latency = Clock::now() - *sent;
    EXPECT_EQ(ended.status, GetParam().status);
    EXPECT_EQ(ended.err, "");
    EXPECT_LT(latency, 2s) << std::chrono::duration<double>(latency).count() << " s";
    EXPECT_EQ(FilesLeft(child.Dir()), std::vector<std::string>{"page.html"});
    EXPECT_EQ(FileText(child.Dir() / "page.html"), kOldPage);
    RecordProperty(
        "latency_ms",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(latency).count()));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, RunEndSignalTest,
    ::testing::Values(EndCase{"Ctrl+C while the input is read",
                              {"-"},
                              ChildIo::HeldInput(),
                              300ms,
                              SIGINT,
                              kExitInterrupted},
                      EndCase{"SIGTERM while the input is read",
                              {"-"},
                              ChildIo::HeldInput(),
                              300ms,
                              SIGTERM,
                              kExitTerminated},
                      EndCase{"SIGTERM in the gluing of a full output",
                              ValuesArgs({"--full"}, Symmetric(8, {2, 3, 4, 5, 6})),
                              {},
                              300ms,
                              SIGTERM,
                              kExitTerminated},
                      EndCase{"SIGTERM in the search",
                              ValuesArgs({}, kHardFunction),
                              {},
                              1000ms,
                              SIGTERM,
                              kExitTerminated},
                      EndCase{"SIGTERM in the listing",
                              ValuesArgs({"--max-forms", "0"}, Symmetric(6, {2, 3, 4})),
                              {},
                              4000ms,
                              SIGTERM,
                              kExitTerminated},
                      EndCase{"Ctrl+C while printing to a full pipe",
                              ValuesArgs({"--log", "--full"}, kLongOutput),
                              ChildIo::To(ChildIo::UnreadPipe), 1500ms, SIGINT, kExitInterrupted},
                      EndCase{"SIGTERM while printing to a full pipe",
                              ValuesArgs({"--log", "--full"}, kLongOutput),
                              ChildIo::To(ChildIo::UnreadPipe), 1500ms, SIGTERM, kExitTerminated}),
    bulex::test::ByLabel());

// Nobody reads the output any more: the run stops at once, as a failed write, and says why.
TEST(RunOutputClosedTest, AClosedPipeStopsTheRunAtOnce) {
    Child child(ValuesArgs({}, kHardFunction), 0, ChildIo::To(ChildIo::ClosedPipe));
    ASSERT_TRUE(child.Started());
    const Ended ended = child.Wait(30s);
    EXPECT_EQ(ended.status, kExitWriteFailed);
    EXPECT_EQ(ended.err, "bulex-cli: нельзя записать стандартный вывод: Обрыв канала\n");
}

struct WriteFailureCase {
    const char* label;
    std::vector<std::string> args;
    ChildIo io;
    const char* err;
};

class RunWriteFailureTest : public ::testing::TestWithParam<WriteFailureCase> {};

// A write that fails, whichever output it is, ends the run with status 4 and its reason, and
// costs none of the old files: the outputs are renamed into place all together or not at all.
TEST_P(RunWriteFailureTest, EndsWithItsReasonAndEveryOldFileKept) {
    ChildIo io = GetParam().io;
    io.files = {{"page.html", kOldPage}, {"f.pla", kOldPla}};
    Child child(GetParam().args, 0, io);
    ASSERT_TRUE(child.Started());
    const Ended ended = child.Wait(60s);
    EXPECT_EQ(ended.status, kExitWriteFailed);
    EXPECT_EQ(ended.err, GetParam().err);
    EXPECT_EQ(FileText(child.Dir() / "page.html"), kOldPage);
    EXPECT_EQ(FileText(child.Dir() / "f.pla"), kOldPla);
    EXPECT_EQ(FilesLeft(child.Dir()), (std::vector<std::string>{"f.pla", "page.html"}));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, RunWriteFailureTest,
    ::testing::Values(
        WriteFailureCase{"standard output on a full device",
                         ValuesArgs({"--write-pla", "f.pla"}, "11100111"),
                         ChildIo::To(ChildIo::DevFull),
                         "bulex-cli: нельзя записать стандартный вывод: На устройстве не "
                         "осталось свободного места\n"},
        WriteFailureCase{
            "the page past the largest file allowed after the PLA file",
            ValuesArgs({"--write-pla", "f.pla", "--html", "page.html", "--full"}, kLongOutput),
            ChildIo::FileSizeLimit(1 << 20),
            "bulex-cli: нельзя записать page.html: Файл слишком велик\n"},
        WriteFailureCase{"standard output past the largest file allowed",
                         ValuesArgs({"--write-pla", "f.pla", "--log", "--full"}, kLongOutput),
                         ChildIo::FileSizeLimit(1 << 18),
                         "bulex-cli: нельзя записать стандартный вывод: Файл слишком велик\n"}),
    bulex::test::ByLabel());

}  // namespace
