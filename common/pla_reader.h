#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pla_error.h"

namespace bulex {

// A PLA file of eight arguments and a thousand outputs stays far below this.
inline constexpr std::size_t kMaxPlaFileBytes = std::size_t{4} << 20;
inline constexpr int kMaxPlaInputs = 8;
inline constexpr int kMaxPlaOutputs = 1024;

// A function in the Berkeley PLA format: every output as the value column of a truth table.
struct PlaFunction {
    int n = 0;                             // the inputs, 1..8: the function's arguments
    std::vector<std::string> inputNames;   // .ilb, n names in UTF-8; empty without it
    std::vector<std::string> outputNames;  // .ob; empty without it
    // Per output, 2^n values "0", "1" or "-", set 0 first; input 1 is the high bit.
    std::vector<std::string> outputs;
};

// Either the file's function or why it was refused.
struct PlaReadResult {
    std::optional<PlaFunction> function;
    PlaError error;  // when `function` is empty
};

// At most kMaxPlaFileBytes + 1 bytes of `in`, so that a longer file is still told apart;
// nullopt when the stream cannot be read.
std::optional<std::string> ReadPlaBytes(std::istream& in);

// Reads a PLA file in UTF-8 or Windows-1251 with any line ends: .i (1 to 8), .o (1 to 1024),
// .ilb, .ob, .p, .type (f, fd, fr, fdr, r or dr; fd without it), .e or .end (the rest is not
// read), comments from "#" (a whole line, or the rest of a line after a complete cube), and one
// cube a line: the inputs as 0, 1, - (or 2) and the outputs as 0, 1 (or 4), - (or 2) and ~ (or
// 3), blanks, tabs and "|" anywhere between. What a symbol means follows the type: 1 puts a
// cube into the ON-set where the type has one (f), 0 into the OFF-set (r), - into the
// don't-care set (d); otherwise, and for ~, it says nothing. Sets no cube places fall to the
// OFF-set when the type has no r, to the ON-set when it has no f, else they do not matter. A
// set in a don't-care cube is "-" whatever other cubes say of it; a set put into both the ON-
// and the OFF-set is refused. Any other line, a repeated keyword, a count that does not fit and
// a .p other than the number of cubes are refused with their line; so are multiple-valued
// variables and state machines (.mv, .symbolic, .kiss, KISS2's .s and .r, a cube of states),
// which are no functions of binary arguments.
PlaReadResult ReadPla(std::string_view bytes);

}  // namespace bulex
