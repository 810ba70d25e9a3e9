#pragma once

#include <vector>

#include "function_system.h"
#include "system_implicants.h"

namespace bulex {

// A row of the system's cover table: an output and a set on which it is 1.
struct SystemRow {
    int output = 0;
    int set = 0;

    friend bool operator==(SystemRow, SystemRow) = default;
};

// The multiple-output primes (columns) against every pair of an output and a set where that
// output is 1 (rows, output by output, sets ascending).
struct SystemCoverTable {
    int n = 0;
    int outputCount = 0;
    std::vector<SystemImplicant> primes;
    std::vector<SystemRow> rows;
    std::vector<std::vector<int>> candidates;  // per row: the columns that cover it, ascending
    // The core: columns that alone cover some row, ascending; coreRows[i] is the first row
    // that core[i] alone covers.
    std::vector<int> core;
    std::vector<int> coreRows;

    bool CoversRow(int column, const SystemRow& row) const;
};

SystemCoverTable BuildSystemCoverTable(const FunctionSystem& system);

}  // namespace bulex
