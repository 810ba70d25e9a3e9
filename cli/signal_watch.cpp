#include "signal_watch.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/stop_check.h"

namespace bulex::cli {
namespace {

// The ending the whole process has been asked for: set by the watching thread or, for a thread
// that started before the watch, by the signal handler.
std::atomic<int> requested{static_cast<int>(EndRequest::None)};
static_assert(std::atomic<int>::is_always_lock_free, "The signal handler needs a lock-free flag.");

// Time for the program to unwind by itself: its stop checks answer within milliseconds.
constexpr auto kGraceTime = std::chrono::milliseconds(300);

// Keeps the first request; true when there was one before.
bool Request(EndRequest request) {
    int none = static_cast<int>(EndRequest::None);
    const bool first = requested.compare_exchange_strong(none, static_cast<int>(request));
    WakeStopChecks();
    return !first;
}

EndRequest RequestOfSignal(int number) {
    return number == SIGTERM ? EndRequest::Terminate : EndRequest::Interrupt;
}

// Only async-signal-safe work: an atomic exchange and _exit.
void OnSignal(int number) {
    if (Request(RequestOfSignal(number)))
        ::_exit(ExitStatusOf(EndRequested()));
}

[[noreturn]] void EndNow(TemporaryFiles& temporaries) {
    temporaries.RemoveAll();
    const EndRequest request = EndRequested();
    if (request == EndRequest::OutputClosed) {
        const std::string line = "bulex-cli: " + OutputClosedMessage() + "\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    }
    ::_exit(ExitStatusOf(request));
}

class Watch {
public:
    Watch(int signals, TemporaryFiles& temporaries)
        : signals_(signals), temporaries_(temporaries) {}

    [[noreturn]] void Run() {
        for (;;) {
            pollfd fds[2] = {{signals_, POLLIN, 0}, {watchOutput_ ? STDOUT_FILENO : -1, 0, 0}};
            const int ready = ::poll(fds, 2, TimeoutMs());
            if (ready == 0)
                EndNow(temporaries_);  // the grace time is over
            if (ready < 0)
                continue;  // EINTR
            if (fds[0].revents & POLLIN)
                TakeSignal();
            if (fds[1].revents & POLLNVAL)
                watchOutput_ = false;  // no standard output to watch
            else if (fds[1].revents & (POLLERR | POLLHUP)) {
                watchOutput_ = false;
                Requested(EndRequest::OutputClosed);
            }
        }
    }

private:
    void TakeSignal() {
        signalfd_siginfo info{};
        if (::read(signals_, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
            return;
        if (Requested(RequestOfSignal(static_cast<int>(info.ssi_signo))))
            EndNow(temporaries_);  // a second signal: no more waiting
    }

    bool Requested(EndRequest request) {
        const bool again = Request(request);
        if (!deadline_)
            deadline_ = std::chrono::steady_clock::now() + kGraceTime;
        return again;
    }

    int TimeoutMs() const {
        if (!deadline_)
            return -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            *deadline_ - std::chrono::steady_clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }

    int signals_;
    TemporaryFiles& temporaries_;
    bool watchOutput_ = true;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

}  // namespace

void WatchForEndRequests(TemporaryFiles& temporaries) {
    // Blocked in this thread, and so in every thread started after it, and read from a
    // signalfd: the LP solver sets a SIGINT handler of its own while it solves, which would
    // take a Ctrl+C from the run and cut its LP short.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int fd = ::signalfd(-1, &signals, SFD_CLOEXEC);

    // A failed write says EPIPE, which the writer reports, instead of killing the process.
    ::signal(SIGPIPE, SIG_IGN);
    // The handler serves a thread that was started before and does not block the signals.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);

    if (fd >= 0)
        std::thread([fd, &temporaries] { Watch(fd, temporaries).Run(); }).detach();
    else
        ::pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);  // no watch: the handler takes them
}

EndRequest EndRequested() {
    return static_cast<EndRequest>(requested.load());
}

}  // namespace bulex::cli
