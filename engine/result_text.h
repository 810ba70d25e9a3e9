#pragma once

#include "run_data.h"
#include "stage_context.h"

namespace bulex {

// The result box's lines: one numbered formula per minimal cover and "Сложность: N", into
// data.resultText; the formulas alone, for the cover lists, into data.coverItems.
void WriteResult(RunData& data, const StageContext& context);

// The minimal conjunctive forms of the function `data` minimised, from `negation`, the run of
// the same table with the other target value: each term of the negation's minimal forms
// becomes, negated, a clause. Written like the disjunctive ones, "Fмкнф1=(X3V-X1)•(-X2VX1)",
// or "-Fмкнф1=-((…)•(…))" when `data` minimised the negation.
ConjunctiveForms WriteConjunctiveForms(const RunData& data, const RunData& negation,
                                       const StageContext& context);

}  // namespace bulex
