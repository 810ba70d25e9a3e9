#pragma once

#include "cli_options.h"
#include "function_input.h"

namespace bulex::cli {

// The function of --formula and --dont-care, named as the naming options say: numbered names
// unless --letters or --names; numbered names and letters grow the count to the highest one
// used, typed names fix it. Throws an input CliFailure with the reader's message when a
// formula cannot be read, and a usage CliFailure for more than eight typed names and for the
// names CommandLineNames refuses.
CliFunction LoadFormulaFunction(const CliOptions& options);

}  // namespace bulex::cli
