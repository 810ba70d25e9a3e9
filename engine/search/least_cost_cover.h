#pragma once

#include <vector>

namespace bulex {

// A cover of least cost of a part and that cost.
struct LeastCostCover {
    int cost = 0;
    std::vector<int> rows;  // ascending
};

}  // namespace bulex
