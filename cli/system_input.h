#pragma once

#include <istream>

#include "cli_options.h"
#include "engine/system/function_system.h"

namespace bulex::cli {

// The system that --system asks for: every output of a PLA FILE ("-": `standardInput`), named
// by its .ob (F1...Fm without it), or the columns of --values "V1,V2,...", all of one length,
// named F1...Fm. The arguments are named as for a single function. Throws a usage CliFailure
// for columns of different lengths or other symbols, and an input CliFailure for a file that
// is refused, has more than 64 outputs, names two outputs alike, or gives an argument or an
// output a name that RefuseUnreadableNames or NameFault refuses.
FunctionSystem LoadSystem(const CliOptions& options, std::istream& standardInput);

}  // namespace bulex::cli
