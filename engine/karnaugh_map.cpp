/*
 * Places argument sets on a Gray-coded map and gathers what such a map shows from a truth table or
 * a finished run. KarnaughLayout turns row and column indices into codes for the headings, and
 * GrayIndex leads back from a code to its index. CoverMap starts from the values RunValues
 * rebuilds, wraps them with ValuesMap and adds the chosen cover's implicants; the run itself is
 * only read.
 */
#include "karnaugh_map.h"

#include <array>
#include <cassert>

namespace bulex {
namespace {

// The highest of the `width` bits comes first, so value 2 in width 3 gives "010"; width 0 gives an
// empty string.
std::string Bits(int value, int width) {
    std::string bits(static_cast<std::size_t>(width), '0');
    for (int i = 0; i < width; ++i) {
        if (value & (1 << (width - 1 - i)))
            bits[static_cast<std::size_t>(i)] = '1';
    }
    return bits;
}

}  // namespace

// Each index bit is the XOR of the code bits at and above it, gathered by shifting. Code 6 gives 6
// ^ 3 ^ 1 = 4, and GrayCode(4) is 6 again. The code must not be negative, or the shift would never
// reach 0.
int GrayIndex(int code) {
    int index = 0;
    for (; code != 0; code >>= 1)
        index ^= code;
    return index;
}

KarnaughLayout::KarnaughLayout(int n) : n_(n) {
    assert(n >= 1 && n <= 8);
}

std::string KarnaughLayout::RowHeading(int row) const {
    return Bits(GrayCode(row), RowArgumentCount());
}

std::string KarnaughLayout::ColHeading(int col) const {
    return Bits(GrayCode(col), ColArgumentCount());
}

Rgb ImplicantColour(std::size_t position) {
    static constexpr std::array<Rgb, 16> kPalette = {{
        {0x1F, 0x5F, 0xB4},
        {0xC6, 0x28, 0x28},
        {0x2E, 0x7D, 0x32},
        {0xE0, 0x6C, 0x00},
        {0x6A, 0x1B, 0x9A},
        {0x00, 0x83, 0x8F},
        {0xAD, 0x14, 0x57},
        {0x5D, 0x40, 0x37},
        {0x82, 0x77, 0x17},
        {0x28, 0x35, 0x93},
        {0x00, 0x69, 0x5C},
        {0xBF, 0x36, 0x0C},
        {0x45, 0x5A, 0x64},
        {0x8E, 0x24, 0xAA},
        {0x55, 0x8B, 0x2F},
        {0x9E, 0x6A, 0x00},
    }};
    return kPalette[position % kPalette.size()];
}

Rgb FillColour(Rgb colour) {
    // Two thirds of the way to white.
    const auto lighten = [](std::uint8_t c) {
        // The sum is done in int and cannot pass 255: 31 becomes 31 + 149 = 180.
        return static_cast<std::uint8_t>(c + (255 - c) * 2 / 3);
    };
    return {lighten(colour.r), lighten(colour.g), lighten(colour.b)};
}

std::vector<std::size_t> KarnaughMap::CoveringImplicants(int set) const {
    std::vector<std::size_t> covering;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (CoversSet(cover[i].term, set))
            covering.push_back(i);
    }
    return covering;
}

KarnaughMap ValuesMap(const std::vector<std::string>& names, std::vector<char> values) {
    const int n = static_cast<int>(names.size());
    assert(values.size() == std::size_t{1} << n);
    return KarnaughMap{KarnaughLayout(n), names, std::move(values), {}, {}};
}

std::vector<char> TableValues(const TruthTable& table) {
    std::vector<char> values;
    for (int set = 0; set < (1 << table.ArgumentCount()); ++set) {
        const std::string& value = table.Value(set);
        values.push_back(value.empty() ? '0' : value.front());
    }
    return values;
}

std::vector<char> RunValues(const RunData& run) {
    const char other = run.targetValue == '1' ? '0' : '1';
    std::vector<char> values(std::size_t{1} << run.n, other);
    // The order matters: a set in both lists must end with the target value, and '-' stays only
    // where termSets alone names it. With target '1', n = 2, termSets 1 and 3 and targetSets 3,
    // the values are 0, -, 0, 1.
    for (const int set : run.termSets)
        values[static_cast<std::size_t>(set)] = '-';
    for (const int set : run.targetSets)
        values[static_cast<std::size_t>(set)] = run.targetValue;
    return values;
}

KarnaughMap CoverMap(const RunData& run, std::size_t coverIndex,
                     const std::vector<std::string>& names) {
    KarnaughMap map = ValuesMap(names, RunValues(run));
    if (coverIndex >= run.minimalCovers.size())
        return map;
    const CoverRow& members = run.minimalCovers[coverIndex];
    for (std::size_t i = 0; i < members.size() && i < run.primeImplicants.size(); ++i) {
        if (!members[i])
            continue;
        const Term term = run.primeImplicants[i];
        std::string text = TermText(term, names);
        // The colour follows the place in this cover, not the index among the prime implicants:
        // members 0, 1, 1 give implicants 1 and 2 the first two colours.
        map.cover.push_back(
            {term, text.empty() ? "1" : std::move(text), ImplicantColour(map.cover.size())});
    }
    return map;
}

}  // namespace bulex
