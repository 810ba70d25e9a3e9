#pragma once

#include <vector>

#include "system_cover_question.h"

namespace bulex {

// Where each output's rows lie in a system's table, and which columns cover at least one of
// them: those are the only uses of a column worth a variable.
struct SystemTableIndex {
    explicit SystemTableIndex(const SystemCoverQuestion& question);

    std::vector<std::vector<int>> rowsOf;  // per output: its rows
    std::vector<std::vector<int>> uses;    // per output: the columns covering some row of it
};

// For each output, few of `chosen` columns that cover its rows: every chosen column that
// covers a row of it, then, from the last, each one its others cover without it dropped.
std::vector<std::vector<int>> AssignOutputs(const SystemCoverQuestion& question,
                                            const SystemTableIndex& index,
                                            const std::vector<int>& chosen);

// The cover in which output o takes outputColumns[o]: its columns are those some output
// takes.
SystemCoverPick PickOf(const SystemCoverQuestion& question,
                       std::vector<std::vector<int>> outputColumns);

// A first cover for the solver to beat: the column covering most rows not yet covered for
// its letters, until every row is covered.
std::vector<int> GreedyColumns(const SystemCoverQuestion& question);

}  // namespace bulex
