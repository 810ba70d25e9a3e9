#include "ui/circuit_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "engine/circuit/circuit_counts.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_services.h"
#include "tests/support/textbook_functions.h"
#include "ui/circuit_view.h"

namespace bulex::ui {
namespace {

// The caller owns the run, and its data dies with it. Written as Minimised(...)->data in an
// argument, the run lives only until that statement ends, so the window cannot lean on it later. A
// run that ends otherwise than normally fails the test but is still returned.
std::unique_ptr<bulex::test::RecordedRun> Minimised(const std::string& values,
                                                    bool conjunctiveForms) {
    RunParams params;
    params.conjunctiveForms = conjunctiveForms;
    auto run = bulex::test::Minimise(values, params);
    EXPECT_EQ(run->ending, RunEnding::Normal);
    return run;
}

// "*g1=nand(X1,X1) *g2=… -> *g5": the netlist spelt out, so that two can be compared.
std::string NetlistText(const Netlist& netlist) {
    std::string text = std::string(BasisKey(netlist.basis)) + ":";
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        text += " " + GateName(g) + "=" + std::string(GateKindKey(netlist.gates[g].kind)) + "(";
        for (const Signal input : netlist.gates[g].inputs)
            text += SignalName(netlist, input) + ",";
        text += ")";
    }
    return text + " -> " + SignalName(netlist, netlist.outputs.front().signal);
}

// The number the caption states after `prefix`; -1 where it states none.
int Stated(const QLabel& caption, const QString& prefix) {
    // The prefix is escaped because some hold a parenthesis, as "без инверторов): " does. With the
    // prefix "Глубина: ", a caption holding "Глубина: 4" gives 4. Only digits are captured, so -1
    // cannot be mistaken for a stated number.
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(prefix) + "(\\d+)").match(caption.text());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The label's text without its invisible marks of where a line may break.
std::string ShownText(const QLabel& label) {
    // U+200B allows a break and U+2060 forbids one. text() returns a copy, so the label itself
    // keeps its marks.
    return label.text().remove(QChar(0x200B)).remove(QChar(0x2060)).toStdString();
}

// Goes through the controls, as a user would. The basis is looked up by its item data, so the
// order and wording of the list do not matter. Leaving out the last argument unchecks the box.
void Choose(CircuitWindow& window, Basis basis, bool invertedInputs = false) {
    window.BasisList()->setCurrentIndex(window.BasisList()->findData(static_cast<int>(basis)));
    window.InvertedInputs()->setChecked(invertedInputs);
}

// One function and the zero-based index of the cover to draw; the values hold one character per
// set, so "11100111" has three arguments.
struct DrawnCase {
    const char* name;
    std::string values;
    std::size_t cover;
};

// GoogleTest finds this by the argument's type and names the case in its messages instead of
// dumping the struct.
void PrintTo(const DrawnCase& c, std::ostream* os) {
    *os << c.name;
}

class CircuitWindowDrawsTest : public testing::TestWithParam<DrawnCase> {};

// For every basis, inputs direct or in both polarities: the window draws the circuit of the
// chosen cover (the first conjunctive form in ИЛИ-НЕ), and states that circuit's counts. The run
// is gone before the basis changes, so the window must keep what it draws.
TEST_P(CircuitWindowDrawsTest, TheChosenFormsCircuitWithItsCounts) {
    std::unique_ptr<bulex::test::RecordedRun> run = Minimised(GetParam().values, true);
    ASSERT_GT(run->data.minimalCovers.size(), GetParam().cover);
    const RunData data = run->data;
    CircuitWindow window;
    window.ShowRun(run->data, GetParam().cover);
    run.reset();
    for (const Basis basis : {Basis::Nand, Basis::Nor, Basis::AndOrNot}) {
        for (const bool inverted : {false, true}) {
            SCOPED_TRACE(std::string(BasisKey(basis)) + (inverted ? " inverted inputs" : ""));
            Choose(window, basis, inverted);
            const bool nor = basis == Basis::Nor;
            const std::optional<Circuit> expected =
                RunCircuit(data, basis, nor ? 0 : GetParam().cover, {inverted});
            ASSERT_TRUE(expected && window.Shown());
            EXPECT_EQ(NetlistText(window.Shown()->netlist), NetlistText(expected->netlist));
            const CircuitCounts counts = CountCircuit(expected->netlist);
            const QLabel& caption = *window.Caption();
            EXPECT_EQ(Stated(caption, "Элементов: "), counts.gates);
            EXPECT_EQ(Stated(caption, "инверторов: "),
                      counts.inverters > 0 ? counts.inverters : -1);
            EXPECT_EQ(Stated(caption, "без инверторов): "), counts.inputs);
            EXPECT_EQ(Stated(caption, "Глубина: "), counts.depth);
            EXPECT_EQ(window.Drawing()->Svg().count("data-gate="), counts.gates);
            // The drawing the export makes of that circuit, its caption set apart.
            EXPECT_EQ(window.Drawing()->Svg().toStdString(), DrawCircuit(*expected).svg);
            const std::string& formula =
                nor ? data.conjunctiveForms->items.front() : data.coverItems[GetParam().cover];
            EXPECT_EQ(ShownText(*window.Formula()), formula);
        }
    }
}

// The index 1 in the first case needs a function with at least two minimal covers, which the test
// asserts before using it.
INSTANTIATE_TEST_SUITE_P(
    Functions, CircuitWindowDrawsTest,
    testing::Values(DrawnCase{"threeArgumentsSecondCover", "11100111", 1},
                    DrawnCase{"fiveArguments", bulex::test::RandomValues(5, 11, 45, 10), 0},
                    DrawnCase{"eightArguments", bulex::test::RandomValues(8, 5, 45, 10), 0}),
    [](const auto& drawn) { return std::string(drawn.param.name); });

// With run false the window is cleared after it was shown a run, so the case also covers dropping
// a drawing already there.
struct NoteCase {
    const char* name;
    bool run;
    bool conjunctiveForms;
    Basis basis;
    const char* note;  // empty: a drawing
};

void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.name;
}

class CircuitWindowNoteTest : public testing::TestWithParam<NoteCase> {};

TEST_P(CircuitWindowNoteTest, ANoteStandsWhereThereIsNoFormToDraw) {
    const NoteCase& c = GetParam();
    CircuitWindow window;
    // Shown first, because isVisible() is false for every child of a hidden window.
    window.show();
    window.ShowRun(Minimised("11100111", c.conjunctiveForms)->data, 0);
    if (!c.run)
        window.Clear();
    // Chosen after the clearing, so a change of basis must not bring the old drawing back.
    Choose(window, c.basis);
    // The note and the drawing with its caption exclude each other: exactly one side is visible.
    const bool drawn = std::string(c.note).empty();
    EXPECT_EQ(window.Shown().has_value(), drawn);
    EXPECT_EQ(window.Note()->isVisible(), !drawn);
    EXPECT_EQ(window.DrawingScroll()->isVisible(), drawn);
    EXPECT_EQ(window.Caption()->isVisible(), drawn);
    if (!drawn) {
        EXPECT_EQ(window.Note()->text().toStdString(), c.note);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircuitWindowNoteTest,
    testing::Values(NoteCase{"norWithoutConjunctiveForms", true, false, Basis::Nor,
                             "Для базиса ИЛИ-НЕ нужны минимальные КНФ: отметьте \"Выводить также "
                             "минимальные КНФ\" в настройках (F4) и минимизируйте функцию снова."},
                    NoteCase{"nandWithoutConjunctiveForms", true, false, Basis::Nand, ""},
                    NoteCase{"norWithConjunctiveForms", true, true, Basis::Nor, ""},
                    NoteCase{"cleared", false, true, Basis::AndOrNot,
                             "Схема появится после минимизации функции, что сейчас в таблице."}),
    [](const auto& noted) { return std::string(noted.param.name); });

// Each symbol set paints its own shapes, and paints them where the widget shows them.
TEST(CircuitWindowTest, TheSymbolsChosenArePainted) {
    CircuitWindow window;
    window.show();
    window.ShowRun(Minimised("11100111", false)->data, 0);
    std::vector<QImage> images;
    for (const GateSymbols symbols : {GateSymbols::Gost, GateSymbols::Distinctive}) {
        window.SymbolList()->setCurrentIndex(
            window.SymbolList()->findData(static_cast<int>(symbols)));
        EXPECT_EQ(window.Choice().symbols, symbols);
        // Lets pending layout and paint events through before the widget is grabbed.
        QApplication::processEvents();
        images.push_back(window.Drawing()->grab().toImage());
        // Rules out two blank pictures, which the comparison of the images alone would not tell
        // from a missing drawing.
        EXPECT_GT(test::DarkPixelCount(images.back()), 500);
    }
    EXPECT_NE(images[0], images[1]);
}

// Smaller than the drawing the window scrolls it; larger, the drawing grows with it.
TEST(CircuitWindowTest, TheDrawingScrollsInASmallWindowAndGrowsInALargeOne) {
    // A fixed screen area of 1366 by 768 keeps the result independent of the machine's own screen.
    CircuitWindow window(nullptr, [] { return QRect(0, 0, 1366, 768); });
    window.show();
    window.ShowRun(Minimised(bulex::test::RandomValues(8, 5, 45, 10), false)->data, 0);
    const QSize natural = window.Drawing()->sizeHint();
    // The test means something only if the drawing is taller than that screen.
    ASSERT_GT(natural.height(), 768);
    EXPECT_LE(window.height(), 768);
    QApplication::processEvents();
    EXPECT_GT(window.DrawingScroll()->verticalScrollBar()->maximum(), 0);
    // Only the height overflows, so there must be nothing to scroll sideways.
    EXPECT_EQ(window.DrawingScroll()->horizontalScrollBar()->maximum(), 0);

    window.ShowRun(Minimised("11100111", false)->data, 0);
    const QSizeF small = window.Drawing()->sizeHint();
    window.resize(window.size() * 2);
    QApplication::processEvents();
    // The window doubles, but a factor of 1.5 is enough, which leaves room for parts of the window
    // that do not grow with it.
    EXPECT_GT(window.Drawing()->DrawingRect().width(), 1.5 * small.width());
    EXPECT_GT(window.Drawing()->DrawingRect().height(), 1.5 * small.height());
}

// Escape closes the window wherever the focus is.
TEST(CircuitWindowTest, EscapeClosesWhereverTheFocusIs) {
    CircuitWindow window;
    for (QWidget* focus : std::initializer_list<QWidget*>{
             &window, window.BasisList(), window.InvertedInputs(), window.SymbolList()}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        // Shown anew on each pass, since the Escape of the pass before has hidden it.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "keys reach the active window only";
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
}

}  // namespace
}  // namespace bulex::ui
