#include "interrupt.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "cli_failure.h"
#include "engine/stop_check.h"

namespace bulex::cli {
namespace {

std::atomic<int> interrupts{0};
static_assert(std::atomic<int>::is_always_lock_free, "The signal handler needs a lock-free flag.");

// Only async-signal-safe work here: atomic increments and _exit. The run's next stop check
// reads the request at once, not at its next tick.
void OnInterrupt(int) {
    if (interrupts.fetch_add(1) > 0)
        ::_exit(kExitInterrupted);
    WakeStopChecks();
}

}  // namespace

void InstallInterruptHandler() {
    // SIGINT is blocked in this thread, and so in every thread started after it, and taken by
    // a thread of its own: the LP solver sets a handler of its own while it solves, which
    // would take a Ctrl+C from the run and cut its LP short.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
    std::thread([interrupt] {
        for (;;) {
            int number = 0;
            if (::sigwait(&interrupt, &number) == 0)
                OnInterrupt(number);
        }
    }).detach();

    // The handler serves a thread that was started before and does not block the signal.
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
