#include "text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace bulex {
namespace {

// Length of the sequence led by `lead`, or 0 when it cannot lead one.
int SequenceLength(std::uint8_t lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The second byte's narrower range after E0, ED, F0 and F4 rules out overlong forms,
// surrogates and code points past U+10FFFF.
bool SecondByteAllowed(std::uint8_t lead, std::uint8_t second) {
    switch (lead) {
        case 0xE0:
            return second >= 0xA0;
        case 0xED:
            return second <= 0x9F;
        case 0xF0:
            return second >= 0x90;
        case 0xF4:
            return second <= 0x8F;
        default:
            return true;
    }
}

// Closes the conversion descriptor on every way out.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Converter() {
        if (Valid())
            ::iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return cd_; }

private:
    iconv_t cd_;
};

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size())
            return false;
        for (int k = 1; k < length; ++k) {
            if (!IsContinuation(static_cast<std::uint8_t>(bytes[i + static_cast<std::size_t>(k)])))
                return false;
        }
        if (length > 1 && !SecondByteAllowed(lead, static_cast<std::uint8_t>(bytes[i + 1])))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

bool IsPlainText(std::string_view text) {
    if (!IsValidUtf8(text))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            return false;
        // U+0080..U+009F: 0xC2 and a second byte up to 0x9F, which well-formed text has.
        if (byte == 0xC2 && static_cast<std::uint8_t>(text[i + 1]) <= 0x9F)
            return false;
    }
    return true;
}

namespace {

// Converts the whole text or nothing; `maxGrowth` bounds output bytes per input byte.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view text,
                                   std::size_t maxGrowth) {
    Converter converter(to, from);
    if (!converter.Valid())
        return std::nullopt;
    std::string out(text.size() * maxGrowth, '\0');
    char* in = const_cast<char*>(text.data());  // iconv's signature; the input is not changed
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (::iconv(converter.Get(), &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::optional<std::string> DecodeWindows1251(std::string_view bytes) {
    return Convert("UTF-8", "CP1251", bytes, 3);  // a byte becomes at most three UTF-8 bytes
}

std::optional<std::string> EncodeWindows1251(std::string_view text) {
    return Convert("CP1251", "UTF-8", text, 1);  // a character becomes one byte, never more
}

std::optional<std::string> DecodeUtf8OrWindows1251(std::string_view bytes) {
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return DecodeWindows1251(bytes);
}

}  // namespace bulex
