#pragma once

namespace bulex {

// The name of the program's desktop entry and of its icon in the icon theme.
inline constexpr const char* kDesktopFileName = "ru.bulex.bulex";
// The class of the program's windows, WM_CLASS on X11: the desktop entry's StartupWMClass, by
// which a dock matches the windows to the entry. The stop program's windows carry it too, so
// that a task bar shows them among the main program's.
inline constexpr const char* kWindowClass = "bulex";

// Names this process's windows to the desktop: the class and desktop entry above, and
// `instance` as the instance part of WM_CLASS, Latin as the property holds it. Call before
// the first window is made.
void SetWindowIdentity(const char* instance);

}  // namespace bulex
