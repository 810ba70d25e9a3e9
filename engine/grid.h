#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rgb.h"

namespace bulex {

// Black stands for the grid's default colour.
inline constexpr Rgb kDefaultColour{};

// Centred horizontally and vertically.
inline constexpr int kAlignCentre = 4;

struct GridCell {
    std::string text;
    Rgb background = kDefaultColour;
    bool struck = false;
};

// A table of text cells as the process and truth-table views show it: rows and columns counted
// from 0, the first FixedRows/FixedCols being headers, and per column a width (twips) and an
// alignment, per row a height (twips).
//
// Cells are stored per column and only as far down as the last one written, so the tall,
// mostly empty gluing tables of full output cost memory in proportion to their terms. A table
// about to be filled densely can reserve its cells in one block instead (ReserveCells): one
// allocation, contiguous columns.
class Grid {
public:
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

    // 0 rows or 0 columns empties the grid; raising a count keeps every cell.
    void SetRows(int rows);
    void SetCols(int cols);
    void SetFixedRows(int fixedRows);
    void SetFixedCols(int fixedCols);

    // Cell access is inline: the stages write and the views read tens of thousands of cells.
    const std::string& Text(int row, int col) const {
        const GridCell* cell = Find(row, col);
        return cell ? cell->text : kEmptyText;
    }
    void SetText(int row, int col, std::string text) { At(row, col).text = std::move(text); }
    // The cell's text to build in place: a short text then costs no allocation and no move,
    // which matters for the tens of thousands of cells a stage fills.
    std::string& MutableText(int row, int col) { return At(row, col).text; }
    bool Struck(int row, int col) const {
        const GridCell* cell = Find(row, col);
        return cell && cell->struck;
    }
    void SetStruck(int row, int col, bool struck) { At(row, col).struck = struck; }
    Rgb Background(int row, int col) const {
        const GridCell* cell = Find(row, col);
        return cell ? cell->background : kDefaultColour;
    }
    void SetBackground(int row, int col, Rgb colour) { At(row, col).background = colour; }

    // Holds the cells of the first `rows` rows and `cols` columns (at most Rows() and Cols())
    // in one block, for a writer about to fill them; nothing a reader sees changes. It does
    // nothing when a column already holds cells below `rows`.
    void ReserveCells(int rows, int cols);

    std::optional<int> ColWidth(int col) const { return colWidth_[Index(col)]; }
    void SetColWidth(int col, int twips) { colWidth_[Index(col)] = twips; }
    std::optional<int> ColAlignment(int col) const { return colAlignment_[Index(col)]; }
    void SetColAlignment(int col, int alignment) { colAlignment_[Index(col)] = alignment; }
    std::optional<int> RowHeight(int row) const;
    void SetRowHeight(int row, int twips);

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    bool InBlock(int row, int col) const { return row < blockRows_ && col < blockCols_; }
    std::size_t BlockIndex(int row, int col) const {
        return Index(col) * Index(blockRows_) + Index(row);
    }
    const GridCell* Find(int row, int col) const {
        assert(row >= 0 && row < rows_ && col >= 0 && col < cols_);
        if (!block_.empty())
            return InBlock(row, col) ? &block_[BlockIndex(row, col)] : nullptr;
        const auto& column = columns_[Index(col)];
        return Index(row) < column.size() ? &column[Index(row)] : nullptr;
    }
    GridCell& At(int row, int col) {
        assert(row >= 0 && row < rows_ && col >= 0 && col < cols_);
        if (!block_.empty()) {
            if (InBlock(row, col))
                return block_[BlockIndex(row, col)];
            Unblock();
        }
        auto& column = columns_[Index(col)];
        if (column.size() <= Index(row))
            Extend(column, row);
        return column[Index(row)];
    }
    void Extend(std::vector<GridCell>& column, int row) const;
    void Unblock();
    void Clear();

    inline static const std::string kEmptyText;

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<std::vector<GridCell>> columns_;
    // While not empty, every cell: the first blockRows_ rows of the first blockCols_ columns,
    // column by column; columns_ then holds only empty columns.
    std::vector<GridCell> block_;
    int blockRows_ = 0;
    int blockCols_ = 0;
    std::vector<std::optional<int>> colWidth_;
    std::vector<std::optional<int>> colAlignment_;
    std::vector<std::pair<int, int>> rowHeights_;  // (row, twips), few entries
};

}  // namespace bulex
