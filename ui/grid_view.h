#pragma once

#include <QTableView>

class QAbstractButton;

namespace bulex::ui {

class GridModel;

// The view of one GridModel: read-only, no selection, the grid's fixed row and column as
// headers, and its corner cell drawn where the headers meet. A plain QTableView keeps that
// corner for a blank select-all button.
class GridView : public QTableView {
    Q_OBJECT

public:
    explicit GridView(GridModel* model, QWidget* parent = nullptr);

    // Where the headers meet.
    QAbstractButton* Corner() const { return corner_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintCorner() const;

    const GridModel* model_;
    QAbstractButton* corner_ = nullptr;
};

}  // namespace bulex::ui
