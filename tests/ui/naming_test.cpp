/*
 * Checks how the three naming options and the names window set the argument names, the count and
 * the table. Clicking the third option opens the names window and disables the main window; the
 * text typed there takes effect only when accepted, and a dismissal puts the former naming back.
 * An accepted text is split at each space, so its number of names becomes the count, and a changed
 * count resets the values to zeros. The later tests send real keys and mouse clicks, because they
 * depend on which widget holds the focus.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/names_window.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

enum class Dismiss { Ok, Cancel, TitleBar };

struct NamingCase {
    const char* label;
    int mode;            // naming in force before: 1, 2, or 3 with the names "u v w"
    int count;           // count before (3 when mode is 3)
    // A string shorter than the table sets the first sets and leaves the rest at 0: "01" over a
    // count of 2 gives 0100.
    const char* values;  // values before
    const char* text;    // typed into the names window
    Dismiss dismiss;
    int count_after;
    const char* header;  // names joined by "|"
    const char* values_after;
    int mode_after;
    // This is the number of names stored from an accepted text. It can differ from the naming in
    // force: after nine names typed over "u v w" it stays 3 although the mode is back to 1.
    int typed_after;
};

class NamingTest : public WindowTest, public testing::WithParamInterface<NamingCase> {
protected:
    QRadioButton* Option(int mode) const {
        return mode == 1 ? window.Option1() : mode == 2 ? window.Option2() : window.Option3();
    }
};

TEST_P(NamingTest, NamesWindowAppliesTheSplittingRules) {
    const NamingCase& c = GetParam();
    // Mode 3 can be reached only by accepting names, so the setup goes through the window once and
    // gets its count of 3 from "u v w". The other modes set the count directly.
    if (c.mode == 3) {
        window.Option3()->click();
        window.Names()->SetText("u v w");
        window.Names()->CmdOK()->click();
    } else {
        window.SetCount(c.count);
        if (c.mode == 2)
            window.Option2()->click();
    }
    // The values come after the count and the naming, since a change of count would reset them.
    SetValues(window, c.values);

    // For mode 3 this option is already checked, and a click on it must open the window again all
    // the same.
    window.Option3()->click();
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(window.Names()->isVisible());
    window.Names()->SetText(QString::fromUtf8(c.text));
    switch (c.dismiss) {
        case Dismiss::Ok:
            window.Names()->CmdOK()->click();
            break;
        case Dismiss::Cancel:
            window.Names()->CmdCancel()->click();
            break;
        case Dismiss::TitleBar:
            window.Names()->close();
            break;
    }

    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.Names()->isVisible());
    EXPECT_EQ(window.ArgumentCount(), c.count_after);
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(Values(), c.values_after);
    EXPECT_EQ(static_cast<int>(window.NamingMode()), c.mode_after);
    EXPECT_EQ(window.TypedNameCount(), c.typed_after);
    EXPECT_TRUE(Option(c.mode_after)->isChecked());
    EXPECT_EQ(window.Names()->Text(), QString::fromUtf8(c.text)) << "the text is kept";
}

// A text with n spaces gives n + 1 names, and empty ones count: "p  q" gives p, an empty name and
// q, while "a b c d e f g h " gives nine. More than eight names are refused with count and values
// kept; numbered or letter naming stays, but typed naming falls back to numbered. An empty text
// changes nothing. Values survive when the number of names equals the count, and are zeroed when
// it differs.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamingTest,
    testing::Values(
        NamingCase{"ThreeNamesFromFive", 1, 5, "1", "p q r", Dismiss::Ok, 3, "p|q|r", "00000000", 3,
                   3},
        NamingCase{"ThreeNamesKeepValues", 1, 3, "01100001", "p q r", Dismiss::Ok, 3, "p|q|r",
                   "01100001", 3, 3},
        NamingCase{"TwoSpacesGiveAnEmptyName", 1, 2, "", "p  q", Dismiss::Ok, 3, "p||q", "00000000",
                   3, 3},
        NamingCase{"LeadingAndTrailingSpace", 1, 1, "", " p ", Dismiss::Ok, 3, "|p|", "00000000", 3,
                   3},
        NamingCase{"OneSpaceTwoEmptyNames", 1, 1, "", " ", Dismiss::Ok, 2, "|", "0000", 3, 2},
        NamingCase{"TabsBelongToNames", 1, 2, "", "p\tq r", Dismiss::Ok, 2, "p\tq|r", "0000", 3, 2},
        NamingCase{"CyrillicAndMarkupAsTyped", 1, 2, "01", "ж <b>", Dismiss::Ok, 2, "ж|<b>", "0100",
                   3, 2},
        NamingCase{"NineNamesKeepLetters", 2, 3, "1", "a b c d e f g h i", Dismiss::Ok, 3, "a|b|c",
                   "10000000", 2, 0},
        NamingCase{"EightNamesAndASpaceAreNine", 1, 2, "1", "a b c d e f g h ", Dismiss::Ok, 2,
                   "X2|X1", "1000", 1, 0},
        NamingCase{"NineNamesAfterTypedGiveNumbered", 3, 3, "1", "a b c d e f g h i", Dismiss::Ok,
                   3, "X3|X2|X1", "10000000", 1, 3},
        NamingCase{"EmptyTextKeepsNumbered", 1, 2, "1", "", Dismiss::Ok, 2, "X2|X1", "1000", 1, 0},
        NamingCase{"EmptyTextKeepsTyped", 3, 3, "1", "", Dismiss::Ok, 3, "u|v|w", "10000000", 3, 3},
        NamingCase{"CancelRestoresLetters", 2, 4, "1", "p q", Dismiss::Cancel, 4, "a|b|c|d",
                   "1000000000000000", 2, 0},
        NamingCase{"CancelKeepsTyped", 3, 3, "1", "p q", Dismiss::Cancel, 3, "u|v|w", "10000000", 3,
                   3},
        NamingCase{"TitleBarActsAsCancel", 1, 2, "1", "p q r", Dismiss::TitleBar, 2, "X2|X1",
                   "1000", 1, 0}),
    [](const auto& tested) { return std::string(tested.param.label); });

// Numbers fall towards X1 on the right, while letters run from a on the left. Going from 4 to 3
// arguments therefore drops d from the right end of the letters.
TEST_F(WindowTest, NumberedAndLetterNamesFollowTheCount) {
    window.SetCount(4);
    EXPECT_EQ(Header(), "X4|X3|X2|X1");
    window.Option2()->click();
    EXPECT_EQ(Header(), "a|b|c|d");
    window.SetCount(3);
    EXPECT_EQ(Header(), "a|b|c");
    window.Option1()->click();
    EXPECT_EQ(Header(), "X3|X2|X1");
}

// Three typed names cannot label five arguments, so another count switches to numbered naming and
// moves the checked option with it.
TEST_F(WindowTest, TypedNamesGiveWayToNumberedOnAnotherCount) {
    window.Option3()->click();
    window.Names()->SetText("p q r");
    window.Names()->CmdOK()->click();
    window.SetCount(5);
    EXPECT_EQ(Header(), "X5|X4|X3|X2|X1");
    EXPECT_TRUE(window.Option1()->isChecked());
    EXPECT_EQ(static_cast<int>(window.NamingMode()), 1);
}

// Where the keyboard's keys go: the widget that holds the names window's focus.
QWidget* KeyTarget(NamesWindow& names) {
    return names.focusWidget() ? names.focusWidget() : &names;
}

// The target is looked up again for each key, so keys follow the focus if it moves midway. Only
// Latin-1 characters can be sent this way.
void Type(NamesWindow& names, const QString& keys) {
    for (const QChar key : keys)
        QTest::keyClick(KeyTarget(names), key.toLatin1());
}

class NamesWindowFocusTest : public WindowTest, public testing::WithParamInterface<bool> {};

// The button pressed last keeps no focus: the next showing takes the first key in the text box,
// over the selected old text, and a space is a space there.
TEST_P(NamesWindowFocusTest, EachShowingTypesIntoTheSelectedText) {
    const bool lastPressedOk = GetParam();
    NamesWindow& names = *window.Names();
    window.Option3()->click();
    names.SetText("u v");
    // A mouse click passes through the press events that can give the button focus; calling
    // click() would leave the focus where it was and not set up the case.
    QTest::mouseClick(lastPressedOk ? names.CmdOK() : names.CmdCancel(), Qt::LeftButton);
    ASSERT_FALSE(names.isVisible());

    window.Option3()->click();
    ASSERT_TRUE(names.isVisible());
    EXPECT_EQ(names.focusWidget(), names.Text1());
    EXPECT_EQ(names.Text1()->selectedText(), "u v");
    // The typed text has to replace the selected "u v". Without the selection, the old text would
    // remain beside the new.
    Type(names, "p q");
    EXPECT_EQ(names.Text(), "p q");
    EXPECT_TRUE(names.isVisible()) << "the space pressed a button";
    EXPECT_FALSE(window.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(LastPressed, NamesWindowFocusTest, testing::Bool(),
                         [](const auto& tested) { return tested.param ? "OK" : "Cancel"; });

struct KeyCase {
    const char* label;
    Qt::Key key;
    const char* header;  // after typing "p q r" over a count of 2 and the key
    int mode_after;
};

class NamesWindowKeyTest : public WindowTest, public testing::WithParamInterface<KeyCase> {};

// Return and the keypad's Enter are separate key codes, so both are tried. Accepting "p q r"
// raises the count from 2 to 3, while Escape leaves X2|X1. The text stays in the box either way.
TEST_P(NamesWindowKeyTest, EnterActsAsOkAndEscapeAsCancel) {
    const KeyCase& c = GetParam();
    window.SetCount(2);
    window.Option3()->click();
    NamesWindow& names = *window.Names();
    Type(names, "p q r");
    QTest::keyClick(KeyTarget(names), c.key);
    EXPECT_FALSE(names.isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(static_cast<int>(window.NamingMode()), c.mode_after);
    EXPECT_EQ(names.Text(), "p q r");
}

INSTANTIATE_TEST_SUITE_P(Keys, NamesWindowKeyTest,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, "p|q|r", 3},
                                         KeyCase{"KeypadEnter", Qt::Key_Enter, "p|q|r", 3},
                                         KeyCase{"Escape", Qt::Key_Escape, "X2|X1", 1}),
                         [](const auto& tested) { return std::string(tested.param.label); });

}  // namespace
}  // namespace bulex::ui::test
