#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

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
        const auto now = std::chrono::steady_clock::now();
        if (now - lastCheck_ < kInterval)
            return;
        if (stopProgramDue_ && now >= *stopProgramDue_)
            StartStopProgram();
        Check();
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

    void StartStopProgram();

    RunHost& host_;
    std::function<void()> onCheck_;
    std::optional<std::chrono::steady_clock::time_point> stopProgramDue_;
    bool stopProgramStarted_ = false;
    long calls_ = 0;
    std::chrono::steady_clock::time_point lastCheck_ = std::chrono::steady_clock::now();
};

// Writes the status file's line; a write that fails ends the run, as a failed read does.
void WriteStatus(RunHost& host, const std::string& line);

}  // namespace bulex
