#include "window_identity.h"

#include <QGuiApplication>

namespace bulex {

void SetWindowIdentity(const char* instance) {
    // Qt names the window class after the application; without a name of its own that is the
    // file's name, which matches no desktop entry.
    QCoreApplication::setApplicationName(kWindowClass);
    // The X11 platform reads the instance from the environment when it makes the first window;
    // a value inherited from the main program would name a stop window as one of its own.
    qputenv("RESOURCE_NAME", instance);
    QGuiApplication::setDesktopFileName(kDesktopFileName);
}

}  // namespace bulex
