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

std::string JoinWithDots(const std::vector<std::string>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += "\u2022";
        joined += texts[i];
    }
    return joined;
}

}  // namespace bulex
