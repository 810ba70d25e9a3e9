// The windows of fixed size tell the window system so in both ways it reads: no maximise
// button among their hints, and a least size equal to the largest.
#include "ui/fixed_window.h"

#include <gtest/gtest.h>

#include "window_fixture.h"
#include "window_openers.h"

namespace bulex::ui::test {
namespace {

QWidget* OpenMain(MainWindow& w) {
    w.show();
    return &w;
}

class FixedWindowTest : public WindowTest {};

TEST_F(FixedWindowTest, FixedWindowsOfferNoMaximiseButton) {
    const struct {
        const char* label;
        OpenWindow open;
        bool minimise;
    } windows[] = {{"main", OpenMain, true},        {"process", OpenProcess, true},
                   {"options", OpenOptions, false}, {"help", OpenHelp, false},
                   {"about", OpenAbout, false},     {"names", OpenNames, false},
                   {"formula", OpenFormula, false}, {"check", OpenCheck, false}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.label);
        QWidget* shown = w.open(window);
        const Qt::WindowFlags flags = shown->windowFlags();
        // Without the customise hint Qt asks the window manager for every button.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), w.minimise);
        EXPECT_EQ(shown->minimumSize(), shown->maximumSize());
        if (shown != &window)
            shown->close();
        window.setEnabled(true);
    }
}

}  // namespace
}  // namespace bulex::ui::test
