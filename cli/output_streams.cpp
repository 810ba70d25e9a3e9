#include "output_streams.h"

#include "cli_failure.h"
#include "text_lines.h"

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

std::optional<int> StatusBeforeOutputs(const CliProcess& process, const CliRunHost& host,
                                       RunEnding ending, bool refused, std::ostream& err) {
    if (process.endRequested() != EndRequest::None)
        return ExitStatusOf(process.endRequested());
    for (const std::string& message : host.Messages())
        err << JoinLines(SplitLines(message));
    const int status = StatusOfEnding(ending, refused);
    if (status != kExitDone)
        return status;
    return std::nullopt;
}

}  // namespace bulex::cli
