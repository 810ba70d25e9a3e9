#include "cli_run_host.h"

namespace bulex::cli {

CliRunHost::CliRunHost(std::function<bool()> interruptRequested, LendListener lendListener)
    : interruptRequested_(std::move(interruptRequested)), lendListener_(std::move(lendListener)) {}

StopAnswer CliRunHost::StopRequested() {
    return interruptRequested_() ? StopAnswer::Stop : StopAnswer::Continue;
}

void CliRunHost::SetStopListener(StopListener* listener) {
    if (lendListener_)
        lendListener_(listener);
}

}  // namespace bulex::cli
