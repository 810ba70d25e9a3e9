#include "ui/desktop_identity.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/support/desktop_entry.h"

namespace bulex::ui::test {
namespace {

QString DesktopEntryValue(const QString& key) {
    return bulex::test::DesktopEntryValue(BULEX_DESKTOP_ENTRY, key);
}

TEST(DesktopIdentityTest, TheWindowsNameTheDesktopEntryAndCarryTheIcon) {
    SetDesktopIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), DesktopEntryValue("StartupWMClass"))
        << "Qt names the window class after the application";
    EXPECT_EQ(QGuiApplication::desktopFileName() + ".desktop",
              QString(BULEX_DESKTOP_ENTRY).section('/', -1));
    EXPECT_EQ(DesktopEntryValue("Icon"), kDesktopFileName);
    // The instance is the program's Latin name, not the file's Cyrillic one.
    EXPECT_EQ(qgetenv("RESOURCE_NAME"), kWindowInstance);
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(48, 48).isNull());
}

// Without the icon installed in a theme the icon compiled in serves, in every size drawn.
TEST(DesktopIdentityTest, TheCompiledIconServesWhereNoThemeHasIt) {
    QIcon::setThemeSearchPaths({});
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes().size(), 8);
    EXPECT_EQ(icon.pixmap(256, 256).size(), QSize(256, 256));
}

}  // namespace
}  // namespace bulex::ui::test
