/*
 * Drives the formula input window through the main window: a menu action opens it, text goes into
 * its two boxes, and a button, key or close ends it. Success is judged on the main window's table,
 * by argument count, header and values; a fault is judged on the message label and on the focus
 * and selection in the box at fault. The input blocks the main window while it is open, so the
 * loops dismiss it at the end of a pass before the next one opens it again.
 */
#include "ui/formula_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/common/test_case_name.h"
#include "ui/names_window.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

class FormulaWindowTest : public WindowTest {
protected:
    // Goes through the menu action, so the wiring of the menu is exercised too. Formula() is
    // dereferenced only after the trigger, which has to have created the window by then.
    FormulaWindow& Open() {
        window.Action("mnuFormula")->trigger();
        return *window.Formula();
    }
    // Types the formulas into a freshly opened window and presses "&OK".
    FormulaWindow& Enter(const char* formula, const char* dontCare = "") {
        // The click is the last step, so after a fault the window is still open when it is
        // returned, and the caller has to dismiss it.
        FormulaWindow& input = Open();
        input.TxtFormula()->setText(QString::fromUtf8(formula));
        input.TxtDontCare()->setText(QString::fromUtf8(dontCare));
        QTest::mouseClick(input.CmdOK(), Qt::LeftButton);
        return input;
    }
    void TypeNames(const char* names) {
        window.Option3()->click();
        window.Names()->SetText(QString::fromUtf8(names));
        window.Names()->CmdOK()->click();
    }
};

TEST_F(FormulaWindowTest, F6OpensItAndTheMainWindowWaits) {
    QAction* item = window.Action("mnuFormula");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Ввести формулу...");
    EXPECT_EQ(item->shortcut(), QKeySequence("F6"));
    FormulaWindow& input = Open();
    EXPECT_TRUE(input.isVisible());
    EXPECT_EQ(input.windowTitle(), "Ввод формулы");
    EXPECT_FALSE(window.isEnabled());
}

struct FillCase {
    const char* label;
    int count;   // the count before
    int naming;  // 1 numbered, 2 letters, 3 the names "вх вых у"
    const char* formula;
    const char* dontCare;
    int newCount;
    const char* header;
    // One character per argument set in ascending order, the leftmost header being the highest
    // bit. For X3•-X1 V X2 the sets 2, 3, 6 and 7 have X2, and set 4 has X3 without X1, which
    // gives "00111011".
    const char* values;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.label;
}

class FormulaFillTest : public FormulaWindowTest, public testing::WithParamInterface<FillCase> {};

TEST_P(FormulaFillTest, OkFillsTheTable) {
    const FillCase& c = GetParam();
    window.SetCount(c.count);
    // Numbered naming needs no click, because each parameter runs on a fresh fixture.
    if (c.naming == 2)
        window.Option2()->click();
    if (c.naming == 3)
        TypeNames("вх вых у");
    FormulaWindow& input = Enter(c.formula, c.dontCare);
    EXPECT_TRUE(input.isHidden());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.ArgumentCount(), c.newCount);
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(Values(), c.values);
    EXPECT_TRUE(window.ResultText().empty());
}

// The don't-care formula wins where both hold. With "вх → вых" the ones are sets 0 to 3, 6 and 7;
// "¬у ∧ ¬вх" then turns sets 0 and 2 into "-", giving "-1-10011".
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaFillTest,
    testing::Values(
        FillCase{"the count grows to the highest name", 1, 1, "X3•-X1 V X2", "", 3, "X3|X2|X1",
                 "00111011"},
        FillCase{"a larger count stays", 4, 1, "X1", "", 4, "X4|X3|X2|X1", "0101010101010101"},
        FillCase{"don't-care sets", 2, 1, "X2 X1", "X2•-X1", 2, "X2|X1", "00-1"},
        FillCase{"letters in a textbook's notation", 1, 2, "a'b + ab'", "", 2, "a|b", "0110"},
        FillCase{"typed Cyrillic names keep their count", 3, 3, "вх → вых", "¬у ∧ ¬вх", 3,
                 "вх|вых|у", "-1-10011"}),
    bulex::test::ByLabel());

struct FaultCase {
    const char* formula;
    const char* dontCare;
    const char* message;
    bool inDontCare;     // the box the fault is shown in
    // Counted from 0, while the positions in the messages count characters from 1: the "%" at
    // index 6 is reported at position 7.
    int selectionStart;  // UTF-16 units
    const char* selected;
};

// A formula that cannot be read is shown at its place, and the table keeps what it had.
TEST_F(FormulaWindowTest, AFaultIsShownWhereItLiesAndNothingChanges) {
    const FaultCase cases[] = {
        {"X3•X2 %X1", "", "Непонятный символ «%» в позиции 7.", false, 6, "%"},
        {"(X1", "", "Не хватает закрывающей скобки.", false, 0, "("},
        // The whole name or sign, not its first character.
        {"X9", "", "Имя «X9» не входит в аргументы.", false, 0, "X9"},
        {"X2 V x1", "", "Имя «x1» не входит в аргументы.", false, 5, "x1"},
        {"X2 X1X2", "", "Имя «X1X2» не входит в аргументы.", false, 3, "X1X2"},
        {"X2 -> V X1", "", "После знака «->» в позиции 4 нет операнда.", false, 3, "->"},
        {"X1", "X1)", "Лишняя закрывающая скобка в позиции 3.", true, 2, ")"},
        // A character outside the Basic Multilingual Plane takes two units of the box.
        {"X1 V \U0001F600", "", "Непонятный символ «\U0001F600» в позиции 6.", false, 5,
         "\U0001F600"},
    };
    // Set once for all cases, so a fault that altered the table would also show in the passes
    // after it.
    window.SetCount(2);
    SetValues(window, "01-1");
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.formula);
        FormulaWindow& input = Enter(c.formula, c.dontCare);
        EXPECT_TRUE(input.isVisible());
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(input.LblError()->text(), QString::fromUtf8(c.message));
        QLineEdit* box = c.inDontCare ? input.TxtDontCare() : input.TxtFormula();
        // focusWidget() names the child that holds the focus within this window, so the check does
        // not depend on the window being active on the desktop.
        EXPECT_EQ(input.focusWidget(), box);
        EXPECT_EQ(box->selectionStart(), c.selectionStart);
        EXPECT_EQ(box->selectedText(), QString::fromUtf8(c.selected));
        EXPECT_EQ(window.ArgumentCount(), 2);
        EXPECT_EQ(Values(), "01-1");
        input.CmdCancel()->click();
    }
}

// The message of a fault goes as soon as either formula changes: it no longer holds.
TEST_F(FormulaWindowTest, AnEditClearsTheFaultShown) {
    // The fault lies in the formula box in both passes, so the second one shows that an edit of
    // the other box clears the message as well.
    for (const bool inDontCare : {false, true}) {
        SCOPED_TRACE(inDontCare);
        FormulaWindow& input = Enter("X9");
        ASSERT_FALSE(input.LblError()->text().isEmpty());
        QLineEdit* box = inDontCare ? input.TxtDontCare() : input.TxtFormula();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        EXPECT_FALSE(input.LblError()->text().isEmpty()) << "moving the cursor changes nothing";
        // A space leaves X9 as unreadable as before, so the message goes because of the edit and
        // not because the formula became valid.
        QTest::keyClick(box, ' ');
        EXPECT_TRUE(input.LblError()->text().isEmpty());
        input.CmdCancel()->click();
    }
}

TEST_F(FormulaWindowTest, CancelAndTheTitleBarChangeNothing) {
    window.SetCount(2);
    SetValues(window, "01-1");
    const struct {
        const char* label;
        void (*dismiss)(FormulaWindow&);
    } ways[] = {
        {"Cancel", [](FormulaWindow& input) { input.CmdCancel()->click(); }},
        {"Escape", [](FormulaWindow& input) { QTest::keyClick(&input, Qt::Key_Escape); }},
        {"title bar", [](FormulaWindow& input) { input.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.label);
        FormulaWindow& input = Open();
        // Had this been applied, the table would have grown to five arguments, so the count of 2
        // below proves that it was dropped.
        input.TxtFormula()->setText("X5");
        way.dismiss(input);
        EXPECT_TRUE(input.isHidden());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(window.ArgumentCount(), 2);
        EXPECT_EQ(Values(), "01-1");
    }
    EXPECT_EQ(window.Formula()->TxtFormula()->text(), "X5") << "the text survives";
}

TEST_F(FormulaWindowTest, EnterInEitherBoxActsAsOk) {
    FormulaWindow& input = Open();
    input.TxtFormula()->setText("X2");
    // Return is pressed in the box that was left empty. X2 calls for two arguments and holds in
    // sets 2 and 3, hence "0011".
    QTest::keyClick(input.TxtDontCare(), Qt::Key_Return);
    EXPECT_TRUE(input.isHidden());
    EXPECT_EQ(Values(), "0011");
}

}  // namespace
}  // namespace bulex::ui::test
