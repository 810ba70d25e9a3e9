// The windows speak one language at a time: no Cyrillic in the English interface, no English
// words in the Russian one, but for names and symbols. Each window the main window makes is
// opened after a run, so that its tables, lists and result texts are filled, and every text it
// shows is read: titles, labels, buttons, frames, menus and their items, text boxes, list and
// tab captions, table headers and cells, tool tips. One case per window and language, so that a
// failure names the window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "cancel/cancel_window.h"
#include "common/qt_translation.h"
#include "common/status_file.h"
#include "tests/support/language_check.h"
#include "tests/support/test_services.h"
#include "ui/circuit_window.h"
#include "ui/karnaugh_window.h"
#include "ui/manual_window.h"
#include "ui/system_stages.h"
#include "ui/system_window.h"
#include "window_openers.h"

namespace bulex::ui::test {
namespace {

using bulex::test::EnglishWords;
using bulex::test::HasCyrillic;

// A text a window shows, and where: the control's class and name, and the part of it.
using ShownText = std::pair<std::string, std::string>;

class TextCollector {
public:
    // Every text of `window` as its user may see it: each page of its tab and stacked widgets
    // is brought forward in turn.
    std::set<ShownText> Collect(QWidget* window) {
        CollectVisible(window);
        for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
            const int current = stack->currentIndex();
            for (int page = 0; page < stack->count(); ++page) {
                stack->setCurrentIndex(page);
                QApplication::processEvents();
                CollectVisible(window);
            }
            stack->setCurrentIndex(current);
        }
        return texts_;
    }

private:
    void Add(const QWidget* widget, const char* part, const QString& text) {
        if (text.trimmed().isEmpty())
            return;
        const std::string where = std::string(widget->metaObject()->className()) + " " +
                                  widget->objectName().toStdString() + " " + part;
        texts_.insert({where, text.toStdString()});
    }

    void CollectVisible(QWidget* window) {
        Add(window, "title", window->windowTitle());
        CollectWidget(window);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisibleTo(window))
                CollectWidget(widget);
        }
    }

    void CollectWidget(QWidget* widget) {
        Add(widget, "tool tip", widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            Add(widget, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(widget, "text", button->text());
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            Add(widget, "title", frame->title());
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            Add(widget, "text", line->text());
            Add(widget, "placeholder", line->placeholderText());
        }
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            Add(widget, "text", box->toPlainText());
        if (auto* box = qobject_cast<QTextEdit*>(widget))
            Add(widget, "text", box->toPlainText());
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int item = 0; item < list->count(); ++item)
                Add(widget, "item", list->itemText(item));
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                Add(widget, "tab", tabs->tabText(tab));
                Add(widget, "tab tool tip", tabs->tabToolTip(tab));
            }
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            CollectModel(widget, view->model());
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            CollectActions(widget, bar->actions());
        CollectActions(widget, widget->actions());
    }

    void CollectModel(const QWidget* view, const QAbstractItemModel* model) {
        if (!model)
            return;
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
            for (int column = 0; column < columns; ++column)
                Add(view, "column header",
                    model->headerData(column, Qt::Horizontal, role).toString());
            for (int row = 0; row < rows; ++row) {
                Add(view, "row header", model->headerData(row, Qt::Vertical, role).toString());
                for (int column = 0; column < columns; ++column)
                    Add(view, "cell", model->data(model->index(row, column), role).toString());
            }
        }
    }

    void CollectActions(const QWidget* owner, const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            Add(owner, "menu item", action->text());
            Add(owner, "menu item tool tip", action->toolTip());
            if (const QMenu* menu = action->menu())
                CollectActions(owner, menu->actions());
        }
    }

    std::set<ShownText> texts_;
};

// Each window as its command opens it, after the main window's run of a small function.
struct WindowCase {
    const char* name;
    std::function<QWidget*(MainWindow&)> open;
};

QWidget* OpenMain(MainWindow& w) {
    return &w;
}

// The comparator of the numbers ab and cd, run, as the system window shows it.
QWidget* OpenSystem(MainWindow& w) {
    w.SetCount(4);
    w.ShowSystem();
    SystemWindow& system = *w.SystemOfFunctions();
    system.SetOutputs({"0000100011001110", "1000010000100001", "0111001100010000"},
                      {"G", "E", "L"});
    system.Minimize();
    QEventLoop loop;
    QObject::connect(&system, &SystemWindow::runFinished, &loop, &QEventLoop::quit);
    if (system.Running())
        loop.exec();
    EXPECT_TRUE(system.LastRun()) << "the system's run did not end normally";
    return &system;
}

QWidget* OpenSystemCircuit(MainWindow& w) {
    SystemWindow& system = *static_cast<SystemWindow*>(OpenSystem(w));
    system.CmdCircuit()->click();
    return system.CircuitDiagram();
}

const WindowCase kWindows[] = {
    {"main", OpenMain},
    {"process", OpenProcess},
    {"options", OpenOptions},
    {"help", OpenHelp},
    {"manual", OpenManual},
    {"about", OpenAbout},
    {"names", OpenNames},
    {"karnaugh", OpenKarnaugh},
    {"circuit", OpenCircuit},
    {"formula", OpenFormula},
    {"check", OpenCheck},
    {"system", OpenSystem},
    {"system_circuit", OpenSystemCircuit},
};

struct LanguageCase {
    const char* name;
    Language language;
};
constexpr LanguageCase kLanguages[] = {{"ru", Language::Russian}, {"en", Language::English}};

// Why `text` is not in `language`: its Cyrillic, or its English words; empty where it is.
std::string Fault(Language language, const std::string& text) {
    if (language == Language::English)
        return HasCyrillic(text) ? "Cyrillic" : "";
    std::string words;
    for (const std::string& word : EnglishWords(text))
        words += (words.empty() ? "" : ", ") + word;
    return words;
}

void ExpectInLanguage(Language language, const std::set<ShownText>& texts) {
    EXPECT_FALSE(texts.empty());
    for (const auto& [where, text] : texts) {
        const std::string fault = Fault(language, text);
        EXPECT_EQ(fault, "") << where << ": " << text;
    }
}

class InterfaceLanguageTest : public testing::TestWithParam<std::tuple<WindowCase, LanguageCase>> {
protected:
    static Language LanguageOfCase() { return std::get<1>(GetParam()).language; }

    void SetUp() override { ASSERT_TRUE(UseWindowLanguage(*qApp, LanguageOfCase())); }
    void TearDown() override { UseWindowLanguage(*qApp, Language::Russian); }
};

TEST_P(InterfaceLanguageTest, EveryTextIsInTheWindowsLanguage) {
    // The windows take their texts when made: after the language.
    const QTemporaryDir directory;
    TestServices services(directory.path());
    MainWindow window(services.Services());
    window.show();
    // F = 1 on the sets 0, 1, 2, 5, 6, 7 of three arguments: two minimal forms.
    window.SetCount(3);
    SetValues(window, "11100111");
    ASSERT_TRUE(MinimiseAndWait(window));

    QWidget* shown = std::get<0>(GetParam()).open(window);
    ASSERT_NE(shown, nullptr);
    QApplication::processEvents();
    ExpectInLanguage(LanguageOfCase(), TextCollector().Collect(shown));
    QStringList messages = services.messages.texts;
    for (const QStringList& items : services.choices.shown)
        messages += items;
    for (const QString& message : messages)
        EXPECT_EQ(Fault(LanguageOfCase(), message.toStdString()), "") << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, InterfaceLanguageTest,
                         testing::Combine(testing::ValuesIn(kWindows),
                                          testing::ValuesIn(kLanguages)),
                         [](const auto& shown) {
                             return std::string(std::get<0>(shown.param).name) + "_" +
                                    std::get<1>(shown.param).name;
                         });

// The stop program's window, which a test makes alone: its count comes from the status file.
class StopWindowLanguageTest : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override { ASSERT_TRUE(UseWindowLanguage(*qApp, GetParam().language)); }
    void TearDown() override { UseWindowLanguage(*qApp, Language::Russian); }
};

TEST_P(StopWindowLanguageTest, EveryTextIsInTheWindowsLanguage) {
    const QTemporaryDir directory;
    StatusFile status(directory.path().toStdString());
    ASSERT_TRUE(status.WriteStatusLine("23"));
    cancel::CancelWindow window(
        status, [] { return true; }, 60000);
    window.show();
    ExpectInLanguage(GetParam().language, TextCollector().Collect(&window));
    window.findChild<QPushButton*>("Command1")->click();
    ExpectInLanguage(GetParam().language, TextCollector().Collect(&window));
}

INSTANTIATE_TEST_SUITE_P(Languages, StopWindowLanguageTest, testing::ValuesIn(kLanguages),
                         [](const auto& shown) { return std::string(shown.param.name); });

// --- The map, circuit, formula, check and system windows and the PLA dialogs, in the states a
// run, a check or a refusal leaves them: the notes, verdicts, stages, refusals and choices that
// only those states show.

// A main window of its own, made in the language in force, the windows it opens, and the texts
// read from them and from the dialogs they asked.
struct StateScene {
    StateScene() : services(directory.path()), window(services.Services()) { window.show(); }

    QString PathOf(const char* name) const { return QDir(directory.path()).filePath(name); }
    void Minimise(int n, const char* values) {
        window.SetCount(n);
        SetValues(window, values);
        EXPECT_TRUE(MinimiseAndWait(window));
        EXPECT_TRUE(services.messages.texts.isEmpty());
    }
    void WriteFile(const char* name, const QByteArray& text) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void Read(QWidget* shown) {
        QApplication::processEvents();
        collector.Collect(shown);
    }
    // Every text read, and what the message boxes and the choices were asked to show.
    std::set<ShownText> Texts() {
        std::set<ShownText> texts = collector.Collect(&window);
        for (const QString& message : services.messages.texts)
            texts.insert({"message", message.toStdString()});
        const auto& choices = services.choices;
        for (qsizetype k = 0; k < choices.shown.size(); ++k) {
            texts.insert({"choice title", choices.titles[k].toStdString()});
            texts.insert({"choice question", choices.questions[k].toStdString()});
            for (const QString& item : choices.shown[k])
                texts.insert({"choice item", item.toStdString()});
        }
        return texts;
    }
    // The half adder over X2, X1 in the system window, run.
    SystemWindow& HalfAdderRun() {
        window.SetCount(2);
        window.ShowSystem();
        SystemWindow& system = *window.SystemOfFunctions();
        system.SetOutputs({"0110", "0001"}, {"S", "C"});
        system.CmdMinimize()->click();
        EXPECT_TRUE(WaitFor([&] { return !system.Running(); }));
        EXPECT_TRUE(system.LastRun().has_value());
        return system;
    }

    QTemporaryDir directory;
    TestServices services;
    MainWindow window;
    TextCollector collector;
};

// A checked answer frames the sets it gets wrong; a value changed after the run hides the cover.
void KarnaughFiveArguments(StateScene& s) {
    s.Minimise(5, "11100111000110100111010110001111");
    s.window.ShowKarnaugh();
    s.window.ShowCheck();
    s.window.Check()->TxtAnswer()->setText("X1");
    s.window.Check()->Check();
    EXPECT_TRUE(s.window.Karnaugh()->OutlineNote()->isVisibleTo(s.window.Karnaugh()));
    s.Read(s.window.Karnaugh());
    SetValues(s.window, "0");
    EXPECT_TRUE(s.window.Karnaugh()->StaleNote()->isVisibleTo(s.window.Karnaugh()));
    s.Read(s.window.Karnaugh());
}

void KarnaughEightArguments(StateScene& s) {
    std::string values;
    for (int set = 0; set < 256; ++set)
        values += "0011-"[(set * 37 + set / 7) % 5];
    s.Minimise(8, values.c_str());
    s.window.ShowKarnaugh();
    EXPECT_GT(s.window.Karnaugh()->Legend()->count(), 10);
    s.Read(s.window.Karnaugh());
}

// Every basis, its formula, drawing and caption, or its note where ИЛИ-НЕ has no form to draw.
void CircuitEveryBasis(StateScene& s, bool conjunctiveForms) {
    s.window.ShowOptions();
    s.window.Options()->ChkCnf()->setChecked(conjunctiveForms);
    s.window.Options()->CmdClose()->click();
    s.Minimise(3, "11100111");
    s.window.ShowCircuit();
    CircuitWindow* circuit = s.window.CircuitDiagram();
    for (int basis = 0; basis < circuit->BasisList()->count(); ++basis) {
        circuit->BasisList()->setCurrentIndex(basis);
        EXPECT_EQ(circuit->Shown().has_value(),
                  conjunctiveForms || circuit->Choice().basis != Basis::Nor);
        s.Read(circuit);
    }
}

void CircuitBeforeARun(StateScene& s) {
    s.window.ShowCircuit();
    s.Read(s.window.CircuitDiagram());
}

void FormulaFault(StateScene& s) {
    s.window.SetCount(3);
    s.window.ShowFormula();
    FormulaWindow* formula = s.window.Formula();
    formula->TxtFormula()->setText("X1 V (X2");
    QTest::keyClick(formula->TxtFormula(), Qt::Key_Return);
    EXPECT_TRUE(formula->isVisible()) << "the fault keeps the window open";
    s.Read(formula);
}

// Wrong; minimal; equivalent but not minimal; equivalent but of neither normal form.
void CheckVerdicts(StateScene& s) {
    s.Minimise(3, "10001101");
    s.window.ShowCheck();
    CheckWindow* check = s.window.Check();
    for (const char* answer :
         {"X1", "(-X2•-X1)V(X3•X1)", "(-X2•-X1)V(X3•X1)V(X3•X2•X1)", "(X3•X1)V-(X2VX1)"}) {
        check->TxtAnswer()->setText(QString::fromUtf8(answer));
        check->Check();
        EXPECT_TRUE(WaitForRunEnd(s.window));
        s.Read(check);
    }
    // A verdict given before the function changed says so.
    s.window.Doc().SetValue(0, "0");
    s.Read(check);
}

// Each page of the stages, and the system's circuit in every basis.
void SystemAfterRun(StateScene& s) {
    SystemWindow& system = s.HalfAdderRun();
    for (int page = 0; page < system.Stages()->count(); ++page) {
        system.Stages()->setCurrentIndex(page);
        s.Read(&system);
    }
    system.ShowCircuit();
    CircuitWindow* circuit = system.CircuitDiagram();
    for (int basis = 0; basis < circuit->BasisList()->count(); ++basis) {
        circuit->BasisList()->setCurrentIndex(basis);
        s.Read(circuit);
    }
}

// The output names refused, and an export that cannot be written.
void SystemRefusals(StateScene& s) {
    s.window.ShowSystem();
    SystemWindow& system = *s.window.SystemOfFunctions();
    for (const char* name : {"", "a b", "F2"}) {
        system.SetCurrentOutput(0);
        system.OutputName()->setText(name);
        emit system.OutputName()->editingFinished();
    }
    s.services.dialogs.answers = {s.PathOf("absent/out.pla")};
    system.Action("mnuSystemExportPla")->trigger();
    EXPECT_EQ(s.services.messages.texts.size(), 4);
}

// The list of a file's outputs, named and numbered; each refusal of the table and the system.
void PlaImports(StateScene& s) {
    s.WriteFile("named.pla", ".i 3\n.o 2\n.ilb p q r\n.ob f g\n1-0 10\n011 -1\n111 01\n");
    s.WriteFile("unnamed.pla", ".i 1\n.o 2\n1 11\n");
    s.WriteFile("bad.pla", ".i 3\n.o 1\n.x\n");
    s.WriteFile("wide.pla", ".i 1\n.o 17\n1 11111111111111111\n");
    s.services.dialogs.answers = {s.PathOf("named.pla"), s.PathOf("unnamed.pla"),
                                  s.PathOf("bad.pla"),   s.PathOf("absent.pla"),
                                  s.PathOf("wide.pla"),  s.PathOf("bad.pla")};
    s.services.choices.answers = {0, 0, 17};
    for (int i = 0; i < 5; ++i)
        s.window.Action("mnuImportPla")->trigger();
    s.window.ShowSystem();
    s.window.SystemOfFunctions()->Action("mnuSystemImportPla")->trigger();
    EXPECT_EQ(s.services.choices.shown.size(), 3);
    EXPECT_EQ(s.services.messages.texts.size(), 4);
}

void PlaExports(StateScene& s) {
    s.Minimise(3, "11100111");
    s.window.Action("mnuExportPla")->trigger();
    s.HalfAdderRun().Action("mnuSystemExportPla")->trigger();
    EXPECT_EQ(s.services.choices.shown.size(), 2);
}

struct StateCase {
    const char* name;
    std::function<void(StateScene&)> bringAbout;
};

const StateCase kStates[] = {
    {"karnaugh_five_arguments", KarnaughFiveArguments},
    {"karnaugh_eight_arguments", KarnaughEightArguments},
    {"circuit_with_cnf", [](StateScene& s) { CircuitEveryBasis(s, true); }},
    {"circuit_without_cnf", [](StateScene& s) { CircuitEveryBasis(s, false); }},
    {"circuit_before_a_run", CircuitBeforeARun},
    {"formula_fault", FormulaFault},
    {"check_verdicts", CheckVerdicts},
    {"system_after_run", SystemAfterRun},
    {"system_refusals", SystemRefusals},
    {"pla_imports", PlaImports},
    {"pla_exports", PlaExports},
};

class WindowStateLanguageTest : public testing::TestWithParam<std::tuple<StateCase, LanguageCase>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(UseWindowLanguage(*qApp, std::get<1>(GetParam()).language));
    }
    void TearDown() override { UseWindowLanguage(*qApp, Language::Russian); }
};

TEST_P(WindowStateLanguageTest, EveryTextIsInTheWindowsLanguage) {
    StateScene scene;
    std::get<0>(GetParam()).bringAbout(scene);
    ExpectInLanguage(std::get<1>(GetParam()).language, scene.Texts());
}

INSTANTIATE_TEST_SUITE_P(States, WindowStateLanguageTest,
                         testing::Combine(testing::ValuesIn(kStates),
                                          testing::ValuesIn(kLanguages)),
                         [](const auto& shown) {
                             return std::string(std::get<0>(shown.param).name) + "_" +
                                    std::get<1>(shown.param).name;
                         });

}  // namespace
}  // namespace bulex::ui::test
