#pragma once

#include <functional>
#include <vector>

#include "cover_problem.h"
#include "engine/memory_budget.h"
#include "engine/search_monitor.h"
#include "family_diagram.h"
#include "search_params.h"

namespace bulex {

// Every cover of least cost of one part.
struct PartCovers {
    int cost = 0;
    FamilyDiagram::Node covers = FamilyDiagram::kEmpty;  // each cover as its rows (positions)
};

// Branch and bound that keeps every tie: it branches on the set with the fewest candidate
// rows, reduces and splits what is left into independent parts at every step, and prunes
// only where a lower bound exceeds the best cost. Where the covers of least cost are few and
// scattered this is the quickest way to all of them; where they are many and alike it is
// not, and it gives up once the parts it has searched hold `work` rows in all, or once the
// diagram is full.
// `progress` hears the share of the outermost branches done, 0 to 1. Its memo is charged to
// `budget`.
Attempt<PartCovers> TiedCovers(const CoverProblem& problem, const CoverPart& part,
                               FamilyDiagram& families, SearchMonitor& monitor,
                               MemoryBudget& budget, const std::function<void(double)>& progress,
                               long work);

}  // namespace bulex
