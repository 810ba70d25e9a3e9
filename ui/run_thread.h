#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

#include "common/status_file.h"
#include "engine/run_outcome.h"
#include "qt_run_host.h"

namespace bulex::ui {

// One run at a time on a thread of its own, so that the window stays painted and the bar moves
// while it works: the host hands what the run shows to the window's thread, and a stop request
// reaches the run at its next stop check. BackgroundRunOf adds the outcome.
class RunThread : public QObject {
    Q_OBJECT

public:
    RunThread(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
              std::function<bool()> startStopProgram);
    // A run still working is asked to stop and waited for.
    ~RunThread() override;

    bool Running() const { return thread_ != nullptr; }
    // The run ends by its quiet ending at its next stop check.
    void RequestStop();

signals:
    // On the window's thread, once the run has returned.
    void finished();

protected:
    // Runs `work` with the host on a new thread; nothing while a run works. `work` throws nothing.
    void StartWork(std::function<void(RunHost&)> work);
    // Asks a run still working to stop and waits for it: before what it writes to goes.
    void StopAndWait();

private:
    void Ended();

    RunDisplay display_;
    QtRunHost host_;
    std::unique_ptr<QThread> thread_;
};

// A run whose outcome (RunOutcome, SystemOutcome) is taken in one piece at `finished`. The run
// works on copies: nothing the windows show changes until then. A failure the run does not
// catch itself becomes an outcome with the ending Error rather than taking the program down.
template <typename Outcome>
class BackgroundRunOf : public RunThread {
public:
    using RunThread::RunThread;
    ~BackgroundRunOf() override { StopAndWait(); }

    // After `finished`: the outcome, moved out.
    Outcome TakeOutcome() { return std::move(outcome_); }

protected:
    // Starts `run`, which holds copies of what it runs on; nothing while a run works.
    void StartRun(std::function<Outcome(RunHost&)> run) {
        if (Running())
            return;
        outcome_ = Outcome{};
        StartWork([this, run = std::move(run)](RunHost& host) {
            try {
                outcome_ = run(host);
            } catch (...) {
                outcome_ = Outcome{};
                outcome_.ending = RunEnding::Error;
            }
        });
    }

private:
    Outcome outcome_;
};

}  // namespace bulex::ui
