/*
 * Checks how parsed options become a Boolean function: ChooseNames settles the argument names,
 * ParseValuesOption reads the values typed on the command line, LoadFunction evaluates formulas,
 * and BuildTable turns the result into a TruthTable. The tests fill CliOptions directly and do not
 * go through ParseCommandLine, so each step is seen on its own. Refusals are CliFailure
 * exceptions, and the tests also check whether the message blames the file or the option and
 * whether it points to the help.
 */
#include "cli/function_input.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"

#include "cli/cli_failure.h"

#include <sstream>

namespace bulex::cli {
namespace {

using Names = std::vector<std::string>;

// A function of n arguments with 2^n values, all '1': n = 3 gives eight of them. The values are
// filler, as the tests that use this helper look only at names. In the tables below mode 1 is
// numbered, 2 is letters and 3 is typed, and namesText matters for mode 3.
FunctionLine Line(int n, int namingMode, std::string namesText = "") {
    FunctionLine line;
    line.n = n;
    line.values = std::string(std::size_t{1} << n, '1');
    line.namingMode = static_cast<NamingMode>(namingMode);
    line.namesText = std::move(namesText);
    return line;
}

// Everything but the naming keeps its default; FormulaOptions starts from the same helper and adds
// the formulas.
CliOptions Naming(NamingChoice choice, std::string namesText = "") {
    CliOptions options;
    options.naming = choice;
    options.namesText = std::move(namesText);
    return options;
}

struct NamesCase {
    const char* label;
    FunctionLine line;
    CliOptions options;
    Names names;
};

class CliChooseNamesTest : public ::testing::TestWithParam<NamesCase> {};

// "f.txt" is the source name that ChooseNames puts before a complaint about the file; it has no
// part in the names chosen.
TEST_P(CliChooseNamesTest, FollowsTheFileOrTheOption) {
    EXPECT_EQ(ChooseNames(GetParam().line, GetParam().options, "f.txt"), GetParam().names)
        << GetParam().label;
}

// Leaves the naming to the mode stored in the FunctionLine, so rows with this constant test the
// file's own choice.
const CliOptions kFromFile = Naming(NamingChoice::FromInput);

// Numbered names run down from X3 to X1, letters run up from a. A typed text is split at each
// blank: "p  q" gives three names with an empty one in the middle, and eight names with a trailing
// blank give nine. A file's text that is empty or has more than eight names gives way to numbered
// names. When the options choose a naming, it wins over the file's mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliChooseNamesTest,
    ::testing::Values(
        NamesCase{"numbered", Line(3, 1), kFromFile, {"X3", "X2", "X1"}},
        NamesCase{"letters", Line(3, 2), kFromFile, {"a", "b", "c"}},
        NamesCase{"typed", Line(3, 3, "p q r"), kFromFile, {"p", "q", "r"}},
        NamesCase{"typed with an empty name", Line(3, 3, "p  q"), kFromFile, {"p", "", "q"}},
        NamesCase{"typed, empty text", Line(2, 3, ""), kFromFile, {"X2", "X1"}},
        NamesCase{
            "typed, nine names give way", Line(2, 3, "a b c d e f g h i"), kFromFile, {"X2", "X1"}},
        NamesCase{"eight names and a trailing space are nine",
                  Line(8, 3, "a b c d e f g h "),
                  kFromFile,
                  {"X8", "X7", "X6", "X5", "X4", "X3", "X2", "X1"}},
        NamesCase{
            "--letters over typed", Line(2, 3, "p q"), Naming(NamingChoice::Letters), {"a", "b"}},
        NamesCase{
            "--names over letters", Line(2, 2), Naming(NamingChoice::Typed, "u v"), {"u", "v"}},
        NamesCase{"--names empty", Line(2, 2), Naming(NamingChoice::Typed, ""), {"X2", "X1"}},
        // A function file keeps the names window's rule: no check of names that repeat.
        NamesCase{"typed twice in a file", Line(2, 3, "p p"), kFromFile, {"p", "p"}}),
    test::ByLabel());

// Forms over names of which two are the same could not be read back: --names refuses them
// as the formula's reader does.
TEST(CliSharedNamesTest, TypedOnTheCommandLineAreRefused) {
    // The name field is the repeated name that the message has to quote.
    struct Shared {
        const char* text;
        int n;
        const char* name;
    };
    // The number of names fits n in both rows, so the repetition is the only fault. A single blank
    // splits into two empty names, which count as the same name and are quoted as empty.
    for (const auto& [text, n, shared] : {Shared{"a a b", 3, "a"}, Shared{" ", 2, ""}}) {
        try {
            ChooseNames(Line(n, 1), Naming(NamingChoice::Typed, text), "f.txt");
            ADD_FAILURE() << text << ": accepted";
        } catch (const CliFailure& failure) {
            EXPECT_EQ(failure.ExitStatus(), kExitUsage);
            EXPECT_EQ(std::string(failure.what()),
                      std::string("--names: Имя «") + shared + "» носят несколько аргументов.");
        }
    }
}

// A function and options whose numbers of names and arguments differ.
struct MismatchCase {
    const char* label;
    FunctionLine line;
    CliOptions options;
    bool pointToHelp;  // an option the user typed, rather than the file
};

class CliNamesMismatchTest : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(CliNamesMismatchTest, IsRefusedWithStatus2) {
    try {
        ChooseNames(GetParam().line, GetParam().options, "f.txt");
        ADD_FAILURE() << GetParam().label << ": accepted";
    } catch (const CliFailure& failure) {
        EXPECT_EQ(failure.ExitStatus(), kExitUsage) << GetParam().label;
        EXPECT_EQ(failure.PointToHelp(), GetParam().pointToHelp) << GetParam().label;
        const std::string message = failure.what();
        EXPECT_NE(message.find("names for a function of"), std::string::npos) << message;
        // The two sides must agree: the message starts with the file name exactly when the fault
        // lies in the file, and then it does not point to the help.
        EXPECT_EQ(message.find("f.txt: ") == 0, !GetParam().pointToHelp) << message;
    }
}

// Unlike the nine names in a file that give way to numbered ones, nine names in --names are
// refused even for eight arguments: what the user typed is not replaced silently. A file with one
// to eight names of the wrong number is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliNamesMismatchTest,
    ::testing::Values(MismatchCase{"file, three names for two", Line(2, 3, "p q r"), kFromFile,
                                   false},
                      MismatchCase{"file, one name for two", Line(2, 3, "p"), kFromFile, false},
                      MismatchCase{"--names, two for three", Line(3, 1),
                                   Naming(NamingChoice::Typed, "p q"), true},
                      MismatchCase{"--names, nine for eight", Line(8, 1),
                                   Naming(NamingChoice::Typed, "a b c d e f g h i"), true}),
    test::ByLabel());

struct NamesTextCase {
    const char* label;
    std::string namesText;
};

// gtest finds this function by the type of its argument and uses it to print the parameter;
// otherwise it would dump the bytes of the struct.
void PrintTo(const NamesTextCase& c, std::ostream* os) {
    *os << c.label;
}

class CliNamesTextTest : public ::testing::TestWithParam<NamesTextCase> {};

// The file reader refuses the same: a line break would split a formula over two lines, and
// bytes that are not UTF-8 would all show as the same replacement character.
TEST_P(CliNamesTextTest, ControlCharactersAndBytesNotUtf8AreRefused) {
    try {
        ChooseNames(Line(3, 1), Naming(NamingChoice::Typed, GetParam().namesText), "f.txt");
        ADD_FAILURE() << GetParam().label << ": accepted";
    } catch (const CliFailure& failure) {
        EXPECT_EQ(failure.ExitStatus(), kExitUsage) << GetParam().label;
        EXPECT_TRUE(failure.PointToHelp()) << GetParam().label;
        // rfind with position 0 can match only at the start, so this is a prefix check. The blank
        // after --names matters: the message about repeated names has a colon there.
        EXPECT_EQ(std::string(failure.what()).rfind("--names ", 0), 0u) << failure.what();
    }
}

// Each text splits into three names for the three arguments, so the number of names is not at
// fault. The NUL row passes its length, 7, because a string built from the bare literal would end
// after "a". "\xC2\x85" is valid UTF-8 for U+0085, so that row is refused as a control character
// and not for its encoding.
INSTANTIATE_TEST_SUITE_P(Texts, CliNamesTextTest,
                         ::testing::Values(NamesTextCase{"a line break", "a\nb c d"},
                                           NamesTextCase{"a carriage return", "a\rb c d"},
                                           NamesTextCase{"a NUL byte", std::string("a\0b c d", 7)},
                                           NamesTextCase{"DEL", "a\x7F c d"},
                                           NamesTextCase{"a C1 line break", "a\xC2\x85 c d"},
                                           NamesTextCase{"bytes not UTF-8", "\xFF \xFE \xFD"},
                                           NamesTextCase{"Windows-1251", "\xE0 \xE1 \xE2"}),
                         test::ByLabel());

// Zero can mark a refusal because an accepted function has at least one argument.
struct ValuesCase {
    std::string values;
    int n;  // 0: refused
};

TEST(CliValuesOptionTest, TakesPowersOfTwoUpTo256OfZeroOneAndDash) {
    // The length must be 2^n with n from 1 to 8: four values give n = 2 and 256 give n = 8. A
    // single value would be 2^0 and 512 would need nine arguments, so both are refused. "11a1",
    // "01x0" and "01 0" have a fitting length and fail on a character.
    const ValuesCase cases[] = {
        {"10", 1},   {"011-", 2}, {"11100111", 3}, {std::string(256, '-'), 8}, {"", 0},
        {"1", 0},    {"111", 0},  {"111111", 0},   {std::string(512, '1'), 0}, {"11a1", 0},
        {"01x0", 0}, {"01 0", 0},
    };
    for (const ValuesCase& c : cases) {
        if (c.n == 0) {
            EXPECT_THROW(ParseValuesOption(c.values), CliFailure) << c.values;
            continue;
        }
        const FunctionLine line = ParseValuesOption(c.values);
        EXPECT_EQ(line.n, c.n) << c.values;
        EXPECT_EQ(line.values, c.values);
        // --values carries no names, so the line is marked as numbered; --letters or --names can
        // still override that in ChooseNames.
        EXPECT_EQ(line.namingMode, NamingMode::Numbered);
    }
}

TEST(CliValuesOptionTest, AWrongLengthIsCountedInCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"111", "not 3"}, {"0110б100", "not 8"}, {"ббб", "not 3"}, {"01\u2022", "not 3"}};
    for (const auto& [values, count] : cases) {
        try {
            ParseValuesOption(values);
            ADD_FAILURE() << values << ": accepted";
        } catch (const CliFailure& failure) {
            const std::string message = failure.what();
            // The count closes the message, so comparing the tail leaves the text before it free
            // to change.
            EXPECT_EQ(message.substr(message.size() - count.size()), count) << message;
        }
    }
}

TEST(CliBuildTableTest, PutsTheValuesAndNamesIntoTheTable) {
    // The position in the string is the number of the set, and the first name is its high bit: set
    // 2 is p = 1, q = 0 and takes the dash, an unspecified value.
    const TruthTable table = BuildTable(CliFunction{2, "01-1", {"p", "q"}});
    EXPECT_EQ(table.HeaderNames(), (Names{"p", "q"}));
    const char* expected[] = {"0", "1", "-", "1"};
    for (int set = 0; set < 4; ++set)
        EXPECT_EQ(table.Value(set), expected[set]) << set;
}

// Without the last argument dontCare stays nullopt, as when the option is not given.
CliOptions FormulaOptions(NamingChoice naming, std::string namesText, std::string formula,
                          std::optional<std::string> dontCare = std::nullopt) {
    CliOptions options = Naming(naming, std::move(namesText));
    options.formula = std::move(formula);
    options.dontCare = std::move(dontCare);
    return options;
}

struct FormulaCase {
    const char* label;
    CliOptions options;
    int n;
    Names names;
    std::string values;
};

void PrintTo(const FormulaCase& c, std::ostream* os) {
    *os << c.label;
}

class CliFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(CliFormulaTest, ReadsTheFunctionInTheNamingAsked) {
    // LoadFunction also takes a stream for standard input; it is empty here, so the function can
    // come only from the formula.
    std::istringstream noInput;
    const CliFunction function = LoadFunction(GetParam().options, noInput);
    EXPECT_EQ(function.n, GetParam().n);
    EXPECT_EQ(function.names, GetParam().names);
    EXPECT_EQ(function.values, GetParam().values);
}

// The formulas decide the number of arguments unless typed names do. "b" needs two letters, so a
// is counted though unused, and the value follows the low bit: 0101. With names p q r, "q" is the
// middle bit of three: 00110011. In the last row X2 occurs only in the don't-care formula but
// still makes n = 2; sets 0 and 1 give 01, and sets 2 and 3, where X2 = 1, become dashes.
INSTANTIATE_TEST_SUITE_P(
    Namings, CliFormulaTest,
    ::testing::Values(
        FormulaCase{"numbered by default",
                    FormulaOptions(NamingChoice::FromInput, "", "X2•-X1"),
                    2,
                    {"X2", "X1"},
                    "0010"},
        FormulaCase{"empty typed names are numbered",
                    FormulaOptions(NamingChoice::Typed, "", "X1"),
                    1,
                    {"X1"},
                    "01"},
        FormulaCase{
            "letters", FormulaOptions(NamingChoice::Letters, "", "b"), 2, {"a", "b"}, "0101"},
        FormulaCase{"typed names fix the count",
                    FormulaOptions(NamingChoice::Typed, "p q r", "q"),
                    3,
                    {"p", "q", "r"},
                    "00110011"},
        FormulaCase{"don't-care sets",
                    FormulaOptions(NamingChoice::FromInput, "", "X1", "X2"),
                    2,
                    {"X2", "X1"},
                    "01--"}),
    test::ByLabel());

// Here the whole message is expected, not a fragment, so a change of wording must be repeated in
// the table.
struct FormulaFailureCase {
    const char* label;
    CliOptions options;
    std::string message;
    bool pointToHelp;
};

void PrintTo(const FormulaFailureCase& c, std::ostream* os) {
    *os << c.label;
}

class CliFormulaFailureTest : public ::testing::TestWithParam<FormulaFailureCase> {};

TEST_P(CliFormulaFailureTest, IsRefusedWithStatus2) {
    std::istringstream noInput;
    try {
        LoadFunction(GetParam().options, noInput);
        ADD_FAILURE() << "accepted";
    } catch (const CliFailure& failure) {
        EXPECT_EQ(failure.ExitStatus(), kExitUsage);
        // The right side is a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(failure.what(), GetParam().message);
        EXPECT_EQ(failure.PointToHelp(), GetParam().pointToHelp);
    }
}

// The prefix tells which of the two formulas is at fault. Typed names are a closed list: with "p
// q" the x in "p+x" is an error and does not add an argument. A fault inside a formula does not
// point to the help, whereas too many names in --names does; that count is checked against the
// limit of 8, as a formula brings no n of its own to compare with.
INSTANTIATE_TEST_SUITE_P(
    Faults, CliFormulaFailureTest,
    ::testing::Values(
        FormulaFailureCase{"unknown name", FormulaOptions(NamingChoice::FromInput, "", "X9"),
                           "--formula: Имя «X9» не входит в аргументы.", false},
        FormulaFailureCase{"fault in the don't-care formula",
                           FormulaOptions(NamingChoice::Letters, "", "a", "(b"),
                           "--dont-care: Не хватает закрывающей скобки.", false},
        FormulaFailureCase{"a name the typed names lack",
                           FormulaOptions(NamingChoice::Typed, "p q", "p+x"),
                           "--formula: Имя «x» не входит в аргументы.", false},
        FormulaFailureCase{"nine typed names",
                           FormulaOptions(NamingChoice::Typed, "a b c d e f g h i", "a"),
                           "--names gives 9 names; a function has at most 8 arguments", true}),
    test::ByLabel());

}  // namespace
}  // namespace bulex::cli
