// Escape closes every window that is not the main one, and Enter presses a dialog's default
// button; "Настройки" takes Enter as "&OK" and Escape as a cancel of the choices made since it
// was shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "window_fixture.h"
#include "window_openers.h"

namespace bulex::ui::test {
namespace {

struct CloseKeyCase {
    const char* label;
    OpenWindow open;
    Qt::Key key;
};

class CloseKeyTest : public WindowTest, public testing::WithParamInterface<CloseKeyCase> {};

TEST_P(CloseKeyTest, TheKeyHidesTheWindowAndFreesTheMainOne) {
    window.show();
    QWidget* shown = GetParam().open(window);
    ASSERT_TRUE(shown->isVisible());
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown)) << "keys reach the active window only";
    QWidget* focus = shown->focusWidget() ? shown->focusWidget() : shown;
    QTest::keyClick(focus, GetParam().key);
    EXPECT_TRUE(shown->isHidden());
    EXPECT_TRUE(window.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseKeyTest,
                         testing::Values(CloseKeyCase{"ProcessEscape", OpenProcess, Qt::Key_Escape},
                                         CloseKeyCase{"KarnaughEscape", OpenKarnaugh,
                                                      Qt::Key_Escape},
                                         CloseKeyCase{"HelpEscape", OpenHelp, Qt::Key_Escape},
                                         CloseKeyCase{"HelpEnter", OpenHelp, Qt::Key_Return},
                                         CloseKeyCase{"AboutEscape", OpenAbout, Qt::Key_Escape},
                                         CloseKeyCase{"AboutEnter", OpenAbout, Qt::Key_Return},
                                         CloseKeyCase{"OptionsEscape", OpenOptions, Qt::Key_Escape},
                                         CloseKeyCase{"OptionsEnter", OpenOptions, Qt::Key_Enter}),
                         [](const auto& test) { return std::string(test.param.label); });

// What each key leaves in force of the choices clicked since the window was shown.
TEST_F(WindowTest, OptionsKeepTheirChoiceOnEnterAndDropItOnEscape) {
    window.show();
    OptionsWindow& options = *window.Options();
    const struct {
        Qt::Key key;
        GluingOutputMode mode;
        bool conjunctiveForms;
    } cases[] = {{Qt::Key_Return, GluingOutputMode::Full, true},
                 {Qt::Key_Escape, GluingOutputMode::Full, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        window.ShowOptions();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
        // Escape undoes the other choice: the window shows what stays in force.
        const bool full = window.GluingMode() == GluingOutputMode::Full;
        (full ? options.Option1() : options.Option2())->click();
        options.ChkCnf()->click();
        QTest::keyClick(options.focusWidget(), c.key);
        EXPECT_TRUE(options.isHidden());
        EXPECT_EQ(window.GluingMode(), c.mode);
        EXPECT_EQ(options.ConjunctiveForms(), c.conjunctiveForms);
        EXPECT_EQ(options.Option2()->isChecked(), c.mode == GluingOutputMode::Full);
    }
}

}  // namespace
}  // namespace bulex::ui::test
