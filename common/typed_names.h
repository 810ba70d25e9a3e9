#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bulex {

// Most names the names window accepts; a text with more gives way to numbered names.
inline constexpr int kMaxTypedNames = 8;

// The names of a typed names text: split at every single space, so there is always one name
// more than there are spaces. Two spaces in a row give an empty name between them, a leading
// or trailing space an empty first or last name; tabs belong to names. The empty text gives
// one empty name: callers that treat an empty text as "no names" check for it first.
std::vector<std::string> SplitTypedNames(std::string_view text);

// The names text that splits into `names`: they joined by single spaces.
std::string JoinTypedNames(const std::vector<std::string>& names);

}  // namespace bulex
