#include "frontier_prices.h"

#include <algorithm>

#include "covering_lp.h"

namespace bulex {

namespace {

constexpr int kSubgradientIterations = 60;

// The table's prices per local set, 0 on the sets no row still to come covers.
std::vector<double> LocalPrices(const RowsToCome& rest, const Prices& price, std::size_t sets) {
    std::vector<double> local(sets, 0);
    for (std::size_t s = 0; s < rest.localSet.size(); ++s)
        local[Index(rest.localSet[s])] = price[s];
    return local;
}

}  // namespace

RowsToCome RowsFrom(const LocalProblem& local, const std::vector<int>& order, std::size_t from) {
    RowsToCome rest;
    std::vector<int> tableSet(local.sets.size(), -1);
    for (std::size_t i = from; i < order.size(); ++i) {
        for (const int s : local.rowSets[Index(order[i])])
            tableSet[Index(s)] = 0;
    }
    for (std::size_t s = 0; s < tableSet.size(); ++s) {
        if (tableSet[s] == 0) {
            tableSet[s] = static_cast<int>(rest.localSet.size());
            rest.localSet.push_back(static_cast<int>(s));
        }
    }
    std::vector<std::uint8_t> sets;
    for (std::size_t i = from; i < order.size(); ++i) {
        const int r = order[i];
        sets.clear();
        // Ascending as the local sets are: the numbering keeps their order.
        for (const int s : local.rowSets[Index(r)])
            sets.push_back(static_cast<std::uint8_t>(tableSet[Index(s)]));
        rest.table.AddRow(local.cost[Index(r)], sets);
    }
    rest.table.Finish(rest.localSet.size());
    return rest;
}

// The prices of the linear relaxation of covering the open sets with the rows still to come:
// the best bound a price per set can give, where the count's own prices fall short on tables of
// many alike rows. Scaled down where rounding lets a row pay a little too much.
std::vector<double> LinearRelaxation(const CoverProblem& problem, const LocalProblem& local,
                                     const RowsToCome& rest, const std::vector<int>& order,
                                     std::size_t from) {
    if (from >= order.size())
        return std::vector<double>(local.sets.size(), 0);
    CoverPart part{RowSet(Index(problem.RowCount())), OpenSets{}};
    for (std::size_t i = from; i < order.size(); ++i)
        part.rows.Set(local.rows[Index(order[i])]);
    for (const int s : rest.localSet)
        part.sets.Set(Index(local.sets[Index(s)]));
    const CoveringLpBound lp = SolveCoveringLp(problem, part);
    Prices price(rest.localSet.size());
    for (std::size_t s = 0; s < price.size(); ++s)
        price[s] = std::max(0.0, lp.price[Index(local.sets[Index(rest.localSet[s])])]);
    ScaleToFeasible(rest.table, price);
    return LocalPrices(rest, price, local.sets.size());
}

// The linear relaxation is solved once per row: on large tables the programs would cost more
// than the states they save.
bool WorthTheRelaxation(const LocalProblem& local, std::size_t mostCells) {
    return local.rows.size() * local.sets.size() <= mostCells;
}

// Prices on the sets that no row still to come overpays (a dual solution of the covering
// program of those rows), raised set by set while every row still pays at most its cost, sets
// with few rows first. Three starts, the best kept: each set's cheapest share of a row, which
// spreads the prices; zero, which lets a set that every cover needs take the whole cost of its
// rows; and Lagrangian prices improved by subgradient steps, scaled down where a row would pay
// too much, which come close to the linear relaxation's bound.
std::vector<double> DualPrices(const RowsToCome& rest, std::size_t sets) {
    const PricingTable& table = rest.table;
    const auto raised = [&](Prices price) {
        RaiseGreedily(table, price);
        return price;
    };
    const auto total = [](const Prices& price) {
        double sum = 0;
        for (const double p : price)
            sum += p;
        return sum;
    };
    const Prices share = CheapestShares(table);
    Prices best = raised(share);
    Ascent ascent;
    ascent.iterations = kSubgradientIterations;
    ascent.firstStep = 1.0;
    ascent.aimAbove = total(best);
    ascent.aimFactor = 1.05;
    Prices lagrangian = SubgradientAscent(table, share, ascent);
    ScaleToFeasible(table, lagrangian);
    for (auto candidate : {raised(Prices(table.SetCount(), 0)), raised(lagrangian)}) {
        if (total(candidate) > total(best))
            best = std::move(candidate);
    }
    return LocalPrices(rest, best, sets);
}

}  // namespace bulex
