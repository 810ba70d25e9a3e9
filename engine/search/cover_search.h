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
//                      frontier count (frontier_count, its states in frontier_states), or by
//                      branching; unknown where all give up.
//   batch_order        the rule of the old batches of combinations, applied to what was found.
//
// part_search holds what both branch and bounds share; search_params every limit, the reasons
// for giving up and the stats.
//
// Invariants, asserted where cheap (the sanitizer build runs them): a listed cover covers every
// open set at the least additive cost; a completion the listing holds lies within the rows
// still undecided; a lower bound never passes the cost of a cover found; a cover is found
// before its cost is read. Giving up is a value with a reason; only SearchStopped crosses the
// phases as an exception.

#include <optional>
#include <vector>

#include "engine/memory_budget.h"
#include "engine/progress_bar.h"
#include "engine/run_data.h"
#include "engine/stop_check.h"
#include "search_params.h"

namespace bulex {

// Finds the covering combinations of the free implicants whose complexity, core included, is
// least, exactly as trying every combination in batches of 35000 would list them: in
// ascending combination number (position 1 the most significant bit), without the covers
// that a batch's own least complexity without the core dropped. Returns the first
// `params.listLimit` of them (0: all) with the core added, one row of prime-implicant flags
// each, and sets data.minimalCoverCount to their exact number; nullopt when a stop request
// ("cancel") was read from the status file, about every 100 ms of work. With K > 10 it first
// writes K to the status file, and starts the stop program once it has worked for
// `params.stopProgramDelay`. The search's tables charge `budget`; where the count does not
// fit, it is left unknown. `stats`, where given, hears what settled the search.
std::optional<std::vector<CoverRow>> SearchMinimalCovers(RunData& data, RunHost& host,
                                                         ProgressBar& bar,
                                                         const SearchParams& params,
                                                         MemoryBudget& budget, StopCheck& stop,
                                                         SearchStats* stats = nullptr);

// The covers among fullCovers whose complexity, core included, is least: fills
// data.minimalCovers and data.minimalComplexity.
void SelectMinimalCovers(RunData& data, std::vector<CoverRow> fullCovers, MessageSink& messages);

}  // namespace bulex
