#pragma once

#include "process_tables.h"
#include "run_data.h"

namespace bulex {

// Lays out Grid12 (term texts) and Grid22 (term strings): prime implicants against target
// sets, with their headers, widths and alignment.
void BuildCoverTable(const RunData& data, ProcessTables& tables);

// Computes data.coverMatrix and writes "V" into Grid12, Grid22 and Grid32.
void MarkCoverTable(RunData& data, ProcessTables& tables);

}  // namespace bulex
