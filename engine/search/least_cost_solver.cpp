#include "least_cost_solver.h"

#include "cost_memo.h"
#include "cover_bounds.h"
#include "covering_mip.h"
#include "known_covers.h"
#include "part_search.h"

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
std::size_t WitnessBytes(const LeastCostCover& cover) {
    return HeapBlockBytes(sizeof(int) * cover.rows.capacity());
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
    Impl(const CoverProblem& problem, SearchMonitor& monitor, MemoryBudget& budget,
         long partsBeforeSolver)
        : problem_(problem),
          monitor_(monitor),
          budget_(budget),
          partsBeforeSolver_(partsBeforeSolver) {}

    ~Impl() { budget_.Release(countedBytes_); }

    void SetProgress(std::function<void(double)> progress) { progress_ = std::move(progress); }

    // A question is first answered by our own branch and bound, which settles most parts in
    // microseconds; one that takes long goes to the integer-programming solver, whose cuts
    // settle in a tenth of a second the tables of alike rows that branching takes minutes on.
    std::optional<LeastCostCover> SolveAdaptively(const CoverPart& part, int limit,
                                                  LimitIs limitIs = LimitIs::Loose,
                                                  const HardQuestion& hard = {}) {
        partsLeft_ = partsBeforeSolver_;
        settled_ = {};
        try {
            auto answer = Solve(part, limit);
            partsLeft_ = -1;
            return answer;
        } catch (const GivingUp&) {
            settled_ = {};
            partsLeft_ = -1;
        }
        return solved_.Recall(part, limit, [&] {
            ++solverCalls_;
            if (hard)
                return hard(part, limit);
            if (limitIs == LimitIs::Loose)
                return SolveCoveringMip(problem_, part, limit, monitor_, budget_, limitIs);
            auto answer =
                SolveCoveringMip(problem_, part, limit, monitor_, budget_, tally_.Tight());
            tally_.Note(answer.has_value());
            return answer;
        });
    }

    std::optional<LeastCostCover> SolveWithin(const CoverPart& part, int limit,
                                              const HardQuestion& hard) {
        if (limit < 0)
            return std::nullopt;
        if (auto remembered = solved_.Find(PartKey(part), limit); remembered.known)
            return std::move(remembered.answer);
        // A small question is settled by trying its subsets sooner than the known covers are
        // looked through.
        if (part.rows.Count() <= kSmallPart)
            return SolveAdaptively(part, limit, LimitIs::Least, hard);
        if (auto fitting = known_.Fitting(part, limit))
            return fitting;
        if (known_.Infeasible(part, limit))
            return std::nullopt;
        auto answer = SolveAdaptively(part, limit, LimitIs::Least, hard);
        if (answer) {
            known_.AddWitness(answer->rows);
        } else {
            known_.AddInfeasible(part, limit);
        }
        return answer;
    }

    void NoteCover(const std::vector<int>& rows) { known_.AddWitness(rows); }

    std::unique_ptr<KeptCoveringProgram> KeepProgram(const CoverPart& part) {
        return KeepCoveringProgram(problem_, part, monitor_, budget_);
    }

    // A cover of least cost of the part, when that cost is at most `limit`.
    std::optional<LeastCostCover> Solve(const CoverPart& part, int limit) {
        monitor_.Poll();
        if (limit < 0)
            return std::nullopt;
        if (partsLeft_ >= 0 && --partsLeft_ < 0)
            throw GivingUp{GiveUpReason::PartsSpent};
        return solved_.Recall(part, limit, [&] { return Reduced(part, limit); });
    }

    // Solve, without the memo.
    std::optional<LeastCostCover> Reduced(CoverPart part, int limit) {
        const ReducedCoverProblem reduced =
            ReduceCoverProblem(problem_, std::move(part), Ties::Drop);
        if (!reduced.feasible || reduced.forcedCost > limit)
            return std::nullopt;
        return SearchParts(*this, reduced, limit,
                           LeastCostCover{reduced.forcedCost, reduced.forced}, bounds_);
    }

    // The number of covers of least cost of the part, or nullopt once more than `nodes` parts
    // have been split. `least`, where given, is the part's least cost.
    std::optional<CoverCount> Count(const CoverPart& part, long& nodes,
                                    std::optional<int> least = std::nullopt) {
        monitor_.Poll();
        const std::vector<std::uint64_t> key = PartKey(part);
        if (const auto known = counted_.find(key); known != counted_.end())
            return known->second;
        if (--nodes < 0)
            return std::nullopt;
        const ReducedCoverProblem reduced = ReduceCoverProblem(problem_, part, Ties::Keep);
        CoverCount count(1);
        // A lone part left costs what the forced rows leave of the least.
        if (reduced.parts.size() != 1 || !least)
            least.reset();
        else
            *least -= reduced.forcedCost;
        for (const auto& each : reduced.parts) {
            const auto ways = CountPart(each, nodes, least);
            if (!ways)
                return std::nullopt;
            count *= *ways;
        }
        // A count past a word holds its digits on the heap too.
        const std::size_t bytes =
            MemoEntryBytes<std::pair<const std::vector<std::uint64_t>, CoverCount>>(key) +
            HeapBlockBytes(mpz_size(count.get_mpz_t()) * sizeof(mp_limb_t));
        if (budget_.TryCharge(bytes)) {
            countedBytes_ += bytes;
            counted_.emplace(key, count);
        }
        return count;
    }

    // Branch i takes the branching set's i-th candidate and none of the earlier ones; the
    // branches whose part cannot be covered within the cost left add nothing.
    std::optional<CoverCount> CountPart(const CoverPart& part, long& nodes,
                                        std::optional<int> least) {
        if (!least)
            least = SolveAdaptively(part, GreedyCost(part))->cost;
        CoverCount total(0);
        CoverPart rest = part;
        for (const int row : bounds_.BranchRows(part)) {
            rest.rows.Reset(row);
            const int left = *least - Cost(row);
            const CoverPart sub{rest.rows, part.sets & ~Covers(row)};
            // No cover of sub costs less than `left`: with the row it would beat the least.
            if (left < 0 || !SolveWithin(sub, left, {}))
                continue;
            const auto count = Count(sub, nodes, left);
            if (!count)
                return std::nullopt;
            total += *count;
        }
        return total;
    }

    int GreedyCost(const CoverPart& part) const { return bounds_.Greedy(part); }
    long SolverCalls() const { return solverCalls_; }

    // The steps of the skeleton in part_search.h.
    using Answer = LeastCostCover;

    std::optional<LeastCostCover> SolvePart(const CoverPart& part, const CoverBound& bound,
                                            int limit) {
        return solved_.Recall(part, limit, [&] { return Branch(part, bound, limit); });
    }

    // A cover of least cost of a small part, from all subsets of its rows: the first of them.
    LeastCostCover EveryCombination(const CoverPart& part) const {
        LeastCostCover found{kUnbounded, {}};
        ForEachCoveringSubset(problem_, part, [&](const std::vector<int>& members, int cost) {
            if (cost < found.cost)
                found = {cost, members};
        });
        return found;
    }

    static void AddTaken(LeastCostCover& cover, const std::vector<int>& taken) {
        Merge(cover.rows, taken);
    }
    static void Join(LeastCostCover& result, const LeastCostCover& cover) {
        Merge(result.rows, cover.rows);
    }

private:
    const OpenSets& Covers(int row) const { return problem_.rowCovers[Index(row)]; }
    int Cost(int row) const { return problem_.rowCost[Index(row)]; }

    // Rows that the bound shows to lie in no cover within the limit are dropped, rows that
    // it shows to lie in every such cover are taken; otherwise branch i takes the branching
    // set's i-th candidate and none of the earlier ones, so every cover is reached once. Each
    // cover found lowers the limit below its cost; one that meets the bound ends the search.
    std::optional<LeastCostCover> Branch(const CoverPart& part, const CoverBound& bound,
                                         int limit) {
        const auto settled = SettleByBound(*this, bounds_, part, bound, limit);
        if (settled.known)
            return settled.answer;
        const int floor = CoverBounds::Ceiling(bound.value);
        CoverPart rest = part;
        std::optional<LeastCostCover> best;
        int within = limit;
        const std::vector<int> rows = bounds_.BranchRows(part);
        const SettledShare whole = settled_;
        for (std::size_t i = 0; i < rows.size() && !(best && best->cost <= floor); ++i) {
            const int row = rows[i];
            settled_ = whole.Branch(i, rows.size());
            if (progress_)
                progress_(settled_.start);
            rest.rows.Reset(row);
            if (Cost(row) > within)
                continue;
            auto sub = Solve(CoverPart{rest.rows, part.sets & ~Covers(row)}, within - Cost(row));
            if (!sub)
                continue;
            sub->cost += Cost(row);
            Merge(sub->rows, {row});
            within = sub->cost - 1;
            best = std::move(sub);
        }
        settled_ = whole;
        return best;
    }

    const CoverProblem& problem_;
    SearchMonitor& monitor_;
    MemoryBudget& budget_;
    std::function<void(double)> progress_;
    // The share of the search tree before the branch under way, and the branch's own share:
    // each branching splits its share evenly among its branches. Shown as the progress.
    struct SettledShare {
        double start = 0;
        double width = 1;
        SettledShare Branch(std::size_t i, std::size_t branches) const {
            const double each = width / static_cast<double>(branches);
            return {start + each * static_cast<double>(i), each};
        }
    };
    SettledShare settled_;
    long partsBeforeSolver_;
    long partsLeft_ = -1;  // before the solver takes the question; -1 while it has it
    long solverCalls_ = 0;
    AnswerTally tally_;  // of the questions whose limit is their least cost
    CostMemo<LeastCostCover> solved_{budget_, &WitnessBytes};
    std::unordered_map<std::vector<std::uint64_t>, CoverCount, PartKeyHash> counted_;
    std::size_t countedBytes_ = 0;
    CoverBounds bounds_{problem_};
    KnownCovers known_{problem_, budget_};
};

LeastCostSolver::LeastCostSolver(const CoverProblem& problem, SearchMonitor& monitor,
                                 MemoryBudget& budget, long partsBeforeSolver)
    : impl_(std::make_unique<Impl>(problem, monitor, budget, partsBeforeSolver)) {}

LeastCostSolver::~LeastCostSolver() = default;

std::optional<LeastCostCover> LeastCostSolver::Solve(const CoverPart& part, int limit) {
    return impl_->SolveAdaptively(part, limit);
}

std::optional<LeastCostCover> LeastCostSolver::SolveWithin(const CoverPart& part, int limit,
                                                           const HardQuestion& hard) {
    return impl_->SolveWithin(part, limit, hard);
}

std::unique_ptr<KeptCoveringProgram> LeastCostSolver::KeepProgram(const CoverPart& part) {
    return impl_->KeepProgram(part);
}

void LeastCostSolver::NoteCover(const std::vector<int>& rows) {
    impl_->NoteCover(rows);
}

int LeastCostSolver::GreedyCost(const CoverPart& part) const {
    return impl_->GreedyCost(part);
}

Attempt<CoverCount> LeastCostSolver::Count(const CoverPart& part, long nodes,
                                           std::optional<int> least) {
    auto count = impl_->Count(part, nodes, least);
    if (!count)
        return GiveUpReason::PartsSpent;
    return std::move(*count);
}

long LeastCostSolver::SolverCalls() const {
    return impl_->SolverCalls();
}

void LeastCostSolver::SetProgress(std::function<void(double)> progress) {
    impl_->SetProgress(std::move(progress));
}

}  // namespace bulex
