/*
 * Keeps a bounded number that two arrow buttons step. Both the arrows and outside callers go
 * through SetValue, which clamps and signals real changes only.
 */
#include "up_down.h"

#include <QToolButton>
#include <algorithm>

namespace bulex::ui {

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        // Holding an arrow down keeps stepping, and the focus stays where it was.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, &UpDown::StepUp);
    connect(down_, &QToolButton::clicked, this, &UpDown::StepDown);
}

void UpDown::SetValue(int value) {
    // Needs minimum_ <= maximum_. In a range of 2 to 8, 11 becomes 8.
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged(value_);
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: height 25 splits into 12 and 13.
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace bulex::ui
