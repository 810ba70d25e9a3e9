#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bulex {

// Number of characters (code points) of a UTF-8 text; widths are measured in characters.
int CharacterCount(std::string_view utf8);

// The width in px a text takes at `fontSize` px: monospaced fonts advance about 0.6 em per
// character, and a little more keeps estimates safe.
int EstimatedTextWidth(std::string_view utf8, int fontSize);

// One character of a UTF-8 text: its code point and its length in bytes.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 1;
};

// A stray or malformed byte, read as a character of its own so that a bad text is still read
// through to its end.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The character starting at byte `offset` (< utf8.size()); a malformed sequence gives
// kReplacementCharacter with length 1.
Utf8Character DecodeUtf8At(std::string_view utf8, std::size_t offset);

// The UTF-8 bytes of one code point.
std::string EncodeUtf8(char32_t code);

}  // namespace bulex
