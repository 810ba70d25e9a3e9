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

}  // namespace bulex
