/*
 * Keeps a truth table as display strings in one flat vector, with the header in row 0 and set s in
 * row s + 1. Text and SetText do the index arithmetic, and the value and header accessors go
 * through them, so the cell order is decided there. BuildTruthTable sizes a table and fills in
 * names, set numbers and argument digits, leaving the values at "0" for SetValue or SetValues to
 * replace.
 */
#include "truth_table.h"

#include <cassert>

namespace bulex {

TruthTable::TruthTable(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

const std::string& TruthTable::Text(int row, int col) const {
    assert(row >= 0 && row < rows_ && col >= 0 && col < cols_);
    // Cells lie row after row: with 4 columns, row 2, column 1 is element 9.
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

void TruthTable::SetText(int row, int col, std::string text) {
    assert(row >= 0 && row < rows_ && col >= 0 && col < cols_);
    cells_[static_cast<std::size_t>(row * cols_ + col)] = std::move(text);
}

void TruthTable::SetValues(std::string_view values) {
    // The header row takes no value, so a table for 2 arguments has 5 rows and needs 4 characters.
    assert(values.size() == static_cast<std::size_t>(rows_ - 1));
    for (std::size_t set = 0; set < values.size(); ++set)
        SetValue(static_cast<int>(set), std::string(1, values[set]));
}

std::vector<std::string> TruthTable::HeaderNames() const {
    std::vector<std::string> names;
    for (int j = 1; j <= ArgumentCount(); ++j)
        names.push_back(Text(0, j));
    return names;
}

std::vector<std::string> NumberedNames(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.push_back("X" + std::to_string(n + 1 - i));
    return names;
}

std::vector<std::string> LetterNames(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i)
        names.emplace_back(1, static_cast<char>('a' + i - 1));
    return names;
}

TruthTable BuildTruthTable(int n, const std::vector<std::string>& names) {
    assert(n >= 1 && n <= 8 && static_cast<int>(names.size()) == n);
    const int sets = 1 << n;
    TruthTable table(sets + 1, n + 2);
    table.SetText(0, n + 1, "F");
    for (int j = 1; j <= n; ++j)
        table.SetText(0, j, names[static_cast<std::size_t>(j - 1)]);
    for (int set = 0; set < sets; ++set) {
        const int row = set + 1;
        table.SetText(row, 0, std::to_string(set));
        // Column 1 shows the highest bit: for n = 3, set 6 is shifted by 2, 1 and 0 and gives the
        // digits 1, 1, 0.
        for (int j = 1; j <= n; ++j)
            table.SetText(row, j, ((set >> (n - j)) & 1) ? "1" : "0");
        table.SetText(row, n + 1, "0");
    }
    return table;
}

}  // namespace bulex
