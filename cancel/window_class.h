#pragma once

namespace bulex::cancel {

// The stop window belongs to the main program, and says so to the desktop: it carries the main
// program's window class (WM_CLASS on X11) and desktop entry (the app id on Wayland), so that a
// task bar shows it among the main program's windows, not as a program of its own. The names
// are the main program's (ui/desktop_identity.h), which this program may not include; both are
// checked against the installed desktop entry.
inline constexpr const char* kWindowClass = "bulex";
inline constexpr const char* kWindowInstance = "cancel";
inline constexpr const char* kDesktopFileName = "ru.bulex.bulex";

// Gives this program's windows the names above. Call before the first window is made.
void SetWindowClass();

}  // namespace bulex::cancel
