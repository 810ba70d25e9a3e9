#pragma once

#include "process_tables.h"
#include "run_data.h"

namespace bulex {

// Paints the chosen cover in the three cover tables: its implicants' rows yellow from the row
// header on, every other body cell white, other row headers the default colour.
void HighlightCover(ProcessTables& tables, const CoverRow& cover);

}  // namespace bulex
