#pragma once

#include <functional>
#include <optional>

#include "cover_problem.h"
#include "engine/cover_count.h"
#include "engine/memory_budget.h"
#include "engine/search_monitor.h"
#include "search_params.h"

namespace bulex {

// The limits of a frontier count (see SearchParams).
struct CountLimits {
    double statesToCome = 1e8;
    std::size_t relaxationCells = 20000;
};

// The number of covers of cost `leastCost` (the least) of one part. The rows are taken one
// by one in an order that keeps few sets half-decided; a state is which of those sets are
// covered, with the least cost that reaches it and how many ways do. A state whose cost and
// lower bound pass `leastCost` is dropped. Gives up when the half-decided sets do not fit a
// state, when the states do not fit the budget, or when so many are still to come that the
// count would take longer than a user waits.
// `progress` hears the share of the rows taken, 0 to 1.
Attempt<CoverCount> CountLeastCostCovers(const CoverProblem& problem, const CoverPart& part,
                                         int leastCost, const CountLimits& limits,
                                         MemoryBudget& budget, SearchMonitor& monitor,
                                         const std::function<void(double)>& progress);

// Whether the part's half-decided sets, in the plain counting order, fit a state.
bool FitsFrontierCount(const CoverProblem& problem, const CoverPart& part);

}  // namespace bulex
