#include "cover_bounds.h"

#include <algorithm>
#include <limits>
#include <span>

namespace bulex {

namespace {

constexpr int kSubgradientIterations = 50;

// The open sets a part may have; a set's index is kept in a byte.
constexpr std::size_t kSets = OpenSets::kSize;
using SetIndex = std::uint8_t;
static_assert(kSets - 1 <= std::numeric_limits<SetIndex>::max());
// The ends of the sets' runs in a list kept one set after another: one more than the sets.
constexpr std::size_t kSetRunEnds = kSets + 1;

}  // namespace

// Each row's cost and its sets within the part, one row after another: row r's sets are
// [begin[r], begin[r + 1]).
struct CoverBounds::PricedPart {
    std::vector<std::size_t> sets;
    std::vector<double> rowCost;
    std::vector<SetIndex> rowSets;
    std::vector<std::uint32_t> begin;

    PricedPart(const CoverProblem& problem, const CoverComponent& part,
               const std::vector<int>& rows)
        : rowCost(rows.size()), begin(rows.size() + 1, 0) {
        for (std::size_t s = part.sets.FindFirst(); s < part.sets.size();
             s = part.sets.FindNext(s)) {
            sets.push_back(s);
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            rowCost[r] = problem.rowCost[Index(rows[r])];
            for (const int s : problem.rowSets[Index(rows[r])]) {
                if (part.sets.test(Index(s)))
                    rowSets.push_back(static_cast<SetIndex>(s));
            }
            begin[r + 1] = static_cast<std::uint32_t>(rowSets.size());
        }
    }

    std::size_t RowCount() const { return rowCost.size(); }

    // The Lagrangian bound of `price`: the sets' prices plus every negative reduced cost of a
    // row, which goes to `reduced` for each row.
    double Value(const SetPrices& price, std::vector<double>& reduced) const {
        ReducedCosts(price, reduced);
        return Lagrangian(price, reduced);
    }

private:
    void ReducedCosts(const SetPrices& price, std::vector<double>& reduced) const {
        for (std::size_t r = 0; r < RowCount(); ++r) {
            double cost = rowCost[r];
            for (std::uint32_t i = begin[r]; i < begin[r + 1]; ++i)
                cost -= price[rowSets[i]];
            reduced[r] = cost;
        }
    }

    // The sets' prices plus every negative reduced cost.
    double Lagrangian(const SetPrices& price, const std::vector<double>& reduced) const {
        double total = 0;
        for (const std::size_t s : sets)
            total += price[s];
        for (const double cost : reduced)
            total += cost < 0 ? cost : 0;
        return total;
    }
};

CoverBound CoverBounds::Lower(const CoverComponent& part, int limit) {
    CoverBound bound;
    part.rows.ForEach([&](int r) { bound.rows.push_back(r); });
    const PricedPart priced(problem_, part, bound.rows);
    std::vector<double> reduced(priced.RowCount());
    StartPrices(part, priced, reduced);
    ImprovePrices(priced, limit, reduced);
    bound.value = priced.Value(price_, reduced);
    bound.reducedCost = std::move(reduced);
    return bound;
}

// The better of the last prices used and prices raised greedily for this part.
void CoverBounds::StartPrices(const CoverComponent& part, const PricedPart& priced,
                              std::vector<double>& reduced) {
    const SetPrices warm = price_;
    const double warmValue = priced.Value(warm, reduced);
    RaisePricesGreedily(part, priced.sets);
    if (priced.Value(price_, reduced) < warmValue)
        price_ = warm;
}

// Subgradient steps towards the bound of the linear relaxation, each set's price moved by how
// far the rows the relaxation takes miss covering it once; leaves the best prices met.
void CoverBounds::ImprovePrices(const PricedPart& priced, int limit, std::vector<double>& reduced) {
    SetPrices best = price_;
    double bestValue = -1;
    std::array<int, kSets> chosenCount{};
    double step = 2.0;
    int sinceImprovement = 0;
    for (int iteration = 0; iteration < kSubgradientIterations; ++iteration) {
        const double current = priced.Value(price_, reduced);
        if (current > bestValue + 1e-9) {
            bestValue = current;
            best = price_;
            sinceImprovement = 0;
        } else if (++sinceImprovement >= 3) {
            step /= 2;
            sinceImprovement = 0;
        }
        if (Ceiling(bestValue) > limit || step < 0.01)
            break;
        for (const std::size_t s : priced.sets)
            chosenCount[s] = 0;
        for (std::size_t r = 0; r < priced.RowCount(); ++r) {
            if (reduced[r] < 0) {
                for (std::uint32_t i = priced.begin[r]; i < priced.begin[r + 1]; ++i)
                    ++chosenCount[priced.rowSets[i]];
            }
        }
        double norm = 0;
        for (const std::size_t s : priced.sets)
            norm += (1.0 - chosenCount[s]) * (1.0 - chosenCount[s]);
        if (norm == 0)
            break;  // the relaxation's choice covers every set once: optimal
        const double move = step * (limit + 1 - current) / norm;
        for (const std::size_t s : priced.sets) {
            price_[s] = std::max(0.0, price_[s] + move * (1.0 - chosenCount[s]));
        }
    }
    price_ = best;
}

// Prices on the part's sets that no row overpays: each set's cheapest share of a row,
// then raised while every row still pays at most its cost, sets with few candidates first.
void CoverBounds::RaisePricesGreedily(const CoverComponent& part,
                                      const std::vector<std::size_t>& sets) {
    // Each set's candidate rows, one set after another: set s's are [first[s], first[s+1]).
    std::array<std::uint32_t, kSetRunEnds> first{};
    part.rows.ForEach([&](int r) {
        for (const int s : problem_.rowSets[Index(r)]) {
            if (part.sets.test(Index(s)))
                ++first[Index(s) + 1];
        }
    });
    for (std::size_t s = 0; s < kSets; ++s)
        first[s + 1] += first[s];
    std::vector<int> candidates(first[kSets]);
    std::array<std::uint32_t, kSets> filled{};
    for (const std::size_t s : sets)
        price_[s] = std::numeric_limits<double>::infinity();
    part.rows.ForEach([&](int r) {
        slack_[Index(r)] = Cost(r);
        const auto& covered = problem_.rowSets[Index(r)];
        std::size_t inPart = 0;
        for (const int s : covered)
            inPart += part.sets.test(Index(s));
        const double share = Cost(r) / static_cast<double>(inPart);
        for (const int s : covered) {
            if (!part.sets.test(Index(s)))
                continue;
            candidates[first[Index(s)] + filled[Index(s)]++] = r;
            price_[Index(s)] = std::min(price_[Index(s)], share);
        }
    });
    const auto rowsOf = [&](std::size_t s) {
        return std::span<const int>(candidates.data() + first[s], first[s + 1] - first[s]);
    };
    for (const std::size_t s : sets) {
        for (const int r : rowsOf(s))
            slack_[Index(r)] -= price_[s];
    }
    std::vector<std::size_t> order = sets;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rowsOf(a).size() < rowsOf(b).size();
    });
    for (const std::size_t s : order) {
        double raise = std::numeric_limits<double>::infinity();
        for (const int r : rowsOf(s))
            raise = std::min(raise, slack_[Index(r)]);
        raise = std::max(raise, 0.0);
        price_[s] += raise;
        for (const int r : rowsOf(s))
            slack_[Index(r)] -= raise;
    }
}

std::vector<int> CoverBounds::BranchRows(const CoverComponent& part) const {
    std::vector<int> fewest;
    for (std::size_t s = part.sets.FindFirst(); s < part.sets.size(); s = part.sets.FindNext(s)) {
        std::vector<int> rows;
        (problem_.candidates[s] & part.rows).ForEach([&rows](int r) { rows.push_back(r); });
        if (fewest.empty() || rows.size() < fewest.size())
            fewest = std::move(rows);
    }
    const auto share = [&](int r) {
        return Cost(r) / static_cast<double>((Covers(r) & part.sets).count());
    };
    std::stable_sort(fewest.begin(), fewest.end(),
                     [&](int a, int b) { return share(a) < share(b); });
    return fewest;
}

FixedRows CoverBounds::Fix(const CoverComponent& part, const CoverBound& bound, int limit) const {
    FixedRows fixed{part, {}, 0, false};
    for (std::size_t i = 0; i < bound.rows.size(); ++i) {
        const double reduced = bound.reducedCost[i];
        const int row = bound.rows[i];
        if (reduced >= 0 && Ceiling(bound.value + reduced) > limit) {
            fixed.rest.rows.Reset(row);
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

int CoverBounds::Greedy(const CoverComponent& part) const {
    int cost = 0;
    OpenSets uncovered = part.sets;
    while (uncovered.any()) {
        int bestRow = -1;
        double bestShare = std::numeric_limits<double>::infinity();
        part.rows.ForEach([&](int r) {
            const auto gained = (Covers(r) & uncovered).count();
            if (gained == 0)
                return;
            const double share = Cost(r) / static_cast<double>(gained);
            if (share < bestShare) {
                bestShare = share;
                bestRow = r;
            }
        });
        if (bestRow < 0)
            return std::numeric_limits<int>::max() / 2;
        cost += Cost(bestRow);
        uncovered &= ~Covers(bestRow);
    }
    return cost;
}

}  // namespace bulex
