#pragma once

#include <QIcon>

namespace bulex::ui {

// The name of the program's desktop entry and of its icon in the icon theme.
inline constexpr const char* kDesktopFileName = "ru.bulex.bulex";
// The class of the program's windows, WM_CLASS on X11: the desktop entry's StartupWMClass, by
// which a dock matches the windows to the entry. The stop program's windows carry it too.
inline constexpr const char* kWindowClass = "bulex";
// The instance part of WM_CLASS. Without one of its own it is the file's name, whose Cyrillic
// the Latin-1 property cannot hold.
inline constexpr const char* kWindowInstance = "bulex";

// The program's icon: the installed icon theme's, else the one compiled in.
QIcon ProgramIcon();

// Tells the desktop which program the windows belong to: the window class and instance, the
// desktop entry and the icon of every window. Call before the first window is made.
void SetDesktopIdentity();

}  // namespace bulex::ui
