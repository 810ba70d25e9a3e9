#pragma once

class QWidget;

namespace bulex::ui {

// Shows `window` as a window that `owner` owns: the window system keeps it above its owner
// (its transient parent), and at its first showing it stands centred over the owner, inside the
// owner's screen. Afterwards it keeps the place it was shown or moved to. It is raised and
// takes the focus.
void ShowOwned(QWidget* window, QWidget* owner);

}  // namespace bulex::ui
