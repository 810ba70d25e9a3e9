#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "common/status_file.h"
#include "engine/system/system_run.h"
#include "qt_run_host.h"

namespace bulex::ui {

// One minimisation of a system at a time on a thread of its own, as BackgroundRun runs the
// single function's: the window stays painted and the bar moves, and the outcome is taken in
// one piece at `finished`.
class SystemBackgroundRun : public QObject {
    Q_OBJECT

public:
    // What the thread runs: the system's minimisation, or a test's script of it.
    using RunFunction = std::function<SystemOutcome(const FunctionSystem& system,
                                                    const SystemRunParams& params, RunHost& host)>;

    // Without `run`, RunSystemMinimisation.
    SystemBackgroundRun(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                        std::function<bool()> startStopProgram, RunFunction run = {});
    // A run still working is asked to stop and waited for.
    ~SystemBackgroundRun() override;

    bool Running() const { return thread_ != nullptr; }
    // Starts the run of a copy of `system`; nothing while a run works.
    void Start(const FunctionSystem& system, const SystemRunParams& params);
    // The run ends by its quiet ending at its next stop check.
    void RequestStop();
    // After `finished`: the outcome, moved out.
    SystemOutcome TakeOutcome() { return std::move(outcome_); }

signals:
    void finished();

private:
    void Ended();

    RunFunction run_;
    RunDisplay display_;
    QtRunHost host_;
    std::unique_ptr<QThread> thread_;
    FunctionSystem system_;
    SystemRunParams params_;
    SystemOutcome outcome_;
};

}  // namespace bulex::ui
