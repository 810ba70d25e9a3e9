#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace bulex::ui {

// Form2: the program's name, its authors and where to reach them.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QPushButton* Command1() const { return Command1_; }

signals:
    // "&OK", and closing from the title bar.
    void dismissed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* Command1_;
};

}  // namespace bulex::ui
