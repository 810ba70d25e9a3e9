#pragma once

#include <optional>

#include "engine/system/function_system.h"
#include "engine/system/system_run.h"
#include "pla_export.h"

class QWidget;

namespace bulex::ui {

class ChoiceDialogs;
class FileDialogs;

// Asks what to write and where: the system's value columns as one PLA file of several outputs
// or, when `forms` holds the minimised system shown (else null), a choice between them and its
// minimal forms, one cube per distinct term. nullopt when the user cancels.
std::optional<PlaExport> AskSystemPlaExport(QWidget* parent, const FunctionSystem& system,
                                            const SystemMinimisation* forms, FileDialogs& files,
                                            ChoiceDialogs& choices);

}  // namespace bulex::ui
