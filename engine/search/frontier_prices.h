#pragma once

// The frontier count's lower bounds: prices per set that the rows still to come must pay at
// least, from a dual solution of their covering program and from its linear relaxation.

#include <cstddef>
#include <vector>

#include "cover_problem.h"
#include "frontier_order.h"
#include "set_prices.h"

namespace bulex {

// The rows still to come, from `from` on in counting order, against the sets they cover: the
// table whose prices bound what the states that follow must still pay.
struct RowsToCome {
    PricingTable table;
    std::vector<int> localSet;  // per set of the table: its local set
};

RowsToCome RowsFrom(const LocalProblem& local, const std::vector<int>& order, std::size_t from);

// Prices per local set (0 on the sets no row still to come covers) that no row still to come
// overpays, from a dual solution of their covering program.
std::vector<double> DualPrices(const RowsToCome& rest, std::size_t sets);

// The prices of the linear relaxation of covering those sets with the rows still to come, per
// local set.
std::vector<double> LinearRelaxation(const CoverProblem& problem, const LocalProblem& local,
                                     const RowsToCome& rest, const std::vector<int>& order,
                                     std::size_t from);

// Whether the part is small enough to solve the relaxation once per row.
bool WorthTheRelaxation(const LocalProblem& local, std::size_t mostCells);

}  // namespace bulex
