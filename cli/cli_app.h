#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "end_request.h"
#include "engine/run_host.h"
#include "i18n/messages_language.h"
#include "temporary_files.h"

namespace bulex::cli {

struct CliStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// What the process around the program gives it: whether it is asked to end, where its
// temporary files are listed for a signal to remove, where it has one, the question just
// before the outputs are renamed into place after which no request counts (see RunOutputs),
// whether its standard output was closed when it started, and where a run lends its stop
// listener so that a request is seen at once rather than at the next tick; and the system's
// messages language, which --language overrides (none: the texts stay as they are).
struct CliProcess {
    std::function<EndRequest()> endRequested = [] { return EndRequest::None; };
    TemporaryFiles* temporaries = nullptr;
    std::function<EndRequest()> finalEndRequest = nullptr;
    bool outputClosed = false;
    std::function<void(StopListener*)> lendStopListener = nullptr;
    std::optional<Language> systemLanguage = std::nullopt;
};

// The whole of bulex-cli: parses `arguments` (the program name first), reads the function,
// runs the minimisation and prints its result or its report. `process.endRequested` is asked
// at every stop check and before every write. Returns the exit status (see cli_failure.h).
// Output goes to `out` only when the run ends normally, after the files asked for are
// written; messages and errors go to `err`. A standard output closed at the start fails as an
// output, before anything else is done. On any status but 0 the output is not to be used.
int RunCli(const std::vector<std::string>& arguments, CliStreams streams,
           const CliProcess& process = {});

}  // namespace bulex::cli
