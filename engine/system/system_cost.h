#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/term.h"

namespace bulex {

enum class SystemCost {
    // The two-level circuit with shared AND gates: the letters of each distinct term of two or
    // more letters once, and per output its number of terms when it has more than one, or 1
    // when it is a lone term of fewer than two letters. A one-output system costs exactly the
    // single function's complexity.
    Price,
    // The fewest distinct terms (the rows of a PLA), then the fewest literals.
    Terms,
};

// "price", "terms": as the command line and JSON spell the cost.
std::string_view SystemCostKey(SystemCost cost);
std::optional<SystemCost> SystemCostOfKey(std::string_view key);

// The measures of a system of forms: `terms` the distinct terms, `outputTerms[o]` the indices
// into `terms` that output o's form takes.
struct SystemMeasures {
    int termCount = 0;
    int literalCount = 0;  // of the distinct terms
    int price = 0;
};
SystemMeasures MeasureSystem(const std::vector<Term>& terms,
                             const std::vector<std::vector<int>>& outputTerms);

}  // namespace bulex
