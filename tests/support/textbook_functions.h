#pragma once

// Value columns of the functions of textbooks and exercises: symmetric functions, thresholds,
// counters, adders and comparators over packed arguments, functions with many don't-cares,
// near-symmetric and random ones. A value column holds the value of set s at index s, so
// argument 1 is the most significant bit of the set number.

#include <bit>
#include <cassert>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace bulex::test {

// The symmetric function whose value on a set of weight w is byWeight[w]; n = size - 1.
inline std::string SymmetricValues(std::string_view byWeight) {
    const int n = static_cast<int>(byWeight.size()) - 1;
    std::string values;
    for (int set = 0; set < (1 << n); ++set)
        values += byWeight[static_cast<std::size_t>(std::popcount(static_cast<unsigned>(set)))];
    return values;
}

// Values by weight of "at least k ones of n".
inline std::string AtLeast(int n, int k) {
    std::string byWeight;
    for (int w = 0; w <= n; ++w)
        byWeight += w >= k ? '1' : '0';
    return byWeight;
}

// Values by weight of "exactly k ones of n".
inline std::string Exactly(int n, int k) {
    std::string byWeight(static_cast<std::size_t>(n + 1), '0');
    byWeight[static_cast<std::size_t>(k)] = '1';
    return byWeight;
}

// Values by weight of bit `bit` of the number of ones of n inputs.
inline std::string CounterBit(int n, int bit) {
    std::string byWeight;
    for (int w = 0; w <= n; ++w)
        byWeight += (w >> bit) & 1 ? '1' : '0';
    return byWeight;
}

// The value column of any function of the set number.
inline std::string ValuesOf(int n, const std::function<char(unsigned set)>& value) {
    std::string values;
    for (unsigned set = 0; set < (1u << n); ++set)
        values += value(set);
    return values;
}

inline char Bit(bool b) {
    return b ? '1' : '0';
}

// Two numbers a and b of `width` bits packed into 2 * width arguments, a in the high ones;
// with a carry input the lowest argument is the carry and n = 2 * width + 1.
struct Packed {
    unsigned a = 0, b = 0, carry = 0;
};
inline Packed Unpack(unsigned set, int width, bool carryIn) {
    const unsigned mask = (1u << width) - 1;
    Packed p;
    if (carryIn) {
        p.carry = set & 1;
        set >>= 1;
    }
    p.b = set & mask;
    p.a = (set >> width) & mask;
    return p;
}

// Bit `bit` of a + b (+ carry); bit `width` is the carry out.
inline std::string AdderBit(int width, int bit, bool carryIn) {
    return ValuesOf(2 * width + (carryIn ? 1 : 0), [=](unsigned set) {
        const Packed p = Unpack(set, width, carryIn);
        return Bit(((p.a + p.b + p.carry) >> bit) & 1);
    });
}

inline std::string Greater(int width) {
    return ValuesOf(2 * width, [=](unsigned set) {
        const Packed p = Unpack(set, width, false);
        return Bit(p.a > p.b);
    });
}

inline std::string Equal(int width) {
    return ValuesOf(2 * width, [=](unsigned set) {
        const Packed p = Unpack(set, width, false);
        return Bit(p.a == p.b);
    });
}

// Segment `segment` ('a'..'g') of a seven-segment decoder of a BCD digit: sets 10..15 never
// occur and are don't-cares.
inline std::string SevenSegment(char segment) {
    // Per digit 0..9, the segments that light.
    static constexpr const char* kLit[10] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                             "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    return ValuesOf(4, [=](unsigned set) {
        if (set >= 10)
            return '-';
        return Bit(std::string_view(kLit[set]).find(segment) != std::string_view::npos);
    });
}

// The 64-bit linear congruential generator of the other suites, so that scripts can rebuild
// the same functions.
class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : state_(seed) {}
    unsigned Below(unsigned bound) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>((state_ >> 33) % bound);
    }

private:
    std::uint64_t state_;
};

// Random values: "1" with onePercent, "-" with dontCarePercent, else "0".
inline std::string RandomValues(int n, std::uint64_t seed, unsigned onePercent,
                                unsigned dontCarePercent) {
    Lcg random(seed);
    return ValuesOf(n, [&](unsigned) {
        const unsigned draw = random.Below(100);
        return draw < dontCarePercent ? '-' : draw < dontCarePercent + onePercent ? '1' : '0';
    });
}

// 2^n values drawn from `random`, each symbol of `symbols` alike likely: repeat a symbol to
// weight it ("001-1").
inline std::string RandomSymbols(std::mt19937& random, int n, std::string_view symbols) {
    std::uniform_int_distribution<std::size_t> pick(0, symbols.size() - 1);
    std::string values;
    for (int set = 0; set < (1 << n); ++set)
        values += symbols[pick(random)];
    return values;
}

// A symmetric function with `flips` sets of distinct numbers flipped ("1" <-> "0") and
// `dontCares` further sets made "-".
inline std::string NearSymmetric(std::string_view byWeight, int flips, int dontCares,
                                 std::uint64_t seed) {
    std::string values = SymmetricValues(byWeight);
    const auto size = static_cast<unsigned>(values.size());
    assert(static_cast<unsigned>(flips + dontCares) <= size);
    std::string touched(size, 0);
    Lcg random(seed);
    for (int k = 0; k < flips + dontCares;) {
        const unsigned set = random.Below(size);
        if (touched[set])
            continue;
        touched[set] = 1;
        char& v = values[set];
        v = k < flips ? (v == '1' ? '0' : '1') : '-';
        ++k;
    }
    return values;
}

// A hard function of 8 arguments: listing all its minimal forms takes the search a minute and
// more memory than the tests give it, so a stop or a budget always finds it working.
inline constexpr const char* kHardFunction =
    "0000000100010111000101110111111100010111011111110111111111111110"
    "0001011101111111011111111111111001111111111111101111111011101001"
    "0001011101111111011111111111111001111111111111101111111011101001"
    "-111111111111110111111101110100111111110111010011110100110010110";

// True when the column takes both "1" and "0": otherwise one polarity is refused.
inline bool TakesBothValues(std::string_view values) {
    return values.find('1') != std::string_view::npos && values.find('0') != std::string_view::npos;
}

}  // namespace bulex::test
