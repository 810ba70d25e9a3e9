#pragma once

#include "progress_bar.h"
#include "run_data.h"

namespace bulex {

// The result box's lines: one numbered formula per minimal cover and "Сложность: N", into
// data.resultText; the formulas alone, for the cover lists, into data.coverItems.
void WriteResult(RunData& data, ProgressBar& bar);

}  // namespace bulex
