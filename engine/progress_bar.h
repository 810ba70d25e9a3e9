#pragma once

#include <algorithm>

#include "run_host.h"

namespace bulex {

// The run's progress bar: the stages set maximum and value, the host shows them. A value above
// a newly lowered maximum is clamped, as gluing sets the maximum before the value.
class ProgressBar {
public:
    explicit ProgressBar(RunHost& host) : host_(host) {}

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Value() const { return value_; }

    void SetMinimum(int minimum) {
        minimum_ = minimum;
        Show();
    }
    void SetMaximum(int maximum) {
        maximum_ = maximum;
        Show();
    }
    void SetValue(int value) {
        value_ = value;
        Show();
    }
    void Advance() { SetValue(value_ + 1); }

private:
    void Show() {
        const int top = std::max(minimum_, maximum_);
        host_.SetProgress(minimum_, maximum_, std::clamp(value_, minimum_, top));
    }

    RunHost& host_;
    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = 0;
};

}  // namespace bulex
