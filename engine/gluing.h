#pragma once

#include "process_tables.h"
#include "progress_bar.h"
#include "run_data.h"

namespace bulex {

// Quine's gluing, rank by rank, from data.initialTerms: fills data.gluingColumns and
// data.gluedTerms, draws Grid11 (term texts) and Grid21 (term strings), and logs every rank's
// term strings, each rank closed by "------". Full output keeps a term once per pair that
// produced it; it throws the "Out of memory" RunError past params.memoryBudgetBytes.
void GlueTerms(RunData& data, ProcessTables& tables, RunHost& host, ProgressBar& bar,
               const RunParams& params);

}  // namespace bulex
