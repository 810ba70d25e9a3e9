#include "ui/document.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/circuit/run_circuit.h"
#include "ui/check_window.h"
#include "ui/circuit_view.h"
#include "ui/circuit_window.h"
#include "ui/karnaugh_colours.h"
#include "ui/karnaugh_map_widget.h"
#include "ui/karnaugh_window.h"
#include "ui/main_window.h"
#include "ui/process_window.h"
#include "ui/rgb_colour.h"
#include "ui/system_document.h"
#include "ui/system_table_model.h"
#include "ui/system_window.h"
#include "ui/truth_table_view.h"
#include "ui/up_down.h"
#include "window_fixture.h"

namespace bulex::ui {
namespace {

// How often each of the document's signals came.
class SignalCounts {
public:
    explicit SignalCounts(Document& document)
        : function_(&document, &Document::functionChanged),
          naming_(&document, &Document::namingChanged),
          marks_(&document, &Document::marksChanged),
          run_(&document, &Document::runChanged),
          cover_(&document, &Document::chosenCoverChanged) {}

    // function, naming, marks, run, chosen cover; the counts start again.
    std::array<qsizetype, 5> Take() {
        const std::array<qsizetype, 5> counts{function_.count(), naming_.count(), marks_.count(),
                                              run_.count(), cover_.count()};
        for (QSignalSpy* spy : {&function_, &naming_, &marks_, &run_, &cover_})
            spy->clear();
        return counts;
    }

private:
    QSignalSpy function_;
    QSignalSpy naming_;
    QSignalSpy marks_;
    QSignalSpy run_;
    QSignalSpy cover_;
};

using Counts = std::array<qsizetype, 5>;

// Each change is told once, by its own signal, however many cells or names it touches.
TEST(DocumentTest, EachChangeIsToldOnceByItsOwnSignal) {
    Document document;
    SignalCounts counts(document);
    EXPECT_FALSE(document.Rebuild(3, ArgumentNaming::Numbered));
    EXPECT_EQ(counts.Take(), (Counts{1, 0, 0, 1, 0})) << "a rebuild takes the run's results";
    document.SetValues("01101001");
    EXPECT_EQ(counts.Take(), (Counts{1, 0, 0, 0, 0}));
    document.SetValue(2, "-");
    EXPECT_EQ(counts.Take(), (Counts{1, 0, 0, 0, 0}));
    document.UseLetters();
    EXPECT_EQ(counts.Take(), (Counts{0, 1, 0, 0, 0})) << "three names, one signal";
    EXPECT_EQ(document.ArgumentNames(), (std::vector<std::string>{"a", "b", "c"}));
    document.MarkSets({1, 4});
    EXPECT_EQ(counts.Take(), (Counts{0, 0, 1, 0, 0}));
    document.MarkSets({1, 4});
    document.MarkSets({});
    EXPECT_EQ(counts.Take(), (Counts{0, 0, 2, 0, 0}));
    document.MarkSets({});
    EXPECT_EQ(counts.Take(), (Counts{0, 0, 0, 0, 0})) << "no marks cleared twice";
    document.ChooseCover(0);
    EXPECT_EQ(counts.Take(), (Counts{0, 0, 0, 0, 0})) << "no run, no cover to choose";
    EXPECT_FALSE(document.ChosenCover());
}

// Typed names of another count rebuild the table for them; a later rebuild keeps them for their
// own count only, and says when numbered names took their place.
TEST(DocumentTest, TypedNamesOfAnotherCountRebuildTheTable) {
    Document document;
    document.Rebuild(2, ArgumentNaming::Numbered);
    SignalCounts counts(document);
    document.UseTyped({"p", "q", "r"});
    EXPECT_EQ(counts.Take(), (Counts{1, 0, 0, 1, 0}));
    EXPECT_EQ(document.ArgumentCount(), 3);
    EXPECT_EQ(document.ArgumentNames(), (std::vector<std::string>{"p", "q", "r"}));
    document.UseTyped({"x", "y", "z"});
    EXPECT_EQ(counts.Take(), (Counts{0, 1, 0, 0, 0}));
    EXPECT_FALSE(document.Rebuild(3, ArgumentNaming::Typed));
    EXPECT_EQ(document.ArgumentNames(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_TRUE(document.Rebuild(4, ArgumentNaming::Typed));
    EXPECT_EQ(document.ArgumentNames(), (std::vector<std::string>{"X4", "X3", "X2", "X1"}));
}

// The system takes the table's count and names with every change of them, and nothing else:
// values typed leave it be; a rebuild for another count drops its run.
TEST(DocumentTest, TheSystemTakesTheArgumentsOfTheTable) {
    Document document;
    QSignalSpy system(&document.System(), &SystemDocument::systemChanged);
    QSignalSpy systemRun(&document.System(), &SystemDocument::systemRunChanged);
    document.Rebuild(2, ArgumentNaming::Numbered);
    EXPECT_EQ(document.System().System().n, 2);
    EXPECT_EQ(document.System().System().outputs, (std::vector<std::string>{"0000", "0000"}));
    document.System().SetOutputs({"0110", "0001"}, {"S", "C"});
    EXPECT_EQ(system.count(), 2);
    document.SetValues("0111");
    document.Rebuild(2, ArgumentNaming::Numbered);
    EXPECT_EQ(system.count(), 2) << "the same arguments: the outputs stay";
    EXPECT_EQ(document.System().System().outputs, (std::vector<std::string>{"0110", "0001"}));
    document.UseLetters();
    EXPECT_EQ(system.count(), 3);
    EXPECT_EQ(document.System().System().names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(document.System().System().outputs, (std::vector<std::string>{"0110", "0001"}));
    EXPECT_EQ(systemRun.count(), 0);

    SystemOutcome outcome;
    outcome.ending = RunEnding::Normal;
    outcome.system = document.System().System();
    outcome.forms.emplace();
    document.System().TakeRun(std::move(outcome));
    EXPECT_EQ(systemRun.count(), 1);
    EXPECT_TRUE(document.System().RunOfSystem());
    document.System().SetValue(0, 1, '1');
    EXPECT_FALSE(document.System().RunOfSystem());
    EXPECT_TRUE(document.System().LastRun()) << "the run stays until the next or a rebuild";
    document.Rebuild(3, ArgumentNaming::Letters);
    EXPECT_EQ(systemRun.count(), 2);
    EXPECT_FALSE(document.System().LastRun());
    EXPECT_EQ(document.System().System().outputs,
              (std::vector<std::string>{"00000000", "00000000"}));
}

// Every open window follows what is changed through the document alone: the map's cells and
// colours, the circuit, both cover lists, the process tables, the system's arguments and the
// main window's count.
class DocumentFollowersTest : public test::WindowTest {
protected:
    DocumentFollowersTest() {
        window.ShowKarnaugh();
        window.ShowCircuit();
        window.ShowProcess();
        window.ShowSystem();
    }
    Document& Doc() { return window.Doc(); }
    KarnaughWindow& Map() { return *window.Karnaugh(); }
    const KarnaughMap& Shown() { return Map().MapView()->Map(); }
    std::string ShownValues() {
        const std::vector<char>& values = Shown().values;
        return std::string(values.begin(), values.end());
    }
    std::vector<std::string> MapCover() {
        std::vector<std::string> texts;
        for (const MapImplicant& implicant : Shown().cover)
            texts.push_back(implicant.text);
        return texts;
    }
    std::vector<Term> Drawn() {
        const std::optional<bulex::Circuit>& shown = window.CircuitDiagram()->Shown();
        return shown ? shown->form.parts : std::vector<Term>{};
    }
    std::vector<Term> CoverParts(std::size_t cover) {
        return DisjunctiveFormOf(Doc().Data(), cover)->parts;
    }
    static std::vector<std::string> Items(const QComboBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.count(); ++i)
            items.push_back(list.itemText(i).toStdString());
        return items;
    }
    // The fill colour of `set`'s cell, sampled below its digits.
    QColor CellColour(int set) {
        KarnaughMapWidget& view = *Map().MapView();
        const QImage image = view.grab().toImage();
        const QRectF cell = view.CellRect(set);
        return image.pixelColor(static_cast<int>(cell.left() + 3),
                                static_cast<int>(cell.bottom() - 4));
    }
};

TEST_F(DocumentFollowersTest, ValuesAndCoversChangedInTheDocumentReachEveryWindow) {
    Doc().Rebuild(3, ArgumentNaming::Numbered);
    EXPECT_EQ(window.UpDown1()->Value(), 3);
    EXPECT_EQ(window.TxtNumber()->text(), "3");
    EXPECT_EQ(window.SystemOfFunctions()->System().n, 3);
    Doc().SetValues("11100111");
    EXPECT_EQ(ShownValues(), "11100111");
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(window.CircuitDiagram()->Note()->isHidden());

    ASSERT_TRUE(test::MinimiseAndWait(window));
    const std::vector<std::string> covers = Doc().Data().coverItems;
    ASSERT_GE(covers.size(), 2u);
    EXPECT_EQ(Items(*window.Process()->Combo1()), covers);
    EXPECT_EQ(Items(*window.Combo1()), covers);
    EXPECT_NE(window.ResultText().find(Doc().Data().resultText), std::string::npos);
    EXPECT_EQ(Drawn(), CoverParts(0));
    const std::vector<std::string> firstCover = MapCover();

    QSignalSpy coverTableRepainted(&window.Process()->Model(1), &QAbstractItemModel::dataChanged);
    Doc().ChooseCover(1);
    EXPECT_EQ(coverTableRepainted.count(), 1);
    EXPECT_EQ(window.Process()->Combo1()->currentIndex(), 1);
    EXPECT_EQ(window.Combo1()->currentIndex(), 1);
    EXPECT_EQ(Drawn(), CoverParts(1));
    ASSERT_NE(CoverParts(0), CoverParts(1));
    EXPECT_NE(MapCover(), firstCover);
    EXPECT_EQ(Map().Legend()->count(), static_cast<int>(Shown().cover.size()));
    for (int set = 0; set < 8; ++set) {
        const std::vector<std::size_t> covering = Shown().CoveringImplicants(set);
        const QColor expected = covering.empty()
                                    ? QColor(Qt::white)
                                    : ToQColor(FillColour(Shown().cover[covering[0]].colour));
        EXPECT_EQ(CellColour(set), expected) << "set " << set;
    }
    // A check's marks frame the map's cells; the circuit is not drawn anew for them.
    window.CircuitDiagram()->Drawing()->SetSvg({});
    Doc().MarkSets({2, 5});
    EXPECT_EQ(Shown().outlinedSets, (std::vector<int>{2, 5}));
    EXPECT_TRUE(window.CircuitDiagram()->Drawing()->Svg().isEmpty());

    Doc().SetValue(0, "0");
    EXPECT_TRUE(Shown().outlinedSets.empty());
    EXPECT_TRUE(Map().StaleNote()->isVisibleTo(&Map()));
    EXPECT_TRUE(Shown().cover.empty());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(window.Process()->Combo1()->count(), static_cast<int>(covers.size()))
        << "the list stays until the next run or rebuild";

    Doc().UseLetters();
    EXPECT_EQ(Shown().names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(window.SystemOfFunctions()->System().names,
              (std::vector<std::string>{"a", "b", "c"}));

    Doc().UseTyped({"p", "q"});
    EXPECT_EQ(window.UpDown1()->Value(), 2);
    EXPECT_EQ(window.TxtNumber()->text(), "2");
    EXPECT_EQ(window.SystemOfFunctions()->System().n, 2);
    EXPECT_EQ(Shown().layout.ArgumentCount(), 2);
    EXPECT_EQ(window.Process()->Combo1()->count(), 0);
    EXPECT_FALSE(window.Process()->Combo1()->isEnabled());
    EXPECT_FALSE(Doc().ChosenCover());
}

// Outputs set in the document reach the system window's table and its cursor; the system's
// circuit draws the run while it is the system's in the document, and its note otherwise.
TEST_F(DocumentFollowersTest, TheSystemChangedInTheDocumentReachesItsWindows) {
    Doc().Rebuild(2, ArgumentNaming::Letters);
    SystemWindow& system = *window.SystemOfFunctions();
    system.CmdCircuit()->click();
    CircuitWindow& circuit = *system.CircuitDiagram();
    EXPECT_FALSE(circuit.ShownSystem());
    system.SetCurrentOutput(1);

    Doc().System().SetOutputs({"0110", "0001", "0111"}, {"S", "C", "P"});
    const QAbstractItemModel& shown = *system.Table()->model();
    std::string header;
    for (int column = 0; column < shown.columnCount(); ++column)
        header += shown.headerData(column, Qt::Horizontal).toString().toStdString() + " ";
    EXPECT_EQ(header, "a b S C P ");
    EXPECT_EQ(shown.index(1, 2).data().toString(), "1");
    EXPECT_EQ(shown.index(3, 3).data().toString(), "1");
    EXPECT_EQ(system.CurrentOutput(), 0);
    EXPECT_EQ(system.Table()->currentIndex(), shown.index(0, 2)) << "the cursor on S at set 0";
    EXPECT_EQ(system.OutputName()->text(), "S");

    system.CmdMinimize()->click();
    ASSERT_TRUE(test::WaitFor([&] { return !system.Running(); }));
    ASSERT_TRUE(Doc().System().RunOfSystem());
    ASSERT_TRUE(circuit.ShownSystem());
    EXPECT_EQ(circuit.ShownSystem()->netlist.outputs.size(), 3u);

    Doc().System().SetValue(0, 2, '1');
    EXPECT_EQ(shown.index(0, 4).data().toString(), "1");
    EXPECT_FALSE(circuit.ShownSystem());
    EXPECT_TRUE(circuit.Note()->isVisibleTo(&circuit));
    Doc().System().SetValue(0, 2, '0');
    EXPECT_TRUE(circuit.ShownSystem()) << "the system is the run's again";

    Doc().Rebuild(3, ArgumentNaming::Letters);
    EXPECT_EQ(shown.rowCount(), 8);
    EXPECT_FALSE(system.LastRun());
    EXPECT_FALSE(circuit.ShownSystem());
}

// The check reads the function and the last run in the document and waits for the end of the
// document's run, its start told as well; a verdict given before the function changed says so,
// once, and the marks of a check are no change of it.
TEST_F(DocumentFollowersTest, TheCheckFollowsTheDocumentsRun) {
    Doc().Rebuild(2, ArgumentNaming::Numbered);
    Doc().SetValues("0111");
    window.Action("mnuCheck")->trigger();
    CheckWindow& check = *window.Check();
    check.TxtAnswer()->setText("X2 V X1");
    check.CmdCheck()->click();
    EXPECT_TRUE(check.Waiting());
    ASSERT_TRUE(test::WaitForRunEnd(window));
    EXPECT_FALSE(check.Waiting());
    EXPECT_EQ(check.LblVerdict()->text(), "Ответ верен: форма минимальна.");

    // The run the document holds is the table's: the same answer needs none now.
    check.LblVerdict()->clear();
    check.CmdCheck()->click();
    EXPECT_FALSE(check.Waiting());
    EXPECT_EQ(check.LblVerdict()->text(), "Ответ верен: форма минимальна.");
    // Another function in the table: the document's run is no longer its, a new one is started.
    Doc().SetValues("0110");
    const QString before =
        "Ответ верен: форма минимальна.\n"
        "Ответ сравнивался с функцией, что была в таблице до её изменения.";
    EXPECT_EQ(check.LblVerdict()->text(), before);
    Doc().UseLetters();
    EXPECT_EQ(check.LblVerdict()->text(), before);
    Doc().UseNumbered();
    check.TxtAnswer()->setText("(-X2•X1)V(X2•-X1)");
    check.CmdCheck()->click();
    EXPECT_TRUE(check.Waiting());
    ASSERT_TRUE(test::WaitForRunEnd(window));
    EXPECT_EQ(check.LblVerdict()->text(), "Ответ верен: форма минимальна.");

    check.TxtAnswer()->setText("X2");
    check.CmdCheck()->click();
    const QString wrong = check.LblVerdict()->text();
    ASSERT_FALSE(Doc().Model().MarkedSets().empty());
    EXPECT_FALSE(wrong.contains("до её изменения")) << "its own marks change no value";
    Doc().SetValue(0, "1");
    EXPECT_EQ(check.LblVerdict()->text(),
              wrong + "\nОтвет сравнивался с функцией, что была в таблице до её изменения.");
}

}  // namespace
}  // namespace bulex::ui
