#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_data.h"
#include "engine/term.h"
#include "engine/truth_table.h"

namespace bulex {

// The files below are UTF-8 with LF line ends. Their .ilb holds the argument names, argument 1
// first, when every name can be read back as one: not empty and without blanks; else the file
// has no .ilb. Their .ob holds `outputName` (the table's "F" unless the function came with a
// name of its own, as an output of a PLA file does) under the same rule.

inline constexpr std::string_view kTableOutputName = "F";

// Whether `name` reads back from .ilb or .ob as that one name.
bool IsPlaName(std::string_view name);

// A line of a file's cubes: the input plane ("01-1", argument 1 first) and the output plane.
struct PlaCube {
    std::string inputs;
    std::string outputs;
};

// A whole file: `comment` (one line) as a "#" line unless empty, .i, .o (one per output name),
// .ilb and .ob under the rule above, .type `type`, .p and the cubes, then .e.
std::string PlaFileText(std::string_view comment, const std::vector<std::string>& names,
                        const std::vector<std::string>& outputNames, std::string_view type,
                        const std::vector<PlaCube>& cubes);

// The term's positions as an input plane: "01-1", argument 1 first.
std::string PlaInputPlane(Term term, int n);

// The table's value column as a PLA file of minterms, .type fd: one cube per set valued "1"
// (output 1) or "-" (output -), the sets valued "0" left to the OFF-set.
std::string TablePla(const TruthTable& table, std::string_view outputName = kTableOutputName);

// Minimal cover `coverIndex` (into run.minimalCovers) as a PLA file of its implicants, the
// formula in a comment. A run over the function gives the ON-set (.type f, output 1); a run
// over its negation covered the zeros, so they give the OFF-set (.type r, output 0), which
// leaves the ON-set the rest, as the form "-(...)" says.
std::string MinimalFormPla(const RunData& run, std::size_t coverIndex,
                           const std::vector<std::string>& names,
                           std::string_view outputName = kTableOutputName);

}  // namespace bulex
