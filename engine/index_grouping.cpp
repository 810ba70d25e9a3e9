/*
 * Reorders the terms of each gluing column by how many fixed positions hold the target value, and
 * redraws Grid21 in that order. It works as a counting sort: GroupedLayout counts the terms per
 * group and derives where each group starts, then one pass places the terms through a running copy
 * of those starts. GroupColumn returns the order as a list, while GroupGluingColumns writes it
 * straight into the grid.
 */
#include "index_grouping.h"

#include <algorithm>
#include <bit>
#include <string>

namespace bulex {

namespace {
constexpr const char* kGroupSeparator = "-------";
}  // namespace

int GroupNumber(Term t, char targetValue) {
    const unsigned fixedOnes = t.mask & t.value;
    // The complement also sets bits above the eight positions, so 0xFF cuts them off. With mask
    // 0111 and value 0101, target '1' gives group 2 and target '0' gives group 1.
    const unsigned fixedZeros = t.mask & ~t.value & 0xFFu;
    return std::popcount(targetValue == '1' ? fixedOnes : fixedZeros);
}

std::vector<GroupedLine> GroupColumn(const std::vector<Term>& terms, char targetValue) {
    const GroupedLayout layout(terms, targetValue);
    std::vector<GroupedLine> lines(layout.lines);
    // Lines that no term is written to stay nullopt, which makes them the separators.
    auto next = layout.first;
    for (const Term t : terms)
        lines[next[static_cast<std::size_t>(GroupNumber(t, targetValue))]++] = t;
    return lines;
}

GroupedLayout::GroupedLayout(const std::vector<Term>& terms, char targetValue) {
    for (const Term t : terms)
        ++size[static_cast<std::size_t>(GroupNumber(t, targetValue))];
    for (std::size_t g = 0; g < kGroups; ++g) {
        if (size[g] == 0)
            continue;
        if (lines > 0)
            ++lines;  // the separator
        first[g] = lines;
        lines += size[g];
    }
}

void GroupGluingColumns(const RunData& data, ProcessTables& tables, const StageContext& context) {
    StopCheck& stop = context.stop;
    tables.Grid11.SetFixedRows(1);
    Grid& grid = tables.Grid21;

    std::vector<GroupedLayout> layouts;
    std::size_t longest = 0;
    for (const auto& terms : data.gluingColumns) {
        layouts.emplace_back(terms, data.targetValue);
        longest = std::max(longest, layouts.back().lines);
    }

    // The table is drawn anew rather than rewritten in place: a grouped column is longer than
    // its gluing column by its separators, and growing a column of millions of cells by a few
    // would reallocate it at twice its size. Nothing but the cells, headers and layout that
    // gluing drew is in it yet.
    const int cols = grid.Cols();
    const int rows = std::max(grid.Rows(), static_cast<int>(longest) + 1);
    std::vector<std::string> headers;
    std::vector<std::optional<int>> widths;
    std::vector<std::optional<int>> alignments;
    for (int c = 0; c < cols; ++c) {
        headers.push_back(grid.Text(0, c));
        widths.push_back(grid.ColWidth(c));
        alignments.push_back(grid.ColAlignment(c));
    }
    // Setting zero rows also drops the headers, widths, alignments and column count, hence the
    // copies above. SetFixedRows clamps to the current row count, so it has to follow SetRows.
    grid.SetRows(0);
    grid.SetCols(cols);
    grid.SetRows(rows);
    grid.SetFixedRows(1);

    for (int c = 0; c < cols; ++c) {
        const auto index = static_cast<std::size_t>(c);
        if (widths[index])
            grid.SetColWidth(c, *widths[index]);
        if (alignments[index])
            grid.SetColAlignment(c, *alignments[index]);
        if (index >= layouts.size()) {
            grid.SetText(0, c, headers[index]);
            continue;
        }
        const GroupedLayout& layout = layouts[index];
        if (layout.lines > 0)
            grid.MutableText(static_cast<int>(layout.lines), c);  // one allocation, bottom first
        grid.SetText(0, c, headers[index]);
        for (std::size_t g = 0; g < GroupedLayout::kGroups; ++g) {
            // Row 0 is the header, so the separator's line first[g] - 1 is grid row first[g].
            if (layout.size[g] != 0 && layout.first[g] > 0)
                grid.SetText(static_cast<int>(layout.first[g]), c, kGroupSeparator);
        }
        auto next = layout.first;
        for (const Term t : data.gluingColumns[index]) {
            stop.Poll();
            const std::size_t line =
                next[static_cast<std::size_t>(GroupNumber(t, data.targetValue))]++;
            std::string& text = grid.MutableText(static_cast<int>(line) + 1, c);
            text.clear();
            AppendTermString(text, t, data.n);
        }
    }
}

}  // namespace bulex
