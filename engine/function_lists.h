#pragma once

#include "run_data.h"
#include "truth_table.h"

namespace bulex {

struct SetCounts {
    int termSetCount = 0;    // sets valued TargetValue or "-"
    int targetSetCount = 0;  // sets valued TargetValue
};

// Counts the sets of the table by their value cell, compared exactly with `targetValue`.
SetCounts CountSets(const TruthTable& table, char targetValue);

// Fills n, names, termSets, targetSets, initialTerms and targetTerms from the table;
// data.targetValue must be set.
void BuildFunctionLists(const TruthTable& table, RunData& data);

}  // namespace bulex
