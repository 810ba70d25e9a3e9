#pragma once

// Systems of functions that courses and PLAs use, named for test names and the benchmarks:
// adders, multipliers, squarers, seven-segment and other decoders, comparators, counters,
// priority encoders, code converters, ROMs of random words, random systems with don't-cares,
// and any of them with a few cells changed. Argument 1 is the high bit of the set number, as
// in every value column; numbers packed into the arguments put the first operand high.
//
// The random ones draw from std::mt19937 seeded from one base seed: BULEX_SEED when it is set,
// else kDefaultSystemSeed. Tests print SeedNote() with a failure, so that a seed drawn now and
// then which finds a fault can be rerun.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/function_system.h"
#include "engine/truth_table.h"

namespace bulex::test {

struct NamedSystem {
    std::string name;  // letters, digits and '_' only: a test's name
    FunctionSystem system;
};

inline constexpr std::uint64_t kDefaultSystemSeed = 20260611;

// BULEX_SEED when it holds a decimal number, else kDefaultSystemSeed.
inline std::uint64_t SystemSeed() {
    const char* text = std::getenv("BULEX_SEED");
    if (text == nullptr || *text == '\0')
        return kDefaultSystemSeed;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    return *end == '\0' ? seed : kDefaultSystemSeed;
}

inline std::string SeedNote(std::uint64_t seed) {
    return "BULEX_SEED=" + std::to_string(seed);
}

// The seed of case `index` drawn from `base`: splitmix64, so that neighbouring bases share no
// case.
inline std::uint64_t CaseSeed(std::uint64_t base, std::uint64_t index) {
    std::uint64_t z = base + 0x9e3779b97f4a7c15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

inline std::mt19937 SeededGenerator(std::uint64_t seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    return std::mt19937(sequence);
}

// Bit `bit` of the value of `f` on every set of n arguments, as a column ('0' or '1').
inline std::string BitColumn(int n, int bit, const std::function<std::uint64_t(unsigned)>& f) {
    std::string column;
    for (unsigned set = 0; set < (1u << n); ++set)
        column += (f(set) >> bit) & 1 ? '1' : '0';
    return column;
}

// The system of `columns` over numbered arguments; outputs "F1".."Fm" unless named.
inline FunctionSystem SystemOf(int n, std::vector<std::string> columns,
                               std::vector<std::string> outputNames = {}) {
    if (outputNames.empty()) {
        for (std::size_t o = 0; o < columns.size(); ++o)
            outputNames.push_back("F" + std::to_string(o + 1));
    }
    assert(outputNames.size() == columns.size());
    return FunctionSystem{n, NumberedNames(n), std::move(outputNames), std::move(columns)};
}

// The outputs `prefix`0.."prefix"(bits-1) of a number-valued function, low bit first.
inline FunctionSystem NumberSystem(int n, int bits, const std::string& prefix,
                                   const std::function<std::uint64_t(unsigned)>& f) {
    std::vector<std::string> columns, names;
    for (int bit = 0; bit < bits; ++bit) {
        columns.push_back(BitColumn(n, bit, f));
        names.push_back(prefix + std::to_string(bit));
    }
    return SystemOf(n, std::move(columns), std::move(names));
}

// std::bit_width as an int, whatever type the library returns.
inline int BitWidth(unsigned x) {
    return static_cast<int>(std::bit_width(x));
}

// The high and low halves of a set of 2 * width arguments.
inline unsigned HighOperand(unsigned set, int width) {
    return (set >> width) & ((1u << width) - 1);
}
inline unsigned LowOperand(unsigned set, int width) {
    return set & ((1u << width) - 1);
}

// a + b of width + width bits: sums S0..S(width-1) and the carry C.
inline FunctionSystem AdderSystem(int width) {
    FunctionSystem system = NumberSystem(2 * width, width + 1, "S", [=](unsigned set) {
        return std::uint64_t{HighOperand(set, width) + LowOperand(set, width)};
    });
    system.outputNames.back() = "C";
    return system;
}

// a - b of width + width bits: differences D0..D(width-1) and the borrow B.
inline FunctionSystem SubtractorSystem(int width) {
    FunctionSystem system = NumberSystem(2 * width, width + 1, "D", [=](unsigned set) {
        return std::uint64_t{(HighOperand(set, width) - LowOperand(set, width)) &
                             ((2u << width) - 1)};
    });
    system.outputNames.back() = "B";
    return system;
}

// a * b of width + width bits: the product's 2 * width bits P0...
inline FunctionSystem MultiplierSystem(int width) {
    return NumberSystem(2 * width, 2 * width, "P", [=](unsigned set) {
        return std::uint64_t{HighOperand(set, width) * LowOperand(set, width)};
    });
}

// The square of the n-bit number: its 2n bits Q0..., the first `maxOutputs` of them.
inline FunctionSystem SquarerSystem(int n, int maxOutputs = kMaxWindowSystemOutputs) {
    return NumberSystem(n, std::min(2 * n, maxOutputs), "Q",
                        [](unsigned set) { return std::uint64_t{set} * set; });
}

// The number of ones among n arguments: its bits N0...
inline FunctionSystem OnesCountSystem(int n) {
    return NumberSystem(n, BitWidth(static_cast<unsigned>(n)), "N", [](unsigned set) {
        return std::uint64_t{static_cast<unsigned>(std::popcount(set))};
    });
}

// The priority encoder of n request lines (argument 1 the highest priority): the number of the
// first line set, counted from the low argument, in bits A0..., and V when any line is set.
inline FunctionSystem PriorityEncoderSystem(int n) {
    const int bits = BitWidth(static_cast<unsigned>(n - 1));
    FunctionSystem system = NumberSystem(n, bits + 1, "A", [=](unsigned set) {
        if (set == 0)
            return std::uint64_t{0};
        return std::uint64_t{static_cast<unsigned>(BitWidth(set) - 1)} | std::uint64_t{1} << bits;
    });
    system.outputNames.back() = "V";
    return system;
}

// Binary to reflected Gray code, bits G0...
inline FunctionSystem GrayCodeSystem(int n) {
    return NumberSystem(n, n, "G", [](unsigned set) { return std::uint64_t{set ^ (set >> 1)}; });
}

// a < b, a = b, a > b of width + width bits.
inline FunctionSystem ComparatorSystem(int width) {
    auto column = [=](const std::function<bool(unsigned, unsigned)>& holds) {
        return BitColumn(2 * width, 0, [&](unsigned set) {
            return std::uint64_t{holds(HighOperand(set, width), LowOperand(set, width))};
        });
    };
    return SystemOf(2 * width,
                    {column([](unsigned a, unsigned b) { return a < b; }),
                     column([](unsigned a, unsigned b) { return a == b; }),
                     column([](unsigned a, unsigned b) { return a > b; })},
                    {"LT", "EQ", "GT"});
}

// The decoder of `selectBits` arguments (the high ones) to Y0..Y(2^selectBits - 1), the first
// `maxOutputs` of them, lit only while all `enableBits` low arguments are 1.
inline FunctionSystem DecoderSystem(int selectBits, int enableBits,
                                    int maxOutputs = kMaxWindowSystemOutputs) {
    const int n = selectBits + enableBits;
    const unsigned enabled = (1u << enableBits) - 1;
    const int outputs = std::min(1 << selectBits, maxOutputs);
    std::vector<std::string> columns, names;
    for (int y = 0; y < outputs; ++y) {
        columns.push_back(BitColumn(n, 0, [=](unsigned set) {
            return std::uint64_t{(set & enabled) == enabled &&
                                 (set >> enableBits) == static_cast<unsigned>(y)};
        }));
        names.push_back("Y" + std::to_string(y));
    }
    return SystemOf(n, std::move(columns), std::move(names));
}

// Per digit 0..15 the segments a..g that light, the hexadecimal letters as "AbCdEF".
inline constexpr const char* kSegmentsLit[16] = {
    "abcdef",  "bc",     "abdeg",  "abcdg", "bcfg", "acdfg", "acdefg", "abc",
    "abcdefg", "abcdfg", "abcefg", "cdefg", "adef", "bcdeg", "adefg",  "aefg"};

// Seven-segment decoders of `digits` digits of four arguments each (the first digit high),
// segments a..g per digit ("a", or "a1", "a2" for several). BCD: codes 10..15 never occur and
// are don't-cares; hexadecimal: they show A..F.
inline FunctionSystem SevenSegmentSystem(int digits, bool hexadecimal) {
    const int n = 4 * digits;
    std::vector<std::string> columns, names;
    for (int digit = 0; digit < digits; ++digit) {
        const int shift = 4 * (digits - 1 - digit);
        for (char segment = 'a'; segment <= 'g'; ++segment) {
            std::string column;
            for (unsigned set = 0; set < (1u << n); ++set) {
                const unsigned code = (set >> shift) & 15;
                const bool lit =
                    std::string_view(kSegmentsLit[code]).find(segment) != std::string_view::npos;
                column += !hexadecimal && code >= 10 ? '-' : lit ? '1' : '0';
            }
            columns.push_back(std::move(column));
            names.push_back(digits == 1 ? std::string(1, segment)
                                        : segment + std::to_string(digit + 1));
        }
    }
    return SystemOf(n, std::move(columns), std::move(names));
}

// A ROM of 2^n random words of `bits` bits: output Dk is bit k of every word.
inline FunctionSystem RomSystem(int n, int bits, std::uint64_t seed) {
    std::mt19937 random = SeededGenerator(seed);
    std::vector<std::uint64_t> words;
    for (unsigned set = 0; set < (1u << n); ++set) {
        const std::uint64_t high = random();
        words.push_back(high << 32 | random());
    }
    return NumberSystem(n, bits, "D", [&](unsigned set) { return words[set]; });
}

// A random system: each cell '-' with `dontCarePercent`, else '1' or '0' alike.
inline FunctionSystem RandomSystem(int n, int outputs, unsigned dontCarePercent,
                                   std::uint64_t seed) {
    std::mt19937 random = SeededGenerator(seed);
    std::vector<std::string> columns(static_cast<std::size_t>(outputs));
    for (std::string& column : columns) {
        for (unsigned set = 0; set < (1u << n); ++set) {
            const auto draw = static_cast<unsigned>(random() % 200);
            column += draw < 2 * dontCarePercent ? '-' : draw % 2 == 0 ? '1' : '0';
        }
    }
    return SystemOf(n, std::move(columns));
}

// The outputs of `parts` (of the same arguments) side by side, the first `maxOutputs`.
inline FunctionSystem JoinedSystem(const std::vector<FunctionSystem>& parts,
                                   int maxOutputs = kMaxSystemOutputs) {
    FunctionSystem joined = parts.front();
    joined.outputs.clear();
    joined.outputNames.clear();
    for (const FunctionSystem& part : parts) {
        assert(part.n == joined.n);
        for (int o = 0; o < part.OutputCount() && joined.OutputCount() < maxOutputs; ++o) {
            joined.outputs.push_back(part.outputs[static_cast<std::size_t>(o)]);
            std::string name = part.outputNames[static_cast<std::size_t>(o)];
            while (std::find(joined.outputNames.begin(), joined.outputNames.end(), name) !=
                   joined.outputNames.end())
                name += '_';
            joined.outputNames.push_back(std::move(name));
        }
    }
    return joined;
}

// Outputs first..first+count-1 of `system`.
inline FunctionSystem OutputSlice(FunctionSystem system, int first, int count) {
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(first + count);
    system.outputs = {system.outputs.begin() + from, system.outputs.begin() + to};
    system.outputNames = {system.outputNames.begin() + from, system.outputNames.begin() + to};
    return system;
}

// `system` with `flips` distinct cells of value '0' or '1' swapped, drawn from `seed`.
inline FunctionSystem FlippedSystem(FunctionSystem system, int flips, std::uint64_t seed) {
    std::vector<std::pair<std::size_t, std::size_t>> cells;  // (output, set)
    for (std::size_t o = 0; o < system.outputs.size(); ++o) {
        for (std::size_t set = 0; set < system.outputs[o].size(); ++set) {
            if (system.outputs[o][set] != '-')
                cells.emplace_back(o, set);
        }
    }
    std::mt19937 random = SeededGenerator(seed);
    for (int k = 0; k < flips && !cells.empty(); ++k) {
        const std::size_t pick = random() % cells.size();
        const auto [o, set] = cells[pick];
        char& cell = system.outputs[o][set];
        cell = cell == '1' ? '0' : '1';
        cells[pick] = cells.back();
        cells.pop_back();
    }
    return system;
}

// The named families of eight arguments with no random part, 3 to 16 outputs.
inline std::vector<NamedSystem> EightInputFamilies() {
    return {
        {"adder4x4", AdderSystem(4)},
        {"subtractor4x4", SubtractorSystem(4)},
        {"multiplier4x4", MultiplierSystem(4)},
        {"squarer8", SquarerSystem(8)},
        {"comparator4", ComparatorSystem(4)},
        {"segments2bcd", SevenSegmentSystem(2, false)},
        {"segments2hex", SevenSegmentSystem(2, true)},
        {"decoder3to8en5", DecoderSystem(3, 5)},
        {"decoder4to16en4", DecoderSystem(4, 4)},
        {"decoder5to32cut16en3", DecoderSystem(5, 3)},
        {"onescount8", OnesCountSystem(8)},
        {"priority8", PriorityEncoderSystem(8)},
        {"gray8", GrayCodeSystem(8)},
    };
}

// The benchmark's systems of eight arguments and 2 to 16 outputs: each family above as it is
// and with 1 to 4 cells changed (two seeds each), ROMs of 2 to 16 bits (seven seeds each), and
// random systems of 2 to 16 outputs with 10 % and 40 % don't-cares (three seeds each): 312.
inline std::vector<NamedSystem> BenchSystems(std::uint64_t seed) {
    std::vector<NamedSystem> systems;
    std::uint64_t index = 0;
    for (const NamedSystem& family : EightInputFamilies()) {
        systems.push_back(family);
        for (int flips = 1; flips <= 4; ++flips) {
            for (int draw = 0; draw < 2; ++draw) {
                systems.push_back(
                    {family.name + "_flip" + std::to_string(flips) + "_" + std::to_string(draw),
                     FlippedSystem(family.system, flips, CaseSeed(seed, index++))});
            }
        }
    }
    for (int bits = 2; bits <= 16; ++bits) {
        for (int draw = 0; draw < 7; ++draw) {
            systems.push_back({"rom8x" + std::to_string(bits) + "_" + std::to_string(draw),
                               RomSystem(8, bits, CaseSeed(seed, index++))});
        }
    }
    for (int outputs = 2; outputs <= 16; ++outputs) {
        for (const unsigned dontCares : {10u, 40u}) {
            for (int draw = 0; draw < 3; ++draw) {
                systems.push_back({"random8x" + std::to_string(outputs) + "dc" +
                                       std::to_string(dontCares) + "_" + std::to_string(draw),
                                   RandomSystem(8, outputs, dontCares, CaseSeed(seed, index++))});
            }
        }
    }
    return systems;
}

// Eight arguments and 17 to 64 outputs: ROMs of 32- and 63-bit words; the product of two
// nibbles beside the byte's square (24 outputs); those with the nibbles' sum, difference and
// comparison (37), and that with the first 27 lines of the decoder below (64); the decoder of
// six arguments to 64 lines with two enables; random systems of 20 to 64 outputs.
inline std::vector<NamedSystem> WideSystems(std::uint64_t seed) {
    const FunctionSystem arithmetic =
        JoinedSystem({MultiplierSystem(4), SquarerSystem(8, 16), AdderSystem(4),
                      SubtractorSystem(4), ComparatorSystem(4)});
    std::vector<NamedSystem> systems = {
        {"rom8x32", RomSystem(8, 32, CaseSeed(seed, 1000))},
        {"rom8x63", RomSystem(8, 63, CaseSeed(seed, 1001))},
        {"multiplier_squarer24", JoinedSystem({MultiplierSystem(4), SquarerSystem(8, 16)})},
        {"arithmetic37", arithmetic},
        {"arithmetic_decoder64", JoinedSystem({arithmetic, DecoderSystem(6, 2, 64)})},
        {"decoder6to64en2", DecoderSystem(6, 2, 64)},
    };
    std::uint64_t index = 1002;
    for (const int outputs : {20, 32, 40, 48, 64}) {
        systems.push_back({"random8x" + std::to_string(outputs) + "dc20",
                           RandomSystem(8, outputs, 20, CaseSeed(seed, index++))});
    }
    return systems;
}

}  // namespace bulex::test
