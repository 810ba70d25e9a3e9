#include "qt_run_host.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <future>
#include <memory>

#include "app_title.h"
#include "engine_texts.h"
#include "message_boxes.h"

namespace bulex::ui {

RunDisplay::RunDisplay(RunWidgets widgets, MessageBoxes& messages)
    : widgets_(widgets), messages_(messages), barMotion_(*widgets.progress) {}

RunDisplay::~RunDisplay() {
    // Takes back a wait pointer still set, as the override belongs to the whole application.
    SetBusyPointer(false);
}

void RunDisplay::SetBusyPointer(bool busy) {
    // Qt stacks override cursors, so a repeated request must not push a second one that a single
    // restore would leave behind.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void RunDisplay::SetProgressVisible(bool visible) {
    widgets_.progress->setVisible(visible);
    barMotion_.SetActive(visible);
}

void RunDisplay::SetProgress(int minimum, int maximum, int value) {
    barMotion_.Show(minimum, maximum, value);
}

void RunDisplay::SetStageLabel(const std::string& caption) {
    widgets_.stageLabel->setText(QString::fromStdString(caption));
}

void RunDisplay::ShowMessage(const std::string& text) {
    // A box shown with the wait pointer would look as though it cannot be answered.
    const bool busy = busy_;
    SetBusyPointer(false);
    messages_.Show(AppTitle(), QString::fromStdString(ShownRunMessage(text)));
    SetBusyPointer(busy);
}

QtRunHost::QtRunHost(QObject* windowSide, RunDisplay& display, StatusFile statusFile,
                     std::function<bool()> startStopProgram)
    : windowSide_(windowSide),
      display_(display),
      statusFile_(std::move(statusFile)),
      startStopProgram_(std::move(startStopProgram)) {}

// The call returns before `f` runs, so closures capture their arguments by value; they also hold
// `this`, so the host must outlive them.
template <typename F>
void QtRunHost::OnWindowThread(F f) {
    // Queued calls of one thread reach the receiver in the order they were made.
    QMetaObject::invokeMethod(windowSide_, std::move(f), Qt::QueuedConnection);
}

void QtRunHost::ShowMessage(const std::string& text) {
    // Brings the bar up to date before the box opens.
    PostProgress();
    // Shared with the closure, which may still run and set the promise after an abandoned wait has
    // returned.
    auto answered = std::make_shared<std::promise<void>>();
    std::future<void> answer = answered->get_future();
    OnWindowThread([this, text, answered] {
        display_.ShowMessage(text);
        answered->set_value();
    });
    using namespace std::chrono_literals;
    // Waits in short slices so that Abandon is noticed within about 50 ms.
    while (answer.wait_for(50ms) != std::future_status::ready) {
        if (abandoned_)
            return;
    }
}

void QtRunHost::SetBusyPointer(bool busy) {
    OnWindowThread([this, busy] { display_.SetBusyPointer(busy); });
}

void QtRunHost::SetProgressVisible(bool visible) {
    PostProgress();
    OnWindowThread([this, visible] { display_.SetProgressVisible(visible); });
}

void QtRunHost::SetProgress(int minimum, int maximum, int value) {
    // Replaces any state not yet posted. With calls 10, 20 and 30 ms after the last post, the
    // first two are overwritten and the third is sent.
    unposted_ = Progress{minimum, maximum, value};
    constexpr std::chrono::milliseconds kPostInterval{30};
    if (std::chrono::steady_clock::now() - lastPost_ >= kPostInterval)
        PostProgress();
}

void QtRunHost::PostProgress() {
    if (!unposted_)
        return;
    const Progress progress = *unposted_;
    unposted_.reset();
    lastPost_ = std::chrono::steady_clock::now();
    OnWindowThread([this, progress] {
        display_.SetProgress(progress.minimum, progress.maximum, progress.value);
    });
}

void QtRunHost::SetStageLabel(const std::string& caption) {
    OnWindowThread([this, caption] { display_.SetStageLabel(caption); });
}

bool QtRunHost::WriteStatusLine(const std::string& line) {
    return statusFile_.WriteStatusLine(line);
}

StopAnswer QtRunHost::StopRequested() {
    if (stopRequested_)
        return StopAnswer::Stop;
    const std::optional<std::string> line = statusFile_.ReadStatusLine();
    if (!line)
        return StopAnswer::StatusUnreadable;
    return *line == StatusFile::kStopLine ? StopAnswer::Stop : StopAnswer::Continue;
}

void QtRunHost::SetStopListener(StopListener* listener) {
    const std::lock_guard lock(listening_);
    listener_ = listener;
    if (listener_ && stopRequested_)
        listener_->StopAsked();
}

void QtRunHost::RequestStop() {
    stopRequested_ = true;
    const std::lock_guard lock(listening_);
    if (listener_)
        listener_->StopAsked();
}

bool QtRunHost::StartStopProgram() {
    return startStopProgram_ ? startStopProgram_() : false;
}

}  // namespace bulex::ui
