#include "entry_window.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace bulex::ui {

void EntryWindow::SetEntry(QLineEdit* line, QAbstractButton* escapeButton) {
    line_ = line;
    escapeButton_ = escapeButton;
}

void EntryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (line_) {
        line_->setFocus(Qt::OtherFocusReason);
        line_->selectAll();
    }
    activateWindow();
}

void EntryWindow::keyPressEvent(QKeyEvent* event) {
    if (escapeButton_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        escapeButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace bulex::ui
