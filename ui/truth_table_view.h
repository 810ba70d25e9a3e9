#pragma once

#include <QTableView>

namespace bulex::ui {

// The view of the truth table. A typed character is reported to the window, which decides
// what it means; the view itself neither edits nor jumps to a cell by its text.
class TruthTableView : public QTableView {
    Q_OBJECT

public:
    // The width of a column and of the set numbers: a digit with its margins.
    static constexpr int kColumnWidthTwips = 480;

    explicit TruthTableView(QWidget* parent = nullptr);

    // For the model just set, the cells of the main table: every column kColumnWidthTwips wide
    // at the least, the set numbers as wide and centred, a row a line of the view's font high.
    void SizeCells();

    void keyboardSearch(const QString&) override {}

signals:
    void characterTyped(QChar character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace bulex::ui
