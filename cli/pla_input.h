#pragma once

#include "common/pla_reader.h"

#include <istream>

#include "cli_options.h"
#include "function_input.h"

namespace bulex::cli {

// The PLA FILE ("-": `standardInput`) as the reader gives it. Throws an input CliFailure with
// the reader's message and line when it cannot be read or is refused.
PlaFunction ReadPlaFile(const std::string& file, std::istream& standardInput);

// The function of a PLA FILE ("-": `standardInput`): its only output, or output --output N of
// several. Its arguments are named by .ilb, or numbered without it, unless --letters or
// --names. Throws an input CliFailure with the reader's message and line when the file cannot
// be read or is refused, and a usage CliFailure when the output is not chosen or not there.
CliFunction LoadPlaFunction(const CliOptions& options, std::istream& standardInput);

}  // namespace bulex::cli
