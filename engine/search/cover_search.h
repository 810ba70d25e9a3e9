#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/memory_budget.h"
#include "engine/progress_bar.h"
#include "engine/run_data.h"
#include "engine/stop_check.h"

namespace bulex {

// Finds the covering combinations of the free implicants whose complexity, core included, is
// least, exactly as trying every combination in batches of 35000 would list them: in
// ascending combination number (position 1 the most significant bit), without the covers
// that a batch's own least complexity without the core dropped. Returns the first
// `limits.listLimit` of them (0: all) with the core added, one row of prime-implicant flags each,
// and sets data.minimalCoverCount to their exact number; nullopt when a stop request
// ("cancel") was read from the status file, about every 100 ms of work. With K > 10 it first
// writes K to the status file, and starts the stop program once it has worked for
// `limits.stopProgramDelay`.
// The search's tables charge `budget`; where the count does not fit, it is left unknown.
struct SearchLimits {
    std::size_t listLimit = 1000;  // covers listed; 0 lists all
    // Work (rows of the parts searched) after which the search that keeps every tie gives way
    // to the one for tables with many alike covers; 0 takes that one at once.
    long tiedWork = 200000;
    // How long the search works before it starts the stop program.
    std::chrono::milliseconds stopProgramDelay{500};
};
std::optional<std::vector<CoverRow>> SearchMinimalCovers(RunData& data, RunHost& host,
                                                         ProgressBar& bar,
                                                         const SearchLimits& limits,
                                                         MemoryBudget& budget, StopCheck& stop);

// The covers among fullCovers whose complexity, core included, is least: fills
// data.minimalCovers and data.minimalComplexity.
void SelectMinimalCovers(RunData& data, const std::vector<CoverRow>& fullCovers,
                         MessageSink& messages);

}  // namespace bulex
