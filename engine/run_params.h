#pragma once

#include <cstddef>

#include "search/search_params.h"

namespace bulex {

enum class GluingOutputMode { Short = 0, Full = 1 };

// What a run is asked to do, and within which limits.
struct RunParams {
    GluingOutputMode gluingMode = GluingOutputMode::Short;
    bool negate = false;  // minimise the negation: TargetValue "0"
    // Also minimise the other polarity and write the minimal conjunctive forms after the
    // disjunctive ones: a second pass of the same run, its tables not kept.
    bool conjunctiveForms = false;
    // Draw the process tables. Without them the run computes the same data, log and result,
    // and leaves the tables empty: for callers that show none.
    bool drawTables = true;
    // The whole run's memory: gluing, tables, search and listing. Past it the run ends with
    // "Out of memory", or the search leaves its count of the minimal covers unfinished.
    std::size_t memoryBudgetBytes = std::size_t{1} << 30;
    // The search's limits: how many minimal forms are listed (`search.listLimit`, 0: all; all
    // are counted), when the stop program starts (`search.stopProgramDelay`), and when each of
    // its phases gives way to the next (`search.tiedWork`: 0 takes the search for tables of
    // many alike covers at once; both find the same covers, and tests try each).
    SearchParams search;
};

}  // namespace bulex
