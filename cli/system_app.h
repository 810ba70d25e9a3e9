#pragma once

#include "cli_app.h"
#include "cli_options.h"

namespace bulex::cli {

// bulex-cli --system: loads the system, minimises it as one and prints each output's form,
// the shared terms and the cost line, or with --json the system's report; writes the files
// asked for with the usual output as one set. Returns the exit status.
int RunSystem(const CliOptions& options, CliStreams streams, const CliProcess& process);

}  // namespace bulex::cli
