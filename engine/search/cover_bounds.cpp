/*
 * Prices the open sets of a cover part to bound from below what its covers cost, then uses that
 * bound to settle rows, next to a greedy upper bound and a choice of rows to branch on. Lower must
 * run before Fix, which reads the value and reduced costs it returns for the same part. Lower also
 * changes the stored prices, so each call starts from what the previous one left; the other
 * methods change no state.
 */
#include "cover_bounds.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

namespace bulex {

namespace {

constexpr int kSubgradientIterations = 50;

}  // namespace

PricingTable CoverBounds::Priced(const CoverPart& part, const std::vector<int>& rows,
                                 std::vector<std::size_t>& sets) const {
    std::array<std::uint8_t, OpenSets::kSize> local{};
    part.sets.ForEach([&](std::size_t s) {
        local[s] = static_cast<std::uint8_t>(sets.size());
        sets.push_back(s);
    });
    PricingTable table;
    std::vector<std::uint8_t> rowSets;
    for (const int r : rows) {
        rowSets.clear();
        for (const int s : problem_.rowSets[Index(r)]) {
            // Sets outside the part must be skipped: their entry in local is still 0 and would
            // pass for the part's first set.
            if (part.sets.Test(Index(s)))
                rowSets.push_back(local[Index(s)]);
        }
        table.AddRow(Cost(r), rowSets);
    }
    table.Finish(sets.size());
    return table;
}

// Prices started from the better of the last prices used and prices raised greedily for this
// part, then improved by subgradient steps; the bound stops rising once it passes the limit.
CoverBound CoverBounds::Lower(const CoverPart& part, int limit) {
    CoverBound bound;
    part.rows.ForEach([&](int r) { bound.rows.push_back(r); });
    std::vector<std::size_t> sets;  // per set of the table: its open set
    const PricingTable table = Priced(part, bound.rows, sets);
    Prices warm(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i)
        warm[i] = price_[sets[i]];
    const double warmValue = LagrangianBound(table, warm, bound.reducedCost);
    Prices greedy = CheapestShares(table);
    RaiseGreedily(table, greedy);
    const bool warmBetter = LagrangianBound(table, greedy, bound.reducedCost) < warmValue;
    Ascent ascent;
    ascent.iterations = kSubgradientIterations;
    ascent.aimAbove = limit;
    // With limit 7, a bound of 7.0000005 still rounds to 7, while 7.00001 rounds to 8 and ends the
    // ascent.
    ascent.stopAbove = limit + 1e-6;  // where Ceiling passes the limit
    const Prices best = SubgradientAscent(table, warmBetter ? warm : greedy, ascent);
    // Only this part's sets get new prices; the others keep theirs for later parts.
    for (std::size_t i = 0; i < sets.size(); ++i)
        price_[sets[i]] = best[i];
    bound.value = LagrangianBound(table, best, bound.reducedCost);
    // A lower bound: never above the cost of a cover found greedily.
    assert(bound.value <= Greedy(part) + 1e-6);
    return bound;
}

// Every cover must hold some candidate of the chosen set, so branching on these rows misses none.
// Among sets with equally few, the first stays.
std::vector<int> CoverBounds::BranchRows(const CoverPart& part) const {
    std::vector<int> fewest;
    for (std::size_t s = part.sets.FindFirst(); s < part.sets.Size(); s = part.sets.FindNext(s)) {
        std::vector<int> rows;
        (problem_.candidates[s] & part.rows).ForEach([&rows](int r) { rows.push_back(r); });
        if (fewest.empty() || rows.size() < fewest.size())
            fewest = std::move(rows);
    }
    // Cost 6 over 3 open sets gives 2 and goes before cost 5 over 2, which gives 2.5.
    const auto share = [&](int r) {
        return Cost(r) / static_cast<double>((Covers(r) & part.sets).Count());
    };
    std::stable_sort(fewest.begin(), fewest.end(),
                     [&](int a, int b) { return share(a) < share(b); });
    return fewest;
}

FixedRows CoverBounds::Fix(const CoverPart& part, const CoverBound& bound, int limit) const {
    FixedRows fixed{part, {}, 0, false};
    for (std::size_t i = 0; i < bound.rows.size(); ++i) {
        const double reduced = bound.reducedCost[i];
        const int row = bound.rows[i];
        // With value 9.2 and limit 10, a reduced cost of 1.5 gives 10.7, rounded up to 11: the row
        // goes. At 0.5 it gives 9.7, so 10, and the row stays undecided.
        if (reduced >= 0 && Ceiling(bound.value + reduced) > limit) {
            fixed.rest.rows.Reset(row);
            // The mirrored case: at -1.1, doing without the row costs at least 10.3, so 11, and it
            // must be taken.
            fixed.dropped = true;
        } else if (reduced < 0 && Ceiling(bound.value - reduced) > limit) {
            fixed.rest.rows.Reset(row);
            fixed.rest.sets &= ~Covers(row);
            fixed.taken.push_back(row);
            fixed.takenCost += Cost(row);
        }
    }
    std::sort(fixed.taken.begin(), fixed.taken.end());
    return fixed;
}

int CoverBounds::Greedy(const CoverPart& part) const {
    int cost = 0;
    OpenSets uncovered = part.sets;
    while (uncovered.Any()) {
        int bestRow = -1;
        double bestShare = std::numeric_limits<double>::infinity();
        part.rows.ForEach([&](int r) {
            const auto gained = (Covers(r) & uncovered).Count();
            if (gained == 0)
                return;
            const double share = Cost(r) / static_cast<double>(gained);
            // Strict, so the lowest row wins a tie.
            if (share < bestShare) {
                bestShare = share;
                bestRow = r;
            }
        });
        // Some set has no row left in the part. Half the maximum outweighs real costs yet leaves
        // room to add to it without overflow.
        if (bestRow < 0)
            return std::numeric_limits<int>::max() / 2;
        cost += Cost(bestRow);
        uncovered &= ~Covers(bestRow);
    }
    return cost;
}

}  // namespace bulex
