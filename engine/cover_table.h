#pragma once

#include "process_tables.h"
#include "run_data.h"
#include "stage_context.h"

namespace bulex {

// Lays out Grid12 (term texts) and Grid22 (term strings): prime implicants against target
// sets, with their headers, widths and alignment. Polls the stop check per implicant.
void BuildCoverTable(const RunData& data, ProcessTables& tables, const StageContext& context);

// Computes data.coverMatrix and, with context.params.drawTables, writes "V" into Grid12,
// Grid22 and Grid32. Polls the stop check per cell.
void MarkCoverTable(RunData& data, ProcessTables& tables, const StageContext& context);

}  // namespace bulex
