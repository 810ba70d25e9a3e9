#pragma once

#include <optional>
#include <vector>

#include "process_tables.h"
#include "run_data.h"

namespace bulex {

// One line of a grouped column: a term, or nullopt for the separator "-------".
using GroupedLine = std::optional<Term>;

// Number of fixed positions equal to the target value ('1' or '0').
int GroupNumber(Term t, char targetValue);

// The column's terms ordered by group number, each group in its old order, consecutive
// non-empty groups separated by one separator line.
std::vector<GroupedLine> GroupColumn(const std::vector<Term>& terms, char targetValue);

// Makes the rank headers of both gluing tables fixed and rewrites every column of Grid21 in
// its grouped order.
void GroupGluingColumns(const RunData& data, ProcessTables& tables);

}  // namespace bulex
