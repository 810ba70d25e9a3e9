#pragma once

// The exact search for the minimal covers, phase by phase (each a file):
//
//   cover_problem      the free implicants against the open sets, and the reductions that
//                      keep every cover of least cost (forced rows, dominated rows and sets),
//                      which split the table into independent parts.
//   tied_covers        first, the branch and bound that keeps every tie, building the family
//                      of covers of least cost in a decision diagram (family_diagram); it
//                      gives up on tables of many alike covers.
//   least_cost_solver  otherwise the least cost of each part: our own branch and bound with
//                      Lagrangian bounds (cover_bounds, set_prices) for the questions it
//                      settles quickly, the integer-programming solver (covering_mip) for the
//                      others.
//   cover_listing      the first covers of least cost in combination order, by deciding the
//                      positions in order and asking the least-cost solver whether a
//                      completion within the cost is left.
//   counting           their number per part, in cover_search.cpp: by listing, by the
//                      frontier count (frontier_count over the row orders of frontier_order,
//                      the prices of frontier_prices and the states of frontier_states), or
//                      by branching; unknown where all give up.
//   batch_order        the rule of the old batches of combinations, applied to what was found.
//
// A system of functions asks through the same entry (system_cover_question): its least cover,
// in system_cover_search.cpp, on the integer-programming solver (system_cover_mip) from a
// greedy cover (system_covers).
//
// Each phase is a function whose result the next one takes. part_search holds what both
// branch and bounds share; search_params every limit, the reasons for giving up and the stats.
//
// The search knows nothing of a run: it takes a table and an environment, and returns the
// covers. It includes, of the engine outside this folder, only the shared headers of terms,
// counts, the memory budget and the monitor (tests/include_layers.cmake keeps that so).
//
// Invariants, asserted where cheap (the sanitizer build runs them): a listed cover covers every
// open set at the least additive cost; a completion the listing holds lies within the rows
// still undecided; a lower bound never passes the cost of a cover found; a cover is found
// before its cost is read. Giving up is a value with a reason; only SearchStopped crosses the
// phases as an exception.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "cover_problem.h"
#include "engine/cover_count.h"
#include "engine/memory_budget.h"
#include "engine/search_monitor.h"
#include "engine/term.h"
#include "search_params.h"
#include "system_cover_question.h"

namespace bulex {

// What the search is asked: the table of the free implicants (their additive complexities as
// the rows' costs) against the open sets, the implicants themselves, whose lone complexity the
// batch rule reads, and whether a core stands beside them.
struct CoverQuestion {
    CoverProblem table;
    std::vector<Term> rowTerms;  // per position
    bool withCore = false;
};

// The table of `rowTerms` against `setCount` open sets; rowCovers[t][s] flags that term t
// covers set s.
CoverQuestion MakeCoverQuestion(std::vector<Term> rowTerms,
                                const std::vector<std::vector<std::uint8_t>>& rowCovers,
                                int setCount, bool withCore);

// How far the search is: the share `done` of its work, 0 to 1, never less than before, and the
// end of the phase now at work, which a bar may approach while that phase tells nothing.
struct SearchShare {
    double done = 0;
    double phaseEnd = 0;
};

// Where the search works: the monitor it polls (which throws SearchStopped to end it), the
// budget its tables and lists charge, and who hears its progress (may be empty).
struct SearchEnvironment {
    SearchMonitor& monitor;
    MemoryBudget& budget;
    std::function<void(SearchShare)> progress;
};

// The covers found, in combination order (each its positions, ascending), their number where
// it could be counted, and what settled the search.
struct SearchResult {
    std::vector<std::vector<int>> listed;
    std::optional<CoverCount> count;
    SearchStats stats;
};

// Finds the covering combinations of the free implicants whose complexity, core included, is
// least, exactly as trying every combination in batches of 35000 would list them: in
// ascending combination number (position 1 the most significant bit), without the covers that
// a batch's own least complexity without the core dropped. Returns the first
// `params.listLimit` of them (0: all) and their exact number; where the count does not fit
// the budget, or would take long while few are listed, the number is left unknown. Each
// listed cover is charged to the budget; past it, the budget's error ends the search. Throws
// SearchStopped where the monitor does.
SearchResult SearchCovers(const CoverQuestion& question, const SearchParams& params,
                          const SearchEnvironment& environment);

// The first least cover of a system's table for `question.cost`, on the integer-programming
// solver, started from a greedy cover; none of `params`' limits bears on it, only the
// question's time limit. The solver polls the monitor at every simplex iteration (a stop
// throws SearchStopped) and tells the progress by the time it works; its memory is charged
// to the budget: past it, as past the time limit, the best cover found is the result, not
// proved, with the lower bound proved so far. Every row must have a candidate.
SystemSearchResult SearchCovers(const SystemCoverQuestion& question, const SearchParams& params,
                                const SearchEnvironment& environment);

// What a listed cover of `members` free implicants takes of the budget; the list may hold
// twice its size while it grows.
std::size_t ListedCoverBytes(std::size_t members);

}  // namespace bulex
