#include "cancel/window_class.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/support/desktop_entry.h"

namespace bulex::cancel {
namespace {

QString DesktopEntryValue(const QString& key) {
    return bulex::test::DesktopEntryValue(BULEX_DESKTOP_ENTRY, key);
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
