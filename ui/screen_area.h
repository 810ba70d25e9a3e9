#pragma once

#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace bulex::ui {

// The part of the screen a window may take, frame included: a test gives one of its own.
using AvailableArea = std::function<QRect()>;

// `area`, or where none is given the free area of the screen `window` is on.
AvailableArea AreaOrScreenOf(AvailableArea area, const QWidget* window);

// A title bar and borders, until the window system tells the real ones.
inline constexpr QSize kTypicalFrame(16, 40);

}  // namespace bulex::ui
