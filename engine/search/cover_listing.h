#pragma once

#include <functional>
#include <vector>

#include "cover_problem.h"
#include "least_cost_solver.h"

namespace bulex {

// Calls visit(positions, ascending) for each cover of least cost of the reduced problem, in
// combination order (position 0 the most significant bit, so covers without a position come
// before those with it), until visit returns false. `least` holds each part's least
// cost and one cover of that cost. Each step keeps a cover that completes what is decided, and
// asks `solver` only where the next decision leaves it.
void ListLeastCostCovers(const CoverProblem& problem, const ReducedCoverProblem& reduced,
                         const std::vector<LeastCostCover>& least, LeastCostSolver& solver,
                         const std::function<bool(const std::vector<int>&)>& visit);

}  // namespace bulex
