#pragma once

#include <functional>

#include "engine/minimisation_run.h"
#include "run_thread.h"

namespace bulex::ui {

// The minimisation of the main table's function on a thread of its own, one at a time.
class BackgroundRun : public BackgroundRunOf<RunOutcome> {
public:
    // What the thread runs: the minimisation, or a test's script of it.
    using RunFunction = std::function<RunOutcome(const TruthTable& table, const RunParams& params,
                                                 RunHost& host, ProcessTables tables)>;

    // Without `run`, the minimisation.
    BackgroundRun(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                  std::function<bool()> startStopProgram, RunFunction run = {});

    // Starts the run of a copy of `table`; `tables` are what the process window shows now.
    void Start(const TruthTable& table, const RunParams& params, const ProcessTables& tables);

private:
    RunFunction run_;
};

}  // namespace bulex::ui
