// bulex-cli run as a separate process, as scripts use it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include "tests/common/test_case_name.h"
#include "tests/common/victim_file.h"
#include "tests/support/child_process.h"
#include "tests/support/textbook_functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace {

// Status 1 means that the function lacks a value the run needs. A bad command line, formula, input
// file or page path gives 2, and an error within the run gives 3.
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;
constexpr int kExitRunError = 3;
// 128 plus 2, the number of SIGINT, as shells report a program ended by Ctrl-C. The program has to
// exit with it by itself: a process killed by the signal is no normal exit and would leave -1 in
// Outcome.
constexpr int kExitInterrupted = 130;

// The worked example: n = 3, F = 1 on the sets 0, 1, 2, 5, 6, 7.
const char* const kExample = "11100111";
// F = 1 on the sets 0, 4, 5, 7: one minimal form of each kind, both of complexity 6.
const char* const kCnfExample = "10001101";

// Random functions of 8 arguments, about a third each "1", "-" and "0". The first leaves 173
// implicants outside the core, beyond the range of factorials; the second leaves 150.
const char* const kManyFreeImplicants =
    "--1--10--1--1-1-11-1-0-1100-1-1001-01-0111011-0-1---011110-1-0--"
    "10010-111-0---00111-0010-1-101--00-0-01-111--00--01010001111-111"
    "01-1110-0-1100---0010---100111100-1011-10-0--1-1--000-1000-0111-"
    "00-0--10011-1----01011100011----1-1-011-0-11-0111110-0001-1100-1";
const char* const kLongSearch =
    "1---0100-0-001--00--1-10101-010---0001-00-010-01-11-1----01--110"
    "010-00110-01-0110110010--0010100-110---101--01--011110001-1-1--0"
    "--111--10111-0110010-0110000---1-000-1-100--11110-1--1-011-0--11"
    "1111--1-1----110000--01100001--0-01-0-01---00-1--0-0100011-11101";

// What one run of the program left behind. The status also stays -1 when the program could not be
// started, so a comparison with an expected exit status fails in that case too.
struct Outcome {
    int status = -1;  // -1 when the program crashed or hung
    std::string out;
    std::string err;
};

// Waits up to two minutes for the end and then kills the process. A killed process does not count
// as a normal exit, so a hang shows up as status -1 instead of blocking the whole test program.
Outcome Finish(QProcess& process) {
    Outcome outcome;
    if (!process.waitForFinished(120000))
        process.kill();
    // After a kill this waits until the process is really gone, so that the exit status and the
    // output read below are final. If the process has already ended, it returns at once.
    process.waitForFinished();
    if (process.exitStatus() == QProcess::NormalExit)
        outcome.status = process.exitCode();
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

// Runs the program to its end with `input` on standard input. The arguments go as text;
// RunCliWithBytes is for those that are not valid text.
Outcome RunCli(const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(BULEX_CLI_PATH, args);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Closing gives the program its end of file once the input is written. Without it a run that
    // reads standard input would wait for more until Finish kills it.
    process.closeWriteChannel();
    return Finish(process);
}

// A file that cannot be opened reads as an empty string, with no failure of its own, so callers
// compare the content.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program run with arguments as bytes, which a QProcess would take as text: standard
// output and error go to files in `dir`, standard input is empty.
Outcome RunCliWithBytes(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    const std::filesystem::path out = dir / "out.bytes";
    const std::filesystem::path err = dir / "err.bytes";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions are carried out in the child before the program starts, and replace its
    // descriptors 0, 1 and 2. Reading /dev/null meets the end of file at once.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // argv[0] is the program's path by convention. The casts are there because posix_spawn takes
    // pointers to non-const char; the pointers lead into `args`, which must therefore outlive the
    // call.
    std::vector<char*> argv{const_cast<char*>(BULEX_CLI_PATH)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // The list of arguments has no count, so a null pointer has to end it.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than setting errno, so 0 means that the child
    // exists and can be waited for.
    const int spawned =
        ::posix_spawn(&pid, BULEX_CLI_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    int status = 0;
    // As in Finish, a program ended by a signal keeps status -1: WIFEXITED holds only after an
    // ordinary exit.
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    outcome.out = FileBytes(out);
    outcome.err = FileBytes(err);
    // Both files go before the return, so that a test which lists `dir` afterwards finds only what
    // the program itself left there.
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return outcome;
}

// Puts a newline after each line, the last included: two lines "a" and "b" become "a\nb\n".
// Comparing with the whole output thus also checks its final newline.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\n";
    return text;
}

// The whole of standard output has to be one JSON document, since text after it is a parse error
// too. A failed parse marks the test as failed but does not stop it; the caller then goes on with
// an empty object.
QJsonObject Json(const Outcome& outcome) {
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// A set, so that a comparison looks at which keys there are and not at their order.
QSet<QString> Keys(const QJsonObject& object) {
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

QJsonArray Numbers(std::initializer_list<int> numbers) {
    QJsonArray array;
    for (const int number : numbers)
        array.append(number);
    return array;
}

QJsonArray Strings(std::initializer_list<const char*> texts) {
    QJsonArray array;
    for (const char* text : texts)
        array.append(QString::fromUtf8(text));
    return array;
}

// Gives each test a temporary directory of its own, which is removed together with the fixture.
// Fixtures further down build on it and add parameters or a path for the page.
class BulexCliTest : public ::testing::Test {
protected:
    // Writes the bytes to a new file and returns its path. The QFile closes on return, which
    // flushes the content, so the program started afterwards sees the whole file.
    QString File(const QByteArray& bytes) {
        const QString path = dir_.filePath(QString("f%1.txt").arg(++files_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir_;
    // Raised before use, so the first file is f1.txt and a second in the same test does not
    // overwrite it.
    int files_ = 0;
};

struct TextCase {
    const char* label;
    QStringList args;
    std::string out;
};

class BulexCliTextTest : public ::testing::TestWithParam<TextCase> {};

// Compares the complete output, so an extra line or a stray message on standard error fails as
// well.
TEST_P(BulexCliTextTest, PrintsTheResultLines) {
    const Outcome outcome = RunCli(GetParam().args);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, GetParam().out);
    EXPECT_EQ(outcome.err, "");
}

// Character i of the values is F on set i, with the first name as the highest bit: in 11100111 the
// zeros are at 3 = 011 and 4 = 100. The complexities expected fit one count: the literals of each
// term that has two or more, plus the number of terms if there are two or more. Three terms of two
// literals make 6 + 3 = 9, (-X2)V(-X1) makes 2, a single term of two literals makes 2, and a lone
// literal 1.
INSTANTIATE_TEST_SUITE_P(
    Functions, BulexCliTextTest,
    ::testing::Values(TextCase{"worked example",
                               {"--values", kExample},
                               Lines({"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)",
                                      "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)", "Сложность: 9"})},
                      TextCase{"typed names",
                               {"--names", "p q r", "--values", kExample},
                               Lines({"Fмднф1=(-p•-r)V(-q•r)V(p•q)", "Fмднф2=(-p•-q)V(q•-r)V(p•r)",
                                      "Сложность: 9"})},
                      TextCase{"letters",
                               {"--letters", "--values", kExample},
                               Lines({"Fмднф1=(-a•-c)V(-b•c)V(a•b)", "Fмднф2=(-a•-b)V(b•-c)V(a•c)",
                                      "Сложность: 9"})},
                      TextCase{"negation: F is 0 on the sets 3 and 4",
                               {"--negate", "--values", kExample},
                               Lines({"-Fмднф1=-((-X3•X2•X1)V(X3•-X2•-X1))", "Сложность: 8"})},
                      TextCase{"two-letter names as typed",
                               {"--names", "ab cd", "--values", "0110"},
                               Lines({"Fмднф1=(-ab•cd)V(ab•-cd)", "Сложность: 6"})},
                      TextCase{"a don't-care set widens both terms",
                               {"--values", "-110"},
                               Lines({"Fмднф1=(-X2)V(-X1)", "Сложность: 2"})},
                      TextCase{"a single literal keeps its parentheses",
                               {"--values", "0101"},
                               Lines({"Fмднф1=(X1)", "Сложность: 1"})},
                      TextCase{"a formula: F is 0 on the sets 3 and 4",
                               {"--formula", "-(-X3•X2•X1) -(X3•-X2•-X1)"},
                               Lines({"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)",
                                      "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)", "Сложность: 9"})},
                      TextCase{"a formula in letters",
                               {"--letters", "--formula", "a⊕b"},
                               Lines({"Fмднф1=(-a•b)V(a•-b)", "Сложность: 6"})},
                      TextCase{"a formula in typed names, negated",
                               {"--negate", "--names", "вх вых", "--formula", "вх → вых"},
                               Lines({"-Fмднф1=-((вх•-вых))", "Сложность: 2"})},
                      TextCase{"a don't-care formula",
                               {"--formula", "X2", "--dont-care", "-X2•X1"},
                               Lines({"Fмднф1=(X2)", "Сложность: 1"})}),
    bulex::test::ByLabel());

INSTANTIATE_TEST_SUITE_P(
    ConjunctiveFormsAndAnswers, BulexCliTextTest,
    ::testing::Values(
        TextCase{"conjunctive forms after the disjunctive ones",
                 {"--cnf", "--values", kCnfExample},
                 Lines({"Fмднф1=(-X2•-X1)V(X3•X1)", "Сложность: 6", "Fмкнф1=(X3V-X1)•(-X2VX1)",
                        "Сложность: 6"})},
        TextCase{"conjunctive forms of the negation",
                 {"--cnf", "--negate", "--values", kCnfExample},
                 Lines({"-Fмднф1=-((-X3•X1)V(X2•-X1))", "Сложность: 6",
                        "-Fмкнф1=-((X2VX1)•(-X3V-X1))", "Сложность: 6"})},
        TextCase{
            "a minimal conjunctive answer",
            {"--values", kCnfExample, "--check", "(X3+X1')(X2'+X1)"},
            Lines({"Fмднф1=(-X2•-X1)V(X3•X1)", "Сложность: 6", "Ответ верен: форма минимальна."})},
        TextCase{"a wrong answer names the sets it misses",
                 {"--values", kExample, "--check", "X3•X2 V -X1"},
                 Lines({"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)", "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)",
                        "Сложность: 9",
                        "Ответ неверен: на наборах 1, 4, 5 значение формы "
                        "отличается от функции."})},
        TextCase{
            "an answer with a term too many, the negation minimised",
            {"--negate", "--values", kExample, "--check", "(-X3•-X1)V(-X2•X1)V(X3•X2)V(X2•-X1)"},
            Lines({"-Fмднф1=-((-X3•X2•X1)V(X3•-X2•-X1))", "Сложность: 8",
                   "Ответ равносилен функции, но не минимален: сложность 12, "
                   "наименьшая — 9. Ответ сравнивался с функцией F, а не с её отрицанием, "
                   "формы которого выведены."})},
        TextCase{"an answer in typed names",
                 {"--names", "вх вых", "--formula", "вх → вых", "--check", "¬вх ∨ вых"},
                 Lines({"Fмднф1=(-вх)V(вых)", "Сложность: 2", "Ответ верен: форма минимальна."})}),
    bulex::test::ByLabel());

// The log is expected as a pure prefix: the last plain.out.size() bytes must be the output of the
// same run without --log, and what stands before them is taken as the log.
TEST(BulexCliLogTest, LogLinesComeBeforeTheResult) {
    const Outcome plain = RunCli({"--values", kExample});
    const Outcome logged = RunCli({"--log", "--values", kExample});
    ASSERT_EQ(logged.status, 0);
    // Stops the test here otherwise, because the unsigned subtraction below would wrap round if
    // the logged output were the shorter one.
    ASSERT_GT(logged.out.size(), plain.out.size());
    EXPECT_EQ(logged.out.substr(logged.out.size() - plain.out.size()), plain.out);
    const std::string log = logged.out.substr(0, logged.out.size() - plain.out.size());
    // 63 is 2^6 - 1, the number of non-empty choices among the six implicants that are free in
    // this example.
    EXPECT_NE(log.find("\n-----\nk:63\n"), std::string::npos) << log;
    EXPECT_EQ(log.find('\r'), std::string::npos);
    EXPECT_EQ(log.substr(0, 4), "000\n");  // the initial terms, set 0 first
}

struct RefusalCase {
    const char* label;
    QStringList args;
    // The value that the message says F must take on at least one set.
    char value;
};

class BulexCliRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BulexCliRefusalTest, PrintsTheRunsMessageAndExits1) {
    const Outcome outcome = RunCli(GetParam().args);
    EXPECT_EQ(outcome.status, kExitRefused);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, std::string("Функция должна принимать значение ") + GetParam().value +
                               "\nхотя бы  на одном наборе.\n");
}

// Both a 1 and a 0 are required, with or without --negate, and "-" counts as neither. A function
// of nothing but "-" lacks both, and the message then asks for 1. With --json the refusal is still
// plain text on standard error.
INSTANTIATE_TEST_SUITE_P(
    Functions, BulexCliRefusalTest,
    ::testing::Values(RefusalCase{"all 0", {"--values", "0000"}, '1'},
                      RefusalCase{"only 1 and -", {"--values", "1-11"}, '0'},
                      RefusalCase{"all -", {"--values", "----"}, '1'},
                      RefusalCase{"negation of all 0", {"--negate", "--values", "0000"}, '1'},
                      RefusalCase{"negation of all 1", {"--negate", "--values", "1111"}, '0'},
                      RefusalCase{"no JSON either", {"--json", "--values", "00"}, '1'}),
    bulex::test::ByLabel());

struct UsageCase {
    const char* label;
    QStringList args;
};

class BulexCliUsageTest : public ::testing::TestWithParam<UsageCase> {};

// Checks only that there is a message with the program's prefix, not its wording, so the texts can
// change without touching this table.
TEST_P(BulexCliUsageTest, ExitsWith2AndExplains) {
    const Outcome outcome = RunCli(GetParam().args);
    EXPECT_EQ(outcome.status, kExitUsage) << GetParam().label;
    EXPECT_EQ(outcome.out, "") << GetParam().label;
    EXPECT_NE(outcome.err.find("bulex-cli: "), std::string::npos) << GetParam().label;
}

// The number of values has to be a power of two: 3 is none, 1 would leave no argument, and 512
// would take nine arguments, while the 256 values of eight arguments are run elsewhere in these
// tests. Options that contradict each other, or that are given twice with different values, are
// errors too; neither one silently wins.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BulexCliUsageTest,
    ::testing::Values(
        UsageCase{"no input", {}}, UsageCase{"three values", {"--values", "111"}},
        UsageCase{"one value", {"--values", "1"}}, UsageCase{"bad character", {"--values", "11a1"}},
        UsageCase{"512 values", {"--values", QString(512, '1')}},
        UsageCase{"names count", {"--names", "p q", "--values", kExample}},
        UsageCase{"both namings", {"--letters", "--names", "p", "--values", "01"}},
        UsageCase{"tables without json", {"--tables", "--values", "01"}},
        UsageCase{"missing file", {"/nonexistent/function.txt"}}, UsageCase{"directory", {"/"}},
        UsageCase{"unknown option", {"--quine", "--values", "01"}},
        UsageCase{"formula and values", {"--formula", "X1", "--values", "01"}},
        UsageCase{"don't care without a formula", {"--dont-care", "X1", "--values", "01"}},
        UsageCase{"values printed as JSON", {"--print-values", "--json", "--values", "01"}},
        UsageCase{"values printed and checked",
                  {"--print-values", "--check", "X1", "--values", "01"}},
        UsageCase{"two answers", {"--check", "X1", "--check", "-X1", "--values", "01"}},
        UsageCase{"nine typed names for a formula",
                  {"--names", "a b c d e f g h i", "--formula", "a"}},
        UsageCase{"html twice", {"--html", "a.html", "--html", "b.html", "--values", "01"}},
        UsageCase{"html without a name", {"--html", "", "--values", "01"}},
        UsageCase{"memory limit zero", {"--memory-limit", "0", "--values", "01"}},
        UsageCase{"memory limit not a number", {"--memory-limit", "lots", "--values", "01"}}),
    bulex::test::ByLabel());

// In the first case X2 gives 1 on the sets 2, 3, 6 and 7, and X3•-X1 adds set 4, hence 00111011.
// In the second, ab+c is 1 on set 7, but the don't-care formula abc holds there and wins, so the
// column ends in "-". A formula without names still gets a column of two values, that of one
// argument.
TEST(BulexCliFormulaTest, PrintValuesPrintsTheColumnAndNoRun) {
    const struct {
        QStringList args;
        const char* out;
    } cases[] = {
        {{"--formula", "X3•-X1 V X2", "--print-values"}, "00111011\n"},
        {{"--print-values", "--letters", "--formula", "ab+c", "--dont-care", "a b c"},
         "0101011-\n"},
        {{"--print-values", "--formula", "0"}, "00\n"},  // a function the run would refuse
        {{"--print-values", "--values", "01-1"}, "01-1\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << c.args.join(' ').toStdString();
        EXPECT_EQ(outcome.err, "");
    }
}

// Positions count from 1 and in characters, not bytes: in "X3•X2 %X1" the dot is one character and
// the blank another, which puts "%" at 7. The message names the option whose text is at fault, so
// that --formula and --dont-care can be told apart.
TEST(BulexCliFormulaTest, AFormulaThatCannotBeReadExitsWith2AndSaysWhere) {
    const struct {
        QStringList args;
        const char* err;
    } cases[] = {
        {{"--formula", "X3•X2 %X1"}, "bulex-cli: --formula: Непонятный символ «%» в позиции 7.\n"},
        {{"--formula", "(X1"}, "bulex-cli: --formula: Не хватает закрывающей скобки.\n"},
        {{"--formula", "X9", "--print-values"},
         "bulex-cli: --formula: Имя «X9» не входит в аргументы.\n"},
        {{"--formula", "X1", "--dont-care", "X1)"},
         "bulex-cli: --dont-care: Лишняя закрывающая скобка в позиции 3.\n"},
        {{"--values", kExample, "--check", "X4•X1"},
         "bulex-cli: --check: Имя «X4» не входит в аргументы.\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunCli(c.args);
        EXPECT_EQ(outcome.status, kExitUsage);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.err);
    }
}

struct BadFileCase {
    const char* label;
    QByteArray bytes;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BulexCliBadFileTest : public BulexCliTest,
                            public ::testing::WithParamInterface<BadFileCase> {};

// The path must stand right before a colon in the message. The hint at --help, which would suggest
// a mistyped command, must be absent, although the exit status is the same as for a usage error.
TEST_P(BulexCliBadFileTest, ExitsWith2NamingTheFile) {
    const QString path = File(GetParam().bytes);
    const Outcome outcome = RunCli({path});
    EXPECT_EQ(outcome.status, kExitUsage) << GetParam().label;
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(path.toStdString() + ": "), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("--help"), std::string::npos) << "a bad file is no usage error";
}

// The first line holds the argument count, then the values, then a digit for the naming and any
// typed names: "2011-1" is two arguments, the values 011- and naming 1. "2011" therefore has one
// value too few, and "2011-3p q r" has three names for two arguments. The binary case passes its
// length 9 because the literal would otherwise end at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, BulexCliBadFileTest,
    ::testing::Values(BadFileCase{"empty", ""}, BadFileCase{"count 9", "9011-1\r\n"},
                      BadFileCase{"letter first", "a011-1\r\n"},
                      BadFileCase{"too short", "2011\r\n2011-1\r\n"},
                      BadFileCase{"binary", QByteArray("2011-1\0\0\0", 9)},
                      BadFileCase{"bad value", "201x-1\r\n"},
                      BadFileCase{"names count", "2011-3p q r\r\n"},
                      BadFileCase{"over-long", "2011-3" + QByteArray(70000, 'p')}),
    bulex::test::ByLabel());

struct FileCase {
    const char* label;
    QByteArray bytes;
    QStringList options;
    // Only the first line is compared; the other result lines are covered by the tests with
    // --values.
    std::string firstLine;
};

class BulexCliFileTest : public BulexCliTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(BulexCliFileTest, ReadsTheFirstLineAndItsNaming) {
    const Outcome outcome = RunCli(GetParam().options + QStringList{File(GetParam().bytes)});
    EXPECT_EQ(outcome.status, 0) << GetParam().label << ": " << outcome.err;
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n')), GetParam().firstLine)
        << GetParam().label;
}

// The digit after the values picks the names: 1 numbered, 2 letters, 3 those typed after it. A
// missing digit, an empty names text or nine names fall back to numbered ones. Typed names that
// are not UTF-8 are read as Windows-1251, where the bytes E0, E1, E2 are the letters а, б, в. A
// naming option on the command line goes before what the file says, so even a names count that
// would not fit does no harm there.
INSTANTIATE_TEST_SUITE_P(
    Files, BulexCliFileTest,
    ::testing::Values(FileCase{"numbered, result lines after",
                               "3111001111\r\nFмднф1=(X1)\r\nСложность: 1\r\n",
                               {},
                               "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)"},
                      FileCase{"letters", "3111001112\r\n", {}, "Fмднф1=(-a•-c)V(-b•c)V(a•b)"},
                      FileCase{"typed", "3111001113p q r\r\n", {}, "Fмднф1=(-p•-r)V(-q•r)V(p•q)"},
                      FileCase{"typed in Windows-1251",
                               "3111001113\xE0 \xE1 \xE2\r\n",
                               {},
                               "Fмднф1=(-а•-в)V(-б•в)V(а•б)"},
                      FileCase{"typed, nine names give way to numbered",
                               "3111001113a b c d e f g h i\r\n",
                               {},
                               "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)"},
                      FileCase{"typed, empty names text",
                               "3111001113\r\n",
                               {},
                               "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)"},
                      FileCase{"naming digit missing, LF only",
                               "311100111\n",
                               {},
                               "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)"},
                      FileCase{"--letters over typed names",
                               "3111001113p q r\r\n",
                               {"--letters"},
                               "Fмднф1=(-a•-c)V(-b•c)V(a•b)"},
                      FileCase{"--names over a names count that would not fit",
                               "3111001113p q\r\n",
                               {"--names", "u v w"},
                               "Fмднф1=(-u•-w)V(-v•w)V(u•v)"}),
    bulex::test::ByLabel());

class BulexCliHtmlTest : public BulexCliTest {
protected:
    // Nothing exists at this path until a test or the program makes it, so an empty Entries()
    // means that no page was written.
    QString HtmlPath() const { return dir_.filePath("process.html"); }
    // Everything in the case's directory, hidden files too: a leftover temporary shows.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(BulexCliHtmlTest, WritesTheWholeProcessAndPrintsTheUsualLines) {
    const Outcome outcome = RunCli({"--html", HtmlPath(), "--values", kExample});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Writing a page must not change the lines printed, so a run without --html serves as the
    // expected text.
    EXPECT_EQ(outcome.out, RunCli({"--values", kExample}).out);
    EXPECT_EQ(outcome.err, "");
    // The page is the only entry: no temporary file may be left next to it.
    EXPECT_EQ(Entries(), QStringList{"process.html"});

    QFile file(HtmlPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string page = file.readAll().toStdString();
    // rfind from position 0 can match only at the very start, so this asks whether the page begins
    // with the doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    // The log, the first cover's rows and the map: the run's whole process is there.
    for (const char* part : {"<pre class=\"scroll\" id=\"log\">000\n", "k:63\n</pre>",
                             "<th class=\"c bgFFFF00\">-X3•-X1</th>",
                             "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)\n", "data-set=\"7\""})
        EXPECT_NE(page.find(part), std::string::npos) << part;
}

TEST_F(BulexCliHtmlTest, ReplacesAnEarlierPage) {
    {
        // The inner block closes this file before the program runs. Otherwise part of the old
        // content might still sit in the buffer and be written after the new page.
        QFile old(HtmlPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // One long run of the same letter, so that a tail left over from the old page would be
        // found below as "xxx".
        old.write(QByteArray(100000, 'x'));
    }
    ASSERT_EQ(RunCli({"--html", HtmlPath(), "--values", "0001"}).status, 0);
    QFile file(HtmlPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_FALSE(page.contains("xxx"));
    EXPECT_EQ(Entries(), QStringList{"process.html"});
}

// The reason expected for a directory, a FIFO and /dev/stdout alike. It also promises that the
// target is left as it was, which the tests below check.
const char* const kNotAFile = "Это не обычный файл, он оставлен как есть";

struct HtmlFailureCase {
    const char* label;
    const char* path;  // "" for the case's directory itself
    const char* reason;
};

// Failures name the case, not its bytes.
void PrintTo(const HtmlFailureCase& c, std::ostream* os) {
    *os << c.label;
}

class BulexCliHtmlFailureTest : public BulexCliHtmlTest,
                                public ::testing::WithParamInterface<HtmlFailureCase> {};

TEST_P(BulexCliHtmlFailureTest, ExitsWith2AndPrintsNothing) {
    const QString path = *GetParam().path ? QString(GetParam().path) : dir_.path();
    const Outcome outcome = RunCli({"--html", path, "--values", kExample});
    EXPECT_EQ(outcome.status, kExitUsage);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "bulex-cli: нельзя записать " + path.toStdString() + ": " + GetParam().reason + "\n");
    EXPECT_EQ(Entries(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Paths, BulexCliHtmlFailureTest,
                         ::testing::Values(HtmlFailureCase{"missing directory",
                                                           "/nonexistent/dir/process.html",
                                                           "Нет такого файла или каталога"},
                                           HtmlFailureCase{"a directory", "", kNotAFile}),
                         bulex::test::ByLabel());

TEST_F(BulexCliHtmlTest, AFifoIsRefusedAndLeftAsItIs) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(HtmlPath()).constData(), 0600), 0);
    const Outcome outcome = RunCli({"--html", HtmlPath(), "--values", kExample});
    EXPECT_EQ(outcome.status, kExitUsage);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "bulex-cli: нельзя записать " + HtmlPath().toStdString() + ": " + kNotAFile + "\n");
    EXPECT_TRUE(std::filesystem::is_fifo(QFile::encodeName(HtmlPath()).toStdString()));
    EXPECT_EQ(Entries(), QStringList{"process.html"});
}

// Another user's link in a sticky folder for all, as /tmp is, aimed at a file of the user's:
// refused before the run, whatever the kernel's own protection is set to.
TEST_F(BulexCliHtmlTest, AnotherUsersLinkInASharedFolderIsRefusedBeforeTheRun) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a link of another user";
    const bulex::test::VictimFile victim;
    const std::filesystem::path link = QFile::encodeName(HtmlPath()).toStdString();
    ::chmod(QFile::encodeName(dir_.path()).constData(), 01777);
    std::filesystem::create_symlink(victim.Path(), link);
    ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);

    const Outcome outcome = RunCli({"--html", HtmlPath(), "--values", kExample});
    EXPECT_EQ(outcome.status, kExitUsage);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "bulex-cli: нельзя записать " + link.string() + ": переход по ссылке " +
                               link.string() +
                               " не выполнен: ссылка лежит в общем каталоге и принадлежит "
                               "другому пользователю\n");
    EXPECT_TRUE(victim.Untouched());
    EXPECT_EQ(Entries(), QStringList{"process.html"});
}

// /dev/stdout names the open file, not a place: replacing the file behind it would lose what
// standard output was appended to.
TEST_F(BulexCliHtmlTest, StandardOutputByItsLinkIsRefusedAndKeepsWhatItHeld) {
    const QString old = File("old lines\n");
    QProcess process;
    process.setStandardOutputFile(old, QIODevice::Append);
    process.start(BULEX_CLI_PATH, {"--html", "/dev/stdout", "--values", kExample});
    ASSERT_TRUE(process.waitForStarted());
    const Outcome outcome = Finish(process);
    EXPECT_EQ(outcome.status, kExitUsage);
    EXPECT_EQ(outcome.err,
              std::string("bulex-cli: нельзя записать /dev/stdout: ") + kNotAFile + "\n");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old lines\n");
}

TEST_F(BulexCliHtmlTest, DashWritesThePageToStandardOutputInPlaceOfTheLines) {
    // The page from this first run is the text expected from the second. The comparison below
    // works byte for byte, so the page must depend on nothing but the input.
    ASSERT_EQ(RunCli({"--html", HtmlPath(), "--values", kExample}).status, 0);
    QFile file(HtmlPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Outcome outcome = RunCli({"--html", "-", "--values", kExample});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, file.readAll().toStdString());
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(Entries(), QStringList{"process.html"});
}

// File names are bytes: those that are not UTF-8 reach the system as they were given.
TEST_F(BulexCliTest, FileNamesThatAreNotUtf8AreTakenAsTheirBytes) {
    const std::filesystem::path dir = QFile::encodeName(dir_.path()).toStdString();
    const std::filesystem::path function = dir / "\xFF\xFE.txt";
    const std::filesystem::path page = dir / "\xFF\xFEout.html";
    std::ofstream(function, std::ios::binary) << "2011-1\r\n";
    const Outcome outcome = RunCliWithBytes({"--html", page.string(), function.string()}, dir);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "Fмднф1=(X1)V(X2)\nСложность: 2\n");
    EXPECT_EQ(FileBytes(page).rfind("<!DOCTYPE html>", 0), 0u);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"\xFF\xFE.txt", "\xFF\xFEout.html"}));
    // QTemporaryDir cannot name them to remove them.
    std::filesystem::remove(function);
    std::filesystem::remove(page);
}

TEST_F(BulexCliTest, NamesTypedAsBytesNotUtf8AreRefused) {
    const std::filesystem::path dir = QFile::encodeName(dir_.path()).toStdString();
    const Outcome outcome = RunCliWithBytes({"--names", "\xFF \xFE", "--values", "0110"}, dir);
    EXPECT_EQ(outcome.status, kExitUsage);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("--names принимает текст UTF-8"), std::string::npos) << outcome.err;
}

struct NoPageCase {
    const char* label;
    QStringList args;
    int status;
};

void PrintTo(const NoPageCase& c, std::ostream* os) {
    *os << c.label;
}

class BulexCliNoPageTest : public BulexCliHtmlTest,
                           public ::testing::WithParamInterface<NoPageCase> {};

// A run that fails must leave the page's path untouched, whichever way it fails. The status from
// the table shows that it ended for the reason meant.
TEST_P(BulexCliNoPageTest, ARunThatDoesNotEndNormallyWritesNoPage) {
    const Outcome outcome = RunCli(QStringList{"--html", HtmlPath()} + GetParam().args);
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(Entries(), QStringList{});
}

// The run error uses 128 values, a function of seven arguments that is 0 on set 0 alone; gluing it
// with --full goes past the memory budget.
INSTANTIATE_TEST_SUITE_P(
    Runs, BulexCliNoPageTest,
    ::testing::Values(
        NoPageCase{"refused", {"--values", "0000"}, kExitRefused},
        NoPageCase{"run error", {"--full", "--values", "0" + QString(127, '1')}, kExitRunError},
        NoPageCase{"bad file", {"/nonexistent/function.txt"}, kExitUsage}),
    bulex::test::ByLabel());

// What follows the first line is ignored here as it is in a file, so a function saved together
// with its results can be piped in.
TEST(BulexCliStdinTest, DashReadsTheFunctionFromStandardInput) {
    const Outcome outcome = RunCli({"-"}, "3111001113p q r\r\nignored\r\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, Lines({"Fмднф1=(-p•-r)V(-q•r)V(p•q)", "Fмднф2=(-p•-q)V(q•-r)V(p•r)",
                                  "Сложность: 9"}));
}

TEST(BulexCliStdinTest, EmptyStandardInputIsABadFile) {
    const Outcome outcome = RunCli({"-"}, "");
    EXPECT_EQ(outcome.status, kExitUsage);
    EXPECT_NE(outcome.err.find("стандартный ввод: "), std::string::npos) << outcome.err;
}

// A file named .pla is read as one; its second output is the worked example over a, b, c.
TEST_F(BulexCliTest, APlaFileByItsNameWithTheOutputChosen) {
    // The extension is in capitals on purpose: it must be recognised whatever its case.
    const QString path = dir_.filePath("example.PLA");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // In the second output column 00- gives 1 on the sets 0 and 1, 010 on 2, 1-1 on 5 and 7, and
    // 110 on 6, while 011 and 100 give 0 on 3 and 4. That is 11100111, the worked example. The
    // first column differs on several sets, so reading the wrong one would change the result.
    file.write(
        "# two outputs\r\n.i 3\r\n.o 2\r\n.ilb a b c\r\n.type fr\r\n"
        "00- 01\r\n010 11\r\n011 00\r\n100 00\r\n1-1 11\r\n110 01\r\n.e\r\n");
    file.close();
    const Outcome outcome = RunCli({"--output", "2", path});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, Lines({"Fмднф1=(-a•-c)V(-b•c)V(a•b)", "Fмднф2=(-a•-b)V(b•-c)V(a•c)",
                                  "Сложность: 9"}));
    // With two outputs and none chosen the program must not pick one; it names the option that is
    // needed.
    const Outcome unchosen = RunCli({path});
    EXPECT_EQ(unchosen.status, kExitUsage);
    EXPECT_EQ(unchosen.out, "");
    EXPECT_NE(unchosen.err.find("--output N"), std::string::npos) << unchosen.err;
}

TEST(BulexCliJsonTest, ReportsTheWorkedExample) {
    const Outcome outcome = RunCli({"--json", "--values", kExample});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject json = Json(outcome);

    const QSet<QString> keys{"arguments",
                             "names",
                             "target",
                             "gluingMode",
                             "primeImplicants",
                             "core",
                             "freeImplicantCount",
                             "openSetCount",
                             "combinationTotal",
                             "minimalCovers",
                             "minimalCoverCount",
                             "minimalCoverCountKnown",
                             "complexity",
                             "result",
                             "search",
                             "log"};
    // Sets are compared, so a key too many fails as well as one too few. Keys that belong to
    // --cnf, --check or --tables must be absent from a run without those options.
    EXPECT_EQ(Keys(json), keys);

    EXPECT_EQ(json["arguments"], 3);
    EXPECT_EQ(json["names"].toArray(), Strings({"X3", "X2", "X1"}));
    EXPECT_EQ(json["target"], "1");
    EXPECT_EQ(json["gluingMode"], 0);
    EXPECT_EQ(json["primeImplicants"].toArray(),
              Strings({"00x", "0x0", "x01", "x10", "1x1", "11x"}));
    // Empty because each of the six sets lies in two prime implicants, for example set 0 in 00x
    // and 0x0. None is indispensable, so all six stay free and all six sets stay open.
    EXPECT_EQ(json["core"].toArray(), QJsonArray{});
    EXPECT_EQ(json["freeImplicantCount"], 6);
    EXPECT_EQ(json["openSetCount"], 6);
    // The non-empty choices among six free implicants: 2^6 - 1.
    EXPECT_EQ(json["combinationTotal"], 63);
    // The numbers count from 1 and point into primeImplicants: 2, 3 and 6 are 0x0, x01 and 11x,
    // which make up the first result line, and 1, 4 and 5 make up the second.
    EXPECT_EQ(json["minimalCovers"].toArray(),
              (QJsonArray{Numbers({2, 3, 6}), Numbers({1, 4, 5})}));
    EXPECT_EQ(json["complexity"], 9);
    EXPECT_EQ(json["result"].toArray(),
              Strings({"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)", "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)",
                       "Сложность: 9"}));
    const QJsonArray log = json["log"].toArray();
    ASSERT_FALSE(log.isEmpty());
    // The log is the same text that --log prints, here one array element per line: it starts with
    // the term of set 0 and ends with the number of combinations.
    EXPECT_EQ(log.first(), "000");
    EXPECT_EQ(log.last(), "k:63");
}

TEST(BulexCliJsonTest, ConjunctiveFormsAndTheCheck) {
    const Outcome outcome =
        RunCli({"--json", "--cnf", "--values", kExample, "--check", "(X3•X2)V(-X3•-X1)V(X1)"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject json = Json(outcome);
    EXPECT_EQ(json["cnfComplexity"], 8);
    EXPECT_EQ(json["minimalCnfs"].toArray(), Strings({"Fмкнф1=(X3V-X2V-X1)•(-X3VX2VX1)"}));
    const QJsonArray result = json["result"].toArray();
    // Two disjunctive forms with their complexity, then one conjunctive form with its own. The
    // verdict on the answer is not among these lines; it stands under "check".
    ASSERT_EQ(result.size(), 5);
    EXPECT_EQ(result[3], json["minimalCnfs"].toArray()[0]);
    EXPECT_EQ(result[4].toString(), QString::fromUtf8("Сложность: 8"));
    // (X1) holds set 3, where F is 0.
    const QJsonObject check = json["check"].toObject();
    EXPECT_EQ(Keys(check),
              (QSet<QString>{"complexity", "differingSets", "equivalent", "minimal", "verdict"}));
    EXPECT_EQ(check["equivalent"], false);
    EXPECT_EQ(check["minimal"], false);
    // The terms X3•X2 and -X3•-X1 count 4 literals and the three terms add 3; the single literal
    // X1 adds none of its own. A wrong answer gets its complexity all the same.
    EXPECT_EQ(check["complexity"], 7);
    EXPECT_EQ(check["differingSets"].toArray(), Numbers({3}));
    EXPECT_EQ(
        check["verdict"].toString(),
        QString::fromUtf8("Ответ неверен: на наборе 3 значение формы отличается от функции."));
}

// The answer is neither a disjunctive nor a conjunctive form. Its values can still be compared
// with F, so equivalence is decided, while complexity and minimality stay open.
TEST(BulexCliJsonTest, AnAnswerOfAnotherShapeIsNotJudgedForMinimality) {
    // F is 0 on the sets 3 and 4 alone: where X3 and X2 differ and X2 and X1 are alike.
    const Outcome outcome =
        RunCli({"--json", "--values", kExample, "--check", "(X3 ≡ X2) ∨ (X2 ⊕ X1)"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject check = Json(outcome)["check"].toObject();
    EXPECT_EQ(check["equivalent"], true);
    // isNull is true only for a key that is there and holds null; a missing key gives an undefined
    // value and fails. Readers of the report can thus rely on the key.
    EXPECT_TRUE(check["minimal"].isNull());
    EXPECT_TRUE(check["complexity"].isNull());
    EXPECT_EQ(check["differingSets"].toArray(), QJsonArray{});
}

TEST(BulexCliJsonTest, CoreOnlyFunctionHasNoCombinationTotal) {
    // F is 0 only on set 0, and set 2 does not matter: x0 alone covers the negation.
    const Outcome outcome = RunCli({"--json", "--negate", "--full", "--values", "01-1"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject json = Json(outcome);
    // The target is the value whose sets are being covered: "0" under --negate, and "1" in the
    // worked example above.
    EXPECT_EQ(json["target"], "0");
    EXPECT_EQ(json["gluingMode"], 1);
    EXPECT_EQ(json["primeImplicants"].toArray(), Strings({"x0"}));
    EXPECT_EQ(json["core"].toArray(), Numbers({1}));
    EXPECT_EQ(json["freeImplicantCount"], 0);
    EXPECT_EQ(json["openSetCount"], 0);
    // Null and not 0: the core covers everything, no implicant is free, and there is no search
    // whose combinations could be counted.
    EXPECT_TRUE(json["combinationTotal"].isNull());
    // The inner array is wrapped in a QJsonValue so that the braces build an array that holds an
    // array, and are not taken as a copy of the inner one.
    EXPECT_EQ(json["minimalCovers"].toArray(), QJsonArray{QJsonValue(Numbers({1}))});
    EXPECT_EQ(json["result"].toArray(), Strings({"-Fмднф1=-((-X1))", "Сложность: 1"}));
}

TEST(BulexCliJsonTest, TablesHoldSixConsistentGrids) {
    const Outcome outcome = RunCli({"--json", "--tables", "--values", kExample});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject tables = Json(outcome)["tables"].toObject();
    // These are keys of the report and are matched exactly, so the small letter of grid31 matters.
    const QSet<QString> names{"Grid11", "Grid21", "Grid12", "Grid22", "grid31", "Grid32"};
    ASSERT_EQ(Keys(tables), names);

    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QJsonObject grid = tables[name].toObject();
        const int rows = grid["rows"].toInt();
        const int cols = grid["cols"].toInt();
        EXPECT_GT(rows, 0);
        EXPECT_GT(cols, 0);
        EXPECT_EQ(grid["colWidth"].toArray().size(), cols);
        const QJsonArray text = grid["text"].toArray();
        // Stops here on a mismatch, because the rows are read by index and by loop further on.
        ASSERT_EQ(text.size(), rows);
        for (const QJsonValue row : text)
            EXPECT_EQ(row.toArray().size(), cols);
        EXPECT_TRUE(grid.contains("fixedRows") && grid.contains("fixedCols"));
        for (const char* list : {"struck", "background"}) {
            std::vector<std::pair<int, int>> cells;
            for (const QJsonValue cell : grid[list].toArray()) {
                const QJsonArray a = cell.toArray();
                // Each cell begins with its row and column, both counted from 0 and therefore
                // below the grid's size.
                ASSERT_GE(a.size(), 2);
                EXPECT_TRUE(a[0].toInt() < rows && a[1].toInt() < cols);
                if (std::string(list) == "background") {
                    // A background cell has a third element, its colour. If that is missing, toInt
                    // gives 0 and the check fails as well.
                    EXPECT_NE(a[2].toInt(), 0);
                }
                cells.emplace_back(a[0].toInt(), a[1].toInt());
            }
            // Pairs compare by row first and then by column, which is the order required of both
            // lists.
            EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end())) << list;
        }
    }

    // At the end the first cover {0x0, x01, 11x} is highlighted: its rows yellow in Grid22.
    const QJsonObject grid22 = tables["Grid22"].toObject();
    QSet<int> yellowRows;
    for (const QJsonValue cell : grid22["background"].toArray()) {
        // Red is in the low byte of this number, so 0x00FFFF is full red and green without blue;
        // the page's style class writes the same yellow as FFFF00.
        if (cell.toArray()[2].toInt() == 0x00FFFF)
            yellowRows.insert(cell.toArray()[0].toInt());
    }
    // The first column of the grid holds the term of each row. Going by terms keeps the test
    // independent of the row numbers.
    QSet<QString> yellowTerms;
    for (const int row : yellowRows)
        yellowTerms.insert(grid22["text"].toArray()[row].toArray()[0].toString());
    EXPECT_EQ(yellowTerms, (QSet<QString>{"0x0", "x01", "11x"}));
}

TEST(BulexCliJsonTest, ManyFreeImplicantsAreSearchedToTheEnd) {
    // --max-forms limits how many forms are listed, not how many are counted: three covers appear
    // below, while the count remains 192.
    const Outcome outcome = RunCli({"--json", "--max-forms", "3", "--values", kManyFreeImplicants});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
    EXPECT_EQ(report["freeImplicantCount"].toInt(), 173);
    // A double cannot hold 2^173 - 1 exactly, and the subtraction rounds back to 2^173. The
    // comparison allows a few units in the last place, so either way of computing the total
    // passes.
    EXPECT_DOUBLE_EQ(report["combinationTotal"].toDouble(), std::ldexp(1.0, 173) - 1);
    // This count is a string in the report, unlike the numbers around it; toInt would give 0 here.
    EXPECT_EQ(report["minimalCoverCount"].toString(), "192");
    EXPECT_EQ(report["minimalCovers"].toArray().size(), 3);
    EXPECT_EQ(report["complexity"].toInt(), 174);
    const QJsonArray result = report["result"].toArray();
    // Three forms, the note on how many are shown, and the complexity. The size is asserted first
    // since the last two are read by index.
    ASSERT_EQ(result.size(), 5);
    EXPECT_EQ(result[3].toString(),
              QString::fromUtf8("Показаны первые 3 из 192 минимальных форм."));
    EXPECT_EQ(result[4].toString(), QString::fromUtf8("Сложность: 174"));
}

TEST(BulexCliJsonTest, MaxFormsNeedsANumber) {
    EXPECT_EQ(RunCli({"--max-forms", "many", "--values", kExample}).status, kExitUsage);
}

TEST(BulexCliJsonTest, TablesNeedJson) {
    EXPECT_EQ(RunCli({"--tables", "--values", kExample}).status, kExitUsage);
}

struct ErrorCase {
    const char* label;
    QStringList args;
    std::string err;
};

class BulexCliErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// An error within the run leaves standard output empty, with --json too, so a script does not
// mistake half a report for a whole one.
TEST_P(BulexCliErrorTest, PrintsTheRunsErrorAndExits3) {
    const Outcome outcome = RunCli(GetParam().args);
    EXPECT_EQ(outcome.status, kExitRunError) << GetParam().label;
    EXPECT_EQ(outcome.out, "") << GetParam().label;
    EXPECT_EQ(outcome.err, GetParam().err) << GetParam().label;
}

// Full output refused by its estimate says what it would take: one to seven ones of seven
// would keep 1.2 * 10^14 terms; two to six, 66 241 of them, about 2 MiB.
const std::string kFullOutputPast =
    "Ошибка 7:\nНедостаточно памяти\nПолный вывод склеивания потребовал бы около ";
const QString kOneToSevenOfSeven = QString::fromStdString(bulex::test::SymmetricValues("01111111"));
const QString kTwoToSixOfSeven = QString::fromStdString(bulex::test::SymmetricValues("00111110"));

INSTANTIATE_TEST_SUITE_P(
    Runs, BulexCliErrorTest,
    ::testing::Values(ErrorCase{"full gluing past the memory budget",
                                {"--full", "--values", kOneToSevenOfSeven},
                                kFullOutputPast + "1432924597 МиБ памяти, а предел — 1024 МиБ.\n"},
                      ErrorCase{"no JSON either",
                                {"--json", "--full", "--values", kOneToSevenOfSeven},
                                kFullOutputPast + "1432924597 МиБ памяти, а предел — 1024 МиБ.\n"},
                      // Within the default budget, not within 1 MiB.
                      ErrorCase{"full gluing past a small memory limit",
                                {"--full", "--memory-limit", "1", "--values", kTwoToSixOfSeven},
                                kFullOutputPast + "2 МиБ памяти, а предел — 1 МиБ.\n"}),
    bulex::test::ByLabel());

// The limit is what the run allocates, not the program's own start: a small function fits in
// one MiB, its full gluing too.
TEST(BulexCliMemoryLimitTest, OneMibRunsASmallFunction) {
    for (const QStringList& args :
         {QStringList{"--memory-limit", "1", "--values", "0110"},
          QStringList{"--full", "--memory-limit", "1", "--values", "0" + QString(31, '1')}}) {
        const Outcome outcome = RunCli(args);
        EXPECT_EQ(outcome.status, 0) << args.join(' ').toStdString() << "\n" << outcome.err;
        EXPECT_NE(outcome.out, "");
    }
}

// True once the process has its own SIGINT handler: it blocks the signals before it sets it, so
// one sent from then on is never lost; one sent before would kill it.
bool WaitForSigintHandler(qint64 pid) {
    // Tries up to 1000 times with 10 ms between, about ten seconds in all, and then gives up, so
    // that a program without a handler fails the test rather than hanging it.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QFile status(QString("/proc/%1/status").arg(pid));
        // There is no entry to open once the process is gone, so waiting longer would be useless.
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            // SigCgt is a hexadecimal mask of the signals the process catches, with signal n at
            // bit n - 1. SIGINT is 2, so the mask tested is 1 << 1 = 0x2. mid(7) skips the seven
            // characters of "SigCgt:".
            if (line.startsWith("SigCgt:") &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ull << (SIGINT - 1))))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The parameter is how many times SIGINT is sent.
class BulexCliInterruptTest : public ::testing::TestWithParam<int> {};

// The program waits for its function on standard input, so the interrupt surely comes during
// the run, whatever the speed of the search that follows.
TEST_P(BulexCliInterruptTest, CtrlCEndsTheRunQuietlyWithStatus130) {
    QProcess process;
    process.start(BULEX_CLI_PATH, {"-"});
    ASSERT_TRUE(process.waitForStarted());
    // The handler must be in place before the first signal. Without this wait the default action
    // could kill the program, and the status would be -1.
    ASSERT_TRUE(WaitForSigintHandler(process.processId()));
    for (int i = 0; i < GetParam(); ++i)
        ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    // A whole function line: eight arguments, the 256 values, and 1 for numbered names. It is
    // written only after the signals, so a program interrupted once reads a valid function and
    // must still end without printing a result.
    process.write(QByteArray("8") + kLongSearch + "1\r\n");
    process.closeWriteChannel();
    const Outcome outcome = Finish(process);
    // A normal exit with 130 is required here; Finish would report death by the signal itself as
    // -1.
    EXPECT_EQ(outcome.status, kExitInterrupted);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

// Once: the run goes on to its next stop check. Twice: the program ends at once.
INSTANTIATE_TEST_SUITE_P(Presses, BulexCliInterruptTest, ::testing::Values(1, 2),
                         ::testing::PrintToStringParamName());

using bulex::test::ChildIo;
using bulex::test::ChildProcess;
using bulex::test::Ended;

// The program as a child in a directory of its own under the temporary directory, named after
// the running test and `tag`.
class Child : public ChildProcess {
public:
    Child(const std::vector<std::string>& args, int tag, ChildIo io = {})
        : ChildProcess(BULEX_CLI_PATH, args, DirectoryName(tag), std::move(io)) {}

    // What its directory holds besides its standard output and error.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
            const std::string name = entry.path().filename().string();
            if (name != "out" && name != "err")
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static std::string DirectoryName(int tag) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return "bulex-cli-test-" + std::to_string(::getpid()) + "-" +
               bulex::test::CaseName(std::string(test->test_suite_name()) + test->name()) + "-" +
               std::to_string(tag);
    }
};

const std::string kXorLines = Lines({"Fмднф1=(-X2•X1)V(X2•-X1)", "Сложность: 6"});
const std::string kOutputClosed = "bulex-cli: нельзя записать стандартный вывод: он закрыт\n";

struct ClosedDescriptorCase {
    const char* label;
    int closed;  // 0, 1 or 2
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

class BulexCliClosedDescriptorTest : public ::testing::TestWithParam<ClosedDescriptorCase> {};

// A standard descriptor closed at the start is held open on /dev/null, so that no descriptor of
// the program's own takes its place: a closed input reads as empty, a closed output is a failed
// output before anything is written, and closed errors change no status.
TEST_P(BulexCliClosedDescriptorTest, IsHeldSoThatNoOtherDescriptorTakesItsPlace) {
    const ClosedDescriptorCase& c = GetParam();
    Child child(c.args, 0, ChildIo::Closing(c.closed));
    ASSERT_TRUE(child.Started());
    const Ended ended = child.Wait(std::chrono::seconds(30));
    EXPECT_EQ(ended.status, c.status);
    EXPECT_EQ(ended.out, c.out);
    EXPECT_EQ(ended.err, c.err);
    EXPECT_EQ(child.Files(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, BulexCliClosedDescriptorTest,
    ::testing::Values(
        ClosedDescriptorCase{
            "standard output closed", 1, {"--values", "0110"}, 4, "", kOutputClosed},
        ClosedDescriptorCase{"standard output closed, a page asked for",
                             1,
                             {"--html", "page.html", "--values", "0110"},
                             4,
                             "",
                             kOutputClosed},
        ClosedDescriptorCase{
            "standard output closed, the help", 1, {"--help"}, 4, "", kOutputClosed},
        ClosedDescriptorCase{"standard input closed reads as empty",
                             0,
                             {"-"},
                             kExitUsage,
                             "",
                             "bulex-cli: стандартный ввод: первая строка пуста\n"},
        ClosedDescriptorCase{
            "standard input closed, the function given", 0, {"--values", "0110"}, 0, kXorLines, ""},
        ClosedDescriptorCase{"standard error closed", 2, {"--values", "0110"}, 0, kXorLines, ""},
        ClosedDescriptorCase{
            "standard error closed, a refusal", 2, {"--values", "0000"}, kExitRefused, "", ""},
        ClosedDescriptorCase{
            "standard error closed, a usage error", 2, {"--quine"}, kExitUsage, "", ""}),
    bulex::test::ByLabel());

// Wherever a signal falls, the status says what the files are: 0 with every file new and in
// place; the signal's status, or death by it before the handler is set, with every old file as
// it was; never a temporary file left beside them. The moments spread over the run as long as
// it takes on this machine, for one function and for a system.
TEST(BulexCliSignalTrialTest, TheStatusSaysWhatTheFilesAre) {
    const std::vector<std::string> runs[] = {
        {"--html", "page.html", "--write-pla", "f.pla", "--values", kExample},
        {"--html", "page.html", "--write-pla", "f.pla", "--system", "--values",
         std::string(kExample) + "," + kCnfExample},
    };
    ChildIo io;
    io.files = {{"page.html", "old page"}, {"f.pla", "old pla"}};
    const auto started = std::chrono::steady_clock::now();
    {
        Child untimed(runs[1], -1, io);
        ASSERT_EQ(untimed.Wait(std::chrono::seconds(30)).status, 0);
    }
    const auto span = (std::chrono::steady_clock::now() - started) * 3 / 2;
    constexpr int kTrials = 160;
    std::map<std::string, int> outcomes;
    for (int trial = 0; trial < kTrials; ++trial) {
        const int signal = trial % 4 < 2 ? SIGINT : SIGTERM;
        Child child(runs[trial % 2], trial, io);
        ASSERT_TRUE(child.Started());
        child.SignalAt(span * trial / kTrials, signal);
        const Ended ended = child.Wait(std::chrono::seconds(30));
        const std::string page = bulex::test::FileText(child.Dir() / "page.html");
        const std::string pla = bulex::test::FileText(child.Dir() / "f.pla");
        SCOPED_TRACE("trial " + std::to_string(trial) + ", status " +
                     (ended.status ? std::to_string(*ended.status) : "none") + "\n" + ended.err);
        if (ended.status == 0) {
            EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
            EXPECT_EQ(pla.rfind(".i 3\n", 0), 0u);
            ++outcomes["done"];
        } else {
            EXPECT_TRUE(!ended.status || *ended.status == 128 + signal);
            EXPECT_EQ(page, "old page");
            EXPECT_EQ(pla, "old pla");
            ++outcomes[ended.status ? "ended by its status" : "killed before the handler"];
        }
        EXPECT_EQ(child.Files(), (std::vector<std::string>{"f.pla", "page.html"}));
    }
    for (const auto& [outcome, count] : outcomes)
        RecordProperty(outcome, count);
}

TEST(BulexCliInfoTest, HelpAndVersion) {
    for (const auto& [language, status] :
         {std::pair{"ru", "Код возврата"}, std::pair{"en", "Exit status"}}) {
        const Outcome help = RunCli({"--language", language, "--help"});
        EXPECT_EQ(help.status, 0);
        for (const char* option : {"--negate", "--full", "--log", "--json", "--tables", "--letters",
                                   "--names", "--values", "--max-forms", "--memory-limit", "--html",
                                   "--cnf", "--check", "--language", "FILE", status})
            EXPECT_NE(help.out.find(option), std::string::npos) << language << ' ' << option;
    }

    const Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("bulex-cli ") + BULEX_VERSION + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    // The application object keeps a reference to argc, which therefore has to live as long as the
    // object does. GoogleTest afterwards takes its own flags out of the same argc and argv.
    QCoreApplication app(argc, argv);  // QProcess wants one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
