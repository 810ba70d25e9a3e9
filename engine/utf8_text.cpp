/*
 * Counts, measures, decodes and encodes UTF-8 by looking at the bit patterns of single bytes.
 * DecodeUtf8At asks SequenceLength for the length and the first bits, then adds six bits per
 * continuation byte. A malformed sequence is reported with length 1, so a caller that advances by
 * the returned length moves on by one byte and can pick up the next good character.
 */
#include "utf8_text.h"

namespace bulex {

int CharacterCount(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;  // not a continuation byte
    }
    return count;
}

int EstimatedTextWidth(std::string_view utf8, int fontSize) {
    // Multiplying before dividing keeps the fraction until the end: 10 characters at 13 px give
    // 8060 / 100 = 80.
    return CharacterCount(utf8) * fontSize * 62 / 100;
}

namespace {

// The number of bytes a lead byte announces, and the bits it carries; 0 for a byte that
// cannot lead.
std::size_t SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1F;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07;
        return 4;
    }
    return 0;
}

// The least code point each length may encode: anything smaller is an overlong form.
constexpr char32_t kLeastCode[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

Utf8Character DecodeUtf8At(std::string_view utf8, std::size_t offset) {
    const Utf8Character malformed{kReplacementCharacter, 1};
    char32_t code = 0;
    const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[offset]), code);
    // This must come before the loop, which reads length - 1 more bytes without checking the end
    // of the text.
    if (length == 0 || offset + length > utf8.size())
        return malformed;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(utf8[offset + i]);
        if ((byte & 0xC0) != 0x80)
            return malformed;
        // C3 A9 starts with the bits 3 and becomes (3 << 6) | 0x29 = 0xE9.
        code = (code << 6) | (byte & 0x3F);
    }
    // Well-formed bytes can still carry a bad value: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach. Surrogates and values above 0x10FFFF are turned down as well.
    if (code < kLeastCode[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return malformed;
    return {code, length};
}

std::string EncodeUtf8(char32_t code) {
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC comes through here as E2 82 AC.
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

}  // namespace bulex
