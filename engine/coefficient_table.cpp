#include "coefficient_table.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "utf8_text.h"

namespace bulex {

namespace {

struct Subset {
    int number = 0;         // its argument digits are those of set `number`
    std::vector<int> args;  // argument columns 1..n in the subset, ascending
};

// Non-empty argument subsets by size, within one size by descending number. Membership is read
// from the digits of the truth table, as the table shows them.
std::vector<Subset> ArgumentSubsets(const TruthTable& table) {
    const int n = table.ArgumentCount();
    std::vector<Subset> subsets;
    subsets.reserve(static_cast<std::size_t>(1 << n));
    for (int m = 1; m < (1 << n); ++m) {
        Subset subset{m, {}};
        for (int j = 1; j <= n; ++j) {
            if (table.Text(m + 1, j) == "1")
                subset.args.push_back(j);
        }
        subsets.push_back(std::move(subset));
    }
    std::stable_sort(subsets.begin(), subsets.end(), [](const Subset& a, const Subset& b) {
        if (a.args.size() != b.args.size())
            return a.args.size() < b.args.size();
        return a.number > b.number;
    });
    return subsets;
}

// The texts of the row's cells in `columns`, joined by `separator`, into `joined`.
void JoinCells(const TruthTable& table, int row, const std::vector<int>& columns,
               std::string_view separator, std::string& joined) {
    joined.clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += table.Text(row, columns[i]);
    }
}

// True when every argument cell of the set rows holds one character, as in a fresh table: a
// body cell is then its row's characters at the subset's columns.
bool DigitsAreSingleCharacters(const TruthTable& table, int sets) {
    const int n = table.ArgumentCount();
    for (int r = 1; r <= sets; ++r) {
        for (int j = 1; j <= n; ++j) {
            if (table.Text(r, j).size() != 1)
                return false;
        }
    }
    return true;
}

// Writes the body of one column, rows 1..sets.
void WriteBodyColumn(const TruthTable& table, int sets, int col, const std::vector<int>& args,
                     const std::vector<char>& digits, Grid& grid31, std::string& joined) {
    const int n = table.ArgumentCount();
    if (digits.empty()) {
        for (int r = 1; r <= sets; ++r) {
            JoinCells(table, r, args, "", joined);
            grid31.SetText(r, col, joined);
        }
        return;
    }
    // Sized once, then written through the pointer: appending character by character makes
    // every character wait on the length stored by the one before.
    const std::size_t length = args.size();
    for (int r = 1; r <= sets; ++r) {
        const char* row = &digits[static_cast<std::size_t>(r * n)];
        std::string& text = grid31.MutableText(r, col);
        text.resize(length);
        char* out = text.data();
        for (std::size_t k = 0; k < length; ++k)
            out[k] = row[args[k] - 1];
    }
}

constexpr std::string_view kDot = "\u2022";

}  // namespace

void BuildCoefficientTable(const TruthTable& table, Grid& grid31, const StageContext& context) {
    StopCheck& stop = context.stop;
    const int n = table.ArgumentCount();
    const int sets = 1 << n;
    const auto subsets = ArgumentSubsets(table);
    std::vector<int> allArgs;
    for (int j = 1; j <= n; ++j)
        allArgs.push_back(j);

    grid31.SetRows(0);
    grid31.SetRows(sets + 1);
    grid31.SetCols(sets + 1);
    grid31.SetFixedRows(1);
    grid31.SetFixedCols(1);
    grid31.ReserveCells(sets + 1, sets + 1);

    // Row r's argument characters at r * n, when every one is a single character.
    std::vector<char> digits;
    if (DigitsAreSingleCharacters(table, sets)) {
        digits.resize(static_cast<std::size_t>((sets + 1) * n));
        for (int r = 1; r <= sets; ++r) {
            for (int j = 1; j <= n; ++j) {
                digits[static_cast<std::size_t>(r * n + j - 1)] = table.Text(r, j)[0];
            }
        }
    }

    // Column by column, as the block holds the cells.
    std::string joined;
    JoinCells(table, 0, allArgs, kDot, joined);
    grid31.SetText(0, 0, joined);
    WriteBodyColumn(table, sets, 0, allArgs, digits, grid31, joined);
    for (std::size_t s = 0; s < subsets.size(); ++s) {
        stop.Poll();
        const int col = static_cast<int>(s) + 1;
        JoinCells(table, 0, subsets[s].args, kDot, joined);
        grid31.SetText(0, col, joined);
        WriteBodyColumn(table, sets, col, subsets[s].args, digits, grid31, joined);
    }
    for (int r = 0; r <= sets; ++r)
        grid31.SetText(r, sets, table.Text(r, n + 1));

    for (int c = 0; c <= sets; ++c) {
        grid31.SetColAlignment(c, kAlignCentre);
        grid31.SetColWidth(c, std::max(135 * CharacterCount(grid31.Text(0, c)), 350));
    }
}

void MarkCoefficientTable(const RunData& data, Grid& grid31, const StageContext& context) {
    StopCheck& stop = context.stop;
    const int sets = 1 << data.n;
    std::unordered_map<std::string, std::vector<int>> columnsByHeader;
    for (int c = 1; c < sets; ++c)
        columnsByHeader[grid31.Text(0, c)].push_back(c);

    // Per column, the values of the prime implicants named by its header: the cells holding
    // them stay plain, every other body cell is struck.
    std::vector<std::vector<std::string>> plainValues(static_cast<std::size_t>(sets));
    std::string header;
    for (const Term implicant : data.primeImplicants) {
        stop.Poll();
        header.clear();
        std::string values;
        for (int j = 1; j <= data.n; ++j) {
            const auto bit = ArgumentBit(data.n, j);
            if (!(implicant.mask & bit))
                continue;
            if (!values.empty())
                header += kDot;
            header += data.names[static_cast<std::size_t>(j - 1)];
            values += (implicant.value & bit) ? '1' : '0';
        }
        const auto found = columnsByHeader.find(header);
        if (found == columnsByHeader.end())
            continue;
        for (const int c : found->second)
            plainValues[static_cast<std::size_t>(c)].push_back(values);
    }
    for (int c = 1; c < sets; ++c) {
        const auto& plain = plainValues[static_cast<std::size_t>(c)];
        for (int r = 1; r <= sets; ++r) {
            stop.Poll();
            bool kept = false;
            if (!plain.empty()) {
                const std::string_view text = grid31.Text(r, c);
                kept = std::find(plain.begin(), plain.end(), text) != plain.end();
            }
            grid31.SetStruck(r, c, !kept);
        }
    }
}

}  // namespace bulex
