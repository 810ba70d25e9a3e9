#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <initializer_list>
#include <type_traits>

namespace bulex::ui {

// A menu command of `Window`, named as the tests and the form find it.
template <typename Window>
struct MenuItem {
    const char* name;      // the action's object name
    const char* caption;   // with "&" before its access key; marked QT_TR_NOOP in Window's context
    const char* shortcut;  // empty for none
    void (Window::*command)();
};

// Adds `items` to `menu` in order, each triggering its command of `window`.
template <typename Window>
void AddMenuItems(QMenu* menu, Window* window,
                  std::initializer_list<MenuItem<std::type_identity_t<Window>>> items) {
    for (const MenuItem<Window>& item : items) {
        QAction* action = menu->addAction(Window::tr(item.caption));
        action->setObjectName(item.name);
        action->setShortcut(QKeySequence(item.shortcut));
        QObject::connect(action, &QAction::triggered, window, item.command);
    }
}

}  // namespace bulex::ui
