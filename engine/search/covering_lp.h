#pragma once

#include "cover_problem.h"

namespace bulex {

// The linear relaxation of covering a part: its optimal prices on the sets (the dual of the
// program), which no row overpays, and their sum, a lower bound on every cover of the part.
struct CoveringLpBound {
    double value = 0;
    SetPrices price{};  // 0 outside the part
};

// Solved by the simplex method on the dual: maximise the sum of the prices while each row's
// sets together cost at most the row. A part whose program does not settle within the pivots
// allowed keeps the best prices reached, which are still feasible.
//
// Our own dense simplex, not the solver's: the frontier count asks it once per row of small
// tables, where it is quicker than a general LP, and its vertex prunes more states (measured:
// 0.59 s against 0.72 s with CLP on "exactly 2 or 7 ones of 7", negated).
CoveringLpBound SolveCoveringLp(const CoverProblem& problem, const CoverPart& part);

}  // namespace bulex
