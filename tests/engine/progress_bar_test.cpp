#include "engine/progress_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::ProgressState;
using test::RecordingHost;

constexpr int kTop = 1 + ProgressBar::kHostSteps;

ProgressState At(double share) {
    return {1, kTop, 1 + static_cast<int>(share * ProgressBar::kHostSteps)};
}

// Each stage's own bar fills the window the run gave it; a stage that starts again from its
// minimum, or a value shown against bounds it set before it, never takes the host's bar back.
TEST(ProgressBarTest, StagesFillTheirWindowsAndTheHostsBarOnlyMovesForwards) {
    RecordingHost host;
    ProgressBar bar(host);
    bar.SetWindow(0.25, 0.75);
    bar.SetMinimum(1);
    bar.SetMaximum(5);
    EXPECT_TRUE(host.progress.empty()) << "bounds are shown with the next value";
    for (const int value : {1, 3, 5})
        bar.SetValue(value);
    bar.SetMaximum(2);  // the last value against a lowered maximum: not shown
    bar.SetValue(1);    // the stage starts again
    bar.SetValue(2);
    bar.SetWindow(0.75, 1.0);
    bar.SetMaximum(3);
    bar.SetValue(1);
    bar.Advance();
    bar.Advance();
    bar.Reset();
    EXPECT_EQ(host.progress,
              (std::vector<ProgressState>{At(0.25), At(0.5), At(0.75), At(0.75), At(0.75), At(0.75),
                                          At(0.875), At(1.0), At(0.0)}));
    EXPECT_EQ(bar.Maximum(), 3);
    EXPECT_EQ(bar.Value(), 3);
}

// A stage whose bar has no span, or whose value lies outside it, shows its window's start or
// end.
TEST(ProgressBarTest, ValuesOutsideTheStagesBoundsAreClamped) {
    struct Case {
        int minimum;
        int maximum;
        int value;
        double shown;
    };
    const Case cases[] = {
        {1, 1, 1, 0.5},   // no span: the window's start
        {1, 5, 0, 0.5},   // below the minimum
        {1, 5, 9, 1.0},   // above the maximum
        {1, 5, 3, 0.75},  // halfway
    };
    for (const Case& c : cases) {
        RecordingHost host;
        ProgressBar bar(host);
        bar.SetWindow(0.5, 1.0);
        bar.SetMinimum(c.minimum);
        bar.SetMaximum(c.maximum);
        bar.SetValue(c.value);
        ASSERT_EQ(host.progress.size(), 1u);
        EXPECT_EQ(host.progress.back(), At(c.shown))
            << c.minimum << " " << c.maximum << " " << c.value;
    }
}

}  // namespace
}  // namespace bulex
