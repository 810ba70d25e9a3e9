#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/system/system_cost.h"
#include "engine/term.h"
#include "search_params.h"

namespace bulex {

// What the search is asked for a system of functions: its multiple-output prime implicants
// (the columns) against the pairs of an output and a set where that output is 1 (the rows).
// Which outputs a prime serves, and the core, the candidates say: a column serves a row's
// output where it is among the row's candidates, and a row with one candidate names a column
// of the core.
struct SystemCoverQuestion {
    int outputCount = 0;
    std::vector<Term> columnTerms;             // per column: its prime implicant
    std::vector<int> rowOutputs;               // per row: its output, 0 to outputCount - 1
    std::vector<std::vector<int>> candidates;  // per row: the columns that cover it, ascending
    SystemCost cost = SystemCost::Price;
    // Past it the best cover found so far is the answer, with the lower bound proved.
    std::chrono::milliseconds timeLimit{60000};
};

// A cover of a system's table: the columns it takes, and for each output the columns its form
// takes, each output only those its rows need.
struct SystemCoverPick {
    std::vector<int> columns;                   // ascending
    std::vector<std::vector<int>> outputTerms;  // per output: indices into `columns`, ascending
    SystemMeasures measures;
};

// The least cover found and what settled it: proved least (SettledBy::Proved), or the best
// found when the time limit (SettledBy::TimeLimit) or the memory budget (SettledBy::Memory)
// ended the solver, with what the least cost is proved to be at least, in the cost's own
// measure (the price, or the number of terms), where a bound was proved.
struct SystemSearchResult {
    SystemCoverPick cover;
    std::optional<int> lowerBound;  // only where not proved
    SearchStats stats;

    bool Proved() const { return stats.settledBy == SettledBy::Proved; }
};

}  // namespace bulex
