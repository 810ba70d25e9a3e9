#pragma once

#include "memory_budget.h"
#include "process_tables.h"
#include "progress_bar.h"
#include "run_data.h"
#include "stop_check.h"

namespace bulex {

// Quine's gluing, rank by rank, from data.initialTerms: fills data.gluingColumns and
// data.gluedTerms, draws Grid11 (term texts) and Grid21 (term strings), and logs every rank's
// term strings, each rank closed by "------". Full output keeps a term once per pair that
// produced it. What it keeps (term lists, grid cells, the log) is charged to `budget` before
// each rank is built, so a rank that does not fit throws the "Out of memory" RunError and
// leaves the ranks before it drawn and logged. Polls `stop` throughout.
void GlueTerms(RunData& data, ProcessTables& tables, RunHost& host, ProgressBar& bar,
               const RunParams& params, MemoryBudget& budget, StopCheck& stop);

}  // namespace bulex
