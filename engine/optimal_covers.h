#pragma once

#include <functional>
#include <vector>

#include "cover_problem.h"
#include "family_diagram.h"
#include "search_monitor.h"

namespace bulex {

// Every cover of least cost of one component.
struct ComponentCovers {
    int cost = 0;
    FamilyDiagram::Node covers = FamilyDiagram::kEmpty;  // each cover as its rows (positions)
};

// Branch and bound that keeps every tie: it branches on the set with the fewest candidate
// rows, reduces and splits what is left into independent parts at every step, and prunes
// only where a lower bound exceeds the best cost.
// `progress` hears the share of the outermost branches done, 0 to 1.
ComponentCovers OptimalCovers(const CoverProblem& problem, const CoverComponent& component,
                              FamilyDiagram& families, SearchMonitor& monitor,
                              const std::function<void(double)>& progress);

}  // namespace bulex
