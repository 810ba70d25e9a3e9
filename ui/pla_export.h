#pragma once

#include <QString>
#include <QStringList>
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

// Where a PLA export goes, and whether it holds the minimal forms rather than the table.
struct PlaTarget {
    QString path;
    bool minimalForms = false;
};

// Asks what to write, where `contents` offers the table and the minimal forms (the items of
// the choice, the table's first; empty where there is no form to offer), then where. nullopt
// when the user cancels either.
std::optional<PlaTarget> AskPlaTarget(QWidget* parent, const QStringList& contents,
                                      FileDialogs& files, ChoiceDialogs& choices);

// Asks what to write and where: the table's values as minterms or, when `run` holds a minimal
// form of the table shown (else null), a choice between them and its first minimal form.
// The names are the table's. nullopt when the user cancels.
std::optional<PlaExport> AskPlaExport(QWidget* parent, const TruthTable& table, const RunData* run,
                                      FileDialogs& files, ChoiceDialogs& choices);

}  // namespace bulex::ui
