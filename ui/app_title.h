#pragma once

#include <QString>

namespace bulex::ui {

// The main window's caption and the application title once the program has started: the
// program's name in the language in force.
QString MainTitle();
// The title before the single-copy check has let the program go on.
inline constexpr const char* kStartTitle = "Bulex";

// The application title in force, MainTitle() until set: the caption of every message box.
QString AppTitle();
void SetAppTitle(const QString& title);

}  // namespace bulex::ui
