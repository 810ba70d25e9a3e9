#pragma once

#include <cerrno>
#include <string>

#include "cli_failure.h"
#include "common/error_reason.h"
#include "i18n/translation.h"

namespace bulex::cli {

// Why bulex-cli is asked to end before its time.
enum class EndRequest {
    None,
    Interrupt,     // SIGINT: Ctrl+C
    Terminate,     // SIGTERM
    OutputClosed,  // the reader of standard output has gone: nothing written could be read
};

inline int ExitStatusOf(EndRequest request) {
    switch (request) {
        case EndRequest::None:
            break;
        case EndRequest::Interrupt:
            return kExitInterrupted;
        case EndRequest::Terminate:
            return kExitTerminated;
        case EndRequest::OutputClosed:
            return kExitWriteFailed;
    }
    return kExitDone;
}

// The message of an ending that has one: the reason a write to the closed pipe would give.
inline std::string OutputClosedMessage() {
    return WithArguments(BULEX_TR("CliFiles", "нельзя записать стандартный вывод: %1"),
                         {ErrorReason(EPIPE)});
}

}  // namespace bulex::cli
