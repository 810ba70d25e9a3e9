#include "optimal_covers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace bulex {

namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;
constexpr int kSubgradientIterations = 100;

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

std::vector<int> Union(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> merged;
    merged.reserve(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged));
    return merged;
}

class Solver {
public:
    Solver(const CoverProblem& problem, SearchMonitor& monitor)
        : problem_(problem), monitor_(monitor) {}

    // Every cover of least cost of the part, when that cost is at most `limit`.
    std::optional<ComponentCovers> Solve(CoverComponent part, int limit) {
        monitor_.Poll();
        const ReducedCoverProblem reduced = ReduceCoverProblem(problem_, std::move(part));
        if (!reduced.feasible || reduced.forcedCost > limit) return std::nullopt;
        std::vector<int> bounds;
        int boundSum = 0;
        for (const auto& component : reduced.components) {
            bounds.push_back(Ceiling(LowerBound(component, limit).value));
            boundSum += bounds.back();
        }
        if (reduced.forcedCost + boundSum > limit) return std::nullopt;

        ComponentCovers result{reduced.forcedCost, {reduced.forced}};
        for (std::size_t c = 0; c < reduced.components.size(); ++c) {
            boundSum -= bounds[c];
            const auto part = Branch(reduced.components[c], limit - result.cost - boundSum);
            if (!part) return std::nullopt;
            result.cost += part->cost;
            std::vector<std::vector<int>> combined;
            for (const auto& cover : result.covers) {
                for (const auto& partCover : part->covers) combined.push_back(Union(cover, partCover));
            }
            result.covers = std::move(combined);
        }
        return result;
    }

    // An upper bound to start from: repeatedly the row of least cost per newly covered set.
    int GreedyCost(const CoverComponent& part) const {
        int cost = 0;
        OpenSets uncovered = part.sets;
        while (uncovered.any()) {
            int bestRow = -1;
            double bestShare = std::numeric_limits<double>::infinity();
            part.rows.ForEach([&](int r) {
                const auto gained = (Covers(r) & uncovered).count();
                if (gained == 0) return;
                const double share = Cost(r) / static_cast<double>(gained);
                if (share < bestShare) {
                    bestShare = share;
                    bestRow = r;
                }
            });
            cost += Cost(bestRow);
            uncovered &= ~Covers(bestRow);
        }
        return cost;
    }

private:
    const OpenSets& Covers(int row) const { return problem_.rowCovers[Index(row)]; }
    int Cost(int row) const { return problem_.rowCost[Index(row)]; }

    // A bound on the cost of every cover of the part, and per row how much more a cover that
    // holds it (or, for a row the bound takes, one that lacks it) must cost.
    struct Bound {
        double value = 0;
        std::vector<int> rows;
        std::vector<double> reducedCost;  // per entry of rows
    };

    // Lagrangian relaxation of the covering constraints, started from prices raised greedily
    // until no row pays for more than its cost, then improved by subgradient steps towards
    // the bound of the linear relaxation. Stops early once the bound exceeds `limit`.
    Bound LowerBound(const CoverComponent& part, int limit) const {
        std::vector<std::size_t> sets;
        std::vector<int> setIndex(part.sets.size(), -1);
        for (std::size_t s = part.sets._Find_first(); s < part.sets.size();
             s = part.sets._Find_next(s)) {
            setIndex[s] = static_cast<int>(sets.size());
            sets.push_back(s);
        }
        Bound bound;
        std::vector<std::vector<int>> rowSets;  // per row: its sets, as indices into `sets`
        part.rows.ForEach([&](int r) {
            std::vector<int> members;
            const OpenSets covers = Covers(r) & part.sets;
            for (std::size_t s = covers._Find_first(); s < covers.size(); s = covers._Find_next(s)) {
                members.push_back(setIndex[s]);
            }
            bound.rows.push_back(r);
            rowSets.push_back(std::move(members));
        });
        const std::size_t rowCount = bound.rows.size();
        std::vector<double> price = GreedyPrices(part, sets, setIndex);
        std::vector<double> reduced(rowCount);
        std::vector<double> best = price;
        double bestValue = -1;
        std::vector<int> chosenCount(sets.size());
        double step = 2.0;
        int sinceImprovement = 0;
        for (int iteration = 0; iteration < kSubgradientIterations; ++iteration) {
            double value = 0;
            for (const double p : price) value += p;
            std::fill(chosenCount.begin(), chosenCount.end(), 0);
            for (std::size_t r = 0; r < rowCount; ++r) {
                double cost = Cost(bound.rows[r]);
                for (const int s : rowSets[r]) cost -= price[Index(s)];
                reduced[r] = cost;
                if (cost < 0) {
                    value += cost;
                    for (const int s : rowSets[r]) ++chosenCount[Index(s)];
                }
            }
            if (value > bestValue + 1e-9) {
                bestValue = value;
                best = price;
                sinceImprovement = 0;
            } else if (++sinceImprovement >= 5) {
                step /= 2;
                sinceImprovement = 0;
            }
            if (std::ceil(bestValue - 1e-6) > limit) break;
            double norm = 0;
            for (const int count : chosenCount) norm += (1.0 - count) * (1.0 - count);
            if (norm == 0 || step < 1e-3) break;
            const double move = step * (limit + 1 - value) / norm;
            for (std::size_t s = 0; s < sets.size(); ++s) {
                price[s] = std::max(0.0, price[s] + move * (1.0 - chosenCount[s]));
            }
        }
        bound.value = bestValue;
        bound.reducedCost.resize(rowCount);
        for (std::size_t r = 0; r < rowCount; ++r) {
            double cost = Cost(bound.rows[r]);
            for (const int s : rowSets[r]) cost -= best[Index(s)];
            bound.reducedCost[r] = cost;
        }
        return bound;
    }

    // Prices on the sets that no row overpays: each set's cheapest share of a row, then raised
    // while every row still pays at most its cost, sets with few candidates first.
    std::vector<double> GreedyPrices(const CoverComponent& part, const std::vector<std::size_t>& sets,
                                     const std::vector<int>& setIndex) const {
        std::vector<double> price(sets.size(), std::numeric_limits<double>::infinity());
        std::vector<std::vector<int>> candidates(sets.size());
        slack_.assign(problem_.rowCovers.size(), 0);
        part.rows.ForEach([&](int r) {
            slack_[Index(r)] = Cost(r);
            const OpenSets covers = Covers(r) & part.sets;
            const double share = Cost(r) / static_cast<double>(covers.count());
            for (std::size_t s = covers._Find_first(); s < covers.size(); s = covers._Find_next(s)) {
                const auto i = Index(setIndex[s]);
                candidates[i].push_back(r);
                price[i] = std::min(price[i], share);
            }
        });
        std::vector<std::size_t> order(sets.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
            for (const int r : candidates[i]) slack_[Index(r)] -= price[i];
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return candidates[a].size() < candidates[b].size();
        });
        for (const std::size_t i : order) {
            double raise = std::numeric_limits<double>::infinity();
            for (const int r : candidates[i]) raise = std::min(raise, slack_[Index(r)]);
            raise = std::max(raise, 0.0);
            price[i] += raise;
            for (const int r : candidates[i]) slack_[Index(r)] -= raise;
        }
        return price;
    }

    static int Ceiling(double value) { return static_cast<int>(std::ceil(value - 1e-6)); }

    // Candidates of the set with the fewest, cheapest share first, so that good covers come
    // early and bound the rest.
    std::vector<int> BranchRows(const CoverComponent& part) const {
        std::vector<int> fewest;
        for (std::size_t s = part.sets._Find_first(); s < part.sets.size();
             s = part.sets._Find_next(s)) {
            std::vector<int> rows;
            (problem_.candidates[s] & part.rows).ForEach([&rows](int r) { rows.push_back(r); });
            if (fewest.empty() || rows.size() < fewest.size()) fewest = std::move(rows);
        }
        const auto share = [&](int r) {
            return Cost(r) / static_cast<double>((Covers(r) & part.sets).count());
        };
        std::stable_sort(fewest.begin(), fewest.end(),
                         [&](int a, int b) { return share(a) < share(b); });
        return fewest;
    }

    // Rows that the bound shows to lie in no cover within the limit are dropped, rows that
    // it shows to lie in every such cover are taken; otherwise branch i takes the branching
    // set's i-th candidate and none of the earlier ones, so every cover is reached once.
    std::optional<ComponentCovers> Branch(const CoverComponent& part, int limit) {
        const Bound bound = LowerBound(part, limit);
        if (Ceiling(bound.value) > limit) return std::nullopt;
        CoverComponent rest = part;
        std::vector<int> taken;
        int takenCost = 0;
        bool dropped = false;
        for (std::size_t i = 0; i < bound.rows.size(); ++i) {
            const double reduced = bound.reducedCost[i];
            if (reduced >= 0 && Ceiling(bound.value + reduced) > limit) {
                rest.rows.Reset(bound.rows[i]);
                dropped = true;
            } else if (reduced < 0 && Ceiling(bound.value - reduced) > limit) {
                rest.rows.Reset(bound.rows[i]);
                rest.sets &= ~Covers(bound.rows[i]);
                taken.push_back(bound.rows[i]);
                takenCost += Cost(bound.rows[i]);
            }
        }
        if (!taken.empty()) {
            auto sub = Solve(rest, limit - takenCost);
            if (!sub) return std::nullopt;
            sub->cost += takenCost;
            for (auto& cover : sub->covers) cover = Union(cover, taken);
            return sub;
        }
        if (dropped) return Solve(rest, limit);

        ComponentCovers found{limit, {}};
        for (const int row : BranchRows(part)) {
            rest.rows.Reset(row);
            if (Cost(row) > found.cost) continue;
            const auto sub =
                Solve(CoverComponent{rest.rows, part.sets & ~Covers(row)}, found.cost - Cost(row));
            if (!sub) continue;
            const int cost = Cost(row) + sub->cost;
            if (cost < found.cost) {
                found.cost = cost;
                found.covers.clear();
            }
            for (const auto& cover : sub->covers) found.covers.push_back(Union(cover, {row}));
        }
        if (found.covers.empty()) return std::nullopt;
        return found;
    }

    const CoverProblem& problem_;
    SearchMonitor& monitor_;
    mutable std::vector<double> slack_;
};

}  // namespace

ComponentCovers OptimalCovers(const CoverProblem& problem, const CoverComponent& component,
                              SearchMonitor& monitor) {
    Solver solver(problem, monitor);
    auto result = solver.Solve(component, solver.GreedyCost(component));
    std::sort(result->covers.begin(), result->covers.end(), PrecedesInCombinationOrder);
    return std::move(*result);
}

bool PrecedesInCombinationOrder(const std::vector<int>& a, const std::vector<int>& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i] != b[j]) return a[i] > b[j];  // the smaller position is in b only
        ++i;
        ++j;
    }
    return i == a.size() && j < b.size();
}

}  // namespace bulex
