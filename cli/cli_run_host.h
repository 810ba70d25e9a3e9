#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/run_host.h"

namespace bulex::cli {

// The run's host without windows: it keeps the texts the run writes for the windows, and
// answers the search's stop check with "cancel" once an interrupt was requested. There is no
// stop program and no status file to share, so those calls do nothing.
class CliRunHost : public RunHost {
public:
    explicit CliRunHost(std::function<bool()> interruptRequested);

    void ShowMessage(const std::string& text) override { messages_.push_back(text); }

    void SetBusyPointer(bool) override {}
    void SetProgressVisible(bool) override {}
    void SetProgress(int, int, int) override {}
    void SetStageLabel(const std::string&) override {}

    void ClearLogs() override { log_.clear(); }
    void AppendLog(const std::string& text) override { log_ += text; }
    void AppendResult(const std::string& text) override { result_ += text; }

    void ClearCoverLists() override { coverItems_.clear(); }
    void AddCoverItem(const std::string& text) override { coverItems_.push_back(text); }
    void EnableCoverLists() override {}

    void WriteStatusLine(const std::string&) override {}
    std::optional<std::string> ReadStatusLine() override;
    bool StartStopProgram() override { return true; }

    // Texts as the run wrote them, lines ended by CR LF.
    const std::string& LogText() const { return log_; }
    const std::string& ResultText() const { return result_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    const std::vector<std::string>& CoverItems() const { return coverItems_; }

private:
    std::function<bool()> interruptRequested_;
    std::string log_;
    std::string result_;
    std::vector<std::string> messages_;
    std::vector<std::string> coverItems_;
};

}  // namespace bulex::cli
