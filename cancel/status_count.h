#pragma once

#include <string>
#include <string_view>

namespace bulex::cancel {

// The numeric value of a status line as decimal digits without leading zeros: leading blanks
// skipped, then the digits up to the first other character. A line without a leading number
// ("finished", "") is "0". Digits, not a double, so that no line is too long a number.
std::string StatusCount(std::string_view line);

// The count as the window shows it: up to 15 digits as they are, more rounded to 15
// significant digits with an exponent ("1.23456789012346e+15", "1e+400"), the way
// QString::number(count, 'g', 15) prints a double, and past a double's range alike.
std::string ShownCount(std::string_view digits);

}  // namespace bulex::cancel
