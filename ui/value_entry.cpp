/*
 * Maps a keystroke on a value cell to its next text and builds random strings of 0 and 1, with no
 * state kept between calls.
 */
#include "value_entry.h"

#include <chrono>
#include <random>

namespace bulex::ui {

std::optional<std::string> ValueAfterKey(const std::string& value, QChar key) {
    // The match comes first, so toLatin1 only sees characters it can represent.
    if (key == '1' || key == '0' || key == '-')
        return std::string(1, key.toLatin1());
    if (key != ' ')
        return std::nullopt;
    if (value == "0")
        return "1";
    if (value == "1")
        return "-";
    if (value == "-")
        return "0";
    return std::nullopt;
}

std::string RandomValues(int count) {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::string values;
    // A zero or negative count skips the loop and returns an empty string.
    for (int i = 0; i < count; ++i) {
        // The integer part of 10u below 5 gives "0".
        const int digit = static_cast<int>(10.0 * uniform(generator));
        values += digit < 5 ? '0' : '1';
    }
    return values;
}

}  // namespace bulex::ui
