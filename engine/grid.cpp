#include "grid.h"

#include <algorithm>
#include <cassert>

namespace bulex {

void Grid::Clear() {
    rows_ = cols_ = fixedRows_ = fixedCols_ = 0;
    columns_.clear();
    block_.clear();  // its storage stays for the next table of the same size
    blockRows_ = blockCols_ = 0;
    colWidth_.clear();
    colAlignment_.clear();
    rowHeights_.clear();
}

void Grid::SetRows(int rows) {
    assert(rows >= 0);
    if (rows == 0) {
        Clear();
        return;
    }
    if (rows < blockRows_)
        Unblock();
    rows_ = rows;
    fixedRows_ = std::min(fixedRows_, rows_);
    for (auto& column : columns_) {
        if (column.size() > Index(rows))
            column.resize(Index(rows));
    }
    std::erase_if(rowHeights_, [rows](const auto& entry) { return entry.first >= rows; });
}

void Grid::SetCols(int cols) {
    assert(cols >= 0);
    if (cols == 0) {
        Clear();
        return;
    }
    if (cols < blockCols_)
        Unblock();
    cols_ = cols;
    fixedCols_ = std::min(fixedCols_, cols_);
    columns_.resize(Index(cols));
    colWidth_.resize(Index(cols));
    colAlignment_.resize(Index(cols));
}

void Grid::SetFixedRows(int fixedRows) {
    fixedRows_ = std::clamp(fixedRows, 0, rows_);
}
void Grid::SetFixedCols(int fixedCols) {
    fixedCols_ = std::clamp(fixedCols, 0, cols_);
}

// A default cell reads as one never written, so the column may hold more cells than were
// written. It grows into the storage it already owns (up to Rows()): a writer going down a
// column resizes it a logarithmic number of times, and the memory stays what the vector holds.
void Grid::Extend(std::vector<GridCell>& column, int row) const {
    column.resize(std::max(Index(row) + 1, std::min(column.capacity(), Index(rows_))));
}

void Grid::ReserveCells(int rows, int cols) {
    assert(rows >= 0 && cols >= 0);
    rows = std::min(rows, rows_);
    cols = std::min(cols, cols_);
    if (!block_.empty() && rows <= blockRows_ && cols <= blockCols_)
        return;
    Unblock();
    for (const auto& column : columns_) {
        if (column.size() > Index(rows))
            return;
    }
    if (rows == 0 || cols == 0)
        return;
    block_.resize(Index(rows) * Index(cols));
    blockRows_ = rows;
    blockCols_ = cols;
    for (int c = 0; c < cols; ++c) {
        auto& column = columns_[Index(c)];
        std::move(column.begin(), column.end(),
                  block_.begin() + static_cast<std::ptrdiff_t>(BlockIndex(0, c)));
        column = {};
    }
}

// Back to storage per column, for a write outside the block or a count cut inside it.
void Grid::Unblock() {
    if (block_.empty())
        return;
    for (int c = 0; c < blockCols_; ++c) {
        const auto first = block_.begin() + static_cast<std::ptrdiff_t>(BlockIndex(0, c));
        columns_[Index(c)].assign(std::make_move_iterator(first),
                                  std::make_move_iterator(first + blockRows_));
    }
    block_.clear();
    blockRows_ = blockCols_ = 0;
}

std::optional<int> Grid::RowHeight(int row) const {
    for (const auto& [r, twips] : rowHeights_) {
        if (r == row)
            return twips;
    }
    return std::nullopt;
}

void Grid::SetRowHeight(int row, int twips) {
    assert(row >= 0 && row < rows_);
    for (auto& entry : rowHeights_) {
        if (entry.first == row) {
            entry.second = twips;
            return;
        }
    }
    rowHeights_.emplace_back(row, twips);
}

}  // namespace bulex
