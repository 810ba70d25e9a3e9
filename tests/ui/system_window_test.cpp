// "Система функций": opened from the main window's menu, it takes the table's arguments, edits
// a value column per output, minimises the system on its thread and shows the forms and the
// stages; it survives being hidden, and a PLA file of several outputs comes in through the
// main window's import.
#include "ui/system_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "common/pla_reader.h"
#include "engine/system/system_text.h"
#include "tests/support/test_services.h"
#include "ui/circuit_window.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/rgb_colour.h"
#include "ui/struck_cell_delegate.h"
#include "ui/system_grids.h"
#include "ui/system_stages.h"
#include "ui/truth_table_view.h"
#include "window_fixture.h"

namespace bulex::ui::test {
namespace {

using namespace std::chrono_literals;

// Types `values` into output `output`'s column, set 0 first, as the user would.
void TypeValues(SystemWindow& system, int output, const char* values) {
    TruthTableView* table = system.Table();
    const int column = system.Model().OutputColumn(output);
    for (int set = 0; values[set] != '\0'; ++set) {
        table->setCurrentIndex(table->model()->index(set, column));
        QTest::keyClick(table, values[set]);
    }
}

// Types `name` into the name box of the current output and presses Enter.
void TypeName(SystemWindow& system, const char* name) {
    system.OutputName()->selectAll();
    QTest::keyClick(system.OutputName(), Qt::Key_Backspace);
    QTest::keyClicks(system.OutputName(), QString::fromUtf8(name));
    QTest::keyClick(system.OutputName(), Qt::Key_Return);
}

[[nodiscard]] bool MinimiseAndWait(SystemWindow& system) {
    system.CmdMinimize()->click();
    return WaitFor([&] { return !system.Running(); });
}

std::string HeaderTexts(const QAbstractItemModel& model) {
    std::string header;
    for (int c = 0; c < model.columnCount(); ++c)
        header +=
            (c == 0 ? "" : "|") + model.headerData(c, Qt::Horizontal).toString().toStdString();
    return header;
}

QColor Background(const QVariant& brush) {
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

class SystemWindowTest : public WindowTest {
protected:
    SystemWindow& Open() {
        window.Action("mnuSystem")->trigger();
        return *window.SystemOfFunctions();
    }
    // The half adder over a, b: S = a xor b, C = a and b.
    SystemWindow& HalfAdder() {
        window.SetCount(2);
        window.Option2()->click();
        SystemWindow& system = Open();
        TypeValues(system, 0, "0110");
        TypeValues(system, 1, "0001");
        system.SetCurrentOutput(0);
        TypeName(system, "S");
        system.SetCurrentOutput(1);
        TypeName(system, "C");
        return system;
    }

    void WritePla(const char* name, const QByteArray& text) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(SystemWindowTest, TheServiceMenuOpensItBesideTheCircuitWithF9) {
    QMenu* service = window.findChild<QMenu*>("mnuService");
    ASSERT_NE(service, nullptr);
    QAction* item = window.Action("mnuSystem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Система &функций...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F9));
    const QList<QAction*> items = service->actions();
    ASSERT_TRUE(items.contains(item));
    EXPECT_EQ(items.indexOf(item), items.indexOf(window.Action("mnuCircuit")) + 1);

    SystemWindow& system = Open();
    EXPECT_TRUE(system.isVisible());
    EXPECT_EQ(system.windowTitle(), "Система функций");
}

TEST_F(SystemWindowTest, TheTableTakesTheMainWindowsArguments) {
    window.SetCount(3);
    SystemWindow& system = Open();
    EXPECT_EQ(HeaderTexts(system.Model()), "X3|X2|X1|F1|F2");
    ASSERT_EQ(system.Model().rowCount(), 8);
    EXPECT_EQ(system.Model().index(6, 0).data().toString(), "1");
    EXPECT_EQ(system.Model().index(6, 1).data().toString(), "1");
    EXPECT_EQ(system.Model().index(6, 2).data().toString(), "0");
    EXPECT_EQ(system.Model().headerData(6, Qt::Vertical).toString(), "6");

    TypeValues(system, 1, "01");
    window.Option2()->click();  // new names keep the values
    EXPECT_EQ(HeaderTexts(system.Model()), "a|b|c|F1|F2");
    EXPECT_EQ(system.System().outputs[1], "01000000");

    window.SetCount(2);  // a new count rebuilds the outputs, as it rebuilds the table
    EXPECT_EQ(HeaderTexts(system.Model()), "a|b|F1|F2");
    EXPECT_EQ(system.System().outputs, (std::vector<std::string>{"0000", "0000"}));
}

TEST_F(SystemWindowTest, KeysAndFillsSetTheCurrentOutputOnly) {
    window.SetCount(2);
    SystemWindow& system = Open();
    // Opened, the cursor stands on the first output's first value: a digit goes there.
    QTest::keyClick(system.Table(), '1');
    EXPECT_EQ(system.System().outputs[0], "1000");
    system.Action("mnuSystemNol")->trigger();
    TypeValues(system, 1, "1-0 ");  // a space turns "0" into "1"
    EXPECT_EQ(system.System().outputs, (std::vector<std::string>{"0000", "1-01"}));
    EXPECT_EQ(system.CurrentOutput(), 1);

    // A key on an argument's digit changes nothing; the current output stays.
    system.Table()->setCurrentIndex(system.Model().index(0, 0));
    QTest::keyClick(system.Table(), '1');
    EXPECT_EQ(system.System().outputs[0], "0000");
    EXPECT_EQ(system.CurrentOutput(), 1);

    system.Action("mnuSystemOdin")->trigger();
    EXPECT_EQ(system.System().outputs, (std::vector<std::string>{"0000", "1111"}));
    system.SetCurrentOutput(0);
    system.Action("mnuSystemRandom")->trigger();
    EXPECT_EQ(system.System().outputs[0].find_first_not_of("01"), std::string::npos);
    system.Action("mnuSystemNol")->trigger();
    EXPECT_EQ(system.System().outputs, (std::vector<std::string>{"0000", "1111"}));
    EXPECT_EQ(system.Action("mnuSystemNol")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(system.Action("mnuSystemOdin")->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_EQ(system.Action("mnuSystemRandom")->shortcut(), QKeySequence("Ctrl+C"));
}

TEST_F(SystemWindowTest, OutputsAreAddedAndRemovedBetweenOneAndSixteen) {
    SystemWindow& system = Open();
    TypeValues(system, 1, "1");
    while (system.CmdAddOutput()->isEnabled())
        system.CmdAddOutput()->click();
    ASSERT_EQ(system.Model().OutputCount(), kMaxWindowSystemOutputs);
    EXPECT_EQ(system.System().outputNames.back(), "F16");
    EXPECT_EQ(system.CurrentOutput(), 15) << "the new output is the current one";
    system.Action("mnuSystemAddOutput")->trigger();
    EXPECT_EQ(system.Model().OutputCount(), kMaxWindowSystemOutputs);

    // The first output removed: the others keep their names and values.
    system.SetCurrentOutput(0);
    system.CmdRemoveOutput()->click();
    EXPECT_EQ(system.System().outputNames.front(), "F2");
    EXPECT_EQ(system.System().outputs.front(), "10");
    // A new output takes the least free number.
    system.CmdAddOutput()->click();
    EXPECT_EQ(system.System().outputNames.back(), "F1");

    while (system.CmdRemoveOutput()->isEnabled())
        system.CmdRemoveOutput()->click();
    EXPECT_EQ(system.Model().OutputCount(), 1);
    system.Action("mnuSystemRemoveOutput")->trigger();
    EXPECT_EQ(system.Model().OutputCount(), 1);
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

TEST_F(SystemWindowTest, AnOutputIsRenamedInTheBoxAndANameUsedTwiceIsRefused) {
    SystemWindow& system = Open();
    system.SetCurrentOutput(0);
    TypeName(system, "Sum");
    EXPECT_EQ(HeaderTexts(system.Model()), "X1|Sum|F2");

    system.SetCurrentOutput(1);
    EXPECT_EQ(system.OutputName()->text(), "F2");
    TypeName(system, "Sum");
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.captions.front(), "Булекс");
    EXPECT_EQ(services.messages.texts.front(),
              "Имя «Sum» уже носит выход 1: у каждого выхода имя своё.");
    EXPECT_EQ(HeaderTexts(system.Model()), "X1|Sum|F2");
    EXPECT_EQ(system.OutputName()->text(), "F2") << "the box shows the name in force again";

    for (const char* refused : {"", "a b"}) {
        TypeName(system, refused);
        EXPECT_EQ(HeaderTexts(system.Model()), "X1|Sum|F2") << refused;
    }
    EXPECT_EQ(services.messages.texts.size(), 3);

    // A double click on an output's header opens its name for editing.
    system.show();
    QHeaderView* header = system.Table()->horizontalHeader();
    const int column = system.Model().OutputColumn(0);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                       QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    EXPECT_EQ(system.CurrentOutput(), 0);
    EXPECT_EQ(system.OutputName()->text(), "Sum");
    EXPECT_EQ(system.OutputName()->selectedText(), "Sum");
}

TEST_F(SystemWindowTest, TheHalfAdderGetsItsFormsAndCostLine) {
    SystemWindow& system = HalfAdder();
    EXPECT_TRUE(system.OptionPrice()->isChecked()) << "the price is the default cost";
    ASSERT_TRUE(MinimiseAndWait(system));
    EXPECT_TRUE(services.messages.texts.isEmpty())
        << services.messages.texts.join("\n").toStdString();
    ASSERT_TRUE(system.LastRun());
    const SystemOutcome& run = *system.LastRun();
    ASSERT_TRUE(run.forms);
    EXPECT_EQ(system.ResultText(),
              "S=(-a•b)V(a•-b)\r\nC=(a•b)\r\nКонъюнкций: 3, букв: 6, цена: 8. Минимум по цене "
              "доказан.\r\n");
    EXPECT_EQ(system.ResultText(),
              SystemResultText(system.System(), *run.forms, SystemCost::Price));
    EXPECT_EQ(
        system.TxtResult()->toPlainText().toStdString() + "\n",
        "S=(-a•b)V(a•-b)\nC=(a•b)\nКонъюнкций: 3, букв: 6, цена: 8. Минимум по цене доказан.\n");
    EXPECT_TRUE(system.RunOfSystem());
    TypeValues(system, 1, "1");
    EXPECT_FALSE(system.RunOfSystem()) << "a value typed since belongs to no run";
}

// F1 = 1 on 0, 1, 2, 5, 6, 7 has no core of its own (two covers of three terms tie); F2 = 1 on
// 3 alone: its minterm 011 is the core.
TEST_F(SystemWindowTest, TheStagesShowTheGluingTheCoreAndTheCover) {
    window.SetCount(3);
    SystemWindow& system = Open();
    TypeValues(system, 0, "11100111");
    TypeValues(system, 1, "00010000");
    ASSERT_TRUE(MinimiseAndWait(system));
    ASSERT_TRUE(system.LastRun());

    const GridModel& gluing = system.Stages()->Model(SystemStages::Gluing);
    ASSERT_GE(gluing.columnCount(), 2);
    EXPECT_EQ(gluing.headerData(0, Qt::Horizontal).toString(), "3-й ранг");
    EXPECT_EQ(gluing.headerData(1, Qt::Horizontal).toString(), "2-й ранг");
    int struck = 0;
    for (int r = 0; r < gluing.rowCount(); ++r) {
        const QModelIndex cell = gluing.index(r, 0);
        if (cell.data().toString() == "011: F2") {
            EXPECT_FALSE(cell.data(kStruckRole).toBool()) << "011 serves F2 alone: a prime";
        }
        struck += cell.data(kStruckRole).toBool() ? 1 : 0;
    }
    EXPECT_EQ(struck, 6) << "every minterm of F1 glues into a larger term of F1";

    const GridModel& cover = system.Stages()->Model(SystemStages::Cover);
    ASSERT_EQ(cover.rowCount(), 7) << "six rows of F1, one of F2";
    int green = 0;
    int yellow = 0;
    for (int c = 0; c < cover.columnCount(); ++c) {
        const QColor header = Background(cover.headerData(c, Qt::Horizontal, Qt::BackgroundRole));
        if (header == ToQColor(kCoreColour)) {
            ++green;
            EXPECT_EQ(cover.headerData(c, Qt::Horizontal).toString(), "011\nF2");
        }
        yellow += header == ToQColor(kYellow) ? 1 : 0;
    }
    EXPECT_EQ(green, 1);
    EXPECT_EQ(yellow, 3) << "F1 takes three terms";
    // Every row has a cell of the cover; each such cell holds a "V".
    for (int r = 0; r < cover.rowCount(); ++r) {
        int taken = 0;
        for (int c = 0; c < cover.columnCount(); ++c) {
            const QModelIndex cell = cover.index(r, c);
            const QColor colour = Background(cell.data(Qt::BackgroundRole));
            if (colour == ToQColor(kYellow) || colour == ToQColor(kCoreColour)) {
                ++taken;
                EXPECT_EQ(cell.data().toString(), "V");
            }
        }
        EXPECT_GE(taken, 1) << cover.headerData(r, Qt::Vertical).toString().toStdString();
    }
    EXPECT_EQ(cover.headerData(6, Qt::Vertical).toString(), "F2: 011 (#3)");
    EXPECT_GT(system.Stages()->Model(SystemStages::Implicants).rowCount(), 6);
}

TEST_F(SystemWindowTest, ShownAgainItKeepsItsContents) {
    SystemWindow& system = HalfAdder();
    system.OptionTerms()->click();
    ASSERT_TRUE(MinimiseAndWait(system));
    const std::string result = system.ResultText();
    ASSERT_FALSE(result.empty());
    const int coverColumns = system.Stages()->Model(SystemStages::Cover).columnCount();

    QTest::keyClick(system.Table(), Qt::Key_Escape);
    EXPECT_TRUE(system.isHidden());
    window.Action("mnuSystem")->trigger();
    EXPECT_EQ(window.SystemOfFunctions(), &system);
    EXPECT_TRUE(system.isVisible());
    EXPECT_EQ(HeaderTexts(system.Model()), "a|b|S|C");
    EXPECT_EQ(system.System().outputs, (std::vector<std::string>{"0110", "0001"}));
    EXPECT_TRUE(system.OptionTerms()->isChecked());
    EXPECT_EQ(system.ResultText(), result);
    EXPECT_EQ(system.Stages()->Model(SystemStages::Cover).columnCount(), coverColumns);
    EXPECT_TRUE(system.RunOfSystem());
}

std::string ShownText(const QLabel& label) {
    return label.text().remove(QChar(0x200B)).remove(QChar(0x2060)).toStdString();
}

TEST_F(SystemWindowTest, TheCircuitDrawsEveryOutputWhileTheRunIsTheTables) {
    SystemWindow& system = HalfAdder();
    system.CmdCircuit()->click();
    CircuitWindow* circuit = system.CircuitDiagram();
    ASSERT_NE(circuit, nullptr);
    EXPECT_TRUE(circuit->isVisible());
    EXPECT_EQ(circuit->windowTitle(), "Схема системы");
    EXPECT_EQ(circuit->Note()->text(),
              "Схема появится после минимизации системы, что сейчас в таблице.");

    ASSERT_TRUE(MinimiseAndWait(system));
    ASSERT_TRUE(circuit->ShownSystem());
    std::vector<std::string> outputs;
    for (const NetlistOutput& output : circuit->ShownSystem()->netlist.outputs)
        outputs.push_back(output.name);
    EXPECT_EQ(outputs, (std::vector<std::string>{"S", "C"}));
    EXPECT_EQ(ShownText(*circuit->Formula()), "S=(-a•b)V(a•-b)\nC=(a•b)");
    EXPECT_EQ(circuit->ShownSystem()->price, 8);
    EXPECT_TRUE(circuit->Caption()->text().contains("инверторов): 8 — равна цене системы"))
        << circuit->Caption()->text().toStdString();

    // ИЛИ-НЕ draws the conjunctive forms, from the negated system the run minimised as well.
    circuit->BasisList()->setCurrentIndex(
        circuit->BasisList()->findData(static_cast<int>(Basis::Nor)));
    ASSERT_TRUE(circuit->ShownSystem());
    EXPECT_EQ(circuit->ShownSystem()->netlist.basis, Basis::Nor);
    EXPECT_EQ(ShownText(*circuit->Formula()), "S=(aVb)•(-aV-b)\nC=(a)•(b)");

    // A value typed since leaves the note; typed back, the run holds again.
    TypeValues(system, 1, "1");
    EXPECT_FALSE(circuit->ShownSystem());
    EXPECT_TRUE(circuit->Note()->isVisibleTo(circuit));
    TypeValues(system, 1, "0");
    EXPECT_TRUE(circuit->ShownSystem());
    EXPECT_EQ(window.CircuitDiagram()->Shown(), std::nullopt) << "the main circuit is the table's";
}

// Two outputs over p, q, r: f = p•-r with a don't care at 011, g = q•r.
const char* const kTwoOutputs = ".i 3\n.o 2\n.ilb p q r\n.ob f g\n1-0 10\n011 -1\n111 01\n";

TEST_F(SystemWindowTest, TheMainImportTakesEveryOutputAsASystem) {
    window.SetCount(5);
    SetValues(window, "1");
    WritePla("two.pla", kTwoOutputs);
    services.dialogs.answers = {PathOf("two.pla")};
    services.choices.answers = {2};
    window.Action("mnuImportPla")->trigger();
    ASSERT_EQ(services.choices.shown.size(), 1);
    EXPECT_EQ(services.choices.shown.front(),
              (QStringList{"1: f", "2: g", "все выходы как система"}));
    EXPECT_TRUE(services.messages.texts.isEmpty())
        << services.messages.texts.join("\n").toStdString();

    SystemWindow* system = window.SystemOfFunctions();
    EXPECT_TRUE(system->isVisible());
    EXPECT_EQ(HeaderTexts(system->Model()), "p|q|r|f|g");
    EXPECT_EQ(system->System().outputs, (std::vector<std::string>{"000-1010", "00010001"}));
    EXPECT_EQ(Header(), "p|q|r") << "the table takes the file's count and names";
    EXPECT_EQ(Values(), "00000000") << "the table's own values are not the file's";

    // The window's own import takes every output without asking.
    WritePla("one.pla", ".i 2\n.o 1\n.ob z\n1- 1\n");
    services.dialogs.answers = {PathOf("one.pla")};
    system->Action("mnuSystemImportPla")->trigger();
    EXPECT_EQ(services.choices.shown.size(), 1);
    // The typed names p, q, r do not fit two arguments: the table's numbered names come back.
    EXPECT_EQ(HeaderTexts(system->Model()), "X2|X1|z");
    EXPECT_EQ(system->System().outputs, (std::vector<std::string>{"0011"}));
}

TEST_F(SystemWindowTest, AFileOfMoreThanSixteenOutputsIsRefusedAsASystem) {
    SystemWindow& system = Open();
    QByteArray pla = ".i 1\n.o 17\n1 11111111111111111\n";
    WritePla("wide.pla", pla);
    services.dialogs.answers = {PathOf("wide.pla")};
    services.choices.answers = {17};
    window.Action("mnuImportPla")->trigger();
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_EQ(services.messages.texts.front(),
              "Система не импортирована: выходов в файле — 17, а в системе их может быть не "
              "больше 16.\r\n" +
                  PathOf("wide.pla"));
    EXPECT_EQ(system.Model().OutputCount(), 2);

    // One of them still goes into the table.
    services.dialogs.answers = {PathOf("wide.pla")};
    services.choices.answers = {16};
    window.Action("mnuImportPla")->trigger();
    EXPECT_EQ(Values(), "01");
    EXPECT_EQ(services.messages.texts.size(), 1);
}

class SystemExportTest : public SystemWindowTest {
protected:
    std::optional<PlaFunction> Export(SystemWindow& system) {
        return ExportedBy(system.Action("mnuSystemExportPla"));
    }
};

TEST_F(SystemExportTest, WithoutARunTheTableIsWrittenAndReadsBackAsTheSameSystem) {
    window.SetCount(2);
    window.Option2()->click();
    SystemWindow& system = Open();
    TypeValues(system, 0, "01-1");
    system.AddOutput();
    TypeValues(system, 2, "1000");
    TypeName(system, "Z");
    const std::optional<PlaFunction> written = Export(system);
    ASSERT_TRUE(written);
    EXPECT_TRUE(services.choices.shown.isEmpty()) << "no run: nothing to choose";
    EXPECT_EQ(written->inputNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(written->outputNames, (std::vector<std::string>{"F1", "F2", "Z"}));
    EXPECT_EQ(written->outputs, (std::vector<std::string>{"01-1", "0000", "1000"}));

    // Read back into the window after it changed: the same system.
    window.SetCount(3);
    services.dialogs.answers = {PathOf("out.pla")};
    system.Action("mnuSystemImportPla")->trigger();
    EXPECT_EQ(HeaderTexts(system.Model()), "a|b|F1|F2|Z");
    EXPECT_EQ(system.System().outputs, written->outputs);
}

TEST_F(SystemExportTest, AfterARunTheMinimalFormsCanBeWritten) {
    SystemWindow& system = HalfAdder();
    ASSERT_TRUE(MinimiseAndWait(system));
    services.choices.answers = {1};
    const std::optional<PlaFunction> forms = Export(system);
    ASSERT_TRUE(forms);
    ASSERT_EQ(services.choices.shown.size(), 1);
    EXPECT_EQ(services.choices.shown.front(),
              (QStringList{"Таблицу истинности: наборы, где какой-либо выход равен 1 или -",
                           "Минимальные формы выходов (конъюнкций: 3, цена: 8)"}));
    EXPECT_EQ(forms->outputNames, (std::vector<std::string>{"S", "C"}));
    EXPECT_EQ(forms->outputs, (std::vector<std::string>{"0110", "0001"}));

    services.choices.answers = {-1};
    EXPECT_FALSE(Export(system)) << "a cancelled choice writes nothing";
    // A value changed since the run: only the table is there to write.
    TypeValues(system, 1, "-");
    services.choices.shown.clear();
    const std::optional<PlaFunction> table = Export(system);
    ASSERT_TRUE(table);
    EXPECT_TRUE(services.choices.shown.isEmpty());
    EXPECT_EQ(table->outputs, (std::vector<std::string>{"0110", "-001"}));
}

TEST_F(SystemExportTest, AnExportThatCannotBeWrittenSaysWhy) {
    SystemWindow& system = Open();
    services.dialogs.answers = {PathOf("no such folder/out.pla")};
    system.Action("mnuSystemExportPla")->trigger();
    ASSERT_EQ(services.messages.texts.size(), 1);
    EXPECT_TRUE(services.messages.texts.front().startsWith(
        "Система не экспортирована: не удалось записать файл\r\n" + PathOf("no such folder")));
    EXPECT_TRUE(services.messages.texts.front().endsWith("Нет такого файла или каталога"));
}

// A run scripted to last until the status file asks it to stop; it notes the cost asked for.
class SystemRunBlockingTest : public testing::Test {
protected:
    SystemRunBlockingTest() : services(directory.path()), window(WithScript(services.Services())) {}

    MainWindowServices WithScript(MainWindowServices s) {
        s.systemRun = [this](const FunctionSystem& system, const SystemRunParams& params,
                             RunHost& host) {
            cost = params.search.cost;
            host.SetProgressVisible(true);
            while (host.StopRequested() != StopAnswer::Stop)
                std::this_thread::sleep_for(5ms);
            host.SetProgressVisible(false);
            host.WriteStatusLine("finished");
            SystemOutcome outcome;
            outcome.system = system;
            return outcome;
        };
        return s;
    }

    QTemporaryDir directory;
    TestServices services;
    MainWindow window;
    std::atomic<SystemCost> cost = SystemCost::Price;
};

TEST_F(SystemRunBlockingTest, InputIsDroppedWhileTheRunWorks) {
    window.show();
    window.ShowSystem();
    SystemWindow& system = *window.SystemOfFunctions();
    system.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&system));
    system.OptionTerms()->click();
    system.Table()->setCurrentIndex(system.Model().index(0, system.Model().OutputColumn(0)));
    QTest::keyClick(system.Table(), Qt::Key_M, Qt::ControlModifier);  // Ctrl+M minimises
    ASSERT_TRUE(system.Running());
    EXPECT_TRUE(WaitFor([&] { return system.Progress()->isVisible(); }));
    EXPECT_EQ(cost.load(), SystemCost::Terms);

    QTest::keyClick(system.Table(), '1');
    QTest::mouseClick(system.CmdAddOutput(), Qt::LeftButton);
    EXPECT_EQ(system.System().outputs[0], "00") << "a key during the run is dropped";
    EXPECT_EQ(system.Model().OutputCount(), 2);

    StatusFile(services.directory.toStdString()).WriteStatusLine("cancel");
    ASSERT_TRUE(WaitFor([&] { return !system.Running(); }));
    EXPECT_FALSE(system.Progress()->isVisible());
    EXPECT_FALSE(system.LastRun()) << "a stopped run leaves no result";
    QTest::keyClick(system.Table(), '1');
    EXPECT_EQ(system.System().outputs[0], "10");
}

TEST_F(SystemRunBlockingTest, ClosedDuringARunTheWindowStopsItAndThenGoes) {
    window.show();
    window.ShowSystem();
    SystemWindow& system = *window.SystemOfFunctions();
    system.Minimize();
    ASSERT_TRUE(system.Running());
    system.close();
    EXPECT_TRUE(system.isVisible()) << "it stays while the run works";
    ASSERT_TRUE(WaitFor([&] { return !system.Running(); })) << "the close asked the run to stop";
    EXPECT_TRUE(system.isHidden());
    window.ShowSystem();
    system.close();
    EXPECT_TRUE(system.isHidden()) << "without a run it closes at once";
}

}  // namespace
}  // namespace bulex::ui::test
