#pragma once

#include <QString>

namespace bulex::ui {

// The main window's caption and the application title once the program has started.
inline constexpr const char* kMainTitle = "Булекс";
// The title before the single-copy check has let the program go on.
inline constexpr const char* kStartTitle = "Bulex";

// The application title in force: the caption of every message box.
QString AppTitle();
void SetAppTitle(const QString& title);

}  // namespace bulex::ui
