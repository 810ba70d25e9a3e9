#pragma once

// The systems whose circuits the tests build: the textbook ones (adders, a comparator, a
// decoder, a seven-segment decoder), systems with constant, one-literal and twin outputs, and
// random ones with don't-cares; each minimised with its negation, for the NOR circuit.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/system/function_system.h"
#include "engine/system/system_run.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex::test {

struct SystemCase {
    std::string name;
    FunctionSystem system;
};

inline FunctionSystem SystemOf(std::vector<std::string> names, std::vector<std::string> outputNames,
                               std::vector<std::string> columns) {
    FunctionSystem system;
    system.n = static_cast<int>(names.size());
    system.names = std::move(names);
    system.outputNames = std::move(outputNames);
    system.outputs = std::move(columns);
    return system;
}

// The 2-bit comparison of a1a0 with b1b0 by `compare` of the two numbers.
template <typename Compare>
std::string Comparison(Compare compare) {
    return ValuesOf(4, [&](unsigned set) { return Bit(compare(set >> 2, set & 3u)); });
}

inline std::vector<SystemCase> SystemCases() {
    std::vector<SystemCase> cases = {
        {"halfAdder", SystemOf({"a", "b"}, {"S", "C"}, {"0110", "0001"})},
        {"fullAdder",
         SystemOf({"a", "b", "p"}, {"S", "C"}, {AdderBit(1, 0, true), AdderBit(1, 1, true)})},
        {"comparator2", SystemOf({"a1", "a0", "b1", "b0"}, {"GT", "EQ", "LT"},
                                 {Comparison([](unsigned a, unsigned b) { return a > b; }),
                                  Comparison([](unsigned a, unsigned b) { return a == b; }),
                                  Comparison([](unsigned a, unsigned b) { return a < b; })})},
        {"decoder2to4",
         SystemOf({"a1", "a0"}, {"Y0", "Y1", "Y2", "Y3"}, {"1000", "0100", "0010", "0001"})},
        {"constants",
         SystemOf({"a", "b"}, {"Z", "O", "X", "Z2"}, {"0000", "1111", "0110", "0-00"})},
        {"oneLiteral", SystemOf({"a", "b", "c"}, {"A", "NB", "M", "A2"},
                                {"00001111", "11001100", "00010111", "00001111"})},
        // a is an output and a lone literal of B's join; b and c of C's.
        {"literalsPassing",
         SystemOf({"a", "b", "c"}, {"A", "B", "C"}, {"00001111", "00011111", "01110111"})},
        {"twins", SystemOf({"a", "b", "c"}, {"F1", "F2", "F3", "F4"},
                           {"00010111", "00010111", "00000001", "00000001"})},
        {"sevenSegment",
         SystemOf({"D", "C", "B", "A"}, {"a", "b", "c", "d", "e", "f", "g"},
                  {SevenSegment('a'), SevenSegment('b'), SevenSegment('c'), SevenSegment('d'),
                   SevenSegment('e'), SevenSegment('f'), SevenSegment('g')})},
    };
    for (int n = 3; n <= 6; ++n) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            std::vector<std::string> columns;
            for (std::uint64_t o = 0; o < 3; ++o)
                columns.push_back(
                    RandomValues(n, seed * 1000 + o * 10 + static_cast<std::uint64_t>(n), 40, 15));
            std::vector<std::string> names;
            for (int j = 1; j <= n; ++j)
                names.push_back("X" + std::to_string(j));
            cases.push_back({"random" + std::to_string(n) + "_" + std::to_string(seed),
                             SystemOf(std::move(names), {"P", "Q", "R"}, std::move(columns))});
        }
    }
    return cases;
}

// The system minimised with its negation.
inline SystemOutcome MinimisedSystem(const FunctionSystem& system) {
    SystemRunParams params;
    params.conjunctiveForms = true;
    NullHost host;
    return RunSystemMinimisation(system, params, host);
}

inline void PrintTo(const SystemCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::string SystemCaseName(const testing::TestParamInfo<SystemCase>& info) {
    return info.param.name;
}

}  // namespace bulex::test
