#include "coefficient_table.h"

#include <algorithm>
#include <unordered_map>

#include "utf8_text.h"

namespace bulex {

namespace {

struct Subset {
    int number = 0;          // its argument digits are those of set `number`
    std::vector<int> args;   // argument columns 1..n in the subset, ascending
};

// Non-empty argument subsets by size, within one size by descending number. Membership is read
// from the digits of the truth table, as the table shows them.
std::vector<Subset> ArgumentSubsets(const TruthTable& table) {
    const int n = table.ArgumentCount();
    std::vector<Subset> subsets;
    for (int m = 1; m < (1 << n); ++m) {
        Subset subset{m, {}};
        for (int j = 1; j <= n; ++j) {
            if (table.Text(m + 1, j) == "1") subset.args.push_back(j);
        }
        subsets.push_back(std::move(subset));
    }
    std::stable_sort(subsets.begin(), subsets.end(), [](const Subset& a, const Subset& b) {
        if (a.args.size() != b.args.size()) return a.args.size() < b.args.size();
        return a.number > b.number;
    });
    return subsets;
}

// The texts of the row's cells in `columns`, joined by `separator`.
std::string JoinCells(const TruthTable& table, int row, const std::vector<int>& columns,
                      std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) joined += separator;
        joined += table.Text(row, columns[i]);
    }
    return joined;
}

constexpr std::string_view kDot = "\u2022";

}  // namespace

void BuildCoefficientTable(const TruthTable& table, Grid& grid31) {
    const int n = table.ArgumentCount();
    const int sets = 1 << n;
    const auto subsets = ArgumentSubsets(table);
    std::vector<int> allArgs;
    for (int j = 1; j <= n; ++j) allArgs.push_back(j);

    grid31.SetRows(0);
    grid31.SetRows(sets + 1);
    grid31.SetCols(sets + 1);
    grid31.SetFixedRows(1);
    grid31.SetFixedCols(1);

    grid31.SetText(0, 0, JoinCells(table, 0, allArgs, kDot));
    for (std::size_t s = 0; s < subsets.size(); ++s) {
        grid31.SetText(0, static_cast<int>(s) + 1, JoinCells(table, 0, subsets[s].args, kDot));
    }
    grid31.SetText(0, sets, table.Text(0, n + 1));
    for (int r = 1; r <= sets; ++r) {
        grid31.SetText(r, 0, JoinCells(table, r, allArgs, ""));
        for (std::size_t s = 0; s < subsets.size(); ++s) {
            grid31.SetText(r, static_cast<int>(s) + 1, JoinCells(table, r, subsets[s].args, ""));
        }
        grid31.SetText(r, sets, table.Text(r, n + 1));
    }
    for (int c = 0; c <= sets; ++c) {
        grid31.SetColAlignment(c, kAlignCentre);
        grid31.SetColWidth(c, std::max(135 * CharacterCount(grid31.Text(0, c)), 350));
    }
}

void MarkCoefficientTable(const RunData& data, Grid& grid31) {
    const int sets = 1 << data.n;
    for (int r = 1; r <= sets; ++r) {
        for (int c = 1; c < sets; ++c) grid31.SetStruck(r, c, true);
    }
    std::unordered_map<std::string, std::vector<int>> columnsByHeader;
    for (int c = 1; c < sets; ++c) columnsByHeader[grid31.Text(0, c)].push_back(c);

    for (const Term implicant : data.primeImplicants) {
        std::vector<std::string> names;
        std::string values;
        for (int j = 1; j <= data.n; ++j) {
            const auto bit = ArgumentBit(data.n, j);
            if (!(implicant.mask & bit)) continue;
            names.push_back(data.names[static_cast<std::size_t>(j - 1)]);
            values += (implicant.value & bit) ? '1' : '0';
        }
        const auto found = columnsByHeader.find(JoinWithDots(names));
        if (found == columnsByHeader.end()) continue;
        for (const int c : found->second) {
            for (int r = 1; r <= sets; ++r) {
                if (grid31.Text(r, c) == values) grid31.SetStruck(r, c, false);
            }
        }
    }
}

}  // namespace bulex
