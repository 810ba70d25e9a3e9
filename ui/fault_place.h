#pragma once

class QLineEdit;

namespace bulex {
struct FormulaError;
}

namespace bulex::ui {

// Puts the focus in `box` with the fault's characters selected: the whole name or sign that
// `error` spans, counted in characters from 1 as the reader counts them. A place past the end
// puts the cursor at the end.
void ShowFaultPlace(QLineEdit* box, const FormulaError& error);

}  // namespace bulex::ui
