#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>

#include "common/pla_reader.h"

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
    const CliProcess process{
        [interrupted] { return interrupted ? EndRequest::Interrupt : EndRequest::None; }};
    const int status = RunCli(args, {in, out, err}, process);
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

// The PLA file bulex-cli wrote, read back; its one output's values.
std::string ReadBackValues(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const PlaReadResult back = ReadPla(file.readAll().toStdString());
    EXPECT_TRUE(back.function) << back.error.message;
    if (!back.function || back.function->outputs.size() != 1)
        return {};
    return back.function->outputs.front();
}

TEST(CliAppTest, AFunctionWrittenAsPlaReadsBackWithItsNames) {
    QTemporaryDir dir;
    const QString pla = dir.filePath("f.pla");
    // Values printed instead of a run: the file is written all the same.
    const Outcome written = RunInProcess(
        {"--names", "p q r", "--write-pla", pla, "--print-values", "--values", "1-100111"}, false);
    EXPECT_EQ(written.status, kExitDone) << written.err;
    EXPECT_EQ(written.out, "1-100111\n");
    EXPECT_EQ(ReadBackValues(pla), "1-100111");
    // Read by its name: the labels name the arguments again.
    const Outcome read = RunInProcess({pla}, false);
    EXPECT_EQ(read.status, kExitDone) << read.err;
    EXPECT_EQ(read.out, RunInProcess({"--names", "p q r", "--values", "1-100111"}, false).out);
}

// The form of the function, and of its negation, agrees with it wherever it is 0 or 1.
TEST(CliAppTest, AMinimalFormWrittenAsPlaGivesTheFunctionOnItsSpecifiedSets) {
    QTemporaryDir dir;
    const QString pla = dir.filePath("m.pla");
    const std::string values = "1-10-1110-0-1100";
    for (const bool negate : {false, true}) {
        QStringList run{"--values", QString::fromStdString(values)};
        if (negate)
            run.prepend("--negate");
        const Outcome outcome =
            RunInProcess(QStringList{"--write-pla", pla, "--minimal"} + run, false);
        ASSERT_EQ(outcome.status, kExitDone) << outcome.err;
        EXPECT_EQ(outcome.out, RunInProcess(run, false).out) << "the usual lines";
        const std::string read = ReadBackValues(pla);
        ASSERT_EQ(read.size(), values.size());
        for (std::size_t set = 0; set < values.size(); ++set) {
            if (values[set] != '-') {
                EXPECT_EQ(read[set], values[set]) << "set " << set << (negate ? ", negated" : "");
            }
        }
    }
}

TEST(CliAppTest, NoPlaFileWithoutANormalEndOrWhereItCannotBeWritten) {
    QTemporaryDir dir;
    const QString pla = dir.filePath("f.pla");
    const Outcome refused = RunInProcess({"--write-pla", pla, "--values", "00"}, false);
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_FALSE(QFileInfo::exists(pla));

    const QString nowhere = dir.filePath("no such folder/f.pla");
    const Outcome unwritable = RunInProcess({"--write-pla", nowhere, "--values", "01"}, false);
    EXPECT_EQ(unwritable.status, kExitUsage);
    EXPECT_EQ(unwritable.out, "");
    EXPECT_EQ(unwritable.err, "bulex-cli: cannot write " + nowhere.toStdString() +
                                  ": Нет такого файла или каталога\n");
}

}  // namespace
}  // namespace bulex::cli
