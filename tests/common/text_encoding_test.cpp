/*
 * Tests the UTF-8 and plain-text checks and the decoding of Windows-1251 on short byte strings.
 * Three tables drive one parameterised test each, and the closing tests cover a byte that cannot
 * be decoded and the choice between the two encodings. Cyrillic literals stand for their UTF-8
 * bytes here, so the source has to stay in UTF-8.
 */
#include "common/text_encoding.h"

#include <gtest/gtest.h>

#include "tests/common/test_case_name.h"

namespace bulex {
namespace {

struct Utf8Case {
    const char* label;
    std::string bytes;
    bool valid;
};

class TextEncodingUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(TextEncodingUtf8Test, RecognisesWellFormedUtf8) {
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid) << GetParam().label;
}

// Sequences of the right shape can still be invalid: C0 AF spells "/" in two bytes where one is
// enough, ED A0 80 is the surrogate U+D800, and F4 90 80 80 is U+110000, one past the last code
// point. The literal before "b" is split because b is a hex digit and would otherwise join the
// \xD0 escape.
INSTANTIATE_TEST_SUITE_P(Bytes, TextEncodingUtf8Test,
                         ::testing::Values(Utf8Case{"empty", "", true},
                                           Utf8Case{"ascii", "2011-3p q", true},
                                           Utf8Case{"cyrillic", "абв", true},
                                           Utf8Case{"bullet", "X3\u2022X1", true},
                                           Utf8Case{"four bytes", "\xF0\x9F\x98\x80", true},
                                           Utf8Case{"cp1251 abv", "\xE0\xE1\xE2", false},
                                           Utf8Case{"cp1251 capital A", "\xC0", false},
                                           Utf8Case{"truncated", "\xD0", false},
                                           Utf8Case{"lone continuation", "\x80", false},
                                           Utf8Case{"overlong slash", "\xC0\xAF", false},
                                           Utf8Case{"overlong three bytes", "\xE0\x80\xAF", false},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", false},
                                           Utf8Case{"past U+10FFFF", "\xF4\x90\x80\x80", false},
                                           Utf8Case{"continuation missing mid-text",
                                                    "a\xD0"
                                                    "b",
                                                    false}),
                         test::ByLabel());

struct PlainCase {
    const char* label;
    std::string text;
    bool plain;
};

class TextEncodingPlainTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(TextEncodingPlainTest, IsUtf8WithoutControlCharactersButTab) {
    EXPECT_EQ(IsPlainText(GetParam().text), GetParam().plain) << GetParam().label;
}

// The NUL case passes its length, as a string built from the bare literal would end before the
// NUL. C2 80 to C2 9F are the control characters U+0080 to U+009F; the no-break space, U+00A0,
// comes right after them and is allowed.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextEncodingPlainTest,
    ::testing::Values(
        PlainCase{"empty", "", true}, PlainCase{"names", "p q абв", true},
        PlainCase{"tab", "p\tq", true}, PlainCase{"no-break space", "p\xC2\xA0q", true},
        PlainCase{"last before C1", "\x7E", true}, PlainCase{"line feed", "p\nq", false},
        PlainCase{"NUL", std::string("p\0", 2), false}, PlainCase{"unit separator", "\x1F", false},
        PlainCase{"DEL", "\x7F", false}, PlainCase{"first C1", "\xC2\x80", false},
        PlainCase{"last C1", "\xC2\x9F", false}, PlainCase{"not UTF-8", "\xFF", false}),
    test::ByLabel());

struct Cp1251Case {
    const char* label;
    std::string bytes;
    std::string utf8;
};

class TextEncodingCp1251Test : public ::testing::TestWithParam<Cp1251Case> {};

TEST_P(TextEncodingCp1251Test, DecodesToUtf8) {
    EXPECT_EQ(DecodeWindows1251(GetParam().bytes), GetParam().utf8);
}

// C0 and DF are the two ends of the capital letters А to Я. Ё and ё lie outside the run of
// letters, at A8 and B8, so an offset that suits the others would get them wrong.
INSTANTIATE_TEST_SUITE_P(Bytes, TextEncodingCp1251Test,
                         ::testing::Values(Cp1251Case{"small letters", "\xE0\xE1\xE2", "абв"},
                                           Cp1251Case{"capitals", "\xC0\xDF", "АЯ"},
                                           Cp1251Case{"yo", "\xA8\xB8", "Ёё"},
                                           Cp1251Case{"numero sign", "\xB9", "№"},
                                           Cp1251Case{"ascii", "p q", "p q"},
                                           Cp1251Case{"empty", "", ""}),
                         test::ByLabel());

TEST(TextEncodingTest, UndefinedWindows1251ByteIsRefused) {
    // One undefined byte refuses the whole text; the "a" decoded before it is not returned.
    EXPECT_EQ(DecodeWindows1251("a\x98"), std::nullopt);
}

TEST(TextEncodingTest, Utf8IsKeptAndOtherBytesAreReadAsWindows1251) {
    EXPECT_EQ(DecodeUtf8OrWindows1251("абв"), "абв");
    // D0 90 would read "Рђ" in Windows-1251, but as valid UTF-8 it is kept: "А".
    EXPECT_EQ(DecodeUtf8OrWindows1251("\xD0\x90"), "А");
    // D0 opens a two-byte sequence but E0 cannot continue it, so the whole text is taken as
    // Windows-1251, where D0 is "Р" and E0 is "а".
    EXPECT_EQ(DecodeUtf8OrWindows1251("\xD0\xE0"), "Ра");
}

}  // namespace
}  // namespace bulex
