#pragma once

#include <QStringList>
#include <functional>
#include <istream>
#include <ostream>

namespace bulex::cli {

struct CliStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// The whole of bulex-cli: parses `arguments` (the program name first), reads the function,
// runs the minimisation and prints its result or its report. `interruptRequested` is asked at
// every stop check of the search. Returns the exit status (see cli_failure.h). Output goes to
// `out` only when the run ends normally; messages and errors go to `err`.
int RunCli(const QStringList& arguments, CliStreams streams,
           std::function<bool()> interruptRequested);

}  // namespace bulex::cli
