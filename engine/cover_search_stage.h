#pragma once

#include <optional>
#include <vector>

#include "run_data.h"
#include "run_host.h"
#include "stage_context.h"

namespace bulex {

// The stage that finds the minimal covers of the free implicants, after the core: it asks the
// search (search/cover_search.h) with the table of the run's data, and does what the run
// does around it. With K > 10 it first writes K to the status file, and starts the stop
// program once the search has worked for `search.stopProgramDelay`; it writes the "k:" line to
// the gluing log, reads the status file for a stop request about every 100 ms of work, and
// moves its window of the bar at every read. Fills data.minimalCovers, minimalComplexity,
// minimalCoverCount, combinationTotal and searchStats; false when a stop request ("cancel")
// was read.
bool FindMinimalCovers(RunData& data, const StageContext& context);

// The search alone: the first `search.listLimit` covering combinations of least complexity
// (0: all) with the core added, one row of prime-implicant flags each, and their number in
// data.minimalCoverCount (left unknown where it could not be counted); nullopt when a stop
// request was read.
std::optional<std::vector<CoverRow>> SearchCandidateCovers(RunData& data,
                                                           const StageContext& context);

// The least of values[0..count-1], the first of equals. Reports count < 1 through `messages`
// and returns nullopt.
std::optional<int> MinimumOf(const std::vector<int>& values, int count, MessageSink& messages);

// The covers among fullCovers whose complexity, core included, is least: fills
// data.minimalCovers and data.minimalComplexity.
void SelectMinimalCovers(RunData& data, std::vector<CoverRow> fullCovers, MessageSink& messages);

}  // namespace bulex
