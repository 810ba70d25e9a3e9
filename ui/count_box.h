#pragma once

#include <QLineEdit>

namespace bulex::ui {

// txtNumber: the argument count, locked against typing; the digits 1 to 8 set the count.
class CountBox : public QLineEdit {
    Q_OBJECT

public:
    explicit CountBox(QWidget* parent = nullptr);

signals:
    // A digit from 1 to 8 was typed; the box shows it once the count has taken it.
    void countTyped(int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace bulex::ui
