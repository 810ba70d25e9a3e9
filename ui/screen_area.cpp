/*
 * Falls back to asking the window's screen afresh at each call, so the window must outlive the
 * returned function.
 */
#include "screen_area.h"

#include <QScreen>
#include <QWidget>

namespace bulex::ui {

AvailableArea AreaOrScreenOf(AvailableArea area, const QWidget* window) {
    if (area)
        return area;
    return [window] { return window->screen()->availableGeometry(); };
}

}  // namespace bulex::ui
