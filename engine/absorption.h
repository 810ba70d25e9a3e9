#pragma once

#include "process_tables.h"
#include "run_data.h"
#include "stage_context.h"

namespace bulex {

// Removes every term covered by a later one (of identical terms the last stays), striking
// the removed terms' cells in both gluing tables (with context.params.drawTables);
// data.primeImplicants is what remains, in order, and the log gains "Импл.:" and their term
// strings. Polls the stop check throughout.
void AbsorbTerms(RunData& data, ProcessTables& tables, const StageContext& context);

}  // namespace bulex
