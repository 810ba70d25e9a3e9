// Grabs every window of the main program as PNG files into the directory given as argument:
// the main window after a minimisation, the names window at its second showing, the options,
// help and about windows, each page of the process window after an eight-argument run with
// its second cover highlighted, the Karnaugh map window for three, six and eight arguments
// (eight fitted to a 1366 x 768 screen), the formula window with a fault shown, the check window
// with a wrong answer and the map and the table with its wrong sets marked, Qt's open dialog
// in Russian, and the circuit window for three, five and eight arguments in each basis (fitted to
// a 1366 x 768 screen), in US symbols, and with its note where ИЛИ-НЕ has no conjunctive forms;
// the system window after the comparator's run, and its circuit window in each basis.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <random>
#include <string>

#include "common/qt_translation.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_services.h"
#include "tests/support/textbook_functions.h"
#include "ui/about_window.h"
#include "ui/check_window.h"
#include "ui/choice_dialogs.h"
#include "ui/circuit_window.h"
#include "ui/file_dialogs.h"
#include "ui/formula_window.h"
#include "ui/help_window.h"
#include "ui/karnaugh_map_widget.h"
#include "ui/karnaugh_window.h"
#include "ui/main_window.h"
#include "ui/names_window.h"
#include "ui/options_window.h"
#include "ui/process_window.h"
#include "ui/system_stages.h"
#include "ui/system_window.h"

namespace {

// The circuit window of `values` minimised with the conjunctive forms, in each basis.
bool SaveCircuits(const QDir& out, const QString& name, const std::string& values) {
    bulex::RunParams params;
    params.conjunctiveForms = true;
    const auto run = bulex::test::Minimise(values, params);
    if (run->ending != bulex::RunEnding::Normal)
        qFatal("the run did not end normally");
    bulex::ui::CircuitWindow circuit(nullptr, [] { return QRect(0, 0, 1366, 768); });
    circuit.ShowRun(run->data, 0);
    circuit.show();
    bool saved = true;
    for (int basis = 0; basis < circuit.BasisList()->count(); ++basis) {
        circuit.BasisList()->setCurrentIndex(basis);
        QApplication::processEvents();
        const auto key = bulex::BasisKey(circuit.Choice().basis);
        saved &= circuit.grab().save(
            out.filePath(QString("circuit-%1-%2.png").arg(name, QLatin1String(key))));
    }
    return saved;
}

// The comparator of the numbers ab and cd: G for ab > cd, E for ab = cd, L for ab < cd; the
// system window after its run, then its circuit window in each basis.
bool SaveSystemWindow(const QDir& out, bulex::ui::MainWindow& window) {
    window.SetCount(4);
    window.Option2()->click();
    window.ShowSystem();
    bulex::ui::SystemWindow& system = *window.SystemOfFunctions();
    system.SetOutputs({"0000100011001110", "1000010000100001", "0111001100010000"},
                      {"G", "E", "L"});
    system.Minimize();
    QEventLoop loop;
    QObject::connect(&system, &bulex::ui::SystemWindow::runFinished, &loop, &QEventLoop::quit);
    if (system.Running())
        loop.exec();
    if (!system.LastRun())
        qFatal("the system's run did not end normally");
    system.Stages()->setCurrentIndex(bulex::ui::SystemStages::Cover);
    QApplication::processEvents();
    bool saved = system.grab().save(out.filePath("system-window.png"));
    system.CmdCircuit()->click();
    bulex::ui::CircuitWindow& circuit = *system.CircuitDiagram();
    for (int basis = 0; basis < circuit.BasisList()->count(); ++basis) {
        circuit.BasisList()->setCurrentIndex(basis);
        QApplication::processEvents();
        const auto key = bulex::BasisKey(circuit.Choice().basis);
        saved &= circuit.grab().save(
            out.filePath(QString("system-circuit-%1.png").arg(QLatin1String(key))));
    }
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bulex::InstallQtTranslation(app);
    if (argc != 2) {
        qCritical("usage: ui_screenshots OUTPUT_DIRECTORY");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir status;
    bulex::ui::test::TestServices services(status.path());
    bulex::ui::MainWindow window(services.Services());
    window.show();

    // F = 1 on the sets 0, 1, 2, 5, 6, 7 of three arguments: two minimal forms.
    window.SetCount(3);
    bulex::ui::test::SetValues(window, "11100111");
    if (!bulex::ui::test::MinimiseAndWait(window))
        qFatal("the run did not end");
    for (const QString& text : services.messages.texts)
        qWarning("unexpected message: %s", qPrintable(text));

    bool saved = window.grab().save(out.filePath("main-window.png"));
    // Two runs more: the box shows the end of the newest result.
    for (const char* values : {"01101001", "11100111"}) {
        bulex::ui::test::SetValues(window, values);
        if (!bulex::ui::test::MinimiseAndWait(window))
            qFatal("the run did not end");
    }
    saved &= window.grab().save(out.filePath("main-window-three-runs.png"));
    window.ShowKarnaugh();
    QApplication::processEvents();
    saved &= window.Karnaugh()->grab().save(out.filePath("karnaugh-map-3.png"));
    // Shown again after its "О&тмена" was clicked: the focus is back in the text box.
    bulex::ui::NamesWindow& names = *window.Names();
    window.Option3()->click();
    names.SetText("p q r");
    QTest::mouseClick(names.CmdCancel(), Qt::LeftButton);
    window.Option3()->click();
    QApplication::processEvents();
    saved &= names.grab().save(out.filePath("names-window.png"));
    names.CmdCancel()->click();
    saved &= window.Options()->grab().save(out.filePath("options-window.png"));
    saved &= window.Help()->grab().save(out.filePath("help-window.png"));
    saved &= window.About()->grab().save(out.filePath("about-window.png"));

    // Fixed seeds, so every drawing shows the same functions.
    const auto minimiseRandom = [&window](int n, unsigned seed) {
        window.SetCount(n);
        std::mt19937 random(seed);
        std::string values;
        for (int set = 0; set < (1 << n); ++set)
            values += random() % 3 == 0 ? '0' : '1';
        bulex::ui::test::SetValues(window, values.c_str());
        if (!bulex::ui::test::MinimiseAndWait(window))
            qFatal("the run did not end");
    };
    minimiseRandom(6, 3);
    QApplication::processEvents();
    saved &= window.Karnaugh()->grab().save(out.filePath("karnaugh-map-6.png"));
    minimiseRandom(8, 5);
    bulex::ui::ProcessWindow& process = *window.Process();
    window.ShowProcess();
    if (process.Combo1()->count() > 1)
        process.Combo1()->setCurrentIndex(1);
    QApplication::processEvents();
    bulex::ui::KarnaughWindow laptop(nullptr, [] { return QRect(0, 0, 1366, 768); });
    laptop.ShowMap(window.Karnaugh()->MapView()->Map(), false);
    laptop.show();
    QApplication::processEvents();
    saved &= laptop.grab().save(out.filePath("karnaugh-map-8.png"));
    for (int page = 0; page < process.TabStrip1()->count(); ++page) {
        process.TabStrip1()->setCurrentIndex(page);
        saved &= process.grab().save(out.filePath(QString("process-window-%1.png").arg(page + 1)));
    }
    // The struck terms of the first gluing table, six times their size: the minus signs
    // under the strike line.
    process.TabStrip1()->setCurrentIndex(0);
    QApplication::processEvents();
    const QPixmap gluing = process.View(0)->viewport()->grab();
    saved &= gluing.copy(0, 0, std::min(gluing.width(), 160), std::min(gluing.height(), 40))
                 .scaled(QSize(6 * 160, 6 * 40), Qt::KeepAspectRatio, Qt::FastTransformation)
                 .save(out.filePath("process-struck-terms.png"));

    // The formula window with its fault shown, then read into a table of four arguments; the
    // check window with a wrong answer, and the map with the cells it gets wrong framed.
    window.SetCount(1);
    window.ShowFormula();
    bulex::ui::FormulaWindow& formula = *window.Formula();
    formula.TxtFormula()->setText(QString::fromUtf8("(X4 ⊕ X3) ∨ X2•¬X1 ∨ (X4"));
    formula.TxtDontCare()->setText(QString::fromUtf8("X4 X3 ¬X2"));
    formula.CmdOK()->click();
    QApplication::processEvents();
    saved &= formula.grab().save(out.filePath("formula-window.png"));
    formula.TxtFormula()->setText(QString::fromUtf8("(X4 ⊕ X3) ∨ X2•¬X1"));
    formula.CmdOK()->click();
    if (!bulex::ui::test::MinimiseAndWait(window))
        qFatal("the run did not end");
    window.ShowCheck();
    bulex::ui::CheckWindow& check = *window.Check();
    check.TxtAnswer()->setText(QString::fromUtf8("(X4•-X3)V(-X4•X3)V(X2)"));
    check.CmdCheck()->click();
    QApplication::processEvents();
    saved &= check.grab().save(out.filePath("check-window.png"));
    window.ShowKarnaugh();
    QApplication::processEvents();
    saved &= window.Karnaugh()->grab().save(out.filePath("karnaugh-map-check.png"));
    saved &= window.grab().save(out.filePath("main-window-check.png"));

    // The PLA export's choice after the run of four arguments, as "Экспорт PLA..." asks it.
    QTimer::singleShot(0, [&] {
        QWidget* choice = QApplication::activeModalWidget();
        saved &= choice && choice->grab().save(out.filePath("pla-export-choice.png"));
        if (choice)
            choice->close();
    });
    bulex::ui::QtChoiceDialogs().Choose(
        &window, "Экспорт PLA", "Что записать в файл PLA?",
        {"Таблицу истинности: наборы со значениями 1 и -",
         "Первую минимальную форму: " + QString::fromStdString(window.Data().coverItems.at(0))});

    // Qt's own dialog, as the open command shows it where the desktop offers none of its own.
    QFile(QDir(status.path()).filePath("функция.txt")).open(QIODevice::WriteOnly);
    QFileDialog dialog(nullptr, {}, status.path(), bulex::ui::kFunctionFileFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QApplication::processEvents();
    saved &= dialog.grab().save(out.filePath("file-dialog.png"));

    // The worked example; then random functions of five and eight arguments.
    saved &= SaveCircuits(out, "3", "11100111");
    saved &= SaveCircuits(out, "5", bulex::test::RandomValues(5, 11, 45, 10));
    saved &= SaveCircuits(out, "8", bulex::test::RandomValues(8, 5, 45, 10));
    bulex::ui::CircuitWindow circuit;
    circuit.ShowRun(bulex::test::Minimise("11100111")->data, 0);
    circuit.SymbolList()->setCurrentIndex(1);
    circuit.show();
    QApplication::processEvents();
    saved &= circuit.grab().save(out.filePath("circuit-3-us.png"));
    circuit.BasisList()->setCurrentIndex(2);
    QApplication::processEvents();
    saved &= circuit.grab().save(out.filePath("circuit-nor-note.png"));
    saved &= SaveSystemWindow(out, window);
    return saved ? 0 : 1;
}
