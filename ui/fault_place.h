#pragma once

class QLineEdit;

namespace bulex::ui {

// Puts the focus in `box` with the character at `position` selected: the place a formula's
// fault lies, counted in characters from 1 as the reader counts them. A place past the end puts
// the cursor at the end.
void ShowFaultPlace(QLineEdit* box, int position);

}  // namespace bulex::ui
