#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace bulex::ui {

// A top-level window with a title, a close button, no maximise button, and a minimise button
// when asked.
Qt::WindowFlags FixedWindowFlags(bool minimiseButton);

// Makes `window` a top-level window with a fixed single border, no maximise button and the
// client area given in twips.
void MakeFixedWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips,
                     bool minimiseButton);

}  // namespace bulex::ui
