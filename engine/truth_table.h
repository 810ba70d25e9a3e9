#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bulex {

// The truth table exactly as the main window shows it: row 0 holds the argument names and "F",
// row r (1..2^n) the set r - 1 with its number, its argument digits and its value "1", "0"
// or "-". Column 0 is the set number, columns 1..n the arguments, column n + 1 the value.
class TruthTable {
public:
    TruthTable() = default;
    TruthTable(int rows, int cols);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // n, the number of arguments the table is laid out for.
    int ArgumentCount() const { return cols_ - 2; }

    const std::string& Text(int row, int col) const;
    void SetText(int row, int col, std::string text);

    // Value cell of set number `set` (row set + 1).
    const std::string& Value(int set) const { return Text(set + 1, cols_ - 1); }
    void SetValue(int set, std::string value) { SetText(set + 1, cols_ - 1, std::move(value)); }
    // One value per character of `values` ("0", "1" or "-"), set 0 first, 2^n of them.
    void SetValues(std::string_view values);
    std::vector<std::string> HeaderNames() const;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::string> cells_;
};

// "X" + (n + 1 - i) for i = 1..n: X3, X2, X1 for n = 3.
std::vector<std::string> NumberedNames(int n);
// "a".."h", the first n.
std::vector<std::string> LetterNames(int n);

// A freshly built table for n (1..8) arguments named `names` (n entries), every value "0".
TruthTable BuildTruthTable(int n, const std::vector<std::string>& names);

}  // namespace bulex
