#pragma once

#include <QWidget>
#include <algorithm>

class QToolButton;

namespace bulex::ui {

// The up-down control beside the count box: a value in a range, stepped by its two arrows,
// stopping at either end. Setting the value it already has is no change and signals nothing.
class UpDown : public QWidget {
    Q_OBJECT

public:
    UpDown(int minimum, int maximum, QWidget* parent = nullptr);

    // 0 until the first SetValue: the control starts without a value.
    int Value() const { return value_; }
    void SetValue(int value);
    void StepUp() { SetValue(std::min(value_ + 1, maximum_)); }
    void StepDown() { SetValue(std::max(value_ - 1, minimum_)); }

signals:
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int minimum_;
    int maximum_;
    int value_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace bulex::ui
