#include "desktop_identity.h"

#include <QGuiApplication>

namespace bulex::ui {
namespace {

QIcon CompiledIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/%1x%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

QIcon ProgramIcon() {
    return QIcon::fromTheme(kDesktopFileName, CompiledIcon());
}

void SetDesktopIdentity() {
    // Qt names the window class after the application; without a name of its own that is the
    // file's Cyrillic name, which matches no desktop entry.
    QCoreApplication::setApplicationName(kWindowClass);
    // The X11 platform reads the instance from the environment when it makes the first window.
    qputenv("RESOURCE_NAME", kWindowInstance);
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace bulex::ui
