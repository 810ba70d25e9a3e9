#include "signal_watch.h"

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace bulex::cli {
namespace {

// The state of the whole process: EndRequest::None, the first request, or kSettled once the
// ending was decided without one. Set by the watching thread or, where there is no watch, by
// the signal handler.
constexpr int kSettled = -1;
std::atomic<int> requested{static_cast<int>(EndRequest::None)};
static_assert(std::atomic<int>::is_always_lock_free, "The signal handler needs a lock-free flag.");

// Set by the final question where it lets the files be renamed (no signal came, or only the
// reader of standard output has gone): from then on nothing the watch sees, neither a signal nor
// the grace time, ends the program in the middle of its renames.
std::atomic<bool> decided{false};
static_assert(std::atomic<bool>::is_always_lock_free, "The signal handler needs a lock-free flag.");

// Held by the watch from its read of a signal to its record, so that every signal sent is, at
// any moment, either still held by the kernel or recorded: the main thread never misses one in
// between.
std::mutex taking;

// The run's stop listener, told of the first request by the watching thread (never by the
// handler, which may not lock). Taken after `taking` where both are held.
std::mutex listening;
StopListener* listener = nullptr;  // under `listening`

void TellListener() {
    const std::lock_guard lock(listening);
    if (listener)
        listener->StopAsked();
}

// Time for the program to unwind by itself: its stop checks answer within milliseconds.
constexpr auto kGraceTime = std::chrono::milliseconds(300);

EndRequest Current() {
    const int state = requested.load();
    return state == kSettled ? EndRequest::None : static_cast<EndRequest>(state);
}

enum class Recorded { First, Again, TooLate };

// Keeps the first request; one after the ending was settled is dropped. Async-signal-safe.
Recorded Record(EndRequest request) {
    if (decided.load())
        return Recorded::TooLate;
    int state = static_cast<int>(EndRequest::None);
    if (requested.compare_exchange_strong(state, static_cast<int>(request)))
        return Recorded::First;
    return state == kSettled ? Recorded::TooLate : Recorded::Again;
}

EndRequest RequestOfSignal(int number) {
    return number == SIGTERM ? EndRequest::Terminate : EndRequest::Interrupt;
}

// Only async-signal-safe work: an atomic exchange and _exit.
void OnSignal(int number) {
    if (Record(RequestOfSignal(number)) == Recorded::Again)
        ::_exit(ExitStatusOf(Current()));
}

// True while SIGINT or SIGTERM was sent to the process and no thread has taken it yet.
bool EndSignalPending() {
    sigset_t pending;
    sigemptyset(&pending);
    return ::sigpending(&pending) == 0 &&
           (sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1);
}

// The request once every signal sent so far has been recorded; `settle` makes it the last one
// that counts.
EndRequest Settled(bool settle) {
    for (;;) {
        {
            const std::lock_guard lock(taking);
            int state = requested.load();
            if (state == static_cast<int>(EndRequest::OutputClosed) && settle)
                decided.store(true);
            if (state != static_cast<int>(EndRequest::None))
                return Current();
            if (!EndSignalPending()) {
                // The handler, where there is no watch, may record one meanwhile.
                if (settle && !requested.compare_exchange_strong(state, kSettled))
                    return Current();
                return EndRequest::None;
            }
        }
        // The watch is woken by it: give it the time to take it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

[[noreturn]] void EndNow(TemporaryFiles& temporaries) {
    temporaries.RemoveAll();
    const EndRequest request = Current();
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
            if (ready == 0 && decided.load())
                deadline_.reset();  // the program ends by itself, its files as it decided
            else if (ready == 0)
                EndNow(temporaries_);  // the grace time is over
            if (ready < 0)
                continue;  // EINTR
            if (fds[0].revents & POLLIN)
                TakeSignal();
            if (fds[1].revents & POLLNVAL)
                watchOutput_ = false;  // no standard output to watch
            else if (fds[1].revents & (POLLERR | POLLHUP)) {
                watchOutput_ = false;
                const std::lock_guard lock(taking);
                Requested(EndRequest::OutputClosed);
            }
        }
    }

private:
    void TakeSignal() {
        Recorded recorded = Recorded::TooLate;
        {
            const std::lock_guard lock(taking);
            signalfd_siginfo info{};
            if (::read(signals_, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
                return;
            recorded = Requested(RequestOfSignal(static_cast<int>(info.ssi_signo)));
        }
        if (recorded == Recorded::Again)
            EndNow(temporaries_);  // a second signal: no more waiting
    }

    // Under `taking`.
    Recorded Requested(EndRequest request) {
        const Recorded recorded = Record(request);
        if (recorded == Recorded::First)
            TellListener();
        if (recorded != Recorded::TooLate && !deadline_)
            deadline_ = std::chrono::steady_clock::now() + kGraceTime;
        return recorded;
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
    // take a Ctrl+C from the run and cut its LP short. Blocked before the handler is set, so
    // that a signal sent once the handler shows is never handled by another thread.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int fd = ::signalfd(-1, &signals, SFD_CLOEXEC);

    // A failed write says EPIPE, which the writer reports, instead of killing the process.
    ::signal(SIGPIPE, SIG_IGN);
    // The handler takes the signals where there is no watch. Set last: once it shows (SigCgt in
    // /proc/<pid>/status), a signal sent is blocked everywhere and so never lost.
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
    const EndRequest request = Current();
    return request != EndRequest::None ? request : Settled(false);
}

void TellEndRequestsTo(StopListener* told) {
    const std::lock_guard lock(listening);
    listener = told;
    if (listener && Current() != EndRequest::None)
        listener->StopAsked();
}

EndRequest FinalEndRequest() {
    return Settled(true);
}

}  // namespace bulex::cli
