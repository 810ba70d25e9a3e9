#pragma once

#include <fstream>
#include <istream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "common/function_file.h"
#include "engine/truth_table.h"

namespace bulex::cli {

// The function to minimise, with the names its arguments are given.
struct CliFunction {
    int n = 0;
    std::string values;              // 2^n characters "0", "1" or "-"
    std::vector<std::string> names;  // n names, argument 1 first
    std::string outputName = "F";    // a PLA file's .ob name of the output taken
};

// The function of --values: 2^n characters "0", "1" or "-" for n = 1..8. Throws a usage
// CliFailure for any other length or character.
FunctionLine ParseValuesOption(const std::string& values);

// How messages name FILE: its path, or "standard input" for "-".
std::string InputLabel(const std::string& file);

// FILE opened for reading. Throws an input CliFailure with the system's reason when it cannot
// be opened.
std::ifstream OpenInputFile(const std::string& file);

// The first line of FILE ("-": `standardInput`), parsed. Throws a usage CliFailure when the
// file cannot be read or its line is refused.
FunctionLine ReadFunctionFile(const std::string& file, std::istream& standardInput);

// The names for `line`'s arguments: the option's naming when one was given, else the line's
// own. A file's typed names follow the names window: an empty text gives numbered names, and
// so do more than eight names. Throws a usage CliFailure when the typed names do not number n,
// for --names as CommandLineNames does, and for a file's names that RefuseUnreadableNames
// refuses; `inputLabel` names the file in those messages.
std::vector<std::string> ChooseNames(const FunctionLine& line, const CliOptions& options,
                                     const std::string& inputLabel);

// Refuses names over which a printed form could not be read back: one NameFault finds, or
// two that are the same, as the formula's reader refuses them. `source` names them in the
// message, a usage CliFailure `fromCommandLine`, else an input one.
void RefuseUnreadableNames(const std::vector<std::string>& names, const std::string& source,
                           bool fromCommandLine);

// The names of --names `text`, split as the names window splits it. Throws a usage CliFailure
// for an empty text, one that is not UTF-8 or holds a control character, and names that
// RefuseUnreadableNames refuses.
std::vector<std::string> CommandLineNames(const std::string& text);

// The function the options ask for, read and named: from a PLA file, see pla_input.h.
CliFunction LoadFunction(const CliOptions& options, std::istream& standardInput);

// A truth table laid out for the function, with its values set.
TruthTable BuildTable(const CliFunction& function);

}  // namespace bulex::cli
