#pragma once

#include "entry_window.h"

#include "engine/formula_function.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bulex::ui {

// The function typed as a formula over the table's argument names, with an optional formula of
// the sets where its value does not matter. "&OK" reads both through the engine: a fault is
// shown in the window, at its place, and nothing leaves it; a function read is handed on and
// the window hides. Its texts survive between showings. Enter acts as "&OK", Escape as
// "О&тмена".
class FormulaWindow : public EntryWindow {
    Q_OBJECT

public:
    explicit FormulaWindow(QWidget* parent = nullptr);

    // How the table names its arguments now; the formulas are read against it.
    void SetArguments(FormulaArguments arguments);

    QLineEdit* TxtFormula() const { return txtFormula_; }
    QLineEdit* TxtDontCare() const { return txtDontCare_; }
    QLabel* LblError() const { return lblError_; }
    QPushButton* CmdOK() const { return cmdOK_; }
    QPushButton* CmdCancel() const { return cmdCancel_; }

signals:
    // "&OK" with both formulas read; the window is hidden already.
    void functionRead(const bulex::FormulaFunction& function);
    // "О&тмена", and closing from the title bar: the window is hidden, nothing changes.
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Read();
    void Cancel();

    FormulaArguments arguments_;
    QLabel* Label1_;
    QLineEdit* txtFormula_;
    QLabel* Label2_;
    QLineEdit* txtDontCare_;
    QLabel* lblSigns_;
    QLabel* lblError_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};

}  // namespace bulex::ui
