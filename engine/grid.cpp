#include "grid.h"

#include <algorithm>
#include <cassert>

namespace bulex {

namespace {
const std::string kEmptyText;
}

void Grid::Clear() {
    rows_ = cols_ = fixedRows_ = fixedCols_ = 0;
    columns_.clear();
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
    rows_ = rows;
    fixedRows_ = std::min(fixedRows_, rows_);
    for (auto& column : columns_) {
        if (column.size() > Index(rows)) column.resize(Index(rows));
    }
    std::erase_if(rowHeights_, [rows](const auto& entry) { return entry.first >= rows; });
}

void Grid::SetCols(int cols) {
    assert(cols >= 0);
    if (cols == 0) {
        Clear();
        return;
    }
    cols_ = cols;
    fixedCols_ = std::min(fixedCols_, cols_);
    columns_.resize(Index(cols));
    colWidth_.resize(Index(cols));
    colAlignment_.resize(Index(cols));
}

void Grid::SetFixedRows(int fixedRows) { fixedRows_ = std::clamp(fixedRows, 0, rows_); }
void Grid::SetFixedCols(int fixedCols) { fixedCols_ = std::clamp(fixedCols, 0, cols_); }

const GridCell* Grid::Find(int row, int col) const {
    assert(row >= 0 && row < rows_ && col >= 0 && col < cols_);
    const auto& column = columns_[Index(col)];
    return Index(row) < column.size() ? &column[Index(row)] : nullptr;
}

GridCell& Grid::At(int row, int col) {
    assert(row >= 0 && row < rows_ && col >= 0 && col < cols_);
    auto& column = columns_[Index(col)];
    if (column.size() <= Index(row)) column.resize(Index(row) + 1);
    return column[Index(row)];
}

const std::string& Grid::Text(int row, int col) const {
    const GridCell* cell = Find(row, col);
    return cell ? cell->text : kEmptyText;
}

void Grid::SetText(int row, int col, std::string text) { At(row, col).text = std::move(text); }

bool Grid::Struck(int row, int col) const {
    const GridCell* cell = Find(row, col);
    return cell && cell->struck;
}

void Grid::SetStruck(int row, int col, bool struck) { At(row, col).struck = struck; }

std::uint32_t Grid::Background(int row, int col) const {
    const GridCell* cell = Find(row, col);
    return cell ? cell->background : kDefaultColour;
}

void Grid::SetBackground(int row, int col, std::uint32_t colour) {
    At(row, col).background = colour;
}

std::optional<int> Grid::RowHeight(int row) const {
    for (const auto& [r, twips] : rowHeights_) {
        if (r == row) return twips;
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
