#pragma once

#include "process_tables.h"
#include "run_data.h"
#include "stop_check.h"

namespace bulex {

// Lays out Grid12 (term texts) and Grid22 (term strings): prime implicants against target
// sets, with their headers, widths and alignment. Polls `stop` per implicant.
void BuildCoverTable(const RunData& data, ProcessTables& tables, StopCheck& stop);

// Computes data.coverMatrix and writes "V" into Grid12, Grid22 and Grid32. Polls `stop` per
// cell.
void MarkCoverTable(RunData& data, ProcessTables& tables, StopCheck& stop);

}  // namespace bulex
