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

// Asks the host whether to stop about every 100 ms, in every stage of a run: a thread of its
// own marks a question as due at every tick, so the first poll after it asks, however long the
// step before it was. A stop the host learns of on another thread (the window's stop button,
// Ctrl+C) marks it as due at once, through the listener the check lends the host while it
// lives. Poll costs one relaxed atomic load and no clock read, cheap in the fastest inner
// loops; a stride of calls between clock reads would not be, after a long step.
//
// A run that ends well within one tick may go without the thread (`ticking` false): starting
// it would cost more than the run. Stops the host is told of are still seen at the next poll.
class StopCheck final : public SearchMonitor, private StopListener {
public:
    explicit StopCheck(RunHost& host, bool ticking = true);
    ~StopCheck() override;
    StopCheck(const StopCheck&) = delete;
    StopCheck& operator=(const StopCheck&) = delete;

    // Called at every question, so that a stage can move the progress bar at the same pace.
    void SetOnCheck(std::function<void()> onCheck) { onCheck_ = std::move(onCheck); }

    void Poll() override {
        if (due_.load(std::memory_order_relaxed))
            PollDue();
    }

    // Asks now: throws SearchStopped for a stop, the "File not found" RunError when the status
    // file cannot be read.
    void Check();

    // Starts the stop program at the first poll `delay` from now (at once for 0), so that a
    // search that ends sooner never shows its window. A run starts it once: a second search of
    // the same run leaves the window already shown to stop both.
    void StartStopProgramAfter(std::chrono::milliseconds delay);

private:
    static constexpr std::chrono::milliseconds kInterval{100};
    static_assert(std::atomic<bool>::is_always_lock_free,
                  "StopAsked may be called from a signal handler.");

    void StopAsked() noexcept override { due_.store(true); }
    void PollDue();
    void StartStopProgram();
    // The ticking thread: marks a question as due every interval until the check ends.
    void Tick();

    RunHost& host_;
    std::function<void()> onCheck_;
    std::optional<std::chrono::steady_clock::time_point> stopProgramDue_;
    bool stopProgramStarted_ = false;
    std::atomic<bool> due_{false};
    std::mutex tickMutex_;
    std::condition_variable tick_;
    bool ending_ = false;  // under tickMutex_
    std::thread ticker_;   // last: started once the members it uses are there; may be none
};

// Writes the status file's line; a write that fails ends the run, as a failed read does.
void WriteStatus(RunHost& host, const std::string& line);

}  // namespace bulex
