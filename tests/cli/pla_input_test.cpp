#include "cli/pla_input.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_failure.h"
#include "tests/common/test_case_name.h"

namespace bulex::cli {
namespace {

// Two outputs over labelled inputs: f = a•-c with a don't care at 011, g = b•c.
const std::string kTwoOutputs = ".i 3\n.o 2\n.ilb a b c\n.ob f g\n1-0 10\n011 -1\n111 01\n";

// An empty `output` stands for a command line without --output, which is accepted for a file with
// one output and refused for one with two.
CliOptions FromStandardInput(std::optional<std::size_t> output = std::nullopt,
                             NamingChoice naming = NamingChoice::FromInput) {
    CliOptions options;
    options.file = "-";
    options.pla = true;
    options.output = output;
    options.naming = naming;
    return options;
}

struct LoadCase {
    const char* label;
    std::string text;
    CliOptions options;
    std::string values;
    std::vector<std::string> names;
};

class CliPlaLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(CliPlaLoadTest, TakesTheChosenOutputAndItsNames) {
    std::istringstream in(GetParam().text);
    const CliFunction function = LoadPlaFunction(GetParam().options, in);
    EXPECT_EQ(function.values, GetParam().values);
    EXPECT_EQ(function.names, GetParam().names);
    EXPECT_EQ(function.n, static_cast<int>(GetParam().names.size()));
}

// In kTwoOutputs the row 1-0 puts f at 1 on sets 4 and 6 and the row 011 leaves set 3 free, hence
// 000-1010; g is 1 on sets 3 and 7. The labels "a a" load because --letters replaces them, while a
// repeated label that is read is refused below.
INSTANTIATE_TEST_SUITE_P(
    Files, CliPlaLoadTest,
    ::testing::Values(
        LoadCase{"first of two", kTwoOutputs, FromStandardInput(1), "000-1010", {"a", "b", "c"}},
        LoadCase{"second of two", kTwoOutputs, FromStandardInput(2), "00010001", {"a", "b", "c"}},
        LoadCase{"the only output needs no choice",
                 ".i 2\n.o 1\n11 1\n",
                 FromStandardInput(),
                 "0001",
                 {"X2", "X1"}},
        LoadCase{"letters over the labels",
                 kTwoOutputs,
                 FromStandardInput(2, NamingChoice::Letters),
                 "00010001",
                 {"a", "b", "c"}},
        LoadCase{"labels given twice are not read with --letters",
                 ".i 2\n.o 1\n.ilb a a\n11 1\n",
                 FromStandardInput(1, NamingChoice::Letters),
                 "0001",
                 {"a", "b"}},
        LoadCase{"labels in Cyrillic",
                 ".i 2\n.o 1\n.ilb вх вых\n1- 1\n",
                 FromStandardInput(),
                 "0011",
                 {"вх", "вых"}}),
    test::ByLabel());

struct RefusalCase {
    const char* label;
    std::string text;
    std::optional<std::size_t> output;
    bool pointToHelp;     // a choice the command line must make
    std::string message;  // the failure's whole text
};

class CliPlaRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A normal return is reported as a failure. An exception of another type is not caught here and
// fails the test through the framework.
TEST_P(CliPlaRefusalTest, IsRefusedWithStatus2) {
    std::istringstream in(GetParam().text);
    try {
        LoadPlaFunction(FromStandardInput(GetParam().output), in);
        ADD_FAILURE() << "accepted";
    } catch (const CliFailure& failure) {
        EXPECT_EQ(failure.ExitStatus(), kExitUsage);
        EXPECT_EQ(failure.PointToHelp(), GetParam().pointToHelp);
        EXPECT_EQ(failure.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliPlaRefusalTest,
    ::testing::Values(
        RefusalCase{"several outputs, none chosen", kTwoOutputs, std::nullopt, true,
                    "стандартный ввод: выходов 2; выберите один: --output N, от 1 до 2"},
        RefusalCase{"an output past the last", kTwoOutputs, 3, true,
                    "стандартный ввод: выходов 2; --output принимает от 1 до 2"},
        RefusalCase{"the reader's message and line", ".i 2\n.o 1\n0x 1\n", 1, false,
                    "стандартный ввод: Строка 3: знак «x» на месте входа 2; входы пишутся знаками "
                    "0, 1, - и 2."},
        RefusalCase{"a label given twice", ".i 3\n.o 1\n.ilb a b a\n1-1 1\n", 1, false,
                    "стандартный ввод: .ilb: Имя «a» носят несколько аргументов."},
        RefusalCase{"a label with a sign of the formulas", ".i 2\n.o 1\n.ilb a b'\n11 1\n", 1,
                    false,
                    "стандартный ввод: .ilb: В имени «b'» есть знак формул «'»: формула с этим "
                    "именем читалась бы иначе."}),
    test::ByLabel());

}  // namespace
}  // namespace bulex::cli
