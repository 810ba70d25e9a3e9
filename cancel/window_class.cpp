#include "window_class.h"

#include <QGuiApplication>

namespace bulex::cancel {

void SetWindowClass() {
    // Qt names the window class after the application, else after the file, "Cancel".
    QCoreApplication::setApplicationName(kWindowClass);
    // The X11 platform reads the instance from the environment when it makes the first window;
    // the main program's own value, inherited, would name this window as one of its own.
    qputenv("RESOURCE_NAME", kWindowInstance);
    QGuiApplication::setDesktopFileName(kDesktopFileName);
}

}  // namespace bulex::cancel
