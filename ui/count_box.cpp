#include "count_box.h"

#include <QKeyEvent>

namespace bulex::ui {

CountBox::CountBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setReadOnly(true);
}

void CountBox::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!command && text.size() == 1 && text[0] >= '1' && text[0] <= '8') {
        emit countTyped(text[0].digitValue());
        setText(text);
        return;
    }
    // Locked: no other character changes it; the keys that move or copy still work.
    if (!command && text.size() == 1 && text[0].isPrint())
        return;
    QLineEdit::keyPressEvent(event);
}

}  // namespace bulex::ui
