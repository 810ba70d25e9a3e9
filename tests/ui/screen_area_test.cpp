#include "ui/screen_area.h"

#include <gtest/gtest.h>

namespace bulex::ui {
namespace {

// A screen of 1600 × 1000 with a panel of 40 at its foot, and a main window's frame of
// 480 × 580 placed in each case.
const QRect kArea(0, 0, 1600, 960);

TEST(BesidePlaceTest, RightElseLeftElseBelowElseWhereItCoversLeast) {
    const struct {
        const char* label;
        QRect owner;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"room on the right", {100, 100, 480, 580}, {500, 400}, {588, 100}},
        {"right too narrow: left", {1000, 100, 480, 580}, {500, 400}, {492, 100}},
        {"neither side: below", {500, 20, 480, 580}, {700, 300}, {500, 608}},
        {"below, pushed inside the right edge", {1100, 20, 480, 580}, {1200, 300}, {400, 608}},
        {"right, top kept inside the panel", {100, 700, 480, 580}, {500, 400}, {588, 560}},
        // No room anywhere: moved inside the screen, the place on the right covers least.
        {"nowhere whole: the least covering", {400, 100, 480, 580}, {800, 900}, {800, 60}},
        {"nowhere whole, each covering alike: the right",
         {560, 240, 480, 580},
         {1100, 720},
         {500, 240}},
        {"nowhere whole: below covers least", {560, 100, 480, 580}, {1100, 500}, {500, 460}},
        {"larger than the screen keeps its top left in it", {0, 0, 480, 580}, {2000, 1200}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QPoint place = BesidePlace(c.owner, c.size, kArea);
        EXPECT_EQ(place, c.expected) << place.x() << "," << place.y();
    }
}

TEST(BesidePlaceTest, AWindowThatFitsBesideNeverCoversTheOwner) {
    for (int x = 0; x <= 1120; x += 160) {
        for (int y = 0; y <= 380; y += 95) {
            const QRect owner(x, y, 480, 580);
            const QSize size(420, 300);
            const QRect placed(BesidePlace(owner, size, kArea), size);
            EXPECT_TRUE(kArea.contains(placed)) << x << "," << y;
            EXPECT_FALSE(placed.intersects(owner)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace bulex::ui
