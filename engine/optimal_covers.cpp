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
// Rough bytes of one memo entry beside its key and witness: the hash node and its vectors.
constexpr std::size_t kMemoEntryBytes = 96;

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// The union of two covers of disjoint parts, ascending.
void Merge(std::vector<int>& rows, const std::vector<int>& more) {
    const auto middle = static_cast<std::ptrdiff_t>(rows.size());
    rows.insert(rows.end(), more.begin(), more.end());
    std::inplace_merge(rows.begin(), rows.begin() + middle, rows.end());
}

}  // namespace

class LeastCostSolver::Impl {
public:
    Impl(const CoverProblem& problem, SearchMonitor& monitor, MemoryBudget& budget)
        : problem_(problem), monitor_(monitor), budget_(budget) {}

    ~Impl() { budget_.Release(memoBytes_); }

    void SetProgress(std::function<void(double)> progress) { progress_ = std::move(progress); }

    // A cover of least cost of the part, when that cost is at most `limit`.
    std::optional<LeastCostCover> Solve(CoverComponent part, int limit) {
        monitor_.Poll();
        if (limit < 0)
            return std::nullopt;
        const ReducedCoverProblem reduced =
            ReduceCoverProblem(problem_, std::move(part), Ties::Drop);
        if (!reduced.feasible || reduced.forcedCost > limit)
            return std::nullopt;
        // Small components are settled by trying every subset of their rows; the others get a
        // bound first, so that the sum of all bounds can cut the search short.
        std::vector<std::optional<LeastCostCover>> settled;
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

        LeastCostCover result{reduced.forcedCost, reduced.forced};
        for (std::size_t c = 0; c < reduced.components.size(); ++c) {
            const int bound = settled[c] ? settled[c]->cost : Ceiling(bounds[c].value);
            boundSum -= bound;
            const auto sub = settled[c] ? settled[c]
                                        : SolveComponent(reduced.components[c], bounds[c],
                                                         limit - result.cost - boundSum);
            if (!sub)
                return std::nullopt;
            result.cost += sub->cost;
            Merge(result.rows, sub->rows);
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
            if (bestRow < 0)
                return kUnbounded;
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
    // the branches of a search, and the questions of the listing, meet the same parts many
    // times. Remembered is either a cover of least cost, or a limit up to which there is none.
    std::optional<LeastCostCover> SolveComponent(const CoverComponent& part, const Bound& bound,
                                                 int limit) {
        std::vector<std::uint64_t> key = part.rows.Words();
        for (std::size_t w = 0; w < part.sets.size() / 64; ++w) {
            key.push_back(((part.sets >> (64 * w)) & OpenSets(~std::uint64_t{0})).to_ullong());
        }
        if (const auto known = solved_.find(key); known != solved_.end()) {
            if (known->second.exact) {
                if (known->second.cover.cost > limit)
                    return std::nullopt;
                return known->second.cover;
            }
            if (known->second.noneUpTo >= limit)
                return std::nullopt;
        }
        auto result = Branch(part, bound, limit);
        Remember(std::move(key), result, limit);
        return result;
    }

    void Remember(std::vector<std::uint64_t> key, const std::optional<LeastCostCover>& result,
                  int limit) {
        const std::size_t bytes = kMemoEntryBytes + 8 * key.size() +
                                  (result ? 4 * result->rows.size() : 0);
        auto found = solved_.find(key);
        if (found == solved_.end()) {
            if (!budget_.TryCharge(bytes)) {
                // A memo is only a shortcut: start it afresh rather than outgrow the budget.
                solved_.clear();
                budget_.Release(memoBytes_);
                memoBytes_ = 0;
                if (!budget_.TryCharge(bytes))
                    return;
            }
            memoBytes_ += bytes;
            found = solved_.emplace(std::move(key), Known{}).first;
        }
        Known& entry = found->second;
        if (result) {
            entry.exact = true;
            entry.cover = *result;
        } else {
            entry.noneUpTo = std::max(entry.noneUpTo, limit);
        }
    }

    // A cover of least cost of a small part, from all subsets of its rows.
    LeastCostCover EveryCombination(const CoverComponent& part) {
        std::vector<int> rows;
        part.rows.ForEach([&rows](int r) { rows.push_back(r); });
        const std::uint32_t subsets = 1u << rows.size();
        int bestCost = kUnbounded;
        std::uint32_t best = 0;
        for (std::uint32_t subset = 1; subset < subsets; ++subset) {
            OpenSets covered;
            int cost = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (subset >> i & 1) {
                    covered |= Covers(rows[i]);
                    cost += Cost(rows[i]);
                }
            }
            if (cost < bestCost && (part.sets & ~covered).none()) {
                bestCost = cost;
                best = subset;
            }
        }
        LeastCostCover found{bestCost, {}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (best >> i & 1)
                found.rows.push_back(rows[i]);
        }
        return found;
    }

    // Rows that the bound shows to lie in no cover within the limit are dropped, rows that
    // it shows to lie in every such cover are taken; otherwise branch i takes the branching
    // set's i-th candidate and none of the earlier ones, so every cover is reached once. Each
    // cover found lowers the limit below its cost; one that meets the bound ends the search.
    std::optional<LeastCostCover> Branch(const CoverComponent& part, const Bound& bound,
                                         int limit) {
        const int floor = Ceiling(bound.value);
        if (floor > limit)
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
            Merge(sub->rows, taken);
            return sub;
        }
        if (dropped)
            return Solve(rest, limit);

        std::optional<LeastCostCover> best;
        int within = limit;
        const std::vector<int> rows = BranchRows(part);
        ++branchDepth_;
        for (std::size_t i = 0; i < rows.size() && !(best && best->cost <= floor); ++i) {
            const int row = rows[i];
            if (branchDepth_ == 1 && progress_)
                progress_(static_cast<double>(i) / static_cast<double>(rows.size()));
            rest.rows.Reset(row);
            if (Cost(row) > within)
                continue;
            auto sub =
                Solve(CoverComponent{rest.rows, part.sets & ~Covers(row)}, within - Cost(row));
            if (!sub)
                continue;
            sub->cost += Cost(row);
            Merge(sub->rows, {row});
            within = sub->cost - 1;
            best = std::move(sub);
        }
        --branchDepth_;
        return best;
    }

    struct Known {
        bool exact = false;
        LeastCostCover cover;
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
    SearchMonitor& monitor_;
    MemoryBudget& budget_;
    std::function<void(double)> progress_;
    int branchDepth_ = 0;  // branching loops under way: the outermost one shows progress
    std::unordered_map<std::vector<std::uint64_t>, Known, KeyHash> solved_;
    std::size_t memoBytes_ = 0;
    std::vector<double> slack_ = std::vector<double>(problem_.rowCovers.size());
    std::array<double, 256> price_{};  // per open set, kept from one bound to the next
};

LeastCostSolver::LeastCostSolver(const CoverProblem& problem, SearchMonitor& monitor,
                                 MemoryBudget& budget)
    : impl_(std::make_unique<Impl>(problem, monitor, budget)) {}

LeastCostSolver::~LeastCostSolver() = default;

std::optional<LeastCostCover> LeastCostSolver::Solve(const CoverComponent& part, int limit) {
    return impl_->Solve(part, limit);
}

int LeastCostSolver::GreedyCost(const CoverComponent& part) const {
    return impl_->GreedyCost(part);
}

void LeastCostSolver::SetProgress(std::function<void(double)> progress) {
    impl_->SetProgress(std::move(progress));
}

}  // namespace bulex
