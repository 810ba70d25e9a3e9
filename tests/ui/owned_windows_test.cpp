// Every dialog belongs to the main window that opens it: the window system is told so (its
// transient parent), and it first stands over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/choice_dialogs.h"
#include "ui/message_boxes.h"
#include "ui/screen_area.h"
#include "window_fixture.h"
#include "window_openers.h"

namespace bulex::ui::test {
namespace {

// Shows the main window away from the screen's corner and waits until it is exposed, so that its
// native handle and frame exist before a dialog is compared with them.
class OwnedWindowsTest : public WindowTest {
protected:
    void SetUp() override {
        window.move(300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void ExpectOwnedAndOver(const QWidget* dialog) {
        // The native handle exists only once the dialog has been created as a window, and the next
        // line dereferences it.
        ASSERT_NE(dialog->windowHandle(), nullptr);
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window.windowHandle());
        EXPECT_TRUE(window.frameGeometry().contains(dialog->geometry().center()))
            << "at " << dialog->geometry().center().x() << "," << dialog->geometry().center().y();
    }

    // Runs `open`, which shows a modal dialog, and looks at that dialog before closing it.
    void ExpectModalOwned(const std::function<void()>& open) {
        bool seen = false;
        // The call to open() blocks in the dialog's own event loop, so the check is queued
        // beforehand and runs inside that loop. Closing the dialog there lets open() return. A
        // failed assertion in ExpectOwnedAndOver leaves only that function, so the dialog is still
        // closed.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            seen = true;
            ExpectOwnedAndOver(modal);
            modal->close();
        });
        open();
        // Fails if the queued check never met a modal dialog.
        EXPECT_TRUE(seen);
    }
};

TEST_F(OwnedWindowsTest, TheProgramsDialogsStandOverTheMainWindow) {
    const struct {
        const char* label;
        OpenWindow open;
    } dialogs[] = {{"names", OpenNames},     {"formula", OpenFormula}, {"check", OpenCheck},
                   {"options", OpenOptions}, {"help", OpenHelp},       {"about", OpenAbout}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.label);
        QWidget* dialog = d.open(window);
        EXPECT_EQ(dialog->windowType(), Qt::Dialog) << "the window system keeps dialogs above";
        ExpectOwnedAndOver(dialog);
        // Each dialog is closed before the next opens, and the main window must be enabled again
        // by then.
        dialog->close();
        EXPECT_TRUE(window.isEnabled());
    }
}

// Reopened after the main window has moved, a dialog follows it instead of keeping its old place.
TEST_F(OwnedWindowsTest, ADialogReopensCentredOverTheMovedMainWindow) {
    const struct {
        const char* label;
        OpenWindow open;
    } dialogs[] = {{"options", OpenOptions},
                   {"formula", OpenFormula},
                   {"check", OpenCheck},
                   {"about", OpenAbout},
                   {"help", OpenHelp}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.label);
        window.move(300, 200);
        QWidget* dialog = d.open(window);
        const QPoint first = dialog->frameGeometry().center();
        EXPECT_LE((first - window.frameGeometry().center()).manhattanLength(), 30);
        dialog->close();
        window.move(20, 10);
        d.open(window);
        const QPoint second = dialog->frameGeometry().center();
        EXPECT_LE((second - window.frameGeometry().center()).manhattanLength(), 30)
            << "at " << second.x() << "," << second.y();
        EXPECT_NE(first, second);
        dialog->close();
    }
}

// The windows of their own open beside the main window, within its screen, each time they open.
TEST_F(OwnedWindowsTest, TheWindowsOfTheirOwnOpenBesideTheMainWindow) {
    const struct {
        const char* label;
        OpenWindow open;
    } windows[] = {{"map", OpenKarnaugh}, {"process", OpenProcess}};
    const QRect area = window.screen()->availableGeometry();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.label);
        // Once shown, the window's frame is known, and the places below are exact.
        w.open(window)->close();
        for (const QPoint mainAt : {QPoint(0, 0), QPoint(300, 60), QPoint(0, 0)}) {
            window.move(mainAt);
            QWidget* opened = w.open(window);
            EXPECT_NE(opened->windowType(), Qt::Dialog);
            const QRect frame = opened->frameGeometry();
            EXPECT_EQ(frame.topLeft(), BesidePlace(window.frameGeometry(), frame.size(), area))
                << "at " << frame.x() << "," << frame.y();
            EXPECT_TRUE(area.contains(frame)) << "at " << frame.x() << "," << frame.y();
            opened->close();
        }
    }
}

TEST_F(OwnedWindowsTest, MessageBoxesAndChoicesStandOverTheMainWindow) {
    QtMessageBoxes messages(&window);
    ExpectModalOwned([&] { messages.Show("Булекс", "Сообщение"); });
    QtChoiceDialogs choices;
    ExpectModalOwned([&] { choices.Choose(&window, "Экспорт PLA", "Что?", {"Одно", "Другое"}); });
}

}  // namespace
}  // namespace bulex::ui::test
