#include "fault_place.h"

#include <QLineEdit>

namespace bulex::ui {

void ShowFaultPlace(QLineEdit* box, int position) {
    const QString text = box->text();
    // The reader counts characters, the box UTF-16 units: a character beyond the Basic
    // Multilingual Plane takes two.
    int start = 0;
    for (int character = 1; character < position && start < text.size(); ++character)
        start += text[start].isHighSurrogate() && start + 1 < text.size() ? 2 : 1;
    const int length = start >= text.size() ? 0 : (text[start].isHighSurrogate() ? 2 : 1);
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(start, length);
    if (length == 0)
        box->setCursorPosition(start);
}

}  // namespace bulex::ui
