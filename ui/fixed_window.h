#pragma once

#include <QRect>
#include <QString>
#include <Qt>

class QWidget;

namespace bulex::ui {

// What the window system is told a window is: a window of its own, or a dialog, which it keeps
// above the window that owns it.
enum class WindowKind { Window, Dialog };

// A top-level window with a title, a close button, no maximise button, and a minimise button
// when asked.
Qt::WindowFlags FixedWindowFlags(bool minimiseButton, WindowKind kind = WindowKind::Window);

// Makes `window` a top-level window with a fixed single border, no maximise button and the
// client area given in twips.
void MakeFixedWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips,
                     bool minimiseButton, WindowKind kind = WindowKind::Window);

// `widget` at `place` in its parent, for a control made and placed in one expression.
template <typename Widget>
Widget* Place(Widget* widget, const QRect& place) {
    widget->setGeometry(place);
    return widget;
}

}  // namespace bulex::ui
