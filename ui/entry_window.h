#pragma once

#include <QDialog>

class QAbstractButton;
class QLineEdit;

namespace bulex::ui {

// A small dialog around one line of typed text: each showing puts the focus in the line with
// its text selected, so that typing replaces it (Qt would give the focus back to the button
// pressed last time, and the first key typed would go to it). Enter presses the default button,
// Escape the window's button that leaves it.
class EntryWindow : public QDialog {
    Q_OBJECT

public:
    explicit EntryWindow(QWidget* parent = nullptr) : QDialog(parent) {}

    // Escape, as in every dialog; here it presses the button that leaves the window.
    void reject() override;

protected:
    // The line that takes the focus and the button that Escape presses.
    void SetEntry(QLineEdit* line, QAbstractButton* escapeButton);

    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* line_ = nullptr;
    QAbstractButton* escapeButton_ = nullptr;
};

}  // namespace bulex::ui
