#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/search/cover_search.h"
#include "system_cost.h"
#include "system_cover_table.h"

namespace bulex {

struct SystemSearchParams {
    SystemCost cost = SystemCost::Price;
    // Past it the best system found so far is the result, with the lower bound proved.
    std::chrono::milliseconds timeLimit{60000};
};

// The least cover of a system's table: which columns it takes, and for each output the
// columns its form takes; each output gets only the terms its cover needs.
struct SystemCover {
    std::vector<int> columns;                   // into table.primes, ascending
    std::vector<std::vector<int>> outputTerms;  // per output: indices into `columns`, ascending
    SystemMeasures measures;
    bool optimal = false;  // proved least for the cost
    // Where not proved: what the least cost is proved to be at least, in the cost's own
    // measure (the price, or the number of terms).
    std::optional<int> lowerBound;
    bool memorySpent = false;  // not proved because the memory budget ran out, not the time
    SearchStats stats;         // what settled the search
};

// The search's question of `table` for `params`.
SystemCoverQuestion MakeSystemCoverQuestion(const SystemCoverTable& table,
                                            const SystemSearchParams& params);

// The first least cover of `table` for `params.cost`, found by the search (SearchCovers of
// the system's question) in `environment`: a stop throws SearchStopped; past the time limit
// or the memory budget the best cover found is the result, not proved, with the lower bound
// proved so far.
SystemCover SolveSystemCover(const SystemCoverTable& table, const SystemSearchParams& params,
                             const SearchEnvironment& environment);

}  // namespace bulex
