#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "process_tables.h"
#include "run_data.h"
#include "stage_context.h"

namespace bulex {

// One line of a grouped column: a term, or nullopt for the separator "-------".
using GroupedLine = std::optional<Term>;

// Number of fixed positions equal to the target value ('1' or '0').
int GroupNumber(Term t, char targetValue);

// The column's terms ordered by group number, each group in its old order, consecutive
// non-empty groups separated by one separator line.
std::vector<GroupedLine> GroupColumn(const std::vector<Term>& terms, char targetValue);

// Where GroupColumn puts a column's terms, without building the grouped column: the line
// (0-based) of the j-th term of group g is first[g] + j, and a non-empty group after the first
// is preceded by a separator on line first[g] - 1.
struct GroupedLayout {
    static constexpr int kGroups = 9;  // group numbers 0..8
    std::array<std::size_t, kGroups> first{};
    std::array<std::size_t, kGroups> size{};
    std::size_t lines = 0;

    GroupedLayout(const std::vector<Term>& terms, char targetValue);
};

// Makes the rank headers of both gluing tables fixed and rewrites every column of Grid21 in
// its grouped order. Grid21 must hold what gluing drew. Polls the stop check throughout.
void GroupGluingColumns(const RunData& data, ProcessTables& tables, const StageContext& context);

}  // namespace bulex
