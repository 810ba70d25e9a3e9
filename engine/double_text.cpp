/*
 * Turns a double into text in plain or exponent form, dropping the zeros that add nothing to the
 * mantissa.
 */
#include "double_text.h"

#include <cmath>
#include <cstdio>

namespace bulex {

std::string FormatDouble(double value) {
    char text[40];
    if (std::fabs(value) < 1e15 && value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.14E", value);  // 15 significant digits
    std::string s = text;
    const auto e = s.find('E');
    std::string mantissa = s.substr(0, e);
    const std::string exponent = s.substr(e);
    // 1e15 arrives as 1.00000000000000E+15 and leaves as 1E+15; the decimal point stops this loop
    // before it reaches the integer digit.
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa + exponent;
}

}  // namespace bulex
