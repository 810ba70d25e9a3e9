#include "cancel/window_class.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

namespace bulex::cancel {
namespace {

// The value of `key` in the main program's desktop entry.
QString DesktopEntryValue(const QString& key) {
    QFile entry(BULEX_DESKTOP_ENTRY);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression line("^" + key + "=(.*)$", QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(entry.readAll())).captured(1);
}

// A task bar groups windows by class and desktop entry: the stop window's are the main
// program's, and its instance is Latin-1 as the property holds it.
TEST(WindowClassTest, TheStopWindowNamesTheMainProgramsClassAndEntry) {
    SetWindowClass();
    EXPECT_EQ(QCoreApplication::applicationName(), DesktopEntryValue("StartupWMClass"));
    EXPECT_EQ(QGuiApplication::desktopFileName() + ".desktop",
              QString(BULEX_DESKTOP_ENTRY).section('/', -1));
    const QByteArray instance = qgetenv("RESOURCE_NAME");
    EXPECT_EQ(instance, kWindowInstance);
    EXPECT_EQ(QString::fromLatin1(instance).toLatin1(), instance);
}

}  // namespace
}  // namespace bulex::cancel
