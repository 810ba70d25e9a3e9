#include "fixed_window.h"

#include <QWidget>

#include "fonts.h"
#include "common/twips.h"

namespace bulex::ui {

void MakeFixedWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips,
                     bool minimiseButton) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(caption);
    window->setFont(WindowFont());
    window->setFixedSize(Twips(widthTwips), Twips(heightTwips));
}

}  // namespace bulex::ui
