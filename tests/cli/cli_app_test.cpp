#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <iostream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "common/pla_reader.h"

#include "cli/cli_failure.h"
#include "tests/cli/json_netlist.h"
#include "tests/cli/utf8_arguments.h"
#include "tests/common/test_case_name.h"
#include "tests/common/xml_tree.h"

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
    const int status = RunCli(Utf8Arguments(args), {in, out, err}, process);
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

// Standard output whose reader goes away as soon as the last of it is flushed.
class ReadThenGone : public std::stringbuf {
public:
    bool Gone() const { return gone_; }

protected:
    int sync() override {
        gone_ = true;
        return std::stringbuf::sync();
    }

private:
    bool gone_ = false;
};

// The reader of standard output goes away once all of it was printed, before the files are
// renamed into place: nothing was lost, so the page is installed and the run is done.
TEST(CliAppTest, AReaderGoneAfterTheWholeOutputCostsNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath("process.html");
    std::istringstream in;
    ReadThenGone printed;
    std::ostream out(&printed);
    std::ostringstream err;
    const CliProcess process{
        [&printed] { return printed.Gone() ? EndRequest::OutputClosed : EndRequest::None; }};
    const int status = RunCli(Utf8Arguments({"bulex-cli", "--html", page, "--values", "11100111"}),
                              {in, out, err}, process);
    EXPECT_EQ(status, kExitDone) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(printed.str(), "");
    EXPECT_TRUE(QFileInfo::exists(page));
}

// A process that is sent SIGINT once the page is in place, and drops it as the real one does
// a request after its last question (see FinalEndRequest).
class SignalOnceRenamed {
public:
    explicit SignalOnceRenamed(QString page) : page_(std::move(page)) {}

    CliProcess Process() {
        return {[this] { return Current(); }, nullptr,
                [this] {
                    const EndRequest request = Current();
                    settled_ = true;
                    return request;
                }};
    }

private:
    EndRequest Current() const {
        QFile file(page_);
        const bool renamed = file.open(QIODevice::ReadOnly) && file.readAll() != "old page";
        return renamed && !settled_ ? EndRequest::Interrupt : EndRequest::None;
    }

    QString page_;
    bool settled_ = false;
};

// Status 0 says that every output is new and in place, whatever comes after the renames.
TEST(CliAppTest, ASignalAfterTheRenamesLeavesTheRunDone) {
    const std::pair<const char*, QStringList> runs[] = {
        {"one function", {"--values", "0110"}},
        {"a system", {"--system", "--values", "0110,1000"}},
    };
    for (const auto& [label, values] : runs) {
        QTemporaryDir dir;
        const QString page = dir.filePath("page.html");
        QFile old(page);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old page") == 8);
        old.close();
        SignalOnceRenamed signal(page);
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(Utf8Arguments(QStringList{"bulex-cli", "--html", page} + values),
                                  {in, out, err}, signal.Process());
        EXPECT_EQ(status, kExitDone) << label << ": " << err.str();
        QFile written(page);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().startsWith("<!DOCTYPE html>")) << label;
    }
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
    EXPECT_EQ(unwritable.err, "bulex-cli: нельзя записать " + nowhere.toStdString() +
                                  ": Нет такого файла или каталога\n");
}

}  // namespace
}  // namespace bulex::cli

namespace bulex::cli {
namespace {

// A directory with an old PLA file and an old page, for runs that name them among their outputs.
class CliOutputsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Write("old.pla", kOldPla);
        Write("old.html", kOldPage);
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the directory holds besides the old files: no temporary file may stay behind.
    QStringList Others() const {
        QStringList names = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll("old.pla");
        names.removeAll("old.html");
        return names;
    }
    void ExpectOldFilesKept() const {
        EXPECT_EQ(Read("old.pla"), kOldPla);
        EXPECT_EQ(Read("old.html"), kOldPage);
    }

    static constexpr const char* kOldPla = "old pla";
    static constexpr const char* kOldPage = "old page";
    QTemporaryDir dir_;
};

struct RefusedOutputs {
    const char* label;
    QStringList args;  // "DIR/" stands for the test's directory
    int status;
    QString err;  // its start
};

// One byte more than a folder takes in a name.
const QString kOverlongName(256, QChar('n'));

class CliRefusedOutputsTest : public CliOutputsTest,
                              public testing::WithParamInterface<RefusedOutputs> {};

// A refusal comes before the run and costs no old file, whichever output it concerns.
TEST_P(CliRefusedOutputsTest, RefusedBeforeTheRunWithEveryOldFileKept) {
    ASSERT_TRUE(QFile::link(Path("old.pla"), Path("link.pla")));
    ASSERT_TRUE(QFile::link(Path("loop1"), Path("loop2")));
    ASSERT_TRUE(QFile::link(Path("loop2"), Path("loop1")));
    ASSERT_TRUE(QFile::link(Path(kOverlongName), Path("overlong.svg")));
    QStringList args = GetParam().args;
    args.replaceInStrings("DIR/", dir_.path() + "/");
    const Outcome outcome = RunInProcess(args, false);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.out, "");
    const std::string err =
        QString(GetParam().err).replace("DIR/", dir_.path() + "/").toStdString();
    EXPECT_EQ(outcome.err.substr(0, err.size()), err) << outcome.err;
    ExpectOldFilesKept();
    EXPECT_EQ(Others(), QStringList({"link.pla", "loop1", "loop2", "overlong.svg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, CliRefusedOutputsTest,
    testing::Values(
        RefusedOutputs{"page in a directory's place after a PLA file",
                       {"--write-pla", "DIR/old.pla", "--html", "DIR/", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: нельзя записать DIR/: "},
        RefusedOutputs{
            "the same file twice",
            {"--write-pla", "DIR/old.html", "--html", "DIR/old.html", "--values", "0110"},
            kExitUsage,
            "bulex-cli: DIR/old.html назван как два вывода"},
        RefusedOutputs{"the same file through a link",
                       {"--write-pla", "DIR/link.pla", "--html", "DIR/old.pla", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: DIR/old.pla назван как два вывода"},
        RefusedOutputs{
            "a link loop",
            {"--write-pla", "DIR/loop1", "--values", "0110"},
            kExitUsage,
            "bulex-cli: нельзя записать DIR/loop1: Слишком много уровней символических ссылок"},
        RefusedOutputs{"both to standard output",
                       {"--write-pla", "-", "--html", "-", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: --html - и --write-pla - не могут оба выводить"},
        RefusedOutputs{"the page to standard output with JSON",
                       {"--html", "-", "--json", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: --html - выводит вместо обычного вывода и несовместим с --json"},
        RefusedOutputs{"the PLA file to standard output with the check",
                       {"--write-pla", "-", "--check", "a", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: --write-pla - выводит вместо обычного вывода и несовместим с "
                       "--check"},
        RefusedOutputs{"circuit in a directory's place after a page",
                       {"--html", "DIR/old.html", "--circuit", "DIR/", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: нельзя записать DIR/: "},
        // The temporary name is cut to fit, so only the rename would find it, after the run.
        RefusedOutputs{
            "a circuit name longer than its folder takes, after a page",
            {"--html", "DIR/old.html", "--circuit", "DIR/" + kOverlongName, "--values", "0110"},
            kExitUsage,
            "bulex-cli: нельзя записать DIR/" + kOverlongName + ": Слишком длинное имя файла"},
        RefusedOutputs{"a link to a name longer than its folder takes",
                       {"--write-pla", "DIR/old.pla", "--circuit", "DIR/overlong.svg", "--system",
                        "--values", "0110,1000"},
                       kExitUsage,
                       "bulex-cli: нельзя записать DIR/overlong.svg: Слишком длинное имя файла"},
        RefusedOutputs{"the circuit over the PLA file",
                       {"--write-pla", "DIR/old.pla", "--circuit", "DIR/old.pla", "--basis", "nor",
                        "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: DIR/old.pla назван как два вывода"},
        RefusedOutputs{"the page and the circuit to standard output",
                       {"--circuit", "-", "--html", "-", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: --html - и --circuit - не могут оба выводить"},
        RefusedOutputs{"the circuit to standard output with the log",
                       {"--circuit", "-", "--log", "--values", "0110"},
                       kExitUsage,
                       "bulex-cli: --circuit - выводит вместо обычного вывода и несовместим с "
                       "--log"}),
    test::ByLabel());

struct OtherUserCase {
    const char* label;
    mode_t folderMode;  // the test's directory, root's
    uid_t pageOwner;    // of old.html, mode 0666
    int status;
    const char* err;  // a part of the message
};

class CliOutputsOfAnotherUserTest : public CliOutputsTest,
                                    public testing::WithParamInterface<OtherUserCase> {};

constexpr uid_t kNobody = 65534;
constexpr uid_t kStranger = 12345;

// The run as the user nobody, over a page owned by root or a stranger: what the sticky bit and
// the folder's mode forbid is refused before the run, what they allow is done.
TEST_P(CliOutputsOfAnotherUserTest, ARenameTheFolderForbidsIsRefusedBeforeTheRun) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own files as others";
    const OtherUserCase& c = GetParam();
    const std::string page = QFile::encodeName(Path("old.html")).toStdString();
    ASSERT_EQ(::chown(page.c_str(), c.pageOwner, c.pageOwner), 0);
    ASSERT_EQ(::chmod(page.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), c.folderMode), 0);
    EXPECT_EXIT(
        {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(100);
            const Outcome outcome =
                RunInProcess({"--html", Path("old.html"), "--values", "0110"}, false);
            std::cerr << outcome.err;
            ::_exit(outcome.status == kExitDone || outcome.out.empty() ? outcome.status : 101);
        },
        testing::ExitedWithCode(c.status), c.err);
    EXPECT_EQ(Read("old.html").startsWith("<!DOCTYPE html>"), c.status == kExitDone);
    EXPECT_EQ(Others(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CliOutputsOfAnotherUserTest,
    testing::Values(OtherUserCase{"a folder the user may not write into", 0755, kNobody, kExitUsage,
                                  "нельзя записать .*old.html: Отказано в доступе"},
                    OtherUserCase{"a stranger's page in a sticky folder", 01777, kStranger,
                                  kExitUsage, "нельзя записать .*old.html: Операция не позволена"},
                    OtherUserCase{"the user's own page in a sticky folder", 01777, kNobody,
                                  kExitDone, ""},
                    OtherUserCase{"a stranger's page in a folder that is not sticky", 0777,
                                  kStranger, kExitDone, ""}),
    test::ByLabel());

// "-" takes standard output in place of the usual lines, for the PLA file as for the page.
TEST_F(CliOutputsTest, DashPrintsThePlaFileInPlaceOfTheLines) {
    const Outcome outcome = RunInProcess({"--write-pla", "-", "--values", "0110"}, false);
    EXPECT_EQ(outcome.status, kExitDone) << outcome.err;
    EXPECT_EQ(outcome.out.rfind(".i 2\n", 0), 0u) << outcome.out;
    EXPECT_EQ(outcome.out.find("Сложность"), std::string::npos);
    EXPECT_EQ(Others(), QStringList());
}

TEST_F(CliOutputsTest, DashPrintsTheCircuitInPlaceOfTheLines) {
    const Outcome outcome =
        RunInProcess({"--circuit", "-", "--basis", "nand", "--values", "0110"}, false);
    EXPECT_EQ(outcome.status, kExitDone) << outcome.err;
    const std::optional<test::XmlNode> svg = test::ParseXml(outcome.out);
    ASSERT_TRUE(svg) << outcome.out;
    EXPECT_EQ(svg->name, "svg");
    EXPECT_EQ(outcome.out.find("Сложность"), std::string::npos);
    EXPECT_EQ(Others(), QStringList());
}

struct CircuitRun {
    const char* label;
    QStringList args;  // besides --circuit FILE, --json and --values
    const char* values;
    const char* basisKey;
    const char* basisLine;  // the first line of the drawing's caption
    bool boxes;             // the symbols as Russian textbooks draw them
};

class CliCircuitTest : public CliOutputsTest, public testing::WithParamInterface<CircuitRun> {};

// The drawing and the JSON netlist come from one run; the netlist, read by names alone, is the
// function on every set whose value is given.
TEST_P(CliCircuitTest, WritesTheDrawingAndReportsTheNetlistOfTheFunction) {
    const CircuitRun& c = GetParam();
    const Outcome outcome = RunInProcess(
        QStringList{"--circuit", Path("f.svg"), "--json", "--values", c.values} + c.args, false);
    ASSERT_EQ(outcome.status, kExitDone) << outcome.err;
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
    const QJsonObject circuit = report["circuit"].toObject();
    EXPECT_EQ(circuit["basis"].toString().toStdString(), c.basisKey);
    std::vector<std::string> names;
    for (const QJsonValue name : report["names"].toArray())
        names.push_back(name.toString().toStdString());
    const std::string values = c.values;
    for (unsigned set = 0; set < values.size(); ++set) {
        if (values[set] != '-') {
            EXPECT_EQ(test::SimulateByNames(circuit, names, set), values[set] == '1')
                << "set " << set;
        }
    }

    std::string error;
    const std::optional<test::XmlNode> svg = test::ParseXml(Read("f.svg").toStdString(), &error);
    ASSERT_TRUE(svg) << error;
    EXPECT_EQ(svg->name, "svg");
    const auto gates = svg->Descendants([](const test::XmlNode& n) { return n.HasClass("gate"); });
    EXPECT_EQ(gates.size(), static_cast<std::size_t>(circuit["gates"].toArray().size()));
    for (const test::XmlNode* gate : gates)
        EXPECT_EQ(gate->All("rect").size(), c.boxes ? 1u : 0u) << gate->Attribute("data-gate");
    const auto caption =
        svg->Descendants([](const test::XmlNode& n) { return n.HasClass("caption"); });
    ASSERT_FALSE(caption.empty());
    EXPECT_EQ(caption.front()->Text(), c.basisLine);
    EXPECT_EQ(Others(), QStringList{"f.svg"});
    ExpectOldFilesKept();
}

// The page draws the circuit the file does, byte for byte: one rule picks the form for both.
TEST_P(CliCircuitTest, ThePageDrawsTheCircuitOfTheFile) {
    const CircuitRun& c = GetParam();
    const Outcome outcome = RunInProcess(
        QStringList{"--circuit", Path("f.svg"), "--html", Path("p.html"), "--values", c.values} +
            c.args,
        false);
    ASSERT_EQ(outcome.status, kExitDone) << outcome.err;
    QByteArray svg = Read("f.svg");
    ASSERT_TRUE(svg.endsWith("</svg>\n"));
    svg.chop(1);
    EXPECT_TRUE(Read("p.html").contains("<div class=\"circuit\">" + svg + "</div>"));
}

INSTANTIATE_TEST_SUITE_P(
    Bases, CliCircuitTest,
    testing::Values(
        CircuitRun{"the worked example by default",
                   {},
                   "11100111",
                   "and-or-not",
                   "Базис: И, ИЛИ, НЕ",
                   true},
        CircuitRun{"a single letter without a gate",
                   {"--names", "a b вход"},
                   "00001111",
                   "and-or-not",
                   "Базис: И, ИЛИ, НЕ",
                   true},
        CircuitRun{
            "NAND with don't cares", {"--basis", "nand"}, "0-011101", "nand", "Базис: И-НЕ", true},
        CircuitRun{"NAND of the negation, inverted inputs, US symbols",
                   {"--basis", "nand", "--negate", "--inverted-inputs", "--us-symbols"},
                   "1-10-1110-0-1100",
                   "nand",
                   "Базис: И-НЕ",
                   false},
        CircuitRun{
            "NOR without --cnf", {"--basis", "nor"}, "10010110", "nor", "Базис: ИЛИ-НЕ", true},
        CircuitRun{"NOR of the negation",
                   {"--basis", "nor", "--negate", "--letters"},
                   "1-10-1110-0-1100",
                   "nor",
                   "Базис: ИЛИ-НЕ",
                   true}),
    test::ByLabel());

// NOR-NOR is drawn from the first minimal conjunctive form, which the lines then show as --cnf
// shows them.
TEST_F(CliOutputsTest, TheNorCircuitAddsTheConjunctiveFormsToTheLines) {
    const Outcome nor = RunInProcess(
        {"--circuit", Path("f.svg"), "--basis", "nor", "--values", "1-10-1110-0-1100"}, false);
    ASSERT_EQ(nor.status, kExitDone) << nor.err;
    EXPECT_EQ(nor.out, RunInProcess({"--cnf", "--values", "1-10-1110-0-1100"}, false).out);
    EXPECT_NE(nor.out.find("Fмкнф1="), std::string::npos);
    const Outcome plain =
        RunInProcess({"--circuit", Path("g.svg"), "--values", "1-10-1110-0-1100"}, false);
    EXPECT_EQ(plain.out, RunInProcess({"--values", "1-10-1110-0-1100"}, false).out);
}

// A name as long as the file system takes, with the temporary name beside it longer still.
TEST_F(CliOutputsTest, TheLongestNameTheDirectoryTakesIsWritten) {
    const QString name = QString(251, QChar('p')) + ".pla";
    const Outcome outcome =
        RunInProcess({"--write-pla", Path(name), "--print-values", "--values", "0110"}, false);
    EXPECT_EQ(outcome.status, kExitDone) << outcome.err;
    EXPECT_EQ(Others(), QStringList({name}));
}

}  // namespace
}  // namespace bulex::cli
