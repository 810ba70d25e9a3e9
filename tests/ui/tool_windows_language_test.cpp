// The map, circuit, formula, check and system windows and the PLA dialogs speak the language
// chosen: no Cyrillic in English, no English words in Russian, but for names and symbols. Each
// case brings a window to the state a user sees after a run (or a refusal) and walks its
// widgets: titles, labels, buttons, group boxes, menus and their items, tool tips, lists, tab
// names, the table views' headers and cells, the result boxes; the dialogs' captions,
// questions, items and messages as the window asked them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/qt_translation.h"
#include "tests/support/language_check.h"
#include "tests/support/test_services.h"
#include "ui/check_window.h"
#include "ui/circuit_window.h"
#include "ui/formula_window.h"
#include "ui/karnaugh_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/system_window.h"
#include "ui/truth_table_view.h"

namespace bulex::ui::test {
namespace {

// Symbols either language shows: the gates' US symbols and the file format's name.
const std::set<std::string> kSymbols = {"US", "PLA", "OK"};

void AddActionTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (const QAction* action : actions) {
        texts << action->text() << action->toolTip();
        if (action->menu())
            AddActionTexts(action->menu()->actions(), texts);
    }
}

void AddViewTexts(const QAbstractItemView* view, QStringList& texts) {
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c)
        texts << model->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model->rowCount(); ++r) {
        texts << model->headerData(r, Qt::Vertical).toString();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->index(r, c).data().toString();
    }
}

// Every text `window` shows or holds ready to show, hidden notes included.
QStringList TextsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip();
        AddActionTexts(widget->actions(), texts);
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            texts << box->toPlainText();
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            AddViewTexts(view, texts);
    }
    texts.removeAll(QString());
    return texts;
}

// A main window of its own, made in the language in force, and the other windows it opens.
struct Scene {
    Scene() : services(directory.path()), window(services.Services()) {}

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
    // What the dialogs and message boxes were asked to show.
    QStringList Asked() const {
        QStringList texts = services.messages.texts;
        texts << services.choices.titles << services.choices.questions;
        for (const QStringList& items : services.choices.shown)
            texts << items;
        return texts;
    }
    SystemWindow& HalfAdderRun() {
        window.SetCount(2);
        window.ShowSystem();
        SystemWindow& system = *window.SystemOfFunctions();
        for (const auto& [output, values] : {std::pair{0, "0110"}, std::pair{1, "0001"}}) {
            for (int set = 0; set < 4; ++set) {
                system.Table()->setCurrentIndex(
                    system.Model().index(set, system.Model().OutputColumn(output)));
                QTest::keyClick(system.Table(), values[set]);
            }
        }
        system.CmdMinimize()->click();
        EXPECT_TRUE(WaitFor([&] { return !system.Running(); }));
        return system;
    }

    QTemporaryDir directory;
    TestServices services;
    MainWindow window;
};

const char* const kFiveArguments = "11100111000110100111010110001111";

QStringList KarnaughFive(Scene& s) {
    s.Minimise(5, kFiveArguments);
    s.window.ShowKarnaugh();
    // A checked answer frames the sets it gets wrong; a changed value hides the cover.
    s.window.ShowCheck();
    s.window.Check()->TxtAnswer()->setText("X1");
    s.window.Check()->Check();
    SetValues(s.window, "0");
    return TextsOf(s.window.Karnaugh());
}

QStringList KarnaughEight(Scene& s) {
    std::string values;
    for (int set = 0; set < 256; ++set)
        values += "0011-"[(set * 37 + set / 7) % 5];
    s.Minimise(8, values.c_str());
    s.window.ShowKarnaugh();
    EXPECT_GT(s.window.Karnaugh()->Legend()->count(), 10);
    return TextsOf(s.window.Karnaugh());
}

// The circuit in every basis, the drawings' captions and notes together.
QStringList CircuitEveryBasis(Scene& s, bool conjunctiveForms) {
    s.window.ShowOptions();
    s.window.Options()->ChkCnf()->setChecked(conjunctiveForms);
    s.window.Options()->CmdClose()->click();
    s.Minimise(3, "11100111");
    s.window.ShowCircuit();
    CircuitWindow* circuit = s.window.CircuitDiagram();
    QStringList texts;
    for (int basis = 0; basis < circuit->BasisList()->count(); ++basis) {
        circuit->BasisList()->setCurrentIndex(basis);
        EXPECT_EQ(circuit->Shown().has_value(),
                  conjunctiveForms || circuit->Choice().basis != Basis::Nor);
        texts << TextsOf(circuit);
    }
    return texts;
}

QStringList CircuitBeforeARun(Scene& s) {
    s.window.ShowCircuit();
    return TextsOf(s.window.CircuitDiagram());
}

QStringList FormulaFault(Scene& s) {
    s.window.SetCount(3);
    s.window.ShowFormula();
    FormulaWindow* formula = s.window.Formula();
    formula->findChild<QLineEdit*>()->setText("X1 V (X2");
    for (QPushButton* button : formula->findChildren<QPushButton*>()) {
        if (button->isDefault())
            button->click();
    }
    return TextsOf(formula);
}

QStringList CheckVerdicts(Scene& s) {
    s.Minimise(3, "10001101");
    s.window.ShowCheck();
    CheckWindow* check = s.window.Check();
    QStringList texts;
    // Wrong; minimal; equivalent but not minimal; equivalent but of neither normal form.
    for (const char* answer :
         {"X1", "(-X2•-X1)V(X3•X1)", "(-X2•-X1)V(X3•X1)V(X3•X2•X1)", "(X3•X1)V-(X2VX1)"}) {
        check->TxtAnswer()->setText(QString::fromUtf8(answer));
        check->Check();
        EXPECT_TRUE(WaitForRunEnd(s.window));
        texts << TextsOf(check);
    }
    return texts;
}

QStringList SystemAfterRun(Scene& s) {
    SystemWindow& system = s.HalfAdderRun();
    EXPECT_TRUE(system.LastRun().has_value());
    system.ShowCircuit();
    QStringList texts = TextsOf(&system);
    CircuitWindow* circuit = system.CircuitDiagram();
    for (int basis = 0; basis < circuit->BasisList()->count(); ++basis) {
        circuit->BasisList()->setCurrentIndex(basis);
        texts << TextsOf(circuit);
    }
    return texts;
}

// The names refused, and an export that cannot be written.
QStringList SystemRefusals(Scene& s) {
    s.window.ShowSystem();
    SystemWindow& system = *s.window.SystemOfFunctions();
    for (const char* name : {"", "a b", "F2"}) {
        system.SetCurrentOutput(0);
        system.OutputName()->setText(name);
        emit system.OutputName()->editingFinished();
    }
    s.services.dialogs.answers = {s.PathOf("absent/out.pla")};
    system.Action("mnuSystemExportPla")->trigger();
    return s.Asked();
}

// Two outputs over p, q, r, and a file that is no PLA.
const char* const kTwoOutputs = ".i 3\n.o 2\n.ilb p q r\n.ob f g\n1-0 10\n011 -1\n111 01\n";

QStringList PlaImports(Scene& s) {
    s.WriteFile("two.pla", kTwoOutputs);
    s.WriteFile("bad.pla", ".i 3\n.o 1\n.x\n");
    s.WriteFile("wide.pla", ".i 1\n.o 17\n1 11111111111111111\n");
    QFile::remove(s.PathOf("none.pla"));
    // The outputs' list, named and numbered; then each refusal of the table and the system.
    s.WriteFile("unnamed.pla", ".i 1\n.o 2\n1 11\n");
    s.services.dialogs.answers = {s.PathOf("two.pla"),  s.PathOf("unnamed.pla"),
                                  s.PathOf("bad.pla"),  s.PathOf("none.pla"),
                                  s.PathOf("wide.pla"), s.PathOf("bad.pla")};
    s.services.choices.answers = {0, 0, 17};
    for (int i = 0; i < 5; ++i)
        s.window.Action("mnuImportPla")->trigger();
    s.window.ShowSystem();
    s.window.SystemOfFunctions()->Action("mnuSystemImportPla")->trigger();
    return s.Asked();
}

QStringList PlaExports(Scene& s) {
    s.Minimise(3, "11100111");
    s.window.Action("mnuExportPla")->trigger();
    s.HalfAdderRun().Action("mnuSystemExportPla")->trigger();
    return s.Asked();
}

struct WindowCase {
    const char* name;
    std::function<QStringList(Scene&)> texts;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// The windows made in the scope speak `language`; Russian again after it.
class WindowLanguageScope {
public:
    explicit WindowLanguageScope(Language language) {
        EXPECT_TRUE(UseWindowLanguage(*qApp, language));
    }
    ~WindowLanguageScope() { UseWindowLanguage(*qApp, Language::Russian); }
    WindowLanguageScope(const WindowLanguageScope&) = delete;
    WindowLanguageScope& operator=(const WindowLanguageScope&) = delete;
};

class ToolWindowsLanguageTest : public testing::TestWithParam<WindowCase> {};

TEST_P(ToolWindowsLanguageTest, EnglishHasNoCyrillicAndRussianNoEnglishWords) {
    QStringList english;
    {
        WindowLanguageScope inEnglish(Language::English);
        Scene scene;
        english = GetParam().texts(scene);
    }
    Scene scene;
    const QStringList russian = GetParam().texts(scene);
    ASSERT_FALSE(english.isEmpty());
    for (const QString& text : english)
        EXPECT_FALSE(bulex::test::HasCyrillic(text.toStdString())) << text.toStdString();
    for (const QString& text : russian) {
        std::vector<std::string> words = bulex::test::EnglishWords(text.toStdString());
        std::erase_if(words, [](const std::string& word) { return kSymbols.contains(word); });
        EXPECT_EQ(words, std::vector<std::string>{}) << text.toStdString();
    }
    EXPECT_NE(english, russian);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ToolWindowsLanguageTest,
    testing::Values(WindowCase{"karnaughFiveArguments", KarnaughFive},
                    WindowCase{"karnaughEightArguments", KarnaughEight},
                    WindowCase{"circuitWithConjunctiveForms",
                               [](Scene& s) { return CircuitEveryBasis(s, true); }},
                    WindowCase{"circuitWithoutConjunctiveForms",
                               [](Scene& s) { return CircuitEveryBasis(s, false); }},
                    WindowCase{"circuitBeforeARun", CircuitBeforeARun},
                    WindowCase{"formulaFault", FormulaFault},
                    WindowCase{"checkVerdicts", CheckVerdicts},
                    WindowCase{"systemAfterRun", SystemAfterRun},
                    WindowCase{"systemRefusals", SystemRefusals},
                    WindowCase{"plaImports", PlaImports}, WindowCase{"plaExports", PlaExports}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace bulex::ui::test
