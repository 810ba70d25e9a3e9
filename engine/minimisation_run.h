#pragma once

#include "process_tables.h"
#include "run_data.h"
#include "run_host.h"
#include "run_outcome.h"
#include "run_params.h"
#include "truth_table.h"

namespace bulex {

// The whole minimisation of the function in `table`, stage by stage, with its three endings.
// Every ending hides the progress bar, restores the pointer and writes "finished" to the
// status file. The run starts from `tables` (what the process window shows), empties the
// gluing views, or every table without RunParams::drawTables, and draws into them; the
// outcome keeps what it computed and drew.
RunOutcome RunMinimisation(const TruthTable& table, const RunParams& params, RunHost& host,
                           ProcessTables tables = {});

// "Функция должна принимать значение <v>" CR LF "хотя бы  на одном наборе."
std::string MustTakeValueMessage(char value);

}  // namespace bulex
