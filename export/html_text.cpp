/*
 * Escapes text for HTML and XML and formats colours and numbers, in most cases by appending to the
 * caller's string. Escaping works byte by byte, yet leaves multi-byte UTF-8 characters whole,
 * because their bytes are all 0x80 or above and match none of the cases.
 */
#include "html_text.h"

#include <charconv>

namespace bulex {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsForbiddenControl(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

void AppendHexByte(std::string& out, std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The high half comes first: 0x5F gives "5" and then "F".
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

}  // namespace

void AppendEscapedHtml(std::string& out, std::string_view utf8) {
    // Plain runs are copied in one go: most texts hold nothing to escape.
    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        std::string_view reference;
        switch (c) {
            case '&':
                reference = "&amp;";
                break;
            case '<':
                reference = "&lt;";
                break;
            case '>':
                reference = "&gt;";
                break;
            case '"':
                reference = "&quot;";
                break;
            case '\'':
                reference = "&#39;";
                break;
            default:
                // This continues the for loop and leaves plainStart alone, so the byte stays in
                // the run still to be copied.
                if (!IsForbiddenControl(c))
                    continue;
                reference = kReplacementCharacter;
        }
        // For "a<b" this copies "a" ahead of the reference, and the append after the loop brings
        // the "b".
        out.append(utf8, plainStart, i - plainStart);
        out += reference;
        plainStart = i + 1;
    }
    out.append(utf8, plainStart);
}

std::string EscapeHtml(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendEscapedHtml(out, utf8);
    return out;
}

std::string CssColour(Rgb colour) {
    std::string css = "#";
    AppendHexByte(css, colour.r);
    AppendHexByte(css, colour.g);
    AppendHexByte(css, colour.b);
    return css;
}

void AppendNumber(std::string& out, long long number) {
    // The longest value, the least long long, takes 20 characters. to_chars writes no terminator,
    // so the end pointer marks the length.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

}  // namespace bulex
