#pragma once

#include "process_tables.h"
#include "run_data.h"

namespace bulex {

// Gives Grid32 the layout, headers and row labels of Grid12, every other cell empty.
void LayOutGrid32(ProcessTables& tables);

// One pass over the target sets takes the essential implicants into the core; fills
// implicantOutsideCore, setOpen, K, R, freeImplicants and reducedMatrix.
void FindCore(RunData& data);

}  // namespace bulex
