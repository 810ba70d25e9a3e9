#pragma once

#include "process_tables.h"
#include "run_data.h"

namespace bulex {

enum class RunEnding {
    Normal,     // the minimal forms were written
    Abandoned,  // input refused, or a stop request read during the search
    Error,      // a failure, shown in one message
};

// What a run leaves: how it ended, what it computed and what it drew.
struct RunOutcome {
    RunEnding ending = RunEnding::Abandoned;
    // Abandoned because the function was refused, with a message that says why; a run
    // abandoned by a stop request shows none.
    bool refused = false;
    RunData data;
    ProcessTables tables;

    bool Normal() const { return ending == RunEnding::Normal; }
};

}  // namespace bulex
