/*
 * Puts together the flags of a window without a maximise button, and applies them along with the
 * caption, the font and a client size converted from twips.
 */
#include "fixed_window.h"

#include <QWidget>

#include "common/fonts.h"
#include "common/twips.h"

namespace bulex::ui {

Qt::WindowFlags FixedWindowFlags(bool minimiseButton, WindowKind kind) {
    // Without the customise hint the window manager offers every button.
    Qt::WindowFlags flags = (kind == WindowKind::Dialog ? Qt::Dialog : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void MakeFixedWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips,
                     bool minimiseButton, WindowKind kind) {
    // Changing the flags hides a window already on screen, so this belongs before the first show.
    window->setWindowFlags(FixedWindowFlags(minimiseButton, kind));
    window->setWindowTitle(caption);
    window->setFont(WindowFont());
    // Equal minimum and maximum sizes keep the window from being resized even where the fixed-size
    // hint has no effect.
    window->setFixedSize(Twips(widthTwips), Twips(heightTwips));
}

}  // namespace bulex::ui
