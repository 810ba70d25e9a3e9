#pragma once

#include "process_tables.h"
#include "run_data.h"
#include "stage_context.h"

namespace bulex {

// Quine's gluing, rank by rank, from data.initialTerms: fills data.gluingColumns and
// data.gluedTerms, draws Grid11 (term texts) and Grid21 (term strings), and logs every rank's
// term strings, each rank closed by "------". Full output keeps a term once per pair that
// produced it. What it keeps (term lists, grid cells, the log) is charged to `budget` before
// each rank is built, so a rank that does not fit throws the "Out of memory" RunError and
// leaves the ranks before it drawn and logged; without context.params.drawTables it draws
// nothing and charges the same. Polls the stop check throughout.
void GlueTerms(RunData& data, ProcessTables& tables, const StageContext& context);

}  // namespace bulex
