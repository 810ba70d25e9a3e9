/*
 * Builds a flat covering table and puts prices on its sets to bound the cost of covers from below.
 * Rows go in first, then Finish adds the index by set; the pricing functions need both directions.
 * They chain through one price vector: a start can be raised greedily, improved by subgradient
 * steps or scaled back until no row overpays.
 */
#include "set_prices.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bulex {

void PricingTable::AddRow(double cost, std::span<const std::uint8_t> sets) {
    cost_.push_back(cost);
    rowSets_.insert(rowSets_.end(), sets.begin(), sets.end());
    rowBegin_.push_back(static_cast<std::uint32_t>(rowSets_.size()));
}

void PricingTable::Finish(std::size_t setCount) {
    // A counting sort: each set's row count goes one place to the right, so the running sum gives
    // its start. Counts 2, 1, 3 become starts 0, 2, 3 and the end 6.
    setBegin_.assign(setCount + 1, 0);
    for (const std::uint8_t s : rowSets_)
        ++setBegin_[s + 1u];
    std::partial_sum(setBegin_.begin(), setBegin_.end(), setBegin_.begin());
    setRows_.resize(rowSets_.size());
    // The next free place of each set. Rows are visited in ascending order, so each set's rows
    // come out ascending too.
    std::vector<std::uint32_t> filled(setBegin_.begin(), setBegin_.end() - 1);
    for (std::size_t r = 0; r < RowCount(); ++r) {
        for (const std::uint8_t s : SetsOf(r))
            setRows_[filled[s]++] = static_cast<std::uint32_t>(r);
    }
}

double LagrangianBound(const PricingTable& table, const Prices& price,
                       std::vector<double>& reduced) {
    reduced.resize(table.RowCount());
    double total = 0;
    for (std::size_t s = 0; s < table.SetCount(); ++s)
        total += price[s];
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        double cost = table.Cost(r);
        for (const std::uint8_t s : table.SetsOf(r))
            cost -= price[s];
        reduced[r] = cost;
        // Only a negative reduced cost counts, as the relaxation takes just the rows that pay.
        // With prices 2 and 1 and one row of cost 2 over both sets, the bound is 3 - 1 = 2.
        total += cost < 0 ? cost : 0;
    }
    return total;
}

// No row overpays beyond rounding, since each of its k sets pays at most cost / k. A set in no row
// keeps an infinite price.
Prices CheapestShares(const PricingTable& table) {
    Prices price(table.SetCount(), std::numeric_limits<double>::infinity());
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        const auto sets = table.SetsOf(r);
        const double share = table.Cost(r) / static_cast<double>(sets.size());
        for (const std::uint8_t s : sets)
            price[s] = std::min(price[s], share);
    }
    return price;
}

void RaiseGreedily(const PricingTable& table, Prices& price) {
    std::vector<double> slack(table.RowCount());
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        slack[r] = table.Cost(r);
        for (const std::uint8_t s : table.SetsOf(r))
            slack[r] -= price[s];
    }
    std::vector<std::size_t> order(table.SetCount());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so sets with equally many rows keep their number order and the prices are the same
    // from run to run.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return table.RowsOf(a).size() < table.RowsOf(b).size();
    });
    for (const std::size_t s : order) {
        double raise = std::numeric_limits<double>::infinity();
        for (const std::uint32_t r : table.RowsOf(s))
            raise = std::min(raise, slack[r]);
        // A row that is overpaid already has negative slack; without this floor the raise would
        // lower the price.
        raise = std::max(raise, 0.0);
        price[s] += raise;
        for (const std::uint32_t r : table.RowsOf(s))
            slack[r] -= raise;
    }
}

void ScaleToFeasible(const PricingTable& table, Prices& price) {
    // Factors are gathered first, so every row is judged by the prices as given. A row of cost 4
    // paying 5 asks for 0.8; the smallest factor wins, and with prices of 0 or more no other row
    // is pushed over its cost.
    std::vector<double> scale(table.SetCount(), 1.0);
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        double paid = 0;
        for (const std::uint8_t s : table.SetsOf(r))
            paid += price[s];
        if (paid <= table.Cost(r))
            continue;
        for (const std::uint8_t s : table.SetsOf(r))
            scale[s] = std::min(scale[s], table.Cost(r) / paid);
    }
    for (std::size_t s = 0; s < table.SetCount(); ++s)
        price[s] *= scale[s];
}

Prices SubgradientAscent(const PricingTable& table, Prices price, const Ascent& ascent) {
    // Steps may lower the bound, so the best prices are kept apart from the moving ones. They may
    // still overpay rows: the bound allows for that, but a caller that needs dual feasible prices
    // has to scale them.
    Prices best = price;
    double bestValue = -1;
    double step = ascent.firstStep;
    int sinceImprovement = 0;
    std::vector<double> reduced;
    std::vector<int> chosen(table.SetCount());
    for (int iteration = 0; iteration < ascent.iterations; ++iteration) {
        const double value = LagrangianBound(table, price, reduced);
        if (value > bestValue + 1e-9) {
            bestValue = value;
            best = price;
            sinceImprovement = 0;
        } else if (++sinceImprovement >= 3) {
            step /= 2;
            sinceImprovement = 0;
        }
        if (bestValue > ascent.stopAbove || step < 0.01)
            break;
        std::fill(chosen.begin(), chosen.end(), 0);
        for (std::size_t r = 0; r < table.RowCount(); ++r) {
            if (reduced[r] < 0) {
                for (const std::uint8_t s : table.SetsOf(r))
                    ++chosen[s];
            }
        }
        double norm = 0;
        for (std::size_t s = 0; s < table.SetCount(); ++s)
            norm += (1.0 - chosen[s]) * (1.0 - chosen[s]);
        if (norm == 0)
            break;  // the relaxation's choice covers every set once: optimal
        // With value 10, aimAbove 12 and factor 1 the aim is 13; step 2 and norm 3 then give a
        // move of 2. An uncovered set rises by 2, one covered twice falls by 2.
        const double aim = std::max(ascent.aimAbove, value) * ascent.aimFactor + 1;
        const double move = step * (aim - value) / norm;
        for (std::size_t s = 0; s < table.SetCount(); ++s)
            price[s] = std::max(0.0, price[s] + move * (1.0 - chosen[s]));
    }
    return best;
}

}  // namespace bulex
