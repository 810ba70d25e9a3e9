/*
 * Checks decoding of one UTF-8 character at a byte offset and encoding it back. Malformed input
 * gives the replacement character with length 1, so a caller stepping by the length moves on by a
 * single byte.
 */
#include "engine/utf8_text.h"

#include <gtest/gtest.h>

namespace bulex {
namespace {

TEST(Utf8TextTest, DecodesEachLengthAndRefusesMalformedBytes) {
    // The last malformed rows have well-formed bit patterns but forbidden values: C0 80 spells
    // code 0 in two bytes, ED A0 80 is D800, and F4 90 80 80 is 110000, one past the last code
    // point.
    const struct {
        const char* label;
        std::string text;
        char32_t code;
        std::size_t length;
    } cases[] = {
        {"ASCII", "a", U'a', 1},
        {"two bytes", "ж", U'ж', 2},
        {"three bytes", "•", U'•', 3},
        {"four bytes", "\U0001F600", U'\U0001F600', 4},
        {"stray continuation byte", "\x80", kReplacementCharacter, 1},
        {"cut short", "\xE2\x80", kReplacementCharacter, 1},
        {"continuation missing",
         "\xD0"
         "a",
         kReplacementCharacter, 1},
        {"overlong", "\xC0\x80", kReplacementCharacter, 1},
        {"surrogate", "\xED\xA0\x80", kReplacementCharacter, 1},
        {"beyond Unicode", "\xF4\x90\x80\x80", kReplacementCharacter, 1},
        {"not a lead byte", "\xFF", kReplacementCharacter, 1},
    };
    for (const auto& c : cases) {
        const Utf8Character decoded = DecodeUtf8At(c.text, 0);
        EXPECT_EQ(decoded.code, c.code) << c.label;
        EXPECT_EQ(decoded.length, c.length) << c.label;
        // Malformed rows have no way back, since the replacement character does not tell which
        // bytes it stood for.
        if (c.code != kReplacementCharacter) {
            EXPECT_EQ(EncodeUtf8(c.code), c.text) << c.label;
        }
    }
}

TEST(Utf8TextTest, DecodesAtAnOffset) {
    const std::string text = "X•ж";
    // Offsets count bytes: X takes one and the bullet three, so the last letter starts at 4.
    EXPECT_EQ(DecodeUtf8At(text, 1).code, U'•');
    EXPECT_EQ(DecodeUtf8At(text, 4).code, U'ж');
}

}  // namespace
}  // namespace bulex
