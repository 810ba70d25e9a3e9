#pragma once

#include <QAbstractTableModel>

#include "engine/grid.h"

namespace bulex::ui {

// One engine Grid as a view shows it, read cell by cell on demand; a struck cell answers
// kStruckRole, which GridView's delegate draws. Grid row 0 and column 0,
// when fixed, are the horizontal and vertical headers, so they stay visible while the body
// scrolls; model cell (r, c) is then grid cell (r + 1, c + 1). Where both are fixed, grid cell
// (0, 0) is the corner where the headers meet (CornerData).
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(const Grid& grid, QObject* parent = nullptr);

    const Grid& Source() const { return grid_; }
    int RowOffset() const { return rowOffset_; }
    int ColOffset() const { return colOffset_; }

    // Call after the grid changed size or contents wholesale, e.g. after a run; until then the
    // model keeps the grid's former shape.
    void Reset();
    // Call after only colours or marks changed: the shape stays, the views repaint.
    void Refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Grid cell (0, 0) when the grid has a fixed row and a fixed column; else nothing, as that
    // cell is then a header or body cell.
    QVariant CornerData(int role = Qt::DisplayRole) const;

private:
    QVariant Cell(int row, int col, int role) const;

    void TakeShape();

    const Grid& grid_;
    // The shape as of the last reset: a run repaints the views while it still fills the grid,
    // and the views must not see rows appear without a reset.
    int rows_ = 0;
    int cols_ = 0;
    int rowOffset_ = 0;
    int colOffset_ = 0;
};

}  // namespace bulex::ui
