#pragma once

#include "process_tables.h"
#include "run_data.h"
#include "run_host.h"
#include "truth_table.h"

namespace bulex {

enum class RunEnding {
    Normal,     // the minimal forms were written
    Abandoned,  // input refused, or a stop request read during the search
    Error,      // a failure, shown in one message
};

// The whole minimisation of the function in `table`, stage by stage, with its three endings.
// Every ending hides the progress bar, restores the pointer and writes "finished" to the
// status file. `data` and `tables` keep what the run computed and drew.
RunEnding RunMinimisation(const TruthTable& table, const RunParams& params, RunHost& host,
                          RunData& data, ProcessTables& tables);

// "Функция должна принимать значение <v>" CR LF "хотя бы  на одном наборе."
std::string MustTakeValueMessage(char value);

}  // namespace bulex
