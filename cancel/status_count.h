#pragma once

#include <string_view>

namespace bulex::cancel {

// The numeric value of a status line: leading blanks skipped, then the decimal digits up to the
// first other character. A line without a leading number ("finished", "") is 0.
double StatusCount(std::string_view line);

}  // namespace bulex::cancel
