#include "run_thread.h"

namespace bulex::ui {

RunThread::RunThread(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                     std::function<bool()> startStopProgram)
    : display_(widgets, messages),
      host_(this, display_, std::move(statusFile), std::move(startStopProgram)) {}

RunThread::~RunThread() {
    StopAndWait();
}

void RunThread::StopAndWait() {
    if (!thread_)
        return;
    host_.RequestStop();
    host_.Abandon();
    thread_->wait();
}

void RunThread::StartWork(std::function<void(RunHost&)> work) {
    if (thread_)
        return;
    thread_.reset(QThread::create([this, work = std::move(work)] { work(host_); }));
    connect(thread_.get(), &QThread::finished, this, &RunThread::Ended, Qt::QueuedConnection);
    thread_->start();
}

void RunThread::RequestStop() {
    if (thread_)
        host_.RequestStop();
}

void RunThread::Ended() {
    thread_->wait();
    thread_.release()->deleteLater();  // it is still delivering this very signal
    host_.Reset();
    emit finished();
}

}  // namespace bulex::ui
