#include "fault_place.h"

#include <QLineEdit>

#include "engine/formula_error.h"

namespace bulex::ui {
namespace {

// The UTF-16 index in `text` of the character `characters` characters after `start`: the reader
// counts characters, the box UTF-16 units, and a character beyond the Basic Multilingual Plane
// takes two.
qsizetype Advance(const QString& text, qsizetype start, int characters) {
    for (int character = 0; character < characters && start < text.size(); ++character)
        start += text[start].isHighSurrogate() && start + 1 < text.size() ? 2 : 1;
    return start;
}

}  // namespace

void ShowFaultPlace(QLineEdit* box, const FormulaError& error) {
    const QString text = box->text();
    const qsizetype start = Advance(text, 0, error.position - 1);
    const qsizetype end = Advance(text, start, error.length);
    box->setFocus(Qt::OtherFocusReason);
    if (end == start)
        box->setCursorPosition(static_cast<int>(start));
    else
        box->setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

}  // namespace bulex::ui
