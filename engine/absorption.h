#pragma once

#include "process_tables.h"
#include "progress_bar.h"
#include "run_data.h"
#include "stop_check.h"

namespace bulex {

// Removes every term covered by a later one (of identical terms the last stays), striking
// the removed terms' cells in both gluing tables; data.primeImplicants is what remains, in
// order, and the log gains "Импл.:" and their term strings. Polls `stop` throughout.
void AbsorbTerms(RunData& data, ProcessTables& tables, RunHost& host, ProgressBar& bar,
                 StopCheck& stop);

}  // namespace bulex
