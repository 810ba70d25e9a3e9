#pragma once

#include "grid.h"
#include "run_data.h"
#include "stage_context.h"
#include "truth_table.h"

namespace bulex {

// Fills grid31 with every input set against every non-empty conjunction of arguments
// (smaller conjunctions first, within one size by descending subset number), and the
// function column last. Nothing is struck. Polls the stop check per column.
void BuildCoefficientTable(const TruthTable& table, Grid& grid31, const StageContext& context);

// Strikes every coefficient cell except those where a prime implicant takes the value 1.
// Polls the stop check per cell.
void MarkCoefficientTable(const RunData& data, Grid& grid31, const StageContext& context);

}  // namespace bulex
