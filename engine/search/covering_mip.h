#pragma once

#include <optional>

#include "cover_problem.h"
#include "engine/memory_budget.h"
#include "engine/search_monitor.h"
#include "least_cost_cover.h"

namespace bulex {

// The least cost of covering a part, proved by a mixed-integer solver (COIN-OR CBC over CLP):
// a 0-1 program with one column per row at its cost and one covering constraint per set. Its
// cuts close the gap that branching alone leaves on tables of many alike rows, where our own
// search branches for minutes.
//
// Returns a cover of least cost when that cost is at most `limit`, nullopt when there is none.
// The solver polls `monitor` while it works (a stop ends it within a node or a cut pass) and
// its growth of the process's memory is charged to `budget`: past the budget it is stopped
// and the "Out of memory" RunError is thrown.
std::optional<LeastCostCover> SolveCoveringMip(const CoverProblem& problem, const CoverPart& part,
                                               int limit, SearchMonitor& monitor,
                                               MemoryBudget& budget);

}  // namespace bulex
