#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>

#include "run_host.h"

namespace bulex {

// The run's progress bar. The stages set minimum, maximum and value of their own bar, each from
// scratch; the host sees one bar for the whole run, on which each stage fills the window the run
// gave it and which only moves forwards. The host's bar runs from 1 (empty) to 1 + kHostSteps.
class ProgressBar {
public:
    static constexpr int kHostSteps = 10000;

    explicit ProgressBar(RunHost& host) : host_(host) {}

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Value() const { return value_; }

    // The bounds are shown with the next value: a stage that sets the maximum before the value
    // would otherwise show, for a moment, the last value against the new bounds.
    void SetMinimum(int minimum) { minimum_ = minimum; }
    void SetMaximum(int maximum) { maximum_ = maximum; }
    void SetValue(int value) {
        value_ = value;
        Show();
    }
    void Advance() { SetValue(value_ + 1); }

    // The shares [from, to) of the host's bar that the stages to come fill with their own
    // bar, until the next window. Windows follow one another: the host's bar never goes back.
    void SetWindow(double from, double to) {
        assert(0.0 <= from && from <= to && to <= 1.0);
        from_ = from;
        to_ = to;
    }

    // Empties the host's bar, as a run leaves it.
    void Reset() {
        shown_ = 0;
        host_.SetProgress(1, 1 + kHostSteps, 1);
    }

private:
    void Show() {
        // A value above a newly lowered maximum is clamped, as gluing sets the maximum before
        // the value.
        double done = 0.0;
        if (maximum_ > minimum_) {
            const int value = std::clamp(value_, minimum_, maximum_);
            done = static_cast<double>(value - minimum_) / (maximum_ - minimum_);
        }
        const auto steps =
            static_cast<int>(std::lround((from_ + (to_ - from_) * done) * kHostSteps));
        // A stage that starts again from its minimum, or steps back, leaves the bar standing.
        shown_ = std::max(shown_, steps);
        host_.SetProgress(1, 1 + kHostSteps, 1 + shown_);
    }

    RunHost& host_;
    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = 0;
    double from_ = 0.0;
    double to_ = 1.0;
    int shown_ = 0;  // host steps shown so far
};

}  // namespace bulex
