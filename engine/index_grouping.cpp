#include "index_grouping.h"

#include <algorithm>
#include <bit>

namespace bulex {

namespace {
constexpr const char* kGroupSeparator = "-------";
constexpr int kMaxGroups = 9;  // group numbers 0..8
}  // namespace

int GroupNumber(Term t, char targetValue) {
    const unsigned fixedOnes = t.mask & t.value;
    const unsigned fixedZeros = t.mask & ~t.value & 0xFFu;
    return std::popcount(targetValue == '1' ? fixedOnes : fixedZeros);
}

std::vector<GroupedLine> GroupColumn(const std::vector<Term>& terms, char targetValue) {
    std::vector<std::vector<Term>> groups(kMaxGroups);
    for (const Term t : terms)
        groups[static_cast<std::size_t>(GroupNumber(t, targetValue))].push_back(t);
    std::vector<GroupedLine> lines;
    for (const auto& group : groups) {
        if (group.empty())
            continue;
        if (!lines.empty())
            lines.emplace_back(std::nullopt);
        lines.insert(lines.end(), group.begin(), group.end());
    }
    return lines;
}

void GroupGluingColumns(const RunData& data, ProcessTables& tables) {
    tables.Grid11.SetFixedRows(1);
    tables.Grid21.SetFixedRows(1);
    std::vector<std::vector<GroupedLine>> columns;
    std::size_t longest = 0;
    for (const auto& terms : data.gluingColumns) {
        columns.push_back(GroupColumn(terms, data.targetValue));
        longest = std::max(longest, columns.back().size());
    }
    Grid& grid = tables.Grid21;
    if (static_cast<int>(longest) >= grid.Rows())
        grid.SetRows(static_cast<int>(longest) + 1);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto& lines = columns[c];
        for (std::size_t k = 0; k < lines.size(); ++k) {
            grid.SetText(static_cast<int>(k) + 1, static_cast<int>(c),
                         lines[k] ? TermString(*lines[k], data.n) : kGroupSeparator);
        }
    }
}

}  // namespace bulex
