// Escape closes every window that is not the main one, and Enter presses a dialog's default
// button; "Настройки" takes Enter as "&OK" and Escape as a cancel of the choices made since it
// was shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/karnaugh_window.h"
#include "ui/options_window.h"
#include "ui/process_window.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

struct CloseKeyCase {
    const char* label;
    QWidget* (*open)(MainWindow&);  // shows the window by its command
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
                         testing::Values(CloseKeyCase{"ProcessEscape",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowProcess();
                                                          return w.Process();
                                                      },
                                                      Qt::Key_Escape},
                                         CloseKeyCase{"KarnaughEscape",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowKarnaugh();
                                                          return w.Karnaugh();
                                                      },
                                                      Qt::Key_Escape},
                                         CloseKeyCase{"HelpEscape",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowHelp();
                                                          return w.Help();
                                                      },
                                                      Qt::Key_Escape},
                                         CloseKeyCase{"HelpEnter",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowHelp();
                                                          return w.Help();
                                                      },
                                                      Qt::Key_Return},
                                         CloseKeyCase{"AboutEscape",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowAbout();
                                                          return w.About();
                                                      },
                                                      Qt::Key_Escape},
                                         CloseKeyCase{"AboutEnter",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowAbout();
                                                          return w.About();
                                                      },
                                                      Qt::Key_Return},
                                         CloseKeyCase{"OptionsEscape",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowOptions();
                                                          return w.Options();
                                                      },
                                                      Qt::Key_Escape},
                                         CloseKeyCase{"OptionsEnter",
                                                      [](MainWindow& w) -> QWidget* {
                                                          w.ShowOptions();
                                                          return w.Options();
                                                      },
                                                      Qt::Key_Enter}),
                         [](const auto& info) { return std::string(info.param.label); });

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
