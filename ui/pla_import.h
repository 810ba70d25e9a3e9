#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace bulex::ui {

class ChoiceDialogs;
class FileDialogs;
class MessageBoxes;

// What a PLA file sets: the main window's table, or the system window's outputs.
struct PlaImport {
    int n = 0;
    std::string namesText;  // the labels joined by single spaces; empty without .ilb
    // The output taken into the table: 2^n values "0", "1" or "-", set 0 first. Empty when
    // every output is taken as a system.
    std::string values;
    // Taken as a system: every output's values, and their names from .ob (empty without it,
    // or where it names two outputs alike).
    std::vector<std::string> outputs;
    std::vector<std::string> outputNames;

    bool AsSystem() const { return !outputs.empty(); }
};

// Where the import asks the user and tells them.
struct PlaImportDialogs {
    FileDialogs& files;
    ChoiceDialogs& choices;
    MessageBoxes& messages;
};

// What the file is read into.
enum class PlaImportInto {
    // One output; of several the user picks one from their list, or the last item "все выходы
    // как система" to take them all as a system.
    Table,
    // Every output.
    System,
};

// Asks for a PLA file and reads it. A file that cannot be read or is refused (also one of
// more than kMaxWindowSystemOutputs outputs taken as a system) is named in a message with the
// reason and, from the reader, the line. nullopt when nothing is to change: cancelled or
// refused.
std::optional<PlaImport> AskPlaImport(QWidget* parent, const PlaImportDialogs& dialogs,
                                      PlaImportInto into = PlaImportInto::Table);

}  // namespace bulex::ui
