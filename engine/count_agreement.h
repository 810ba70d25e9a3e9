#pragma once

#include <string_view>

namespace bulex {

// The form a Russian word takes after a count: "1 форма", "2 формы", "5 форм". Any count ending
// in 1 takes One and ending in 2 to 4 takes Few, but those ending in 11 to 14 take Many.
enum class CountForm { One, Few, Many };

// The form after the count written as `decimal`, its decimal digits (a count of forms may
// exceed any integer type).
CountForm FormAfterCount(std::string_view decimal);

}  // namespace bulex
