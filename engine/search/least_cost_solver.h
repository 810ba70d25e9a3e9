#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cover_problem.h"
#include "covering_mip.h"
#include "engine/cover_count.h"
#include "engine/memory_budget.h"
#include "engine/search_monitor.h"
#include "least_cost_cover.h"
#include "search_params.h"

namespace bulex {

// The least cost of covering a part of the table. Our own branch and bound takes each
// question first: it branches on the set with the fewest candidate rows, reduces and splits
// what is left into independent parts at every step, bounds each part by Lagrangian
// relaxation, and stops a branching as soon as a cover meets the bound. A question it does not
// settle within `partsBeforeSolver` parts goes to the integer-programming solver. Parts met
// again are answered from a memo, which the budget bounds: it is emptied, not grown, when it
// would pass the budget.
class LeastCostSolver {
public:
    LeastCostSolver(const CoverProblem& problem, SearchMonitor& monitor, MemoryBudget& budget,
                    long partsBeforeSolver = SearchParams{}.partsBeforeSolver);
    ~LeastCostSolver();

    // A cover of least cost of `part`, when that cost is at most `limit`.
    std::optional<LeastCostCover> Solve(const CoverPart& part, int limit);
    // How a question that our own search does not settle is put to the integer-programming
    // solver, in place of a fresh program of its own.
    using HardQuestion = std::function<std::optional<LeastCostCover>(const CoverPart&, int)>;
    // A cover of `part` within `limit` when there is one, where no cover of it costs less than
    // `limit` (so it is one of least cost): what the listing asks. Answered where it can be by the
    // covers found before and by the questions that had none (known_covers), then as Solve, with
    // `hard` taking what goes to the solver when it is given.
    std::optional<LeastCostCover> SolveWithin(const CoverPart& part, int limit,
                                              const HardQuestion& hard = {});
    // The program of `part` kept open for the questions over it, on this solver's monitor and
    // budget.
    std::unique_ptr<KeptCoveringProgram> KeepProgram(const CoverPart& part);
    // Makes a cover of the whole table known to SolveWithin.
    void NoteCover(const std::vector<int>& rows);
    // The number of covers of least cost of `part`, by branching as Solve does and multiplying
    // the counts of independent parts; gives up once more than `nodes` parts have been split.
    // `least`, where the caller knows it, is the part's least cost, which it then need not find.
    Attempt<CoverCount> Count(const CoverPart& part, long nodes,
                              std::optional<int> least = std::nullopt);
    // The cost of a cover found greedily: an upper bound to start from.
    int GreedyCost(const CoverPart& part) const;
    // Hears the share of the outermost branching done, 0 to 1, while Solve works.
    void SetProgress(std::function<void(double)> progress);
    // The questions the integer-programming solver has taken.
    long SolverCalls() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bulex
