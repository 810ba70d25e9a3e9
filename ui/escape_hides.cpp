/*
 * Ties the platform's cancel key to hiding the window, through a shortcut that the window owns and
 * deletes with itself.
 */
#include "escape_hides.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace bulex::ui {

void HideOnEscape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence::Cancel, window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::hide);
}

}  // namespace bulex::ui
