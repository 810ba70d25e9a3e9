#include "qt_run_host.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>

#include "app_title.h"
#include "message_boxes.h"

namespace bulex::ui {

QtRunHost::QtRunHost(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
                     std::function<bool()> startStopProgram)
    : widgets_(std::move(widgets)),
      messages_(messages),
      statusFile_(std::move(statusFile)),
      startStopProgram_(std::move(startStopProgram)) {}

QtRunHost::~QtRunHost() {
    SetBusyPointer(false);
}

void QtRunHost::ShowMessage(const std::string& text) {
    // A box shown with the wait pointer would look as though it cannot be answered.
    const bool busy = busy_;
    SetBusyPointer(false);
    messages_.Show(AppTitle(), QString::fromStdString(text));
    SetBusyPointer(busy);
}

void QtRunHost::SetBusyPointer(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtRunHost::ShowMainWindow() {
    // Paint and timer events only: the user's clicks and keys wait until the run has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtRunHost::SetProgressVisible(bool visible) {
    widgets_.progress->setVisible(visible);
    if (visible)
        widgets_.progress->repaint();
}

void QtRunHost::SetProgress(int minimum, int maximum, int value) {
    QProgressBar* bar = widgets_.progress;
    if (bar->minimum() == minimum && bar->maximum() == maximum && bar->value() == value)
        return;
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    // Gluing moves the bar once per term, millions of times in full output: the stages run on
    // this thread, so each repaint is paid for in the run's time.
    constexpr qint64 kRepaintIntervalMs = 40;
    if (bar->isVisible() && (!sinceRepaint_.isValid() || value == maximum ||
                             sinceRepaint_.elapsed() >= kRepaintIntervalMs)) {
        bar->repaint();
        sinceRepaint_.start();
    }
}

void QtRunHost::SetStageLabel(const std::string& caption) {
    widgets_.stageLabel->setText(QString::fromStdString(caption));
}

void QtRunHost::ClearLogs() {
    ClearTexts();
}

void QtRunHost::AppendLog(const std::string& text) {
    log_ += text;
}

void QtRunHost::AppendResult(const std::string& text) {
    widgets_.appendResult(text);
}

void QtRunHost::ClearCoverLists() {
    for (QComboBox* list : widgets_.coverLists) {
        list->setEnabled(false);
        list->clear();
    }
}

void QtRunHost::AddCoverItem(const std::string& text) {
    for (QComboBox* list : widgets_.coverLists)
        list->addItem(QString::fromStdString(text));
}

void QtRunHost::EnableCoverLists() {
    for (QComboBox* list : widgets_.coverLists) {
        list->setEnabled(true);
        if (list->count() > 0)
            list->setCurrentIndex(0);
    }
}

void QtRunHost::WriteStatusLine(const std::string& line) {
    statusFile_.WriteStatusLine(line);
}

std::optional<std::string> QtRunHost::ReadStatusLine() {
    return statusFile_.ReadStatusLine();
}

bool QtRunHost::StartStopProgram() {
    return startStopProgram_ ? startStopProgram_() : false;
}

}  // namespace bulex::ui
