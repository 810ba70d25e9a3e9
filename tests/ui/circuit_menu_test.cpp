#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <vector>

#include "engine/circuit/two_level_form.h"
#include "ui/check_window.h"
#include "ui/circuit_view.h"
#include "ui/circuit_window.h"
#include "ui/main_window.h"
#include "window_fixture.h"

namespace bulex::ui {
namespace {

class CircuitMenuTest : public test::WindowTest {
protected:
    CircuitWindow& Circuit() {
        window.Action("mnuCircuit")->trigger();
        return *window.CircuitDiagram();
    }
    void Minimise(const char* values) {
        window.SetCount(3);
        test::SetValues(window, values);
        ASSERT_TRUE(test::MinimiseAndWait(window));
    }
    // The parts of the form drawn; none while a note stands.
    std::vector<Term> Drawn() {
        const std::optional<bulex::Circuit>& shown = Circuit().Shown();
        return shown ? shown->form.parts : std::vector<Term>{};
    }
    std::vector<Term> CoverParts(std::size_t cover) const {
        return DisjunctiveFormOf(window.Data(), cover)->parts;
    }
};

TEST_F(CircuitMenuTest, ServiceMenuOpensAModelessWindow) {
    QAction* item = window.Action("mnuCircuit");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Схема...");
    EXPECT_EQ(item->shortcut(), QKeySequence("F8"));
    EXPECT_TRUE(window.findChild<QMenu*>("mnuService")->actions().contains(item));
    EXPECT_TRUE(Circuit().isVisible());
    EXPECT_EQ(Circuit().windowTitle(), "Схема");
    EXPECT_TRUE(window.isEnabled());
}

// Opened before the run, the window follows the cover chosen in the lists, and drops the
// drawing while the table holds values the run did not minimise.
TEST_F(CircuitMenuTest, FollowsTheChosenCoverWhileTheRunHolds) {
    EXPECT_TRUE(Drawn().empty());
    Minimise("11100111");
    EXPECT_EQ(Drawn(), CoverParts(0));
    window.Combo1()->setCurrentIndex(1);
    EXPECT_EQ(Drawn(), CoverParts(1));
    ASSERT_NE(CoverParts(0), CoverParts(1));
    test::SetValues(window, "0");
    EXPECT_TRUE(Drawn().empty());
    test::SetValues(window, "1");
    EXPECT_EQ(Drawn(), CoverParts(1));
    window.SetCount(4);
    EXPECT_TRUE(Drawn().empty());
}

// The marks a check puts on the table colour it only: the circuit is not drawn anew for them,
// though a value typed after them still reaches it.
TEST_F(CircuitMenuTest, TheMarksOfACheckLeaveTheDrawingAlone) {
    Minimise("11100111");
    CircuitView& drawing = *Circuit().Drawing();
    ASSERT_FALSE(drawing.Svg().isEmpty());
    drawing.SetSvg({});  // drawn anew, it would not stay empty
    window.Action("mnuCheck")->trigger();
    CheckWindow& check = *window.Check();
    check.TxtAnswer()->setText("X3");
    QTest::mouseClick(check.CmdCheck(), Qt::LeftButton);
    ASSERT_FALSE(window.Model().MarkedSets().empty());
    EXPECT_TRUE(drawing.Svg().isEmpty());
    test::SetValues(window, "0");
    test::SetValues(window, "1");
    EXPECT_TRUE(window.Model().MarkedSets().empty());
    EXPECT_FALSE(drawing.Svg().isEmpty());
}

}  // namespace
}  // namespace bulex::ui
