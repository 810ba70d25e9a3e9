#include "grid_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "engine_texts.h"
#include "rgb_colour.h"
#include "struck_cell_delegate.h"

namespace bulex::ui {

GridModel::GridModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
    TakeShape();
}

// A grid of 5 rows and 4 columns with one of each fixed gives a body of 4 by 3. Further fixed rows
// or columns stay in the body, as the offsets stop at 1. A grid empty in either direction counts
// as 0 by 0 without headers.
void GridModel::TakeShape() {
    const bool empty = grid_.Rows() == 0 || grid_.Cols() == 0;
    rowOffset_ = !empty && grid_.FixedRows() > 0 ? 1 : 0;
    colOffset_ = !empty && grid_.FixedCols() > 0 ? 1 : 0;
    rows_ = empty ? 0 : grid_.Rows() - rowOffset_;
    cols_ = empty ? 0 : grid_.Cols() - colOffset_;
}

void GridModel::Reset() {
    // The shape must change between these two calls: views drop their indexes at the first and ask
    // for the counts again at the second.
    beginResetModel();
    TakeShape();
    endResetModel();
}

void GridModel::Refresh() {
    const int rows = rowCount();
    const int cols = columnCount();
    // With no rows or columns the last index would be -1, so empty ranges are not signalled.
    if (rows > 0 && cols > 0)
        emit dataChanged(index(0, 0), index(rows - 1, cols - 1));
    if (rows > 0)
        emit headerDataChanged(Qt::Vertical, 0, rows - 1);
    if (cols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, cols - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::Cell(int row, int col, int role) const {
    if (row >= grid_.Rows() || col >= grid_.Cols())
        return {};  // emptied since the last reset
    switch (role) {
        case Qt::DisplayRole: {
            // The fixed row and column hold the engine's headings ("2-й ранг"), shown in the
            // windows' language; the body holds terms and marks only.
            const bool heading = row < RowOffset() || col < ColOffset();
            QString text = QString::fromStdString(heading ? ShownResultText(grid_.Text(row, col))
                                                          : grid_.Text(row, col));
            // A cell written with CR LF shows two lines.
            text.replace("\r\n", "\n");
            return text;
        }
        case kStruckRole:
            return grid_.Struck(row, col) ? QVariant(true) : QVariant();
        case Qt::BackgroundRole: {
            const Rgb colour = grid_.Background(row, col);
            if (colour == kDefaultColour)
                return {};
            return QBrush(ToQColor(colour));
        }
        case Qt::TextAlignmentRole:
            if (grid_.ColAlignment(col) == kAlignCentre)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
            return {};
        default:
            return {};
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return Cell(index.row() + RowOffset(), index.column() + ColOffset(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount()))
        return {};
    if (horizontal && RowOffset() == 1)
        return Cell(0, section + ColOffset(), role);
    if (!horizontal && ColOffset() == 1)
        return Cell(section + RowOffset(), 0, role);
    return {};  // no fixed row or column: the view hides that header
}

QVariant GridModel::CornerData(int role) const {
    if (RowOffset() == 0 || ColOffset() == 0)
        return {};
    return Cell(0, 0, role);
}

}  // namespace bulex::ui
