#pragma once

#include <QTableView>

namespace bulex::ui {

// The view of the truth table. A typed character is reported to the window, which decides
// what it means; the view itself neither edits nor jumps to a cell by its text.
class TruthTableView : public QTableView {
    Q_OBJECT

public:
    explicit TruthTableView(QWidget* parent = nullptr);

    void keyboardSearch(const QString&) override {}

signals:
    void characterTyped(QChar character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace bulex::ui
