#pragma once

#include <QString>

class QWidget;

namespace bulex::ui {

// Makes `window` a top-level window with a fixed single border, no maximise button and the
// client area given in twips.
void MakeFixedWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips,
                     bool minimiseButton);

}  // namespace bulex::ui
