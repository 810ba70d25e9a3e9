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
    SetWindowIdentity(kWindowInstance);
    QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace bulex::ui
