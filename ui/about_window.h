#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace bulex::ui {

// Form2: the program's name, its authors and where to reach them. Enter and Escape act as "&OK".
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QPushButton* Command1() const { return Command1_; }

    void reject() override;

signals:
    // "&OK", Escape, and closing from the title bar.
    void dismissed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* Command1_;
};

}  // namespace bulex::ui
