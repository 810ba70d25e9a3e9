#pragma once

#include <QString>

class QWidget;

namespace bulex::ui {

// Modal messages to the user: one OK button, no icon, the application title as caption.
// Tests answer them with an object of their own, so no test waits on a real box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Show(const QString& caption, const QString& text) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void Show(const QString& caption, const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace bulex::ui
