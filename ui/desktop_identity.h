#pragma once

#include <QIcon>

#include "common/window_identity.h"

namespace bulex::ui {

// The instance part of WM_CLASS. Without one of its own it is the file's name, whose Cyrillic
// the Latin-1 property cannot hold.
inline constexpr const char* kWindowInstance = "bulex";

// The program's icon: the installed icon theme's, else the one compiled in.
QIcon ProgramIcon();

// Tells the desktop which program the windows belong to: the window class and instance, the
// desktop entry and the icon of every window. Call before the first window is made.
void SetDesktopIdentity();

}  // namespace bulex::ui
