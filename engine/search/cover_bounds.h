#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "cover_problem.h"
#include "set_prices.h"

namespace bulex {

// A bound on the cost of every cover of a part, and per row how much more a cover that holds
// it (or, for a row the bound takes, one that lacks it) must cost.
struct CoverBound {
    double value = 0;
    std::vector<int> rows;
    std::vector<double> reducedCost;  // per entry of rows
};

// What a bound settles of a part: rows that lie in no cover within the limit are dropped, rows
// that lie in every such cover are taken.
struct FixedRows {
    CoverPart rest;          // the part without them, and without the sets the taken cover
    std::vector<int> taken;  // ascending
    int takenCost = 0;
    bool dropped = false;
};

// The bounds and branching choices of the searches over one table. It keeps the last prices
// used: the parts searched one after another are alike.
class CoverBounds {
public:
    explicit CoverBounds(const CoverProblem& problem) : problem_(problem) {}

    // Lagrangian relaxation of the covering constraints: prices on the sets, started from the
    // better of the last prices used and prices raised greedily until no row pays for more than
    // its cost, then improved by subgradient steps towards the bound of the linear relaxation.
    // Stops early once the bound exceeds `limit`.
    CoverBound Lower(const CoverPart& part, int limit);
    // The rows of `part` that `bound` settles within `limit`.
    FixedRows Fix(const CoverPart& part, const CoverBound& bound, int limit) const;
    // Candidates of the set with the fewest, cheapest share first, so that good covers come
    // early and bound the rest.
    std::vector<int> BranchRows(const CoverPart& part) const;
    // The cost of a cover built greedily, the row of least cost per newly covered set each
    // time: an upper bound to start from.
    int Greedy(const CoverPart& part) const;
    // The least integer cost a bound allows.
    static int Ceiling(double value) { return static_cast<int>(std::ceil(value - 1e-6)); }

private:
    const OpenSets& Covers(int row) const { return problem_.rowCovers[Index(row)]; }
    int Cost(int row) const { return problem_.rowCost[Index(row)]; }
    // The part's rows (in the order given) against its sets, numbered from 0 in `sets`.
    PricingTable Priced(const CoverPart& part, const std::vector<int>& rows,
                        std::vector<std::size_t>& sets) const;

    const CoverProblem& problem_;
    SetPrices price_{};
};

}  // namespace bulex
