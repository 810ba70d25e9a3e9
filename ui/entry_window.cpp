/*
 * Sends Escape to the button given to SetEntry, so leaving by key runs the same code as a click,
 * and readies the line at each showing.
 */
#include "entry_window.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace bulex::ui {

void EntryWindow::SetEntry(QLineEdit* line, QAbstractButton* escapeButton) {
    line_ = line;
    escapeButton_ = escapeButton;
}

void EntryWindow::reject() {
    if (escapeButton_)
        escapeButton_->click();
    else
        QDialog::reject();
}

void EntryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (line_) {
        line_->setFocus(Qt::OtherFocusReason);
        line_->selectAll();
    }
    activateWindow();
}

}  // namespace bulex::ui
