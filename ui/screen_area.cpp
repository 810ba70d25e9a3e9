#include "screen_area.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace bulex::ui {

AvailableArea AreaOrScreenOf(AvailableArea area, const QWidget* window) {
    if (area)
        return area;
    return [window] { return window->screen()->availableGeometry(); };
}

QPoint InsideArea(QPoint place, QSize size, const QRect& area) {
    const auto inside = [](int at, int length, int from, int areaLength) {
        return std::max(from, std::min(at, from + areaLength - length));
    };
    return {inside(place.x(), size.width(), area.left(), area.width()),
            inside(place.y(), size.height(), area.top(), area.height())};
}

QPoint BesidePlace(const QRect& owner, QSize size, const QRect& area) {
    struct Side {
        QPoint place;
        int room;    // free length on that side
        int needed;  // the length the window takes there
    };
    const std::array<Side, 3> sides = {{
        {{owner.right() + 1 + kBesideGap, owner.top()},
         area.right() - owner.right() - kBesideGap,
         size.width()},
        {{owner.left() - kBesideGap - size.width(), owner.top()},
         owner.left() - area.left() - kBesideGap,
         size.width()},
        {{owner.left(), owner.bottom() + 1 + kBesideGap},
         area.bottom() - owner.bottom() - kBesideGap,
         size.height()},
    }};
    for (const Side& side : sides) {
        if (side.room >= side.needed)
            return InsideArea(side.place, size, area);
    }
    // No side has room: of the places moved inside the area, the one covering least.
    const auto covered = [&](const Side& side) {
        const QRect place(InsideArea(side.place, size, area), size);
        const QRect common = place.intersected(owner);
        return static_cast<long long>(common.width()) * common.height();
    };
    const Side& least =
        *std::min_element(sides.begin(), sides.end(),
                          [&](const Side& a, const Side& b) { return covered(a) < covered(b); });
    return InsideArea(least.place, size, area);
}

}  // namespace bulex::ui
