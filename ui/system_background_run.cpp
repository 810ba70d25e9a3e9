#include "system_background_run.h"

namespace bulex::ui {

SystemBackgroundRun::SystemBackgroundRun(RunWidgets widgets, MessageBoxes& messages,
                                         StatusFile statusFile,
                                         std::function<bool()> startStopProgram, RunFunction run)
    : run_(run ? std::move(run) : RunFunction(RunSystemMinimisation)),
      display_(widgets, messages),
      host_(this, display_, std::move(statusFile), std::move(startStopProgram)) {}

SystemBackgroundRun::~SystemBackgroundRun() {
    if (!thread_)
        return;
    host_.RequestStop();
    host_.Abandon();
    thread_->wait();
}

void SystemBackgroundRun::Start(const FunctionSystem& system, const SystemRunParams& params) {
    if (thread_)
        return;
    system_ = system;
    params_ = params;
    outcome_ = SystemOutcome{};
    thread_.reset(QThread::create([this] {
        try {
            outcome_ = run_(system_, params_, host_);
        } catch (...) {
            // The run catches its own failures; anything else must not take the program down.
            outcome_ = SystemOutcome{};
            outcome_.ending = RunEnding::Error;
        }
    }));
    connect(thread_.get(), &QThread::finished, this, &SystemBackgroundRun::Ended,
            Qt::QueuedConnection);
    thread_->start();
}

void SystemBackgroundRun::RequestStop() {
    if (thread_)
        host_.RequestStop();
}

void SystemBackgroundRun::Ended() {
    thread_->wait();
    thread_.release()->deleteLater();  // it is still delivering this very signal
    host_.Reset();
    emit finished();
}

}  // namespace bulex::ui
