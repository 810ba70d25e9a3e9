#pragma once

#include <functional>

#include "engine/system/system_run.h"
#include "run_thread.h"

namespace bulex::ui {

// The minimisation of a system on a thread of its own, one at a time, as BackgroundRun runs the
// single function's.
class SystemBackgroundRun : public BackgroundRunOf<SystemOutcome> {
public:
    // What the thread runs: the system's minimisation, or a test's script of it.
    using RunFunction = std::function<SystemOutcome(const FunctionSystem& system,
                                                    const SystemRunParams& params, RunHost& host)>;

    // Without `run`, RunSystemMinimisation.
    SystemBackgroundRun(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                        std::function<bool()> startStopProgram, RunFunction run = {});

    // Starts the run of a copy of `system`; nothing while a run works.
    void Start(const FunctionSystem& system, const SystemRunParams& params);

private:
    RunFunction run_;
};

}  // namespace bulex::ui
