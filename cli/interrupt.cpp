#include "interrupt.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "cli_failure.h"

namespace bulex::cli {
namespace {

std::atomic<int> interrupts{0};
static_assert(std::atomic<int>::is_always_lock_free, "The signal handler needs a lock-free flag.");

// Only async-signal-safe work here: an atomic increment and _exit.
void OnInterrupt(int) {
    if (interrupts.fetch_add(1) > 0)
        ::_exit(kExitInterrupted);
}

}  // namespace

void InstallInterruptHandler() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    // Reading a function from a terminal or a pipe goes on after the first Ctrl+C.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
}

bool InterruptRequested() {
    return interrupts.load() > 0;
}

}  // namespace bulex::cli
