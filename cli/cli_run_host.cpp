#include "cli_run_host.h"

namespace bulex::cli {

CliRunHost::CliRunHost(std::function<bool()> interruptRequested)
    : interruptRequested_(std::move(interruptRequested)) {}

std::optional<std::string> CliRunHost::ReadStatusLine() {
    // Any line but "cancel" lets the search go on.
    return interruptRequested_() ? "cancel" : "";
}

}  // namespace bulex::cli
