#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/run_host.h"
#include "export/run_message.h"

namespace bulex::cli {

// The run's host without windows: it keeps the run's messages, and answers the stop question
// with a stop once an interrupt was requested. There is no stop program and no status file to
// share, so those calls do nothing.
class CliRunHost : public RunHost {
public:
    // Lends a run's stop listener to whatever learns of an interrupt on another thread (the
    // signal watch), or takes it back with nullptr.
    using LendListener = std::function<void(StopListener*)>;

    // Without `lendListener`, an interrupt is seen at the stop check's next tick.
    explicit CliRunHost(std::function<bool()> interruptRequested, LendListener lendListener = {});

    void ShowMessage(const std::string& text) override {
        messages_.push_back(LocalisedRunMessage(text));
    }

    void SetBusyPointer(bool) override {}
    void SetProgressVisible(bool) override {}
    void SetProgress(int, int, int) override {}
    void SetStageLabel(const std::string&) override {}

    bool WriteStatusLine(const std::string&) override { return true; }
    StopAnswer StopRequested() override;
    void SetStopListener(StopListener* listener) override;
    bool StartStopProgram() override { return true; }

    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::function<bool()> interruptRequested_;
    LendListener lendListener_;
    std::vector<std::string> messages_;
};

}  // namespace bulex::cli
