/*
 * Checks the text of whole-number doubles on both sides of the switch to exponent form:
 * 999999999999999 keeps all its digits, 1E+15 does not.
 */
#include "engine/double_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bulex {
namespace {

TEST(FormatDoubleTest, IntegersInFullThenFifteenDigits) {
    // Trailing zeros of the mantissa are expected to go, as in 1.5E+20.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {63, "63"},
        {65535, "65535"},
        {2047, "2047"},
        {999999999999999.0, "999999999999999"},
        {1125899906842623.0, "1.12589990684262E+15"},  // 2^50 - 1
        {1e15, "1E+15"},
        {18446744073709551615.0, "1.84467440737096E+19"},  // 2^64 - 1
        {1.5e20, "1.5E+20"},
        {std::pow(2.0, 170), "1.49657767662684E+51"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatDouble(value), text) << text;
}

}  // namespace
}  // namespace bulex
