#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace bulex {

// A covering table to put prices on, the sets numbered from 0 here: each row's cost and sets,
// and each set's rows, kept flat. Prices on the sets bound every cover from below: the sum of
// the prices plus every row's negative reduced cost (its cost less the prices of its sets). The
// bounds of both searches are built from these few ways of choosing prices.
class PricingTable {
public:
    // Adds a row; `sets` are below `setCount`.
    void AddRow(double cost, std::span<const std::uint8_t> sets);
    // Called once every row is in: lists each set's rows.
    void Finish(std::size_t setCount);

    std::size_t RowCount() const { return cost_.size(); }
    std::size_t SetCount() const { return setBegin_.size() - 1; }
    double Cost(std::size_t row) const { return cost_[row]; }
    std::span<const std::uint8_t> SetsOf(std::size_t row) const {
        return {rowSets_.data() + rowBegin_[row], rowSets_.data() + rowBegin_[row + 1]};
    }
    std::span<const std::uint32_t> RowsOf(std::size_t set) const {
        return {setRows_.data() + setBegin_[set], setRows_.data() + setBegin_[set + 1]};
    }

private:
    std::vector<double> cost_;
    std::vector<std::uint8_t> rowSets_;
    std::vector<std::uint32_t> rowBegin_{0};
    std::vector<std::uint32_t> setRows_;
    std::vector<std::uint32_t> setBegin_{0};
};

using Prices = std::vector<double>;  // per set of a pricing table

// The Lagrangian bound of `price`; each row's reduced cost goes to `reduced`.
double LagrangianBound(const PricingTable& table, const Prices& price,
                       std::vector<double>& reduced);

// Each set's cheapest share of a row: the row's cost over its sets.
Prices CheapestShares(const PricingTable& table);

// Raises the prices set by set, sets with few rows first, while every row still pays at most
// its cost; prices that some row overpays already stay as they are.
void RaiseGreedily(const PricingTable& table, Prices& price);

// Scales down the prices of each row's sets where the row pays more than its cost: dual
// feasible prices, whatever rounding or subgradient steps did to them.
void ScaleToFeasible(const PricingTable& table, Prices& price);

// Subgradient steps towards the bound of the linear relaxation: the rows of negative reduced
// cost are taken, and each set's price moves by how far they miss covering it once. Each step
// moves by `step` (halved after three steps without a better bound) times the gap to the aim
// over the squared misses. Returns the prices of the best bound met.
struct Ascent {
    int iterations = 50;
    double firstStep = 2.0;
    // The aim of a step from a bound of `value`: a known upper bound, or a little above a
    // known lower bound.
    double aimAbove = 0;  // aim = max(aimAbove, value) * aimFactor + 1
    double aimFactor = 1.0;
    double stopAbove = std::numeric_limits<double>::infinity();  // once the bound passes it
};
Prices SubgradientAscent(const PricingTable& table, Prices price, const Ascent& ascent);

}  // namespace bulex
