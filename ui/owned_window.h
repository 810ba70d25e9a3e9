#pragma once

class QWidget;

namespace bulex::ui {

// Shows `window` as a window that `owner` owns: the window system keeps it above its owner
// (its transient parent), and each time it opens it stands centred over the owner, inside the
// owner's screen, wherever the owner has moved since. It is raised and takes the focus.
void ShowOwned(QWidget* window, QWidget* owner);

// Shows `window`, a window of its own that works beside `owner`: each time it opens it stands
// beside the owner on the owner's screen, covering it only where the screen has no room
// (see BesidePlace). Shown already, it keeps its place. It is raised and takes the focus.
void ShowBeside(QWidget* window, QWidget* owner);

}  // namespace bulex::ui
