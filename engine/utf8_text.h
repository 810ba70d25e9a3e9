#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bulex {

// Number of characters (code points) of a UTF-8 text; widths are measured in characters.
int CharacterCount(std::string_view utf8);

// The texts joined by "•".
std::string JoinWithDots(const std::vector<std::string>& texts);

}  // namespace bulex
