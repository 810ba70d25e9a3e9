#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <vector>

#include "common/status_file.h"
#include "engine/run_host.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QWidget;

namespace bulex::ui {

class MessageBoxes;

// The widgets a run writes to; the result box is reached through a callback so the window
// keeps its text exactly as the run wrote it.
struct RunWidgets {
    QWidget* window = nullptr;
    QProgressBar* progress = nullptr;    // PBar1
    QLabel* stageLabel = nullptr;        // lblBar
    std::vector<QComboBox*> coverLists;  // Combo1 of each window that has one
    std::function<void(const std::string&)> appendResult;
};

// The run's host with widgets. The run keeps the user-interface thread; the host repaints the
// progress bar and lets paint events through, never user input.
class QtRunHost : public RunHost {
public:
    QtRunHost(RunWidgets widgets, MessageBoxes& messages, StatusFile statusFile,
              std::function<bool()> startStopProgram);
    ~QtRunHost() override;

    void ShowMessage(const std::string& text) override;

    void SetBusyPointer(bool busy) override;
    void ShowMainWindow() override;
    void SetProgressVisible(bool visible) override;
    void SetProgress(int minimum, int maximum, int value) override;
    void SetStageLabel(const std::string& caption) override;

    void ClearLogs() override;
    void AppendLog(const std::string& text) override;
    void AppendResult(const std::string& text) override;

    void ClearCoverLists() override;
    void AddCoverItem(const std::string& text) override;
    void EnableCoverLists() override;

    void WriteStatusLine(const std::string& line) override;
    std::optional<std::string> ReadStatusLine() override;
    bool StartStopProgram() override;

    // txtSkl and txtTab: the gluing log, and the second box that is only ever emptied.
    const std::string& LogText() const { return log_; }
    const std::string& TabText() const { return tab_; }
    void ClearTexts() {
        log_.clear();
        tab_.clear();
    }
    const StatusFile& Status() const { return statusFile_; }

private:
    RunWidgets widgets_;
    MessageBoxes& messages_;
    StatusFile statusFile_;
    std::function<bool()> startStopProgram_;
    std::string log_;
    std::string tab_;
    bool busy_ = false;
    QElapsedTimer sinceRepaint_;  // the bar is repainted a few times a second, not per step
};

}  // namespace bulex::ui
