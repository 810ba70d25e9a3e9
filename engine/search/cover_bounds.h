#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "cover_problem.h"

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
    CoverComponent rest;     // the part without them, and without the sets the taken cover
    std::vector<int> taken;  // ascending
    int takenCost = 0;
    bool dropped = false;
};

// The bounds and branching choices of the searches over one table. It keeps the last prices
// used: the parts searched one after another are alike.
class CoverBounds {
public:
    explicit CoverBounds(const CoverProblem& problem)
        : problem_(problem), slack_(problem.rowCovers.size()) {}

    // Lagrangian relaxation of the covering constraints: prices on the sets, started from the
    // better of the last prices used and prices raised greedily until no row pays for more than
    // its cost, then improved by subgradient steps towards the bound of the linear relaxation.
    // Stops early once the bound exceeds `limit`.
    CoverBound Lower(const CoverComponent& part, int limit);
    // The rows of `part` that `bound` settles within `limit`.
    FixedRows Fix(const CoverComponent& part, const CoverBound& bound, int limit) const;
    // Candidates of the set with the fewest, cheapest share first, so that good covers come
    // early and bound the rest.
    std::vector<int> BranchRows(const CoverComponent& part) const;
    // The cost of a cover built greedily, the row of least cost per newly covered set each
    // time: an upper bound to start from.
    int Greedy(const CoverComponent& part) const;
    // The least integer cost a bound allows.
    static int Ceiling(double value) { return static_cast<int>(std::ceil(value - 1e-6)); }

private:
    const OpenSets& Covers(int row) const {
        return problem_.rowCovers[static_cast<std::size_t>(row)];
    }
    int Cost(int row) const { return problem_.rowCost[static_cast<std::size_t>(row)]; }
    // The part's rows and sets as the prices are weighed against them.
    struct PricedPart;
    void StartPrices(const CoverComponent& part, const PricedPart& priced,
                     std::vector<double>& reduced);
    void RaisePricesGreedily(const CoverComponent& part, const std::vector<std::size_t>& sets);
    void ImprovePrices(const PricedPart& priced, int limit, std::vector<double>& reduced);

    const CoverProblem& problem_;
    std::vector<double> slack_;
    SetPrices price_{};
};

}  // namespace bulex
