/*
 * Drives the main window through its widgets and commands and checks the table, result text,
 * dialogs and shortcuts. A minimisation test sets the argument count, then the values, then runs
 * MinimiseAndWait and reads what the run left behind. That order matters, because a change of
 * count rebuilds the table with zeros and empties the cover data of an earlier run, while the
 * result text stays. Values() gives one character per set, set 0 first. Table() keeps its header
 * in row 0, so set s stands in row s + 1.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <set>

#include "ui/about_window.h"
#include "ui/help_window.h"
#include "ui/options_window.h"
#include "ui/qt_run_host.h"
#include "ui/truth_table_view.h"
#include "ui/up_down.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

using MainWindowTest = WindowTest;

// Makes the value cell of one set current, so that the next key typed in the grid lands there. The
// grid's model counts rows from set 0 without a header, so set 3 is model row 3 but row 4 of
// Table().
void SelectValueCell(MainWindow& window, int set) {
    window.Grid1()->setCurrentIndex(
        window.Grid1()->model()->index(set, window.Model().ValueColumn()));
}

// One argument gives two sets, hence 3 rows (header, set 0, set 1) and 3 columns (set number, X1,
// F). Text(2, 1) is X1 in set 1. The list of covers stays empty and disabled because no run has
// filled it.
TEST_F(MainWindowTest, StartsWithOneArgumentNumberedAndAnEmptyResult) {
    EXPECT_EQ(window.windowTitle(), "Булекс");
    EXPECT_EQ(window.TxtNumber()->text(), "1");
    EXPECT_EQ(window.ArgumentCount(), 1);
    EXPECT_EQ(window.Table().Rows(), 3);
    EXPECT_EQ(window.Table().Cols(), 3);
    EXPECT_EQ(window.Table().Text(0, 1), "X1");
    EXPECT_EQ(window.Table().Text(0, 2), "F");
    EXPECT_EQ(window.Table().Text(1, 0), "0");
    EXPECT_EQ(window.Table().Text(2, 1), "1");
    EXPECT_EQ(Values(), "00");
    EXPECT_TRUE(window.Option1()->isChecked());
    EXPECT_EQ(window.NamingMode(), ArgumentNaming::Numbered);
    EXPECT_EQ(window.GluingMode(), GluingOutputMode::Short);
    EXPECT_TRUE(window.ResultText().empty());
    EXPECT_TRUE(window.TxtResult()->toPlainText().isEmpty());
    EXPECT_FALSE(window.Combo1()->isEnabled());
    EXPECT_EQ(window.Combo1()->count(), 0);
    EXPECT_TRUE(window.PBar1()->isHidden());
}

struct KeyCase {
    const char* label;
    const char* keys;   // typed one by one into value cell of set 0
    const char* value;  // its text afterwards
};

class ValueKeyTest : public WindowTest, public testing::WithParamInterface<KeyCase> {};

// A space steps the value from 0 to 1 to "-" and back to 0, so three presses end where they began
// and a fourth gives 1 again. The other keys tried must leave the cell alone: "2ax+" keeps the
// initial 0, and "1q" keeps the 1 typed first. Set 1 is read too, to show that a key reaches no
// neighbour.
TEST_P(ValueKeyTest, SetsOrCyclesTheValue) {
    SelectValueCell(window, 0);
    for (const char* key = GetParam().keys; *key != '\0'; ++key)
        QTest::keyClick(window.Grid1(), *key);
    EXPECT_EQ(window.Table().Value(0), GetParam().value);
    EXPECT_EQ(window.Table().Value(1), "0");
    EXPECT_EQ(window.Grid1()->currentIndex().row(), 0) << "the current cell does not move";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ValueKeyTest,
    testing::Values(KeyCase{"One", "1", "1"}, KeyCase{"ZeroAfterOne", "10", "0"},
                    KeyCase{"DontCare", "-", "-"}, KeyCase{"SpaceOnce", " ", "1"},
                    KeyCase{"SpaceTwice", "  ", "-"}, KeyCase{"SpaceThrice", "   ", "0"},
                    KeyCase{"SpaceFourTimes", "    ", "1"},
                    KeyCase{"OtherKeysIgnored", "2ax+", "0"}, KeyCase{"OneThenOther", "1q", "1"}),
    [](const auto& tested) { return std::string(tested.param.label); });

// Model row 1 is set 1, binary 01, which is row 2 of Table(). After both keys were tried in each
// column left of the value column, X2 must still read 0, X1 must still read 1 and the four values
// must still be zeros.
TEST_F(MainWindowTest, KeysOutsideTheValueColumnChangeNothing) {
    window.SetCount(2);
    for (int column = 0; column < window.Model().ValueColumn(); ++column) {
        window.Grid1()->setCurrentIndex(window.Grid1()->model()->index(1, column));
        QTest::keyClick(window.Grid1(), '1');
        QTest::keyClick(window.Grid1(), ' ');
    }
    EXPECT_EQ(Values(), "0000");
    EXPECT_EQ(window.Table().Text(2, 1), "0");
    EXPECT_EQ(window.Table().Text(2, 2), "1");
}

struct CountCase {
    const char* label;
    char key;
    int count;  // from a count of 2
};

class CountKeyTest : public WindowTest, public testing::WithParamInterface<CountCase> {};

TEST_P(CountKeyTest, DigitsOneToEightSetTheCount) {
    window.SetCount(2);
    SelectValueCell(window, 3);
    // The 1 in set 3 marks the old table. It survives where the count stays 2, whether the key was
    // ignored or was the same digit, and it is lost where another count rebuilds the table.
    QTest::keyClick(window.Grid1(), '1');
    QTest::keyClick(window.TxtNumber(), GetParam().key);
    const int n = GetParam().count;
    EXPECT_EQ(window.ArgumentCount(), n);
    EXPECT_EQ(window.TxtNumber()->text(), QString::number(n));
    // There is one row per set plus the header, and one column per argument plus the set number
    // and the value: a count of 5 gives 33 rows, 7 columns and 32 zeros.
    EXPECT_EQ(window.Table().Rows(), (1 << n) + 1);
    EXPECT_EQ(window.Table().Cols(), n + 2);
    EXPECT_EQ(Values(), n == 2 ? "0001" : std::string(std::size_t{1} << n, '0'));
}

INSTANTIATE_TEST_SUITE_P(Keys, CountKeyTest,
                         testing::Values(CountCase{"One", '1', 1}, CountCase{"SameCount", '2', 2},
                                         CountCase{"Five", '5', 5}, CountCase{"Eight", '8', 8},
                                         CountCase{"ZeroIgnored", '0', 2},
                                         CountCase{"NineIgnored", '9', 2},
                                         CountCase{"LetterIgnored", 'x', 2}),
                         [](const auto& tested) { return std::string(tested.param.label); });

// The count starts at 1, so a step down has no effect. Seven steps up reach 8, and the last two of
// the nine must change nothing.
TEST_F(MainWindowTest, UpDownStopsAtBothEnds) {
    window.UpDown1()->StepDown();
    EXPECT_EQ(window.ArgumentCount(), 1);
    for (int i = 0; i < 9; ++i)
        window.UpDown1()->StepUp();
    EXPECT_EQ(window.ArgumentCount(), 8);
    EXPECT_EQ(window.TxtNumber()->text(), "8");
    // Row 256 is set 255, whose eight argument bits are all 1. The highest-numbered argument
    // stands leftmost: X8 in column 1 and X1 in column 8.
    EXPECT_EQ(window.Table().Text(256, 0), "255");
    EXPECT_EQ(window.Table().Text(0, 1), "X8");
    EXPECT_EQ(window.Table().Text(0, 8), "X1");
    for (int column = 1; column <= 8; ++column)
        EXPECT_EQ(window.Table().Text(256, column), "1");
}

TEST_F(MainWindowTest, FillCommandsWriteOnlyTheValues) {
    window.SetCount(3);
    window.FillOnes();
    EXPECT_EQ(Values(), "11111111");
    EXPECT_EQ(Header(), "X3|X2|X1");
    // Row 6 is set 5, binary 101, so its leftmost argument X3 reads 1.
    EXPECT_EQ(window.Table().Text(6, 1), "1");
    window.FillZeros();
    EXPECT_EQ(Values(), "00000000");

    // Two random fills may agree by chance, so no single pair is compared. Eight values allow 256
    // patterns, and the set keeps the distinct ones: more than one among twenty fills is enough.
    std::set<std::string> patterns;
    for (int i = 0; i < 20; ++i) {
        window.FillRandom();
        EXPECT_EQ(Values().find_first_not_of("01"), std::string::npos) << Values();
        patterns.insert(Values());
    }
    EXPECT_GT(patterns.size(), 1u) << "repeated random fills give different patterns";
}

// The fill keys work from every control, also from those that take Ctrl+C, Ctrl+X or Ctrl+Z
// as copy, cut or undo of their own.
TEST_F(MainWindowTest, FillShortcutsWorkFromEveryControl) {
    // With 256 values a random fill that lacks a 0 or a 1 is practically impossible, so both can
    // be required below. With the two values of a count of 1 that check would often fail.
    window.SetCount(8);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "shortcuts reach the active window only";
    SelectValueCell(window, 0);
    const std::vector<QWidget*> controls = {window.Grid1(),       window.TxtNumber(),
                                            window.TxtResult(),   window.CheckOtrits(),
                                            window.CmdMinimize(), window.Option2()};
    // The order of the keys makes each effect visible: ones replace the former mixture, zeros
    // replace the ones, and the random fill then starts from zeros, so finding a 1 proves that it
    // ran. Focus is asserted first, since otherwise the key would not be tried from the intended
    // control.
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(control, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(Values(), std::string(256, '1'));
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Values(), std::string(256, '0'));
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
        const std::string random = Values();
        EXPECT_EQ(random.find_first_not_of("01"), std::string::npos);
        EXPECT_NE(random.find('1'), std::string::npos);
        EXPECT_NE(random.find('0'), std::string::npos);
    }
}

// Ctrl+C copies the text selected in a text box and leaves the table as it is; where nothing is
// selected it fills the values. A copy once filled the table and lost the function typed.
TEST_F(MainWindowTest, CtrlCCopiesSelectedTextAndOtherwiseFills) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "shortcuts reach the active window only";
    window.SetCount(3);
    SetValues(window, "11100111");
    // The run puts three lines into the result box, giving the first cases something to select.
    // Selecting all of them must copy exactly those lines, parted by "\n" and with no break at the
    // end.
    ASSERT_TRUE(MinimiseAndWait(window));
    const struct {
        const char* label;
        QWidget* control;
        void (*select)(QWidget*);  // nullptr: nothing selected
        // An empty string also marks the cases in which the key is expected to fill the table
        // instead of copying.
        const char* copied;        // the clipboard afterwards
    } cases[] = {
        {"result box, all selected", window.TxtResult(),
         [](QWidget* box) { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); },
         "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)\nFмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)\nСложность: 9"},
        {"result box, a word selected", window.TxtResult(),
         [](QWidget* box) {
             // The cursor goes to the end of the text, back to the start of that last line,
             // "Сложность: 9", and then extends over its first word. The colon and the number stay
             // outside the selection.
             auto* text = static_cast<QPlainTextEdit*>(box);
             QTextCursor cursor = text->textCursor();
             cursor.movePosition(QTextCursor::End);
             cursor.movePosition(QTextCursor::StartOfLine);
             cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
             text->setTextCursor(cursor);
         },
         "Сложность"},
        {"count box, selected", window.TxtNumber(),
         [](QWidget* line) { static_cast<QLineEdit*>(line)->selectAll(); }, "3"},
        {"result box, nothing selected", window.TxtResult(),
         [](QWidget* box) { static_cast<QPlainTextEdit*>(box)->moveCursor(QTextCursor::End); }, ""},
        {"table", window.Grid1(), nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fill in one case overwrites the values, so each case begins by restoring them. The
        // clipboard is cleared as well, because text left by an earlier copy would otherwise break
        // the cases that expect it empty.
        SetValues(window, "11100111");
        QApplication::clipboard()->clear();
        c.control->setFocus();
        if (c.select)
            c.select(c.control);
        QTest::keyClick(c.control, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.copied);
        if (*c.copied != '\0') {
            EXPECT_EQ(Values(), "11100111") << "a copy changes no value";
        } else {
            // A random fill of eight values all alike is a chance of 1 in 128.
            EXPECT_EQ(Values().find_first_not_of("01"), std::string::npos) << Values();
        }
    }
}

// After each run the box shows the end of the newest result, and keys scroll it.
TEST_F(MainWindowTest, ResultBoxShowsTheNewestResult) {
    window.show();
    window.SetCount(3);
    SetValues(window, "11100111");
    // Results are appended: each run adds two forms and a complexity line, so three runs give the
    // 9 lines counted below.
    for (int run = 0; run < 3; ++run)
        ASSERT_TRUE(MinimiseAndWait(window));
    QPlainTextEdit* box = window.TxtResult();
    const QStringList lines = box->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.last(), "Сложность: 9");
    QScrollBar* scroll = box->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "three results do not fit the box";
    EXPECT_EQ(scroll->value(), scroll->maximum());

    box->setFocus();
    // Going to the top first leaves Page Down room to move. From the bottom, where the runs left
    // the box, it could not scroll further.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(scroll->value(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_GT(scroll->value(), 0);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(MainWindowTest, OffersNoMaximiseButton) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "else every button is offered";
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

// The naming options sit inside their frame, below its caption.
TEST_F(MainWindowTest, NamingOptionsSitInsideTheirFrame) {
    window.show();
    const QWidget* frame = window.Option1()->parentWidget();
    // Both rectangles are in the frame's own coordinates, since a child's geometry() is relative
    // to its parent. They can be compared without mapping as long as the options are direct
    // children of this frame.
    const QRect inside = frame->contentsRect();
    for (const QRadioButton* option : {window.Option1(), window.Option2(), window.Option3()}) {
        SCOPED_TRACE(option->text().toStdString());
        EXPECT_TRUE(inside.contains(option->geometry())) << "on the frame's border";
    }
}

TEST_F(MainWindowTest, MenuItemsCarryTheirShortcuts) {
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } items[] = {
        {"mnuOpen", "&Открыть...", "Ctrl+O"},
        {"mnuSave", "&Сохранить...", "Ctrl+S"},
        {"mnuExit", "&Выход", "Ctrl+Q"},
        {"mnuMin", "&Минимизировать", "Ctrl+M"},
        {"mnuProcess", "Показать п&роцесс вычислений...", "F2"},
        {"mnuClean", "О&чистить поле результатов", "F3"},
        {"mnuOptions", "&Настройки...", "F4"},
        {"mnuNol", "Все &нули", "Ctrl+Z"},
        {"mnuOdin", "Все &единицы", "Ctrl+X"},
        {"mnuRandom", "&Случайные числа", "Ctrl+C"},
        {"mnuHelp", "&Помощь...", "F1"},
        {"mnuAbout", "&О программе...", "F11"},
    };
    // Actions are looked up by name, and a null one ends the test at once because the next lines
    // dereference it.
    for (const auto& item : items) {
        const QAction* action = window.Action(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), item.caption) << item.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
    }
}

// The string sets 1 for sets 0, 1, 2, 5, 6 and 7. In the first form (-X3•-X1) covers 0 and 2,
// (-X2•X1) covers 1 and 5, and (X3•X2) covers 6 and 7. The second form pairs them as 0 and 1, 2
// and 6, 5 and 7. Both have six literals in three terms, which agrees with the complexity of 9
// printed once for the two.
TEST_F(MainWindowTest, MinimisationWritesTheResultLines) {
    window.SetCount(3);
    SetValues(window, "11100111");
    ASSERT_TRUE(MinimiseAndWait(window));
    EXPECT_TRUE(services.messages.texts.isEmpty())
        << services.messages.texts.join("; ").toStdString();
    EXPECT_EQ(window.ResultText(),
              "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)\r\n"
              "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)\r\n"
              "Сложность: 9\r\n");
    // ResultText() ends each line with "\r\n", the last one included. The box shows the same lines
    // parted by "\n" and without the final break.
    EXPECT_EQ(window.TxtResult()->toPlainText().toStdString(),
              "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)\n"
              "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)\n"
              "Сложность: 9");
    EXPECT_TRUE(window.Combo1()->isEnabled());
    // The list gets one entry per minimal form, two here, with the first selected.
    EXPECT_EQ(window.Combo1()->count(), 2);
    EXPECT_EQ(window.Combo1()->currentIndex(), 0);
    EXPECT_TRUE(window.PBar1()->isHidden());
    EXPECT_FALSE(window.Data().gluingLog.empty());
    EXPECT_EQ(StatusFile(services.directory.toStdString()).ReadStatusLine(), "finished");
}

// A function without a single 1 is refused. MinimiseAndWait still returns true, so its return
// value does not tell a refusal from a result; the message and the empty result text do.
TEST_F(MainWindowTest, RefusedFunctionShowsTheMessageCaptionedWithTheTitle) {
    ASSERT_TRUE(MinimiseAndWait(window));  // every value "0"
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.captions[0], "Булекс");
    EXPECT_TRUE(window.ResultText().empty());
}

TEST_F(MainWindowTest, RebuildEmptiesCoverListsAndTablesButKeepsTheResult) {
    window.SetCount(3);
    SetValues(window, "11100111");
    ASSERT_TRUE(MinimiseAndWait(window));
    // Without a filled table before the count changes, the checks for emptiness below would prove
    // nothing.
    ASSERT_GT(window.Tables().Grid11.Rows(), 0);
    const std::string result = window.ResultText();

    // A new count makes the covers and tables meaningless, as they describe a function of three
    // arguments. The result text is a record of past runs and has to survive.
    window.SetCount(4);
    EXPECT_EQ(window.ResultText(), result);
    EXPECT_FALSE(window.Combo1()->isEnabled());
    EXPECT_EQ(window.Combo1()->count(), 0);
    EXPECT_TRUE(window.Data().gluingLog.empty());
    for (const Grid* grid :
         {&window.Tables().Grid11, &window.Tables().Grid12, &window.Tables().Grid21,
          &window.Tables().Grid22, &window.Tables().grid31, &window.Tables().Grid32}) {
        EXPECT_EQ(grid->Rows(), 0);
        EXPECT_EQ(grid->Cols(), 0);
    }
}

// F3 is sent to the grid, not to the result box, so it must work as a window shortcut, which needs
// an active window. The values and the tables of the run remain afterwards.
TEST_F(MainWindowTest, CleanEmptiesOnlyTheResultBox) {
    window.SetCount(2);
    SetValues(window, "0111");
    ASSERT_TRUE(MinimiseAndWait(window));
    ASSERT_FALSE(window.ResultText().empty());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.Grid1(), Qt::Key_F3);
    EXPECT_TRUE(window.ResultText().empty());
    EXPECT_TRUE(window.TxtResult()->toPlainText().isEmpty());
    EXPECT_EQ(Values(), "0111");
    EXPECT_GT(window.Tables().Grid12.Rows(), 0);
}

// Only set 0 of 0111 holds a zero, so with the box checked the run covers that one set. This takes
// a single term of two literals, matching the complexity of 2.
TEST_F(MainWindowTest, NegationMinimisesTheZeros) {
    window.SetCount(2);
    SetValues(window, "0111");
    window.CheckOtrits()->setChecked(true);
    ASSERT_TRUE(MinimiseAndWait(window));
    EXPECT_EQ(window.Data().targetValue, '0');
    EXPECT_NE(window.ResultText().find("Сложность: 2"), std::string::npos) << window.ResultText();
}

// The options window disables the main window while it is shown, and both ways of closing it must
// enable the main window again. Otherwise the user could no longer reach it.
TEST_F(MainWindowTest, FullGluingOutputIsChosenInTheOptionsWindow) {
    window.ShowOptions();
    EXPECT_FALSE(window.isEnabled());
    window.Options()->Option2()->click();
    window.Options()->CmdClose()->click();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.Options()->isHidden());
    EXPECT_EQ(window.GluingMode(), GluingOutputMode::Full);

    window.ShowOptions();
    EXPECT_TRUE(window.Options()->Option2()->isChecked()) << "the window keeps its choice";
    window.Options()->close();
    EXPECT_TRUE(window.isEnabled()) << "closing from the title bar enables the main window";

    // The choice is made before the run, and Data() is read after it, to show that the run used
    // the chosen mode.
    window.SetCount(3);
    SetValues(window, "11100111");
    ASSERT_TRUE(MinimiseAndWait(window));
    EXPECT_EQ(window.Data().gluingMode, GluingOutputMode::Full);
}

// The ones are sets 0, 4, 5 and 7: (-X2•-X1) covers 0 and 4, (X3•X1) covers 5 and 7. The zeros are
// sets 1, 2, 3 and 6: the factor (X3V-X1) is 0 on 1 and 3, (-X2VX1) on 2 and 6. The conjunctive
// lines follow the disjunctive ones with a complexity of their own.
TEST_F(MainWindowTest, ConjunctiveFormsAreChosenInTheOptionsWindow) {
    window.SetCount(3);
    SetValues(window, "10001101");
    OptionsWindow& options = *window.Options();
    EXPECT_FALSE(options.ChkCnf()->isChecked()) << "off by default";
    EXPECT_EQ(options.ChkCnf()->text(), "Выводить также минимальные КНФ");
    // Between the gluing frame and "&OK", inside the window.
    const QWidget* frame = options.Option1()->parentWidget();
    EXPECT_GE(options.ChkCnf()->geometry().top(), frame->geometry().bottom());
    EXPECT_LE(options.ChkCnf()->geometry().bottom(), options.CmdClose()->geometry().top());
    EXPECT_LE(options.CmdClose()->geometry().bottom(), options.height());

    window.ShowOptions();
    options.ChkCnf()->click();
    options.CmdClose()->click();
    ASSERT_TRUE(MinimiseAndWait(window));
    EXPECT_EQ(window.ResultText(),
              "Fмднф1=(-X2•-X1)V(X3•X1)\r\nСложность: 6\r\n"
              "Fмкнф1=(X3V-X1)•(-X2VX1)\r\nСложность: 6\r\n");
    window.ShowOptions();
    EXPECT_TRUE(options.ChkCnf()->isChecked()) << "the window keeps its choice";
    options.ChkCnf()->click();
    options.close();
    // Runs append to the result, so the earlier text must go before the whole result can be
    // compared again.
    window.CleanResult();
    ASSERT_TRUE(MinimiseAndWait(window));
    EXPECT_EQ(window.ResultText(), "Fмднф1=(-X2•-X1)V(X3•X1)\r\nСложность: 6\r\n");
}

// The dialog is shown twice, so the second pass also checks that it can be opened again after a
// dismissal. About() must still give a window then, since its hidden state is read.
TEST_F(MainWindowTest, AboutDisablesTheMainWindowUntilDismissed) {
    const struct {
        const char* label;
        void (*dismiss)(AboutWindow&);
    } ways[] = {
        {"OK", [](AboutWindow& about) { about.Command1()->click(); }},
        {"title bar", [](AboutWindow& about) { about.close(); }},
    };
    for (const auto& way : ways) {
        window.ShowAbout();
        EXPECT_FALSE(window.isEnabled()) << way.label;
        way.dismiss(*window.About());
        EXPECT_TRUE(window.isEnabled()) << way.label;
        EXPECT_TRUE(window.About()->isHidden()) << way.label;
    }
}

TEST_F(MainWindowTest, HelpLeavesTheMainWindowEnabled) {
    window.ShowHelp();
    EXPECT_TRUE(window.isEnabled());
    const QString text = window.Help()->TxtHelp()->toPlainText();
    EXPECT_TRUE(text.startsWith("Булекс 1.1 - программа минимизации переключательных функций.\n"));
    EXPECT_TRUE(text.endsWith("Иначе при их загрузке произойдет ошибка."));
    // Seven breaks and none at the end make eight lines.
    EXPECT_EQ(HelpText().count("\r\n"), 7);
    EXPECT_FALSE(HelpText().endsWith("\r\n"));
    window.Help()->Command1()->click();
    EXPECT_TRUE(window.Help()->isHidden());
}

}  // namespace
}  // namespace bulex::ui::test
