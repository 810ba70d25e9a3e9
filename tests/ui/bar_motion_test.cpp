// A run's bar that the values no longer move visibly turns to the busy animation, and back to
// its value once they move it on markedly.
#include "ui/bar_motion.h"

#include <gtest/gtest.h>

#include <QProgressBar>

namespace bulex::ui::test {
namespace {

constexpr int kSteps = 10001;

class BarMotionTest : public ::testing::Test {
protected:
    BarMotionTest() {
        bar.resize(100, 20);
        motion.SetActive(true);
    }

    // The standing time is four checks.
    void Stand() {
        for (int i = 0; i < 4; ++i)
            motion.CheckStanding();
    }

    QProgressBar bar;
    BarMotion motion{bar, std::chrono::milliseconds(1000)};
};

TEST_F(BarMotionTest, AVisiblyMovingBarShowsItsValues) {
    for (int value = 1; value <= kSteps; value += 500) {
        motion.Show(1, kSteps, value);
        motion.CheckStanding();
        motion.CheckStanding();
        EXPECT_FALSE(motion.Busy());
        EXPECT_EQ(bar.maximum(), kSteps);
        EXPECT_EQ(bar.value(), value);
    }
}

TEST_F(BarMotionTest, StepsFinerThanAPixelTurnItBusyUntilATenthIsPassed) {
    motion.Show(1, kSteps, 5000);
    for (int value = 5001; value < 5020; ++value) {  // 19 steps of 10000: not one pixel
        motion.Show(1, kSteps, value);
        motion.CheckStanding();
    }
    EXPECT_TRUE(motion.Busy());
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 0);  // the style's busy animation

    // A pixel or two more, as a crawling phase gives, leaves it busy.
    const int width = bar.contentsRect().width();
    const auto filled = [width](int value) { return (value - 1) * width / (kSteps - 1); };
    int value = 5020;
    while (filled(value) < filled(5019) + 2)
        motion.Show(1, kSteps, ++value);
    EXPECT_TRUE(motion.Busy());
    while (filled(value) < filled(5019) + width / 10)
        motion.Show(1, kSteps, ++value);
    EXPECT_FALSE(motion.Busy());
    EXPECT_EQ(bar.maximum(), kSteps);
    EXPECT_EQ(bar.value(), value);
}

TEST_F(BarMotionTest, ABarShownAgainStartsFromItsValue) {
    motion.Show(1, kSteps, 3000);
    Stand();
    ASSERT_TRUE(motion.Busy());
    motion.SetActive(false);  // the run ended
    EXPECT_FALSE(motion.Busy());
    EXPECT_EQ(bar.value(), 3000);
    motion.SetActive(true);
    motion.Show(1, kSteps, 1);
    motion.CheckStanding();
    EXPECT_FALSE(motion.Busy());
    EXPECT_EQ(bar.value(), 1);
}

}  // namespace
}  // namespace bulex::ui::test
