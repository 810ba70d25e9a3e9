#include "cli/function_input.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"

#include "cli/cli_app.h"
#include "cli/cli_failure.h"
#include "engine/typed_names.h"
#include "tests/cli/utf8_arguments.h"

#include <QStringList>
#include <random>
#include <set>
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

INSTANTIATE_TEST_SUITE_P(
    Cases, CliChooseNamesTest,
    ::testing::Values(
        NamesCase{"numbered", Line(3, 1), kFromFile, {"X3", "X2", "X1"}},
        NamesCase{"letters", Line(3, 2), kFromFile, {"a", "b", "c"}},
        NamesCase{"typed", Line(3, 3, "p q r"), kFromFile, {"p", "q", "r"}},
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
        NamesCase{"--names of Cyrillic letters, digits and underscores",
                  Line(3, 1),
                  Naming(NamingChoice::Typed, "вх_1 2b Ёж"),
                  {"вх_1", "2b", "Ёж"}}),
    test::ByLabel());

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
        EXPECT_NE(message.find(", а у функции аргументов "), std::string::npos) << message;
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
        {"111", "не 3"}, {"0110б100", "не 8"}, {"ббб", "не 3"}, {"01\u2022", "не 3"}};
    for (const auto& [values, count] : cases) {
        try {
            ParseValuesOption(values);
            ADD_FAILURE() << values << ": accepted";
        } catch (const CliFailure& failure) {
            const std::string message = failure.what();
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

INSTANTIATE_TEST_SUITE_P(
    Namings, CliFormulaTest,
    ::testing::Values(
        FormulaCase{"numbered by default",
                    FormulaOptions(NamingChoice::FromInput, "", "X2•-X1"),
                    2,
                    {"X2", "X1"},
                    "0010"},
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
                           "--names: имён 9, а аргументов у функции не больше 8", true}),
    test::ByLabel());

CliOptions ValuesOptions(std::string namesText, std::string values) {
    CliOptions options = Naming(NamingChoice::Typed, std::move(namesText));
    options.values = std::move(values);
    return options;
}

// A function file's first line on standard input.
CliOptions FileOptions() {
    CliOptions options = kFromFile;
    options.file = "-";
    return options;
}

struct UnreadableCase {
    const char* label;
    CliOptions options;
    std::string input;  // standard input, for FILE "-"
    std::string message;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.label;
}

class CliUnreadableNamesTest : public ::testing::TestWithParam<UnreadableCase> {};

// A form printed over these names would not read back as itself: "a -a" gives "--a", which
// --check reads as a, and "a V" leaves "(a)V(V)" a name between two brackets. Names given
// twice, which the formula's reader refuses, included, on every path of the command line.
TEST_P(CliUnreadableNamesTest, AreRefusedWithStatus2AndTheReason) {
    std::istringstream in(GetParam().input);
    try {
        const CliFunction function = LoadFunction(GetParam().options, in);
        ADD_FAILURE() << "accepted: " << ::testing::PrintToString(function.names);
    } catch (const CliFailure& failure) {
        EXPECT_EQ(failure.ExitStatus(), kExitUsage);
        EXPECT_EQ(failure.what(), GetParam().message);
        // A name typed on the command line is a usage error; a file's is the file's fault.
        EXPECT_EQ(failure.PointToHelp(), !GetParam().options.file);
    }
}

const std::string kSignReason = "»: формула с этим именем читалась бы иначе.";

INSTANTIATE_TEST_SUITE_P(
    Paths, CliUnreadableNamesTest,
    ::testing::Values(
        UnreadableCase{"a negation sign", ValuesOptions("a -a", "0110"), "",
                       "--names: В имени «-a» есть знак формул «-" + kSignReason},
        UnreadableCase{"signs alone", ValuesOptions("- +", "0110"), "",
                       "--names: В имени «-» есть знак формул «-" + kSignReason},
        UnreadableCase{"the disjunction V", ValuesOptions("a V", "0110"), "",
                       "--names: В имени «V» есть знак формул «V" + kSignReason},
        // "(aVx)" over a, Vx and x would read Vx where the disjunction of a and x stands.
        UnreadableCase{"a V that begins a name", ValuesOptions("Vx x", "0110"), "",
                       "--names: В имени «Vx» есть знак формул «V" + kSignReason},
        UnreadableCase{"the star of the gates", ValuesOptions("*g1 b", "0110"), "",
                       "--names: В имени «*g1» есть знак формул «*" + kSignReason},
        UnreadableCase{"a two-character sign", ValuesOptions("a b<->c", "0110"), "",
                       "--names: В имени «b<->c» есть знак формул «<->" + kSignReason},
        UnreadableCase{"a bracket", ValuesOptions("f(x) y", "0110"), "",
                       "--names: В имени «f(x)» есть знак формул «(" + kSignReason},
        UnreadableCase{"a constant", ValuesOptions("1 a", "0110"), "",
                       "--names: Имя «1» — константа формул: в формуле их было бы не различить."},
        UnreadableCase{"a right-to-left override", ValuesOptions("a\u202Eb c", "0110"), "",
                       "--names: Имя 1 содержит знак направления письма U+202E: формулы с этим "
                       "именем показывались бы не так, как записаны."},
        UnreadableCase{"an Arabic letter mark", ValuesOptions("a b\u061C", "0110"), "",
                       "--names: Имя 2 содержит знак направления письма U+061C: формулы с этим "
                       "именем показывались бы не так, как записаны."},
        UnreadableCase{"a line separator", ValuesOptions("a b\u2028", "0110"), "",
                       "--names: Имя 2 содержит разделитель строк U+2028: он разорвал бы формулу."},
        UnreadableCase{"no names", ValuesOptions("", "0110"), "",
                       "--names пуст: укажите по одному имени на аргумент через одиночные пробелы"},
        UnreadableCase{"an empty name", ValuesOptions("p  q", "01101001"), "",
                       "--names: Имя 2 пусто: в формуле его не записать."},
        UnreadableCase{"one space", ValuesOptions(" ", "0110"), "",
                       "--names: Имя 1 пусто: в формуле его не записать."},
        UnreadableCase{"a name twice", ValuesOptions("a a b", "01101001"), "",
                       "--names: Имя «a» носят несколько аргументов."},
        UnreadableCase{"a name twice, with --formula",
                       FormulaOptions(NamingChoice::Typed, "p q p", "q"), "",
                       "--names: Имя «p» носят несколько аргументов."},
        UnreadableCase{"a sign, with --formula", FormulaOptions(NamingChoice::Typed, "a -a", "a"),
                       "", "--names: В имени «-a» есть знак формул «-" + kSignReason},
        UnreadableCase{"no names, with --formula", FormulaOptions(NamingChoice::Typed, "", "X1"),
                       "",
                       "--names пуст: укажите по одному имени на аргумент через одиночные пробелы"},
        UnreadableCase{"a file's name twice", FileOptions(), "201103a a\r\n",
                       "стандартный ввод: текст имён: Имя «a» носят несколько аргументов."},
        UnreadableCase{
            "a file's name with a sign", FileOptions(), "201103x' y\r\n",
            "стандартный ввод: текст имён: В имени «x'» есть знак формул «'" + kSignReason},
        UnreadableCase{"a file's name with a tab", FileOptions(), "201103a\tb c\r\n",
                       "стандартный ввод: текст имён: Имя 1 содержит управляющий символ U+0009: "
                       "его не показать."},
        UnreadableCase{"a file's empty name", FileOptions(), "3111111103p  q\r\n",
                       "стандартный ввод: текст имён: Имя 2 пусто: в формуле его не записать."}),
    test::ByLabel());

// What bulex-cli prints for `args`, and its status.
std::pair<int, std::string> RunBulexCli(QStringList args) {
    args.prepend("bulex-cli");
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(Utf8Arguments(args), {in, out, err});
    return {status, out.str() + err.str()};
}

// Names a person might type: Latin letters, Cyrillic letters, digits and underscores, one to
// four of them, never twice; now and then with the capital V, a negation sign or a prime.
std::vector<std::string> RandomNames(int n, std::mt19937& random) {
    static const std::vector<std::string> kCharacters = [] {
        std::vector<std::string> characters = {"_", "ж", "Ж", "ё", "Ё", "я", "Я", "щ", "-", "'"};
        for (char c = '0'; c <= '9'; ++c)
            characters.emplace_back(1, c);
        for (char c = 'a'; c <= 'z'; ++c) {
            characters.emplace_back(1, c);
            characters.emplace_back(1, static_cast<char>(c - 'a' + 'A'));
        }
        return characters;
    }();
    std::uniform_int_distribution<std::size_t> character(0, kCharacters.size() - 1);
    std::uniform_int_distribution<int> length(1, 4);
    std::set<std::string> names;
    std::vector<std::string> ordered;
    while (static_cast<int>(ordered.size()) < n) {
        std::string name;
        for (int k = length(random); k > 0; --k)
            name += kCharacters[character(random)];
        if (names.insert(name).second)
            ordered.push_back(name);
    }
    return ordered;
}

// The disjunctive and conjunctive forms of a run's output: the text after "=" of each line
// "Fмднф1=…" or "Fмкнф1=…".
std::vector<std::string> PrintedForms(const std::string& out) {
    std::vector<std::string> forms;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Fмднф", 0) == 0 || line.rfind("Fмкнф", 0) == 0)
            forms.push_back(line.substr(line.find('=') + 1));
    }
    return forms;
}

// Whatever names the command line takes, each form it prints reads back through --check as
// itself: equivalent to the function and minimal; the names it refuses it refuses before any
// run. Prefixes of one another, names that run on into digits and single letters (which may
// adjoin) are all drawn.
TEST(CliNamesReadBackTest, EveryPrintedFormIsCheckedEquivalentAndMinimal) {
    std::mt19937 random(29);
    int taken = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 2 + trial % 4;
        std::vector<std::string> names = RandomNames(n, random);
        if (trial % 6 == 0) {
            for (int i = 0; i < n; ++i)
                names[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('p' + i));
        }
        std::string values;
        std::uniform_int_distribution<int> value(0, 5);
        for (int set = 0; set < (1 << n); ++set)
            values += "0011-1"[value(random)];
        values[0] = '0';
        values[1] = '1';
        const std::string namesText = JoinTypedNames(names);
        SCOPED_TRACE(namesText + " " + values);
        const QString namesOption = QString::fromStdString(namesText);
        const QString valuesOption = QString::fromStdString(values);
        const auto [status, out] = RunBulexCli(
            {"--names", namesOption, "--values", valuesOption, "--cnf", "--max-forms", "3"});
        if (status == kExitUsage) {
            EXPECT_EQ(out.rfind("bulex-cli: --names: ", 0), 0u) << out;
            continue;
        }
        ASSERT_EQ(status, kExitDone) << out;
        ++taken;
        const std::vector<std::string> forms = PrintedForms(out);
        ASSERT_FALSE(forms.empty()) << out;
        for (const std::string& form : forms) {
            const auto [checkStatus, verdict] =
                RunBulexCli({"--names", namesOption, "--values", valuesOption, "--check",
                             QString::fromStdString(form)});
            EXPECT_EQ(checkStatus, kExitDone) << form;
            EXPECT_NE(verdict.find("Ответ верен: форма минимальна."), std::string::npos)
                << form << "\n"
                << verdict;
        }
    }
    EXPECT_GT(taken, 30);
}

}  // namespace
}  // namespace bulex::cli
