#pragma once

#include <vector>

#include "cover_problem.h"
#include "search_monitor.h"

namespace bulex {

// Every cover of least cost of one component.
struct ComponentCovers {
    int cost = 0;
    // Each cover as its rows (positions, ascending); the covers in combination order, that is
    // ascending when position 1 is the most significant bit.
    std::vector<std::vector<int>> covers;
};

// Branch and bound that keeps every tie: it branches on the set with the fewest candidate
// rows, reduces and splits what is left into independent parts at every step, and prunes
// only where a lower bound exceeds the best cost.
ComponentCovers OptimalCovers(const CoverProblem& problem, const CoverComponent& component,
                              SearchMonitor& monitor);

// True when a comes before b in combination order: at the first position in which they
// differ, a lacks it. Both are ascending lists of positions.
bool PrecedesInCombinationOrder(const std::vector<int>& a, const std::vector<int>& b);

}  // namespace bulex
