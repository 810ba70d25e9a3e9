#pragma once

#include "ui/about_window.h"
#include "ui/check_window.h"
#include "ui/circuit_window.h"
#include "ui/formula_window.h"
#include "ui/help_window.h"
#include "ui/karnaugh_window.h"
#include "ui/main_window.h"
#include "ui/manual_window.h"
#include "ui/names_window.h"
#include "ui/options_window.h"
#include "ui/process_window.h"

class QWidget;

namespace bulex::ui::test {

// Each window as its command in the main window opens it, returned shown.
using OpenWindow = QWidget* (*)(MainWindow&);

inline QWidget* OpenProcess(MainWindow& w) {
    w.ShowProcess();
    return w.Process();
}
inline QWidget* OpenKarnaugh(MainWindow& w) {
    w.ShowKarnaugh();
    return w.Karnaugh();
}
inline QWidget* OpenHelp(MainWindow& w) {
    w.ShowHelp();
    return w.Help();
}
inline QWidget* OpenAbout(MainWindow& w) {
    w.ShowAbout();
    return w.About();
}
inline QWidget* OpenOptions(MainWindow& w) {
    w.ShowOptions();
    return w.Options();
}
inline QWidget* OpenFormula(MainWindow& w) {
    w.ShowFormula();
    return w.Formula();
}
inline QWidget* OpenCheck(MainWindow& w) {
    w.ShowCheck();
    return w.Check();
}
inline QWidget* OpenManual(MainWindow& w) {
    w.ShowManual();
    return w.Manual();
}
inline QWidget* OpenCircuit(MainWindow& w) {
    w.ShowCircuit();
    return w.CircuitDiagram();
}
// "другой..." clicked.
QWidget* OpenNames(MainWindow& w);

}  // namespace bulex::ui::test
