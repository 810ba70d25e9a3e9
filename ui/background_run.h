#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "common/status_file.h"
#include "engine/minimisation_run.h"
#include "qt_run_host.h"

namespace bulex::ui {

// One minimisation at a time on a thread of its own, so that the windows stay painted and
// the bar moves while it works. It works on copies: nothing the windows show changes until
// `finished`, when the outcome is taken in one piece.
class BackgroundRun : public QObject {
    Q_OBJECT

public:
    // What the thread runs: the minimisation, or a test's script of it.
    using RunFunction = std::function<RunOutcome(const TruthTable& table, const RunParams& params,
                                                 RunHost& host, ProcessTables tables)>;

    // Without `run`, the minimisation.
    BackgroundRun(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                  std::function<bool()> startStopProgram, RunFunction run = {});
    // A run still working is asked to stop and waited for.
    ~BackgroundRun() override;

    bool Running() const { return thread_ != nullptr; }
    // Starts the run of `table`; `tables` are what the process window shows now.
    void Start(const TruthTable& table, const RunParams& params, const ProcessTables& tables);
    // The run ends by its quiet ending at its next stop check.
    void RequestStop();
    // After `finished`: the outcome, moved out.
    RunOutcome TakeOutcome() { return std::move(outcome_); }

signals:
    void finished();

private:
    void Ended();

    RunFunction run_;
    RunDisplay display_;
    QtRunHost host_;
    std::unique_ptr<QThread> thread_;
    TruthTable table_;
    RunParams params_;
    ProcessTables tables_;  // what the run starts from
    RunOutcome outcome_;
};

}  // namespace bulex::ui
