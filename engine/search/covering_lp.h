#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "cover_problem.h"

namespace bulex {

// An inequality every cover of a part meets: the rows' coefficients, summed over the rows a
// cover takes, come to at least `least`. Rows by their position among the part's rows, in
// the order RowSet::ForEach gives.
struct CoverCut {
    std::vector<std::pair<std::size_t, int>> rows;  // position, coefficient
    int least = 0;
};

// The linear relaxation of covering a part: its optimal prices on the sets (the dual of the
// program), which no row overpays, and their sum, a lower bound on every cover of the part.
// With cuts, each cut has a price too, and the bound adds each cut's price times its `least`.
struct CoveringLpBound {
    double value = 0;
    SetPrices price{};  // 0 outside the part
    std::vector<CoverCut> cuts;
    std::vector<double> cutPrice;  // per cut
};

// Solved by the simplex method on the dual: maximise the sum of the prices while each row's
// sets together cost at most the row. nullopt-free: a part whose program does not settle within
// the pivots allowed keeps the best prices reached, which are still feasible.
//
// Up to `cutRounds` times, where the solution covers an odd cycle of sets by halves of rows (each
// set by two rows of one half each, neighbouring sets sharing a row), the cycle's inequality
// is added and the program solved on: a cover needs more than half of such a cycle's rows.
CoveringLpBound SolveCoveringLp(const CoverProblem& problem, const CoverComponent& part,
                                int cutRounds = 0);

}  // namespace bulex
