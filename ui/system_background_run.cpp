#include "system_background_run.h"

namespace bulex::ui {

SystemBackgroundRun::SystemBackgroundRun(RunWidgets widgets, MessageBoxes& messages,
                                         StatusFile statusFile,
                                         std::function<bool()> startStopProgram, RunFunction run)
    : BackgroundRunOf(widgets, messages, std::move(statusFile), std::move(startStopProgram)),
      run_(run ? std::move(run) : RunFunction(RunSystemMinimisation)) {}

void SystemBackgroundRun::Start(const FunctionSystem& system, const SystemRunParams& params) {
    StartRun([run = run_, system, params](RunHost& host) { return run(system, params, host); });
}

}  // namespace bulex::ui
