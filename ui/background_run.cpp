#include "background_run.h"

namespace bulex::ui {

BackgroundRun::BackgroundRun(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                             std::function<bool()> startStopProgram, RunFunction run)
    : BackgroundRunOf(widgets, messages, std::move(statusFile), std::move(startStopProgram)),
      run_(run ? std::move(run) : RunFunction(RunMinimisation)) {}

void BackgroundRun::Start(const TruthTable& table, const RunParams& params,
                          const ProcessTables& tables) {
    StartRun([run = run_, table, params, tables](RunHost& host) mutable {
        return run(table, params, host, std::move(tables));
    });
}

}  // namespace bulex::ui
