#pragma once

#include <string>

namespace bulex {

// The decimal text of a double as the log shows it: integers below 10^15 in full, larger
// values with 15 significant digits, such as 1.12589990684262E+15.
std::string FormatDouble(double value);

}  // namespace bulex
