#pragma once

#include "common/window_identity.h"

namespace bulex::cancel {

// The stop window belongs to the main program, and says so to the desktop: it carries the main
// program's window class and desktop entry (common/window_identity.h), with an instance of its
// own.
inline constexpr const char* kWindowInstance = "cancel";

// Gives this program's windows those names. Call before the first window is made.
void SetWindowClass();

}  // namespace bulex::cancel
