#pragma once

#include <QString>
#include <optional>
#include <string>

#include "engine/run_data.h"
#include "engine/truth_table.h"

class QWidget;

namespace bulex::ui {

class ChoiceDialogs;
class FileDialogs;

// A PLA file to be written.
struct PlaExport {
    QString path;
    std::string bytes;
};

// Asks what to write and where: the table's values as minterms or, when `run` holds a minimal
// form of the table shown (else null), a choice between them and its first minimal form.
// The names are the table's. nullopt when the user cancels.
std::optional<PlaExport> AskPlaExport(QWidget* parent, const TruthTable& table, const RunData* run,
                                      FileDialogs& files, ChoiceDialogs& choices);

}  // namespace bulex::ui
