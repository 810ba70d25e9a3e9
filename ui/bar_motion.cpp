#include "bar_motion.h"

#include <QProgressBar>
#include <algorithm>

namespace bulex::ui {

namespace {

constexpr std::chrono::milliseconds kCheckInterval{250};

}  // namespace

BarMotion::BarMotion(QProgressBar& bar, std::chrono::milliseconds standing)
    : bar_(bar), checksToBusy_(std::max(1, static_cast<int>(standing / kCheckInterval))) {
    timer_.setInterval(kCheckInterval);
    connect(&timer_, &QTimer::timeout, this, &BarMotion::CheckStanding);
}

void BarMotion::Show(int minimum, int maximum, int value) {
    minimum_ = minimum;
    maximum_ = maximum;
    value_ = value;
    const int filled = FilledPixels(minimum, maximum, value);
    if (filled != filledShown_) {
        filledShown_ = filled;
        standingChecks_ = 0;
    }
    const int markedStep = std::max(3, bar_.contentsRect().width() / 10);
    if (busy_ && (filled < filledWhenBusy_ || filled >= filledWhenBusy_ + markedStep))
        busy_ = false;
    if (!busy_)
        ShowValue();
}

void BarMotion::SetActive(bool active) {
    standingChecks_ = 0;
    filledShown_ = -1;
    if (busy_) {
        busy_ = false;
        ShowValue();
    }
    if (active)
        timer_.start();
    else
        timer_.stop();
}

void BarMotion::CheckStanding() {
    if (busy_ || ++standingChecks_ < checksToBusy_)
        return;
    busy_ = true;
    filledWhenBusy_ = filledShown_;
    bar_.setRange(0, 0);
}

int BarMotion::FilledPixels(int minimum, int maximum, int value) const {
    if (maximum <= minimum)
        return 0;
    const double done = static_cast<double>(std::clamp(value, minimum, maximum) - minimum) /
                        static_cast<double>(maximum - minimum);
    return static_cast<int>(done * bar_.contentsRect().width());
}

void BarMotion::ShowValue() {
    bar_.setRange(minimum_, maximum_);
    bar_.setValue(value_);
}

}  // namespace bulex::ui
