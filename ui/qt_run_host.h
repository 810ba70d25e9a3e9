#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "bar_motion.h"
#include "common/status_file.h"
#include "engine/run_host.h"

class QLabel;
class QObject;
class QProgressBar;

namespace bulex::ui {

class MessageBoxes;

// The widgets a run shows its state in.
struct RunWidgets {
    QProgressBar* progress = nullptr;  // PBar1
    QLabel* stageLabel = nullptr;      // lblBar
};

// The window's side of a run: the bar, the label, the pointer and the messages, changed on
// the window's thread only.
class RunDisplay {
public:
    RunDisplay(RunWidgets widgets, MessageBoxes& messages);
    ~RunDisplay();
    RunDisplay(const RunDisplay&) = delete;
    RunDisplay& operator=(const RunDisplay&) = delete;

    void SetBusyPointer(bool busy);
    void SetProgressVisible(bool visible);
    void SetProgress(int minimum, int maximum, int value);
    void SetStageLabel(const std::string& caption);
    void ShowMessage(const std::string& text);

private:
    RunWidgets widgets_;
    MessageBoxes& messages_;
    BarMotion barMotion_;
    bool busy_ = false;
};

// The run's host on the run's own thread. The status file and the stop program are used from
// there; what the widgets show is handed to `display` on the window's thread, through
// `windowSide`'s event queue, in the order the run asked for it. A message waits for the
// user's OK, as the run expects, unless the window side is going away.
class QtRunHost : public RunHost {
public:
    QtRunHost(QObject* windowSide, RunDisplay& display, StatusFile statusFile,
              std::function<bool()> startStopProgram);

    void ShowMessage(const std::string& text) override;

    void SetBusyPointer(bool busy) override;
    void SetProgressVisible(bool visible) override;
    void SetProgress(int minimum, int maximum, int value) override;
    void SetStageLabel(const std::string& caption) override;

    bool WriteStatusLine(const std::string& line) override;
    // A stop when the window asked for one, else what the stop program wrote in the status file.
    StopAnswer StopRequested() override;
    void SetStopListener(StopListener* listener) override;
    bool StartStopProgram() override;

    // From the window's thread: the run ends by its quiet ending at its next stop check's poll.
    void RequestStop();
    // From the window's thread, before it stops waiting for the run: a message no longer
    // waits for an answer that will not come.
    void Abandon() { abandoned_ = true; }
    // Between runs: ready for the next one.
    void Reset() {
        stopRequested_ = false;
        abandoned_ = false;
        unposted_.reset();
    }

private:
    template <typename F>
    void OnWindowThread(F f);
    void PostProgress();

    QObject* windowSide_;  // outlives the run: its owner waits for the run to end
    RunDisplay& display_;
    StatusFile statusFile_;
    std::function<bool()> startStopProgram_;
    std::atomic<bool> stopRequested_ = false;
    std::atomic<bool> abandoned_ = false;
    std::mutex listening_;              // RequestStop tells the listener while the run may drop it
    StopListener* listener_ = nullptr;  // under listening_

    struct Progress {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
    };
    // The bar moves once per term in gluing, millions of times: it is handed over a few
    // times a second, and the latest state before the bar is hidden.
    std::optional<Progress> unposted_;
    std::chrono::steady_clock::time_point lastPost_{};
};

}  // namespace bulex::ui
