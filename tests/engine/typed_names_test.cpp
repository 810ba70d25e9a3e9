#include "engine/typed_names.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"

namespace bulex {
namespace {

struct SplitCase {
    const char* label;
    const char* text;
    std::vector<std::string> names;
};

// Both tests run over the same rows, so a new row must hold in both directions.
class SplitTypedNamesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTypedNamesTest, SplitsAtEverySingleSpace) {
    EXPECT_EQ(SplitTypedNames(GetParam().text), GetParam().names);
}

// Empty names and blanks included, the text comes back as it was typed.
TEST_P(SplitTypedNamesTest, JoinsBackIntoTheText) {
    EXPECT_EQ(JoinTypedNames(GetParam().names), GetParam().text);
}

// A text with k spaces gives k + 1 names, whatever stands between them. That is why the last row,
// eight letters and a trailing space, yields nine names.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitTypedNamesTest,
    ::testing::Values(
        SplitCase{"three names", "p q r", {"p", "q", "r"}},
        SplitCase{"two spaces", "p  q", {"p", "", "q"}},  // two spaces: an empty name between
        SplitCase{"leading space", " p", {"", "p"}},      // leading space: empty first name
        SplitCase{"trailing space", "p ", {"p", ""}},     // trailing space: empty last name
        SplitCase{"one space", " ", {"", ""}},            // one space: two empty names
        SplitCase{"empty text", "", {""}},                // callers check for the empty text
        SplitCase{"tab", "p\tq", {"p\tq"}},               // a tab belongs to the name
        SplitCase{"two letters each", "ab cd", {"ab", "cd"}},
        SplitCase{"cyrillic", "абв гд", {"абв", "гд"}},  // multibyte names stay whole
        SplitCase{"eight and a trailing space",
                  "a b c d e f g h ",
                  {"a", "b", "c", "d", "e", "f", "g", "h", ""}}),
    test::ByLabel());

struct OutcomeCase {
    const char* label;
    const char* text;
    // The naming before the text is read; it decides the result when the text is empty or has too
    // many names.
    ArgumentNaming inForce;
    ArgumentNaming naming;
    std::vector<std::string> names;
};

class ReadTypedNamesTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(ReadTypedNamesTest, FallsBackAsTheNamesWindowDoes) {
    const OutcomeCase& c = GetParam();
    const TypedNamesOutcome outcome = ReadTypedNames(c.text, c.inForce);
    EXPECT_EQ(outcome.naming, c.naming);
    EXPECT_EQ(outcome.names, c.names);
}

constexpr auto kNumbered = ArgumentNaming::Numbered;
constexpr auto kLetters = ArgumentNaming::Letters;
constexpr auto kTyped = ArgumentNaming::Typed;

// Nine names fall back to the naming in force, except that Typed falls back to Numbered. An empty
// text differs there: under Typed it leaves Typed in place. The row for nine under letters shows
// only eight letters, but its trailing space adds a ninth, empty name, and that is enough to be
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadTypedNamesTest,
    ::testing::Values(OutcomeCase{"empty under numbered", "", kNumbered, kNumbered, {}},
                      OutcomeCase{"empty under letters", "", kLetters, kLetters, {}},
                      OutcomeCase{"empty under typed keeps them", "", kTyped, kTyped, {}},
                      OutcomeCase{"names under letters", "p q", kLetters, kTyped, {"p", "q"}},
                      OutcomeCase{"one space is two empty names", " ", kNumbered, kTyped, {"", ""}},
                      OutcomeCase{"eight names",
                                  "a b c d e f g h",
                                  kTyped,
                                  kTyped,
                                  {"a", "b", "c", "d", "e", "f", "g", "h"}},
                      OutcomeCase{
                          "nine under numbered", "a b c d e f g h i", kNumbered, kNumbered, {}},
                      OutcomeCase{"nine under letters", "a b c d e f g h ", kLetters, kLetters, {}},
                      OutcomeCase{"nine under typed", "a b c d e f g h i", kTyped, kNumbered, {}}),
    test::ByLabel());

// Names the formula reader takes back as themselves, among them digits, sign-like characters
// outside the notation and a lower-case v.
TEST(NameFaultTest, TakesNamesOfLettersDigitsAndOtherCharacters) {
    for (const char* name :
         {"X1", "a", "вх_1", "2b", "10", "Ёж", "αβ", "v", "a#", "a<b", "a\u00A0b", "\u05D0"}) {
        EXPECT_EQ(NameFault(name, 1), std::nullopt) << name;
    }
}

// One of each kind of fault; the CLI's tests hold the messages whole.
TEST(NameFaultTest, SaysWhyANameCannotBeReadBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "пусто"},
        {"a•b", "знак формул «•»"},
        {"a·b", "знак формул «·»"},
        {"a−b", "знак формул «−»"},
        {"a↔b", "знак формул «↔»"},
        {"a->b", "знак формул «->»"},
        {"XV", "знак формул «V»"},
        {"a b", "пробел"},
        {"0", "константа"},
        {"a\u200Fb", "знак направления письма U+200F"},
        {"a\u2067b", "знак направления письма U+2067"},
        {"a\u2029", "разделитель строк U+2029"},
        {"a\u0085", "управляющий символ U+0085"},
        {"a\x7F", "управляющий символ U+007F"},
        {"a\xFF", "не текст UTF-8"},
    };
    for (const auto& [name, reason] : cases) {
        const std::optional<std::string> fault = NameFault(name, 3);
        ASSERT_TRUE(fault) << name;
        EXPECT_NE(fault->find(reason), std::string::npos) << *fault;
    }
}

}  // namespace
}  // namespace bulex
