#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli_app.h"
#include "cli_options.h"
#include "cli_run_host.h"
#include "engine/run_outcome.h"
#include "run_outputs.h"

namespace bulex::cli {

// Where each output goes: a file's temporary file, opened before the run so that a bad target
// costs no run, or standard output ("-").
struct OutputStreams {
    std::ostream* pla = nullptr;
    std::ostream* page = nullptr;
    std::ostream* circuit = nullptr;
    bool usualOutput = true;  // false where a file asked for takes standard output
};

OutputStreams OpenOutputs(const CliOptions& options, RunOutputs& outputs);

// The exit status of a run that has ended so.
int StatusOfEnding(RunEnding ending, bool refused);

// After a run: the status that ends the program before its outputs, or nullopt to write them.
// An end the process was asked for outranks the run's own ending; otherwise the run's
// messages reach `err`, and any ending but the normal one is its status.
std::optional<int> StatusBeforeOutputs(const CliProcess& process, const CliRunHost& host,
                                       RunEnding ending, bool refused, std::ostream& err);

}  // namespace bulex::cli
