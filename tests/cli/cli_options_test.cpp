#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"

#include "cli/cli_failure.h"
#include "i18n/language_choice.h"
#include "tests/support/language_check.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bulex::cli {
namespace {

using test::EnglishWords;
using test::HasCyrillic;

std::vector<std::string> Args(std::initializer_list<const char*> args) {
    std::vector<std::string> list{"bulex-cli"};
    list.insert(list.end(), args.begin(), args.end());
    return list;
}

std::string Joined(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args)
        line += (line.empty() ? "" : " ") + arg;
    return line;
}

TEST(CliOptionsTest, CollectsEveryFlagAndTheValues) {
    const CommandLine line = ParseCommandLine(
        Args({"--negate", "--full", "--log", "--json", "--tables", "--values", "0110"}));
    // An assertion that stops the test: the options are worth comparing only when the line asks
    // for a run.
    ASSERT_EQ(line.action, CliAction::Run);
    const CliOptions& o = line.options;
    EXPECT_TRUE(o.negate && o.fullGluing && o.log && o.json && o.tables);
    EXPECT_EQ(o.values, "0110");
    // "0110" was taken as the value of --values, so no positional argument is left over to become
    // FILE.
    EXPECT_EQ(o.file, std::nullopt);
    EXPECT_EQ(o.naming, NamingChoice::FromInput);
    EXPECT_EQ(o.html, std::nullopt);
}

TEST(CliOptionsTest, FormulaInsteadOfTheValues) {
    // --dont-care is accepted here because --formula is present; the same option beside --values
    // is a usage error in the table below.
    const CliOptions o =
        ParseCommandLine(Args({"--formula", "X2 ∨ ¬X1", "--dont-care", "X2•X1", "--print-values"}))
            .options;
    EXPECT_EQ(o.formula, "X2 ∨ ¬X1");  // UTF-8, blanks kept
    EXPECT_EQ(o.dontCare, "X2•X1");
    EXPECT_TRUE(o.printValues);
    EXPECT_EQ(o.values, std::nullopt);
    EXPECT_EQ(o.file, std::nullopt);
    EXPECT_FALSE(ParseCommandLine(Args({"--formula", "X1"})).options.printValues);
    // An option that was not given is nullopt, which differs from one given with an empty text.
    EXPECT_EQ(ParseCommandLine(Args({"--formula", "X1"})).options.dontCare, std::nullopt);
    // --print-values goes with either source of the function; what it excludes are other outputs
    // such as --json, --log and --html.
    EXPECT_TRUE(ParseCommandLine(Args({"--print-values", "--values", "01"})).options.printValues);
}

TEST(CliOptionsTest, HtmlTakesTheFileToWrite) {
    // The dash is the input FILE and not part of --html: without an input the line would be
    // refused before the option could be compared. The two lines cover the value as a separate
    // argument and after an equals sign.
    EXPECT_EQ(ParseCommandLine(Args({"--html", "page.html", "-"})).options.html, "page.html");
    EXPECT_EQ(ParseCommandLine(Args({"--html=страница.html", "-"})).options.html, "страница.html");
}

// The arguments without the program name, and whether the input must be taken as a PLA file.
struct PlaCase {
    std::vector<const char*> args;
    bool pla;
};

// A PLA file by its name or by --pla, standard input included.
TEST(CliOptionsTest, PlaFileByItsNameOrTheOption) {
    const PlaCase cases[] = {
        {{"f.pla"}, true},          {{"F.PLA"}, true},      {{"dir/ф.Pla"}, true},
        {{"--pla", "f.txt"}, true}, {{"--pla", "-"}, true}, {{"f.txt"}, false},
        {{"f.pla.txt"}, false},     {{"-"}, false},         {{"pla"}, false},
    };
    for (const PlaCase& c : cases) {
        std::vector<std::string> args{"bulex-cli"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(ParseCommandLine(args).options.pla, c.pla) << Joined(args);
    }
}

TEST(CliOptionsTest, OutputAndThePlaFileToWrite) {
    // The options here depend on each other: --output is allowed because f.pla is a PLA file by
    // its name, and --minimal because --write-pla names a file to write. Removing either partner
    // turns the line into a usage error.
    const CliOptions o =
        ParseCommandLine(Args({"--output", "3", "--write-pla", "m.pla", "--minimal", "f.pla"}))
            .options;
    // An empty optional never equals a value, so this also fails when the option was not recorded
    // at all.
    EXPECT_EQ(o.output, 3u);
    EXPECT_EQ(o.writePla, "m.pla");
    EXPECT_TRUE(o.minimal);
    // Writing a PLA file does not require reading one: the input is a plain dash without --pla.
    const CliOptions plain = ParseCommandLine(Args({"--write-pla=т.pla", "-"})).options;
    EXPECT_EQ(plain.writePla, "т.pla");
    EXPECT_FALSE(plain.minimal);
    EXPECT_EQ(plain.output, std::nullopt);
}

TEST(CliOptionsTest, TheCircuitWithItsBasisAndDrawing) {
    // --basis, --inverted-inputs and --us-symbols are accepted only beside --circuit; each of them
    // alone is refused in the table below.
    const CliOptions o = ParseCommandLine(Args({"--circuit", "схема.svg", "--basis", "nor",
                                                "--inverted-inputs", "--us-symbols", "-"}))
                             .options;
    EXPECT_EQ(o.circuit, "схема.svg");
    EXPECT_EQ(o.circuitChoice.basis, Basis::Nor);
    EXPECT_TRUE(o.circuitChoice.netlist.invertedInputs);
    EXPECT_EQ(o.circuitChoice.symbols, GateSymbols::Distinctive);
    // The two dashes mean different things: the first is the value of --circuit, the second is the
    // input FILE. With no further options the circuit keeps the default basis, plain inputs and
    // GOST symbols.
    const CliOptions plain = ParseCommandLine(Args({"--circuit=-", "-"})).options;
    EXPECT_EQ(plain.circuit, "-");
    EXPECT_EQ(plain.circuitChoice.basis, Basis::AndOrNot);
    EXPECT_FALSE(plain.circuitChoice.netlist.invertedInputs);
    EXPECT_EQ(plain.circuitChoice.symbols, GateSymbols::Gost);
    EXPECT_EQ(ParseCommandLine(Args({"--circuit", "c.svg", "--basis=nand", "-"}))
                  .options.circuitChoice.basis,
              Basis::Nand);
}

TEST(CliOptionsTest, DefaultsAreOff) {
    // A single FILE is the shortest line that asks for a run, so everything else must show its
    // default.
    const CliOptions o = ParseCommandLine(Args({"f.txt"})).options;
    EXPECT_FALSE(o.negate || o.fullGluing || o.log || o.json || o.tables);
    EXPECT_EQ(o.file, "f.txt");
    EXPECT_EQ(o.values, std::nullopt);
    EXPECT_EQ(o.memoryLimitMib, std::nullopt);  // the run's own budget
    EXPECT_EQ(o.circuit, std::nullopt);
}

TEST(CliOptionsTest, MemoryLimitTakesPositiveMib) {
    const std::size_t largest = SIZE_MAX / kBytesPerMib;  // its bytes still fit in size_t
    const std::pair<std::string, std::size_t> cases[] = {
        {"1", 1}, {"2048", 2048}, {"007", 7}, {std::to_string(largest), largest}};
    for (const auto& [text, mib] : cases) {
        const std::string arg = ("--memory-limit=" + text);
        EXPECT_EQ(ParseCommandLine({"bulex-cli", arg, "-"}).options.memoryLimitMib, mib) << text;
    }
}

TEST(CliOptionsTest, MaxFormsTakesDecimalDigits) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"0", 0}, {"3", 3}, {"007", 7}, {std::to_string(SIZE_MAX), SIZE_MAX}};
    for (const auto& [text, count] : cases) {
        const std::string arg = ("--max-forms=" + text);
        EXPECT_EQ(ParseCommandLine({"bulex-cli", arg, "-"}).options.maxForms, count) << text;
    }
    EXPECT_EQ(ParseCommandLine(Args({"-"})).options.maxForms, 1000u);
}

// The expected namesText stays empty unless --names is given; the naming tells that case from an
// empty text typed by the user.
struct NamingCase {
    std::vector<const char*> args;
    NamingChoice naming;
    std::string namesText;
};

TEST(CliOptionsTest, NamingOptions) {
    const NamingCase cases[] = {
        {{"-"}, NamingChoice::FromInput, ""},
        {{"--letters", "-"}, NamingChoice::Letters, ""},
        {{"--names", "p q r", "-"}, NamingChoice::Typed, "p q r"},
        {{"--names=п  р", "-"}, NamingChoice::Typed, "п  р"},  // kept exactly, UTF-8
        {{"--names", "", "-"}, NamingChoice::Typed, ""},
    };
    for (const NamingCase& c : cases) {
        std::vector<std::string> args{"bulex-cli"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliOptions o = ParseCommandLine(args).options;
        EXPECT_EQ(o.naming, c.naming) << Joined(args);
        EXPECT_EQ(o.namesText, c.namesText) << Joined(args);
        EXPECT_EQ(o.file, "-");  // a lone dash is the file standard input
    }
}

TEST(CliOptionsTest, HelpAndVersionWinOverEverythingElse) {
    // Help and version must be decided before the usage checks. The --help line below would
    // otherwise fail twice, for joining --letters with --names and for having no input; its option
    // also stands last, so the position does not matter.
    EXPECT_EQ(ParseCommandLine(Args({"--version", "--values", "bad"})).action, CliAction::Version);
    EXPECT_EQ(ParseCommandLine(Args({"--letters", "--names", "x", "--help"})).action,
              CliAction::Help);
    EXPECT_EQ(ParseCommandLine(Args({"-h"})).action, CliAction::Help);
}

// One refused command line. gtest requires the names that test::ByLabel() yields to be distinct
// within a suite, so keep the labels distinct.
struct UsageCase {
    const char* label;
    std::vector<const char*> args;
    std::string reason;  // a word the message must hold
};

class CliOptionsUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliOptionsUsageTest, IsAUsageError) {
    std::vector<std::string> args{"bulex-cli"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    try {
        ParseCommandLine(args);
        ADD_FAILURE() << "accepted: " << Joined(args);
    } catch (const CliFailure& failure) {
        EXPECT_EQ(failure.ExitStatus(), kExitUsage);
        EXPECT_TRUE(failure.PointToHelp());
        EXPECT_NE(std::string(failure.what()).find(GetParam().reason), std::string::npos)
            << failure.what();
        EXPECT_FALSE(HasCyrillic(failure.what())) << failure.what();
    }
    // The same message in Russian, with no English words but names.
    const LanguageScope russian(Language::Russian);
    try {
        ParseCommandLine(args);
        ADD_FAILURE() << "accepted in Russian: " << Joined(args);
    } catch (const CliFailure& failure) {
        EXPECT_TRUE(HasCyrillic(failure.what())) << failure.what();
        EXPECT_EQ(EnglishWords(failure.what()), std::vector<std::string>{}) << failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliOptionsUsageTest,
    ::testing::Values(
        UsageCase{"nothing", {}, "FILE or --values"},
        UsageCase{
            "formula and values", {"--formula", "X1", "--values", "01"}, "--formula excludes"},
        UsageCase{"formula and file", {"--formula", "X1", "f.txt"}, "--formula excludes"},
        UsageCase{"formula twice", {"--formula", "X1", "--formula", "X2"}, "more than once"},
        UsageCase{"don't care without a formula",
                  {"--dont-care", "X1", "--values", "01"},
                  "--dont-care needs --formula"},
        UsageCase{"don't care twice",
                  {"--formula", "X1", "--dont-care", "X1", "--dont-care", "X2"},
                  "more than once"},
        UsageCase{"formula missing", {"--formula"}, "formula"},
        UsageCase{"values printed and JSON", {"--print-values", "--json", "-"}, "--print-values"},
        UsageCase{"values printed and the log", {"--print-values", "--log", "-"}, "excludes"},
        UsageCase{
            "values printed and a page", {"--print-values", "--html", "p.html", "-"}, "excludes"},
        UsageCase{"no input", {"--negate"}, "FILE or --values"},
        UsageCase{"two files", {"a.txt", "b.txt"}, "only one FILE"},
        UsageCase{"file and values", {"a.txt", "--values", "01"}, "either FILE or --values"},
        UsageCase{"both namings", {"--letters", "--names", "p", "-"}, "exclude"},
        UsageCase{"tables without json", {"--tables", "-"}, "--json"},
        UsageCase{"values missing", {"--values"}, "values"},
        UsageCase{"values twice", {"--values", "01", "--values", "10"}, "more than once"},
        UsageCase{"unknown option", {"--frobnicate", "-"}, "frobnicate"},
        UsageCase{"html twice", {"--html", "a.html", "--html", "b.html", "-"}, "more than once"},
        UsageCase{"html without a name", {"--html", "", "-"}, "--html needs a file name"},
        UsageCase{"html missing", {"-", "--html"}, "html"},
        UsageCase{"memory limit zero", {"--memory-limit", "0", "-"}, "positive number of MiB"},
        UsageCase{"memory limit negative", {"--memory-limit=-5", "-"}, "positive number"},
        UsageCase{"memory limit with a sign", {"--memory-limit", "+5", "-"}, "\"+5\""},
        UsageCase{"memory limit with a blank", {"--memory-limit", " 5", "-"}, "positive"},
        UsageCase{"memory limit with a unit", {"--memory-limit", "64M", "-"}, "\"64M\""},
        UsageCase{"memory limit fraction", {"--memory-limit", "1.5", "-"}, "positive"},
        UsageCase{"memory limit hex", {"--memory-limit", "0x10", "-"}, "positive"},
        UsageCase{"memory limit empty", {"--memory-limit", "", "-"}, "positive"},
        UsageCase{"memory limit too large", {"--memory-limit", "17592186044416", "-"}, "at most"},
        UsageCase{"memory limit far too large",
                  {"--memory-limit", "99999999999999999999999", "-"},
                  "at most"},
        UsageCase{"memory limit twice",
                  {"--memory-limit", "1", "--memory-limit", "2", "-"},
                  "more than once"},
        UsageCase{"memory limit missing", {"-", "--memory-limit"}, "memory-limit"},
        UsageCase{
            "max forms with a sign", {"--max-forms", "+5", "-"}, "forms, 0 for all, not \"+5\""},
        UsageCase{"max forms with a blank", {"--max-forms", " 5", "-"}, "not \" 5\""},
        UsageCase{"max forms with a blank after", {"--max-forms", "5 ", "-"}, "not \"5 \""},
        UsageCase{"max forms negative", {"--max-forms=-1", "-"}, "0 for all"},
        UsageCase{"max forms in words", {"--max-forms", "many", "-"}, "\"many\""},
        UsageCase{"max forms empty", {"--max-forms", "", "-"}, "0 for all"},
        UsageCase{"max forms too large", {"--max-forms", "18446744073709551616", "-"}, "at most"},
        UsageCase{"max forms twice", {"--max-forms", "1", "--max-forms", "2", "-"}, "more than"},
        UsageCase{"output with a sign", {"--output", "+1", "f.pla"}, "from 1, not \"+1\""},
        UsageCase{"output with a blank", {"--output", " 1", "f.pla"}, "from 1"},
        UsageCase{
            "output of a function file", {"--output", "1", "f.txt"}, "--output needs a PLA file"},
        UsageCase{"output of the values", {"--output", "1", "--values", "01"}, "PLA file"},
        UsageCase{"output zero", {"--output", "0", "f.pla"}, "number of an output, from 1"},
        UsageCase{"output in words", {"--output", "two", "f.pla"}, "\"two\""},
        UsageCase{"output negative", {"--output=-1", "f.pla"}, "from 1"},
        UsageCase{"output past every file", {"--output", "99999999999", "f.pla"}, "from 1"},
        UsageCase{"output twice", {"--output", "1", "--output", "2", "f.pla"}, "more than once"},
        UsageCase{"pla without a file", {"--pla", "--values", "01"}, "--pla needs FILE"},
        UsageCase{"minimal without a file to write", {"--minimal", "-"}, "--minimal needs"},
        UsageCase{"minimal and values printed",
                  {"--print-values", "--write-pla", "m.pla", "--minimal", "-"},
                  "--print-values excludes"},
        UsageCase{"PLA file without a name", {"--write-pla", "", "-"}, "--write-pla needs a file"},
        UsageCase{"PLA file twice",
                  {"--write-pla", "a.pla", "--write-pla", "b.pla", "-"},
                  "more than once"},
        UsageCase{"basis without a circuit", {"--basis", "nand", "-"}, "--basis needs --circuit"},
        UsageCase{"inverted inputs without a circuit",
                  {"--inverted-inputs", "-"},
                  "--inverted-inputs needs --circuit"},
        UsageCase{"US symbols without a circuit", {"--us-symbols", "-"}, "--us-symbols needs"},
        UsageCase{"an unknown basis", {"--circuit", "c.svg", "--basis", "xor", "-"}, "\"xor\""},
        UsageCase{"a basis in capitals", {"--circuit", "c.svg", "--basis", "NAND", "-"}, "nor"},
        UsageCase{"basis twice",
                  {"--circuit", "c.svg", "--basis", "nand", "--basis", "nor", "-"},
                  "more than once"},
        UsageCase{"circuit twice", {"--circuit", "a.svg", "--circuit", "b.svg", "-"}, "more than"},
        UsageCase{"circuit without a name", {"--circuit", "", "-"}, "--circuit needs a file name"},
        UsageCase{"circuit and values printed",
                  {"--print-values", "--circuit", "c.svg", "-"},
                  "--print-values excludes"}),
    test::ByLabel());

}  // namespace
}  // namespace bulex::cli
