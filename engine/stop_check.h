#pragma once

#include <chrono>
#include <functional>

#include "run_host.h"
#include "search_monitor.h"

namespace bulex {

// Reads the status file for a stop request about every 100 ms of work, in every stage of a
// run. Poll is cheap enough for inner loops: it looks at the clock once per 256 calls.
class StopCheck : public SearchMonitor {
public:
    explicit StopCheck(RunHost& host) : host_(host) {}

    // Called at every read, so that a stage can move the progress bar at the same pace.
    void SetOnCheck(std::function<void()> onCheck) { onCheck_ = std::move(onCheck); }

    void Poll() override {
        if (++calls_ % 256 != 0)
            return;
        if (std::chrono::steady_clock::now() - lastCheck_ >= kInterval)
            Check();
    }

    // Reads now: throws SearchStopped on "cancel", the "File not found" RunError when the
    // status file cannot be read.
    void Check();

private:
    static constexpr std::chrono::milliseconds kInterval{100};

    RunHost& host_;
    std::function<void()> onCheck_;
    long calls_ = 0;
    std::chrono::steady_clock::time_point lastCheck_ = std::chrono::steady_clock::now();
};

}  // namespace bulex
