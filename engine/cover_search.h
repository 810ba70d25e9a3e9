#pragma once

#include <optional>
#include <vector>

#include "progress_bar.h"
#include "run_data.h"

namespace bulex {

// Tries every non-empty combination of the free implicants in batches of 35000, keeping per
// batch the covering combinations of least complexity without the core. Returns them with
// the core added (one row of prime-implicant flags each), or nullopt when a stop request
// ("cancel") was read from the status file after a batch. With K > 10 it first writes K to
// the status file and starts the stop program.
std::optional<std::vector<CoverRow>> SearchMinimalCovers(RunData& data, RunHost& host,
                                                         ProgressBar& bar);

// The covers among fullCovers whose complexity, core included, is least: fills
// data.minimalCovers and data.minimalComplexity.
void SelectMinimalCovers(RunData& data, const std::vector<CoverRow>& fullCovers,
                         MessageSink& messages);

// The decimal text of a double as the log shows it: integers below 10^15 in full, larger
// values with 15 significant digits, such as 1.12589990684262E+15.
std::string FormatDouble(double value);

}  // namespace bulex
