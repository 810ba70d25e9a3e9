#pragma once

#include "memory_budget.h"
#include "progress_bar.h"
#include "run_host.h"
#include "run_params.h"
#include "stop_check.h"

namespace bulex {

// What every stage of a run shares besides its data and tables: the host, the bar, the one
// memory budget, the stop check and the run's parameters.
struct StageContext {
    RunHost& host;
    ProgressBar& bar;
    MemoryBudget& budget;
    StopCheck& stop;
    const RunParams& params;
};

}  // namespace bulex
