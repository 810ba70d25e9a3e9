#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "run_host.h"
#include "search_monitor.h"

namespace bulex {

namespace detail {
// Raised by WakeStopChecks; every stop check compares it with the value it last saw.
inline std::atomic<unsigned> stopCheckWakeups{0};
static_assert(std::atomic<unsigned>::is_always_lock_free,
              "A signal handler may raise the wake-up count.");
}  // namespace detail

// Reads the status file for a stop request about every 100 ms, in every stage of a run: a
// thread of its own marks a read as due at every tick, so the first poll after it reads,
// however long the step before it was. Poll costs two relaxed atomic loads and no clock read,
// cheap in the fastest inner loops; a stride of calls between clock reads would not be, after
// a long step.
class StopCheck final : public SearchMonitor {
public:
    explicit StopCheck(RunHost& host);
    ~StopCheck() override;
    StopCheck(const StopCheck&) = delete;
    StopCheck& operator=(const StopCheck&) = delete;

    // Called at every read, so that a stage can move the progress bar at the same pace.
    void SetOnCheck(std::function<void()> onCheck) { onCheck_ = std::move(onCheck); }

    void Poll() override {
        if (!due_.load(std::memory_order_relaxed) &&
            detail::stopCheckWakeups.load(std::memory_order_relaxed) == wakeupsSeen_)
            return;
        PollDue();
    }

    // Reads now: throws SearchStopped on "cancel", the "File not found" RunError when the
    // status file cannot be read.
    void Check();

    // Starts the stop program at the first poll `delay` from now (at once for 0), so that a
    // search that ends sooner never shows its window. A run starts it once: a second search of
    // the same run leaves the window already shown to stop both.
    void StartStopProgramAfter(std::chrono::milliseconds delay);

private:
    static constexpr std::chrono::milliseconds kInterval{100};

    void PollDue();
    void StartStopProgram();
    // The ticking thread: marks a read as due every interval until the check ends.
    void Tick();

    RunHost& host_;
    std::function<void()> onCheck_;
    std::optional<std::chrono::steady_clock::time_point> stopProgramDue_;
    bool stopProgramStarted_ = false;
    // 0 rather than the count at construction: a wake-up raised before the run still counts.
    unsigned wakeupsSeen_ = 0;
    std::atomic<bool> due_{false};
    std::mutex tickMutex_;
    std::condition_variable tick_;
    bool ending_ = false;  // under tickMutex_
    std::thread ticker_;   // last: started once the members it uses are there
};

// Has every stop check read its host at its next poll rather than at its next tick, as when
// Ctrl+C was pressed. Async-signal-safe: it only raises a lock-free atomic count.
inline void WakeStopChecks() noexcept {
    detail::stopCheckWakeups.fetch_add(1, std::memory_order_release);
}

// Writes the status file's line; a write that fails ends the run, as a failed read does.
void WriteStatus(RunHost& host, const std::string& line);

}  // namespace bulex
