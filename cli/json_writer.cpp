#include "json_writer.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include "utf8_repair.h"

namespace bulex::cli {
namespace {

constexpr std::size_t kIndentWidth = 4;
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
constexpr std::size_t kMaxDigits = 20;  // of an int64 with its sign

// ",", LF and the blanks of the deepest indent that is written in one copy; every value is
// preceded by a part of it.
const std::string kSeparator = ",\n" + std::string(kIndentWidth * 16, ' ');

char HexDigit(unsigned value) {
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}

// Eight bytes at once: nonzero when one of them is below 0x20, '"' or '\', the bytes that
// QJsonDocument escapes. Bytes from 0x80 up never count.
std::uint64_t EscapeBytes(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto zeroByte = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
    return ((word - 0x20 * kOnes) & ~word & kHighs) | zeroByte(word ^ ('"' * kOnes)) |
           zeroByte(word ^ ('\\' * kOnes));
}

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// True when `text` is well-formed UTF-8 and RepairedUtf8 keeps it as it is: it drops a
// leading byte order mark.
bool KeptByQString(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    if (text.starts_with("\xEF\xBB\xBF"))
        return false;
    while (p < end) {
        const std::ptrdiff_t left = end - p;
        if (left >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
        } else if (c < 0xC2) {
            return false;  // a continuation byte, or an overlong form of ASCII
        } else if (c < 0xE0) {
            if (left < 2 || !Continuation(p[1]))
                return false;
            p += 2;
        } else if (c < 0xF0) {
            if (left < 3 || !Continuation(p[1]) || !Continuation(p[2]) ||
                (c == 0xE0 && p[1] < 0xA0) ||  // overlong
                (c == 0xED && p[1] > 0x9F))    // a surrogate
                return false;
            p += 3;
        } else if (c < 0xF5) {
            if (left < 4 || !Continuation(p[1]) || !Continuation(p[2]) || !Continuation(p[3]) ||
                (c == 0xF0 && p[1] < 0x90) ||  // overlong
                (c == 0xF4 && p[1] > 0x8F))    // above U+10FFFF
                return false;
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

bool MustEscape(unsigned char c) {
    return c < 0x20 || c == '"' || c == '\\';
}

// The escape sequence of a byte for which MustEscape holds; returns its length.
std::size_t EscapeOf(unsigned char c, char* out) {
    out[0] = '\\';
    switch (c) {
        case '"':
            out[1] = '"';
            return 2;
        case '\\':
            out[1] = '\\';
            return 2;
        case '\b':
            out[1] = 'b';
            return 2;
        case '\f':
            out[1] = 'f';
            return 2;
        case '\n':
            out[1] = 'n';
            return 2;
        case '\r':
            out[1] = 'r';
            return 2;
        case '\t':
            out[1] = 't';
            return 2;
        default:
            std::memcpy(out + 1, "u00", 3);
            out[4] = HexDigit(c >> 4);
            out[5] = HexDigit(c & 0xF);
            return 6;
    }
}

// 2^53: up to it every integer is a double, and QJsonValue keeps an integral one as an integer.
constexpr double kMaxExactInteger = 9007199254740992.0;

// A double that is no integer as QJsonDocument writes it: the shortest digits that read back
// as it, in the shorter of the plain and the exponent form (the plain one when they tie), the
// exponent with a sign and two digits at least; null for infinities and NaN.
std::string DoubleText(double number) {
    if (!std::isfinite(number))
        return "null";
    char scientific[32];
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, number,
                                          std::chars_format::scientific)
                                .ptr;
    const std::string_view shortest(scientific, static_cast<std::size_t>(end - scientific));
    const std::size_t e = shortest.find('e');
    const bool negative = shortest.front() == '-';
    std::string digits;
    for (const char c : shortest.substr(0, e)) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    int exponent = 0;
    std::from_chars(shortest.data() + e + (shortest[e + 1] == '+' ? 2 : 1), end, exponent);
    const std::string sign = negative ? "-" : "";

    std::string exponentForm = sign + digits.substr(0, 1);
    if (digits.size() > 1)
        exponentForm += '.' + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    exponentForm += std::string(exponent < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") +
                    std::to_string(magnitude);

    std::string plainForm = sign;
    const int point = exponent + 1;  // digits before the decimal point
    const auto count = static_cast<int>(digits.size());
    if (point <= 0) {
        plainForm += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= count) {
        plainForm += digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        plainForm += digits.substr(0, static_cast<std::size_t>(point)) + '.' +
                     digits.substr(static_cast<std::size_t>(point));
    }
    return exponentForm.size() < plainForm.size() ? exponentForm : plainForm;
}

}  // namespace

JsonWriter::JsonWriter(std::ostream& out) : out_(out), buffer_(2 * kPieceBytes, '\0') {}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    Put('"');
    Escaped(key);
    Put("\": ", 3);
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    Put('"');
    Escaped(text);
    Put('"');
}

void JsonWriter::Int(std::int64_t number) {
    BeforeValue();
    char* const start = Room(kMaxDigits);
    used_ += static_cast<std::size_t>(std::to_chars(start, start + kMaxDigits, number).ptr - start);
}

void JsonWriter::Double(double number) {
    if (std::trunc(number) == number && std::fabs(number) <= kMaxExactInteger) {
        Int(static_cast<std::int64_t>(number));
        return;
    }
    Raw(DoubleText(number));
}

void JsonWriter::Escaped(std::string_view text) {
    if (KeptByQString(text)) {
        EscapedBytes(text);
        return;
    }
    // Rare: the text is repaired as QJsonDocument's QString would have it.
    EscapedBytes(RepairedUtf8(text));
}

// Escapes ASCII as QJsonDocument does and copies every other byte.
void JsonWriter::EscapedBytes(std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* copied = text.data();  // the bytes before it are written
    const char* p = text.data();
    while (p < end) {
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (EscapeBytes(word) == 0) {
                p += 8;
                continue;
            }
        }
        if (const auto c = static_cast<unsigned char>(*p); MustEscape(c)) {
            Put(copied, static_cast<std::size_t>(p - copied));
            used_ += EscapeOf(c, Room(6));
            copied = p + 1;
        }
        ++p;
    }
    Put(copied, static_cast<std::size_t>(end - copied));
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    char* const start = Room(2);
    start[0] = bracket;
    start[1] = '\n';
    used_ += 2;
    filled_.push_back(0);
}

void JsonWriter::Close(char bracket) {
    assert(!filled_.empty() && !afterKey_);
    const bool filled = filled_.back();
    filled_.pop_back();
    // The LF after the last value, the indent of the bracket's line.
    const std::size_t indent = kIndentWidth * filled_.size();
    if (filled)
        Put(kSeparator.data() + 1, 1);
    if (indent + 2 <= kSeparator.size())
        Put(kSeparator.data() + 2, indent);
    else
        Put(std::string(indent, ' ').data(), indent);
    Put(bracket);
    if (filled_.empty()) {
        Put('\n');
        Flush();
    }
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (filled_.empty())
        return;
    if (used_ >= kPieceBytes)
        Flush();
    // ",", LF and the indent after an earlier value; only the indent before the first.
    const std::size_t skip = filled_.back() ? 0 : 2;
    const std::size_t length = 2 + kIndentWidth * filled_.size() - skip;
    filled_.back() = 1;
    if (skip + length <= kSeparator.size()) {
        Put(kSeparator.data() + skip, length);
    } else {
        Put(kSeparator.data() + skip, 2 - skip);
        Put(std::string(length - (2 - skip), ' ').data(), length - (2 - skip));
    }
}

void JsonWriter::MakeRoom(std::size_t size) {
    Flush();
    if (buffer_.size() < size)
        buffer_.resize(size);
}

void JsonWriter::Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void StringArray(JsonWriter& json, const std::vector<std::string>& texts) {
    json.BeginArray();
    for (const std::string& text : texts)
        json.String(text);
    json.EndArray();
}

}  // namespace bulex::cli
