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

// Room left between a window and the one it opens beside.
inline constexpr int kBesideGap = 8;

// Where a frame of `size` goes beside `owner` (a frame too) within `area`: right of it, else
// left, else below, the first side with room for it whole; without room on any side, the side
// whose place, moved inside the area, covers least of the owner. Always inside `area` as far
// as the size allows.
QPoint BesidePlace(const QRect& owner, QSize size, const QRect& area);

// `place` of `size` moved inside `area`; a window larger than the area keeps its top left.
QPoint InsideArea(QPoint place, QSize size, const QRect& area);

}  // namespace bulex::ui
