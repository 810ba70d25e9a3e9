#pragma once

#include <optional>
#include <string>

namespace bulex {

// Where the module procedures report misuse: a modal box with an OK button.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// The host's answer when a run asks whether it should stop.
enum class StopAnswer {
    Continue,
    Stop,
    StatusUnreadable,  // the status file cannot be read: the run ends with "File not found"
};

// What a run's stop check lends its host while the run is on, so that a stop asked for on
// another thread is read at the run's next poll rather than at its next tick.
class StopListener {
public:
    // Callable from any thread, any number of times; lock-free, so also from a signal handler.
    virtual void StopAsked() noexcept = 0;

protected:
    ~StopListener() = default;
};

// Everything a minimisation run does outside its own data: the windows, the status file and
// the stop program. What the run writes (the gluing log, the result, the covers) is its data,
// not the host's: the windows show it after the run. Texts are UTF-8; lines end with CR LF.
class RunHost : public MessageSink {
public:
    virtual void SetBusyPointer(bool busy) = 0;
    // Re-shows the main window; the search calls it after every batch.
    virtual void ShowMainWindow() {}
    virtual void SetProgressVisible(bool visible) = 0;
    // The bar's state after each change; value is already clamped into [minimum, maximum].
    virtual void SetProgress(int minimum, int maximum, int value) = 0;
    virtual void SetStageLabel(const std::string& caption) = 0;

    // false when the status file cannot be written.
    virtual bool WriteStatusLine(const std::string& line) = 0;
    // Whether the run is to stop: the stop program asked through the status file, or the user
    // of this process did (the window's stop button, Ctrl+C). Called on the run's thread.
    virtual StopAnswer StopRequested() = 0;
    // The run's stop check, from its start to its end; nullptr once it ends. While it is set,
    // a host that learns of a stop on another thread calls its StopAsked(), and must not once
    // this has returned with nullptr.
    virtual void SetStopListener(StopListener*) {}
    // Starts the stop program from the main program's directory; false when it cannot start.
    virtual bool StartStopProgram() = 0;
};

}  // namespace bulex
