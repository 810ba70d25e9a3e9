#pragma once

class QWidget;

namespace bulex::ui {

// Escape hides `window`, wherever its focus is, as it closes a dialog.
void HideOnEscape(QWidget* window);

}  // namespace bulex::ui
