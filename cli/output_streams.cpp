#include "output_streams.h"

#include "cli_failure.h"

namespace bulex::cli {

OutputStreams OpenOutputs(const CliOptions& options, RunOutputs& outputs) {
    OutputStreams streams;
    const auto open = [&](const std::optional<std::string>& path) -> std::ostream* {
        if (!path)
            return nullptr;
        if (*path != "-")
            return &outputs.File(*path);
        streams.usualOutput = false;
        return &outputs.StandardOutput();
    };
    streams.pla = open(options.writePla);
    streams.page = open(options.html);
    streams.circuit = open(options.circuit);
    return streams;
}

int StatusOfEnding(RunEnding ending, bool refused) {
    switch (ending) {
        case RunEnding::Normal:
            return kExitDone;
        case RunEnding::Abandoned:
            return refused ? kExitRefused : kExitInterrupted;
        case RunEnding::Error:
            return kExitRunError;
    }
    return kExitRunError;
}

}  // namespace bulex::cli
