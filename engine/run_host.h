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
    // nullopt when the status file cannot be read.
    virtual std::optional<std::string> ReadStatusLine() = 0;
    // Starts the stop program from the main program's directory; false when it cannot start.
    virtual bool StartStopProgram() = 0;
};

}  // namespace bulex
