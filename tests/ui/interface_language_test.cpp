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
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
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

QWidget* OpenManual(MainWindow& w) {
    w.ShowManual();
    return w.Manual();
}

QWidget* OpenCircuit(MainWindow& w) {
    w.ShowCircuit();
    return w.CircuitDiagram();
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

}  // namespace
}  // namespace bulex::ui::test
