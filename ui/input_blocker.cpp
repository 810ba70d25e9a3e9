/*
 * Filters the events of the whole application and swallows user input while active. An event is
 * first sorted by type, then traced to the widget it belongs to, and passes if that widget is the
 * active modal one or lies inside it. Paints, timers and other events pass, so windows can still
 * redraw during a run that processes events.
 */
#include "input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace bulex::ui {
namespace {

// Releases are listed along with presses, so the end of a click begun before the block is dropped
// too.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// The widget an event's receiver belongs to: itself, the widget of its window, or its nearest
// widget ancestor (an action or a shortcut).
QWidget* OwningWidget(QObject* receiver) {
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget;
    // Native input reaches the QWindow before Qt hands it to a widget, so the filter sees both. A
    // window that backs no top-level widget gives null, and its input is dropped.
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == window)
                return top;
        }
        return nullptr;
    }
    for (QObject* parent = receiver ? receiver->parent() : nullptr; parent;
         parent = parent->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(parent))
            return widget;
    }
    return nullptr;
}

}  // namespace

void InputBlocker::SetActive(bool active) {
    // The test against active_ keeps the filter from being installed twice. The destructor comes
    // through here as well, possibly after the application object is gone, hence the test of qApp.
    if (active == active_ || !qApp)
        return;
    active_ = active;
    if (active)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(event->type()))
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* owner = OwningWidget(watched);
    // A button in a message box passes because the box is its ancestor. Without a modal widget, or
    // without an owner, the input is dropped.
    if (modal && owner && (owner == modal || modal->isAncestorOf(owner)))
        return false;
    // An accepted override keeps the shortcut from firing; the key itself is dropped next.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

}  // namespace bulex::ui
