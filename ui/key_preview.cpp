#include "key_preview.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace bulex::ui {
namespace {

bool IsFillKey(const QKeyEvent& key) {
    return key.modifiers() == Qt::ControlModifier &&
           (key.key() == Qt::Key_Z || key.key() == Qt::Key_X || key.key() == Qt::Key_C);
}

// Text the user has selected in `control`, a text box of the window.
bool HasSelectedText(const QObject* control) {
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->textCursor().hasSelection();
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->hasSelectedText();
    return false;
}

}  // namespace

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!IsFillKey(key))
        return false;
    // A copy must not cost the student the function typed. A read-only box would not claim
    // the key by itself.
    const bool copies = key.matches(QKeySequence::Copy) && HasSelectedText(watched);
    event->setAccepted(copies);  // accepted: the key goes to the control, not the shortcut
    return true;
}

}  // namespace bulex::ui
