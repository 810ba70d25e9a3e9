#pragma once

#include "entry_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bulex::ui {

// frmNames: the names text for typed argument names. It only reports the user's choice; the
// main window applies the names and hides it. Its text survives between showings; each showing
// puts the focus in it with the text selected. Enter acts as "&OK", Escape as "О&тмена".
class NamesWindow : public EntryWindow {
    Q_OBJECT

public:
    explicit NamesWindow(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);

    QLineEdit* Text1() const { return Text1_; }
    QPushButton* CmdOK() const { return cmdOK_; }
    QPushButton* CmdCancel() const { return cmdCancel_; }

signals:
    void okClicked();
    // "О&тмена", and closing from the title bar.
    void cancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* Label1_;
    QLineEdit* Text1_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
};

}  // namespace bulex::ui
