#include "optimal_covers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>

namespace bulex {

namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;
constexpr int kSubgradientIterations = 50;
constexpr int kSmallComponent = 9;  // rows: up to 511 subsets cost less than a bound

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

class Solver {
public:
    Solver(const CoverProblem& problem, FamilyDiagram& families, SearchMonitor& monitor,
           const std::function<void(double)>& progress)
        : problem_(problem), families_(families), monitor_(monitor), progress_(progress) {}

    // Every cover of least cost of the part, when that cost is at most `limit`.
    std::optional<ComponentCovers> Solve(CoverComponent part, int limit) {
        monitor_.Poll();
        const ReducedCoverProblem reduced = ReduceCoverProblem(problem_, std::move(part));
        if (!reduced.feasible || reduced.forcedCost > limit)
            return std::nullopt;
        // Small components are settled by trying every subset of their rows; the others get a
        // bound first, so that the sum of all bounds can cut the search short.
        std::vector<std::optional<ComponentCovers>> settled;
        std::vector<Bound> bounds;
        int boundSum = 0;
        for (const auto& component : reduced.components) {
            if (component.rows.Count() <= kSmallComponent) {
                settled.push_back(EveryCombination(component));
                bounds.emplace_back();
                boundSum += settled.back()->cost;
            } else {
                settled.emplace_back();
                bounds.push_back(LowerBound(component, limit - reduced.forcedCost));
                boundSum += Ceiling(bounds.back().value);
            }
        }
        if (reduced.forcedCost + boundSum > limit)
            return std::nullopt;

        ComponentCovers result{reduced.forcedCost, families_.Single(reduced.forced)};
        for (std::size_t c = 0; c < reduced.components.size(); ++c) {
            const int bound = settled[c] ? settled[c]->cost : Ceiling(bounds[c].value);
            boundSum -= bound;
            const auto part = settled[c] ? settled[c]
                                         : SolveComponent(reduced.components[c], bounds[c],
                                                          limit - result.cost - boundSum);
            if (!part)
                return std::nullopt;
            result.cost += part->cost;
            result.covers = families_.Join(result.covers, part->covers);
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
                if (gained == 0)
                    return;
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

    // Lagrangian relaxation of the covering constraints: prices on the sets, started from the
    // better of the last prices used (the parts searched one after another are alike) and
    // prices raised greedily until no row pays for more than its cost, then improved by
    // subgradient steps towards the bound of the linear relaxation. Stops early once the
    // bound exceeds `limit`.
    Bound LowerBound(const CoverComponent& part, int limit) {
        Bound bound;
        std::vector<std::size_t> sets;
        for (std::size_t s = part.sets._Find_first(); s < part.sets.size();
             s = part.sets._Find_next(s)) {
            sets.push_back(s);
        }
        part.rows.ForEach([&](int r) { bound.rows.push_back(r); });
        const std::size_t rowCount = bound.rows.size();
        // Each row's sets within the part, one after another: row r's are [begin[r], begin[r+1]).
        std::vector<std::uint8_t> rowSets;
        std::vector<std::uint32_t> begin(rowCount + 1, 0);
        std::vector<double> rowCost(rowCount);
        for (std::size_t r = 0; r < rowCount; ++r) {
            rowCost[r] = Cost(bound.rows[r]);
            for (const int s : problem_.rowSets[Index(bound.rows[r])]) {
                if (part.sets.test(Index(s)))
                    rowSets.push_back(static_cast<std::uint8_t>(s));
            }
            begin[r + 1] = static_cast<std::uint32_t>(rowSets.size());
        }
        const auto value = [&](std::vector<double>& reduced) {
            double total = 0;
            for (const std::size_t s : sets)
                total += price_[s];
            for (std::size_t r = 0; r < rowCount; ++r) {
                double cost = rowCost[r];
                for (std::uint32_t i = begin[r]; i < begin[r + 1]; ++i)
                    cost -= price_[rowSets[i]];
                reduced[r] = cost;
                if (cost < 0)
                    total += cost;
            }
            return total;
        };
        std::vector<double> reduced(rowCount);
        const double warmValue = value(reduced);
        const std::array<double, 256> warm = price_;
        RaisePricesGreedily(part, sets);
        if (value(reduced) < warmValue)
            price_ = warm;

        std::array<double, 256> best = price_;
        double bestValue = -1;
        std::array<int, 256> chosenCount{};
        double step = 2.0;
        int sinceImprovement = 0;
        for (int iteration = 0; iteration < kSubgradientIterations; ++iteration) {
            const double current = value(reduced);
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
            for (const std::size_t s : sets)
                chosenCount[s] = 0;
            for (std::size_t r = 0; r < rowCount; ++r) {
                if (reduced[r] < 0) {
                    for (std::uint32_t i = begin[r]; i < begin[r + 1]; ++i)
                        ++chosenCount[rowSets[i]];
                }
            }
            double norm = 0;
            for (const std::size_t s : sets)
                norm += (1.0 - chosenCount[s]) * (1.0 - chosenCount[s]);
            if (norm == 0)
                break;  // the relaxation's choice covers every set once: optimal
            const double move = step * (limit + 1 - current) / norm;
            for (const std::size_t s : sets) {
                price_[s] = std::max(0.0, price_[s] + move * (1.0 - chosenCount[s]));
            }
        }
        price_ = best;
        bound.value = value(reduced);
        bound.reducedCost = std::move(reduced);
        return bound;
    }

    // Prices on the part's sets that no row overpays: each set's cheapest share of a row,
    // then raised while every row still pays at most its cost, sets with few candidates first.
    void RaisePricesGreedily(const CoverComponent& part, const std::vector<std::size_t>& sets) {
        // Each set's candidate rows, one set after another: set s's are [first[s], first[s+1]).
        std::array<std::uint32_t, 257> first{};
        part.rows.ForEach([&](int r) {
            for (const int s : problem_.rowSets[Index(r)]) {
                if (part.sets.test(Index(s)))
                    ++first[Index(s) + 1];
            }
        });
        for (std::size_t s = 0; s < 256; ++s)
            first[s + 1] += first[s];
        std::vector<int> candidates(first[256]);
        std::array<std::uint32_t, 256> filled{};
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

    static int Ceiling(double value) { return static_cast<int>(std::ceil(value - 1e-6)); }

    // Candidates of the set with the fewest, cheapest share first, so that good covers come
    // early and bound the rest.
    std::vector<int> BranchRows(const CoverComponent& part) const {
        std::vector<int> fewest;
        for (std::size_t s = part.sets._Find_first(); s < part.sets.size();
             s = part.sets._Find_next(s)) {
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

    // A component met before, as the same rows against the same sets, is not searched again:
    // the branches of a search leave many parts untouched. Remembered is either its covers of
    // least cost, or a limit up to which it has none.
    std::optional<ComponentCovers> SolveComponent(const CoverComponent& part, const Bound& bound,
                                                  int limit) {
        std::vector<std::uint64_t> key = part.rows.Words();
        for (std::size_t w = 0; w < part.sets.size() / 64; ++w) {
            key.push_back(((part.sets >> (64 * w)) & OpenSets(~std::uint64_t{0})).to_ullong());
        }
        if (const auto known = solved_.find(key); known != solved_.end()) {
            if (known->second.exact) {
                if (known->second.covers.cost > limit)
                    return std::nullopt;
                return known->second.covers;
            }
            if (known->second.noneUpTo >= limit)
                return std::nullopt;
        }
        auto result = Branch(part, bound, limit);
        Known& entry = solved_[key];  // looked up again: the search below may have rehashed
        if (result) {
            entry.exact = true;
            entry.covers = *result;
        } else {
            entry.noneUpTo = std::max(entry.noneUpTo, limit);
        }
        return result;
    }

    // Every cover of least cost of a small part, from all subsets of its rows.
    ComponentCovers EveryCombination(const CoverComponent& part) {
        std::vector<int> rows;
        part.rows.ForEach([&rows](int r) { rows.push_back(r); });
        const std::uint32_t subsets = 1u << rows.size();
        ComponentCovers found{kUnbounded, FamilyDiagram::kEmpty};
        for (std::uint32_t subset = 1; subset < subsets; ++subset) {
            OpenSets covered;
            int cost = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (subset >> i & 1) {
                    covered |= Covers(rows[i]);
                    cost += Cost(rows[i]);
                }
            }
            if (cost > found.cost || (part.sets & ~covered).any())
                continue;
            if (cost < found.cost) {
                found.cost = cost;
                found.covers = FamilyDiagram::kEmpty;
            }
            std::vector<int> members;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (subset >> i & 1)
                    members.push_back(rows[i]);
            }
            found.covers = families_.Union(found.covers, families_.Single(members));
        }
        return found;
    }

    // Rows that the bound shows to lie in no cover within the limit are dropped, rows that
    // it shows to lie in every such cover are taken; otherwise branch i takes the branching
    // set's i-th candidate and none of the earlier ones, so every cover is reached once.
    std::optional<ComponentCovers> Branch(const CoverComponent& part, const Bound& bound,
                                          int limit) {
        if (Ceiling(bound.value) > limit)
            return std::nullopt;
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
            std::sort(taken.begin(), taken.end());
            auto sub = Solve(rest, limit - takenCost);
            if (!sub)
                return std::nullopt;
            sub->cost += takenCost;
            sub->covers = families_.Join(sub->covers, families_.Single(taken));
            return sub;
        }
        if (dropped)
            return Solve(rest, limit);

        ComponentCovers found{limit, FamilyDiagram::kEmpty};
        const std::vector<int> rows = BranchRows(part);
        ++branchDepth_;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = rows[i];
            if (branchDepth_ == 1)
                progress_(static_cast<double>(i) / static_cast<double>(rows.size()));
            rest.rows.Reset(row);
            if (Cost(row) > found.cost)
                continue;
            const auto sub =
                Solve(CoverComponent{rest.rows, part.sets & ~Covers(row)}, found.cost - Cost(row));
            if (!sub)
                continue;
            const int cost = Cost(row) + sub->cost;
            if (cost < found.cost) {
                found.cost = cost;
                found.covers = FamilyDiagram::kEmpty;
            }
            found.covers =
                families_.Union(found.covers, families_.Join(sub->covers, families_.Single({row})));
        }
        --branchDepth_;
        if (found.covers == FamilyDiagram::kEmpty)
            return std::nullopt;
        return found;
    }

    struct Known {
        bool exact = false;
        ComponentCovers covers;
        int noneUpTo = -1;  // no cover costs this much or less
    };
    struct KeyHash {
        std::size_t operator()(const std::vector<std::uint64_t>& key) const {
            std::uint64_t h = 0x9E3779B97F4A7C15ull;
            for (const auto word : key)
                h = (h ^ word) * 0x100000001B3ull + (h >> 29);
            return static_cast<std::size_t>(h);
        }
    };

    const CoverProblem& problem_;
    FamilyDiagram& families_;
    SearchMonitor& monitor_;
    const std::function<void(double)>& progress_;
    int branchDepth_ = 0;  // branching loops under way: the outermost one shows progress
    std::unordered_map<std::vector<std::uint64_t>, Known, KeyHash> solved_;
    std::vector<double> slack_ = std::vector<double>(problem_.rowCovers.size());
    std::array<double, 256> price_{};  // per open set, kept from one bound to the next
};

}  // namespace

ComponentCovers OptimalCovers(const CoverProblem& problem, const CoverComponent& component,
                              FamilyDiagram& families, SearchMonitor& monitor,
                              const std::function<void(double)>& progress) {
    Solver solver(problem, families, monitor, progress);
    return *solver.Solve(component, solver.GreedyCost(component));
}

}  // namespace bulex
