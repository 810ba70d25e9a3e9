#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/run_host.h"

namespace bulex::cli {

// The run's host without windows: it keeps the run's messages, and answers the search's stop check
// with "cancel" once an interrupt was requested. There is no stop program and no status file to
// share, so those calls do nothing.
class CliRunHost : public RunHost {
public:
    explicit CliRunHost(std::function<bool()> interruptRequested);

    void ShowMessage(const std::string& text) override { messages_.push_back(text); }

    void SetBusyPointer(bool) override {}
    void SetProgressVisible(bool) override {}
    void SetProgress(int, int, int) override {}
    void SetStageLabel(const std::string&) override {}

    bool WriteStatusLine(const std::string&) override { return true; }
    std::optional<std::string> ReadStatusLine() override;
    bool StartStopProgram() override { return true; }

    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::function<bool()> interruptRequested_;
    std::vector<std::string> messages_;
};

}  // namespace bulex::cli
