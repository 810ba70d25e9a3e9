#pragma once

#include "process_tables.h"
#include "run_data.h"
#include "stage_context.h"

namespace bulex {

// Quine's gluing, rank by rank, from data.initialTerms: fills data.gluingColumns and
// data.gluedTerms, draws Grid11 (term texts) and Grid21 (term strings), and logs every rank's
// term strings, each rank closed by "------". Full output keeps a term once per pair that
// produced it. What it keeps (term lists, the log and, where context.params.drawTables asks
// for them, the grid cells and their texts) is charged to `budget` before each rank is built,
// so a rank that does not fit throws the "Out of memory" RunError and leaves the ranks before
// it drawn and logged. Full output is planned from the counts of its terms before the first
// pass; its refusal adds a line with what the whole of it would need against the limit.
// Polls the stop check throughout.
void GlueTerms(RunData& data, ProcessTables& tables, const StageContext& context);

}  // namespace bulex
