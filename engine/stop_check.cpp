#include "stop_check.h"

#include "run_error.h"

namespace bulex {

void StopCheck::Check() {
    lastCheck_ = std::chrono::steady_clock::now();
    host_.ShowMainWindow();
    if (onCheck_)
        onCheck_();
    const auto line = host_.ReadStatusLine();
    if (!line)
        throw RunError(kErrorFileNotFound, "File not found");
    if (*line == "cancel")
        throw SearchStopped{};
}

void StopCheck::StartStopProgramAfter(std::chrono::milliseconds delay) {
    if (stopProgramStarted_)
        return;
    stopProgramDue_ = std::chrono::steady_clock::now() + delay;
    if (delay.count() <= 0)
        StartStopProgram();
}

void StopCheck::StartStopProgram() {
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
