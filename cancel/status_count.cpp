/*
 * Pulls the count out of a status line as digit text and shortens it for display. StatusCount cuts
 * out the digits; ShownCount passes up to 15 of them through, and has longer ones rounded by
 * RoundToSignificant, whose carry flag corrects the exponent.
 */
#include "status_count.h"

namespace bulex::cancel {
namespace {

constexpr std::size_t kSignificantDigits = 15;

// `digits` rounded half up to their first kSignificantDigits; true when the rounding carried
// into a new leading digit, which is then "1" followed by zeros.
bool RoundToSignificant(std::string_view digits, std::string& rounded) {
    rounded = digits.substr(0, kSignificantDigits);
    // Needs more than 15 digits, since it reads the sixteenth; later ones cannot change a half-up
    // rounding.
    if (digits[kSignificantDigits] < '5')
        return false;
    for (auto digit = rounded.rbegin(); digit != rounded.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    rounded.front() = '1';
    return true;
}

}  // namespace

std::string StatusCount(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    while (i < line.size() && line[i] == '0')
        ++i;
    std::size_t end = i;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    // "000" ends up here with no digits left, and is "0" too.
    return end == i ? "0" : std::string(line.substr(i, end - i));
}

std::string ShownCount(std::string_view digits) {
    if (digits.size() <= kSignificantDigits)
        return std::string(digits);
    std::string mantissa;
    const bool carried = RoundToSignificant(digits, mantissa);
    // 9999999999999996 has exponent 15; its fifteen nines round up with a carry, so it shows as
    // 1e+16.
    const std::size_t exponent = digits.size() - 1 + (carried ? 1 : 0);
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();
    std::string shown = mantissa.substr(0, 1);
    if (mantissa.size() > 1)
        shown += "." + mantissa.substr(1);
    return shown + "e+" + std::to_string(exponent);
}

}  // namespace bulex::cancel
