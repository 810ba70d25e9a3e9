#pragma once

#include <optional>
#include <vector>

#include "engine/progress_bar.h"
#include "engine/run_data.h"

namespace bulex {

// Tries every non-empty combination of the free implicants in batches of 35000, keeping per
// batch the covering combinations of least complexity without the core, and returns them with
// the core added; nullopt when "cancel" is read after a batch. With K > 10 it first writes K
// to the status file and starts the stop program; beyond 170 free implicants the factorials of
// its count overflow.
std::optional<std::vector<CoverRow>> ReferenceSearchMinimalCovers(RunData& data, RunHost& host,
                                                                  ProgressBar& bar);

}  // namespace bulex
