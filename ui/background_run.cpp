/*
 * Runs one minimisation on a worker thread and hands its outcome back on the thread that owns this
 * object. Start copies the input into members, the worker fills outcome_, and Ended clears the
 * thread before emitting finished. A set thread_ means the members belong to the worker.
 */
#include "background_run.h"

namespace bulex::ui {

BackgroundRun::BackgroundRun(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                             std::function<bool()> startStopProgram, RunFunction run)
    : run_(run ? std::move(run) : RunFunction(RunMinimisation)),
      display_(widgets, messages),
      host_(this, display_, std::move(statusFile), std::move(startStopProgram)) {}

BackgroundRun::~BackgroundRun() {
    if (!thread_)
        return;
    host_.RequestStop();
    host_.Abandon();
    // The worker uses this object's members, so they may not be destroyed before it has ended.
    thread_->wait();
}

void BackgroundRun::Start(const TruthTable& table, const RunParams& params,
                          const ProcessTables& tables) {
    // A second start would overwrite the input the worker is reading, so it is ignored.
    if (thread_)
        return;
    table_ = table;
    params_ = params;
    tables_ = tables;
    outcome_ = RunOutcome{};
    thread_.reset(QThread::create([this] {
        try {
            outcome_ = run_(table_, params_, host_, std::move(tables_));
        } catch (...) {
            // The run catches its own failures; anything else must not take the program down.
            outcome_ = RunOutcome{};
            outcome_.ending = RunEnding::Error;
        }
    }));
    // The signal comes from the worker; queuing it makes Ended run in this object's thread.
    connect(thread_.get(), &QThread::finished, this, &BackgroundRun::Ended, Qt::QueuedConnection);
    thread_->start();
}

void BackgroundRun::RequestStop() {
    if (thread_)
        host_.RequestStop();
}

void BackgroundRun::Ended() {
    // finished is emitted shortly before the thread has really stopped.
    thread_->wait();
    // Releasing first makes Running() false before finished goes out, so a receiver can start the
    // next run.
    thread_.release()->deleteLater();  // it is still delivering this very signal
    host_.Reset();
    emit finished();
}

}  // namespace bulex::ui
