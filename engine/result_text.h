#pragma once

#include "progress_bar.h"
#include "run_data.h"

namespace bulex {

// Writes one numbered formula per minimal cover and the line "Сложность: N" to the result
// box, and puts the formulas into both cover lists (data.coverItems keeps them).
void WriteResult(RunData& data, RunHost& host, ProgressBar& bar);

}  // namespace bulex
