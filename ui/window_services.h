#pragma once

#include <filesystem>
#include <functional>

namespace bulex::ui {

class ChoiceDialogs;
class FileDialogs;
class MessageBoxes;

// What a window that runs a minimisation reaches outside itself: the dialogs and messages, the
// status file's directory and the stop program. main() passes the real ones, tests their own
// answers; the main window hands its own on to the windows it makes.
struct WindowServices {
    MessageBoxes* messages = nullptr;
    FileDialogs* files = nullptr;
    ChoiceDialogs* choices = nullptr;
    std::filesystem::path statusDirectory;  // where sync.dat lies
    std::function<bool()> startStopProgram;
};

}  // namespace bulex::ui
