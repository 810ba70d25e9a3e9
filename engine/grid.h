#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bulex {

// Colours are 24-bit values with red in the low byte; 0 is the grid's default colour.
inline constexpr std::uint32_t kDefaultColour = 0;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kYellow = 0x00FFFF;

// Centred horizontally and vertically.
inline constexpr int kAlignCentre = 4;

struct GridCell {
    std::string text;
    std::uint32_t background = kDefaultColour;
    bool struck = false;
};

// A table of text cells as the process and truth-table views show it: rows and columns counted
// from 0, the first FixedRows/FixedCols being headers, and per column a width (twips) and an
// alignment, per row a height (twips).
//
// Cells are stored per column and only as far down as the last one written, so the tall,
// mostly empty gluing tables of full output cost memory in proportion to their terms.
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

    const std::string& Text(int row, int col) const;
    void SetText(int row, int col, std::string text);
    bool Struck(int row, int col) const;
    void SetStruck(int row, int col, bool struck);
    std::uint32_t Background(int row, int col) const;
    void SetBackground(int row, int col, std::uint32_t colour);

    std::optional<int> ColWidth(int col) const { return colWidth_[Index(col)]; }
    void SetColWidth(int col, int twips) { colWidth_[Index(col)] = twips; }
    std::optional<int> ColAlignment(int col) const { return colAlignment_[Index(col)]; }
    void SetColAlignment(int col, int alignment) { colAlignment_[Index(col)] = alignment; }
    std::optional<int> RowHeight(int row) const;
    void SetRowHeight(int row, int twips);

private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    const GridCell* Find(int row, int col) const;
    GridCell& At(int row, int col);
    void Clear();

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<std::vector<GridCell>> columns_;
    std::vector<std::optional<int>> colWidth_;
    std::vector<std::optional<int>> colAlignment_;
    std::vector<std::pair<int, int>> rowHeights_;  // (row, twips), few entries
};

}  // namespace bulex
