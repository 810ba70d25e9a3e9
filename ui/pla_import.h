#pragma once

#include <optional>
#include <string>

class QWidget;

namespace bulex::ui {

class ChoiceDialogs;
class FileDialogs;
class MessageBoxes;

// What a PLA file sets in the main window.
struct PlaImport {
    int n = 0;
    std::string values;     // 2^n values "0", "1" or "-", set 0 first
    std::string namesText;  // the labels joined by single spaces; empty without .ilb
};

// Where the import asks the user and tells them.
struct PlaImportDialogs {
    FileDialogs& files;
    ChoiceDialogs& choices;
    MessageBoxes& messages;
};

// Asks for a PLA file and reads it; of several outputs the user picks one from their list.
// A file that cannot be read or is refused is named in a message with the reason and, from the
// reader, the line. nullopt when nothing is to change: cancelled or refused.
std::optional<PlaImport> AskPlaImport(QWidget* parent, const PlaImportDialogs& dialogs);

}  // namespace bulex::ui
