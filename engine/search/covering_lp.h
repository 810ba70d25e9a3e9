#pragma once

#include <array>

#include "cover_problem.h"

namespace bulex {

// The linear relaxation of covering a part: its optimal prices on the sets (the dual of the
// program), which no row overpays, and their sum, a lower bound on every cover of the part.
struct CoveringLpBound {
    double value = 0;
    SetPrices price{};  // 0 outside the part
};

// Solved by the simplex method on the dual: maximise the sum of the prices while each row's
// sets together cost at most the row. nullopt-free: a part whose program does not settle within
// the pivots allowed keeps the best prices reached, which are still feasible.
CoveringLpBound SolveCoveringLp(const CoverProblem& problem, const CoverComponent& part);

}  // namespace bulex
