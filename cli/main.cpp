#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "argument_bytes.h"
#include "cli_app.h"
#include "descriptor_output.h"
#include "i18n/messages_language.h"
#include "signal_watch.h"
#include "standard_descriptors.h"

int main(int argc, char* argv[]) {
    // First: any descriptor opened before would take the place of a closed one, and receive
    // what is written to it.
    const bulex::cli::ClosedAtStart closed = bulex::cli::OpenClosedStandardDescriptors();
    // Lives until the process ends: the watching thread may remove its files at any time.
    static bulex::cli::TemporaryFiles temporaries;
    bulex::cli::WatchForEndRequests(temporaries);
    const auto halted = [] { return bulex::cli::EndRequested() != bulex::cli::EndRequest::None; };
    // Every byte of standard output through one writer whose failures are seen.
    bulex::cli::DescriptorOutput standardOutput(STDOUT_FILENO, halted);
    std::ostream out(&standardOutput);
    return bulex::cli::RunCli(
        bulex::cli::ArgumentList(argc, argv), {std::cin, out, std::cerr},
        {bulex::cli::EndRequested, &temporaries, bulex::cli::FinalEndRequest, closed.output,
         bulex::cli::TellEndRequestsTo, bulex::SystemMessagesLanguage(std::getenv)});
}
