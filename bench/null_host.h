/*
 * Answers the engine's host calls with empty bodies and two fixed replies, and holds no state, so
 * one object can serve several runs in turn.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/run_host.h"

namespace bulex {

// A host that shows nothing: the benchmarks time the engine alone.
class NullHost : public RunHost {
public:
    void ShowMessage(const std::string&) override {}
    void SetBusyPointer(bool) override {}
    void SetProgressVisible(bool) override {}
    void SetProgress(int, int, int) override {}
    void SetStageLabel(const std::string&) override {}
    void ClearLogs() override {}
    void AppendLog(const std::string&) override {}
    void AppendResult(const std::string&) override {}
    void ClearCoverLists() override {}
    void AddCoverItem(const std::string&) override {}
    void EnableCoverLists() override {}
    void WriteStatusLine(const std::string&) override {}
    // Gives the same text on every call, never nullopt, whatever WriteStatusLine was passed.
    std::optional<std::string> ReadStatusLine() override { return std::string("Bulex started"); }
    // Reports success without starting a process.
    bool StartStopProgram() override { return true; }
};

}  // namespace bulex
