#pragma once

#include "process_tables.h"
#include "run_data.h"

namespace bulex {

// Makes the rank headers of both gluing tables fixed and regroups every column of Grid21 by
// the number of positions equal to the target value, groups separated by "-------".
void GroupGluingColumns(const RunData& data, ProcessTables& tables);

}  // namespace bulex
