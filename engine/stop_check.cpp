#include "stop_check.h"

#include "run_error.h"

namespace bulex {

StopCheck::StopCheck(RunHost& host, bool ticking) : host_(host) {
    if (ticking)
        ticker_ = std::thread([this] { Tick(); });
    host_.SetStopListener(this);
}

StopCheck::~StopCheck() {
    host_.SetStopListener(nullptr);
    {
        const std::lock_guard lock(tickMutex_);
        ending_ = true;
    }
    tick_.notify_one();
    if (ticker_.joinable())
        ticker_.join();
}

void StopCheck::Tick() {
    std::unique_lock lock(tickMutex_);
    // Waits a tick, or less when the check ends.
    while (!tick_.wait_for(lock, kInterval, [this] { return ending_; }))
        due_.store(true, std::memory_order_relaxed);
}

void StopCheck::PollDue() {
    if (stopProgramDue_ && std::chrono::steady_clock::now() >= *stopProgramDue_)
        StartStopProgram();
    Check();
}

void StopCheck::Check() {
    // Cleared before the question, in one order with the host's own flag and StopAsked(): a
    // stop the question misses is asked about at the next poll.
    due_.store(false);
    host_.ShowMainWindow();
    if (onCheck_)
        onCheck_();
    switch (host_.StopRequested()) {
        case StopAnswer::Stop:
            throw SearchStopped{};
        case StopAnswer::StatusUnreadable:
            throw RunError(kErrorFileNotFound, "File not found");
        case StopAnswer::Continue:
            break;
    }
}

void StopCheck::StartStopProgramAfter(std::chrono::milliseconds delay) {
    if (stopProgramStarted_)
        return;
    stopProgramDue_ = std::chrono::steady_clock::now() + delay;
    if (delay.count() <= 0)
        StartStopProgram();
}

void StopCheck::StartStopProgram() {
    // Both are set before the launch, so a failed start is not tried again.
    stopProgramDue_.reset();
    stopProgramStarted_ = true;
    if (!host_.StartStopProgram())
        throw RunError(kErrorFileNotFound, "File not found");
}

void WriteStatus(RunHost& host, const std::string& line) {
    if (!host.WriteStatusLine(line))
        throw RunError(kErrorFileAccess, "Path/File access error");
}

}  // namespace bulex
