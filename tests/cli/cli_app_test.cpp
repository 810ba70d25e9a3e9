#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>

#include "cli/cli_failure.h"

namespace bulex::cli {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunInProcess(QStringList args, bool interrupted) {
    args.prepend("bulex-cli");
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(args, {in, out, err}, [interrupted] { return interrupted; });
    return {status, out.str(), err.str()};
}

// An interrupt reaches the search as a stop request: the run is abandoned without a message.
TEST(CliAppTest, InterruptStopsTheSearchQuietlyWithStatus130) {
    const Outcome outcome = RunInProcess({"--values", "11100111"}, true);
    EXPECT_EQ(outcome.status, kExitInterrupted);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

// Without a search there is no stop check; the interrupt still decides the status.
TEST(CliAppTest, InterruptDuringARunWithoutSearchStillEndsWith130) {
    const Outcome outcome = RunInProcess({"--json", "--values", "0001"}, true);
    EXPECT_EQ(outcome.status, kExitInterrupted);
    EXPECT_EQ(outcome.out, "");
}

// The interrupt comes after the run has its result: the page must not be written either.
TEST(CliAppTest, AnInterruptedRunWritesNoPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath("process.html");
    for (const char* values : {"11100111", "0001"}) {
        EXPECT_EQ(RunInProcess({"--html", page, "--values", values}, true).status, kExitInterrupted)
            << values;
        EXPECT_FALSE(QFileInfo::exists(page)) << values;
    }
    EXPECT_EQ(RunInProcess({"--html", page, "--values", "0001"}, false).status, kExitDone);
    EXPECT_TRUE(QFileInfo::exists(page));
}

TEST(CliAppTest, WithoutInterruptTheSameRunsEndNormally) {
    EXPECT_EQ(RunInProcess({"--values", "11100111"}, false).status, kExitDone);
    const Outcome outcome = RunInProcess({"--values", "0001"}, false);
    EXPECT_EQ(outcome.status, kExitDone);
    EXPECT_EQ(outcome.out, "Fмднф1=(X2•X1)\nСложность: 2\n");
}

TEST(CliAppTest, RefusalPrintsOnlyItsMessage) {
    const Outcome outcome = RunInProcess({"--values", "11"}, false);
    EXPECT_EQ(outcome.status, kExitRefused);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "Функция должна принимать значение 0\nхотя бы  на одном наборе.\n");
}

}  // namespace
}  // namespace bulex::cli
