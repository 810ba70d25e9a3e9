#include "tied_covers.h"

#include "cost_memo.h"
#include "cover_bounds.h"
#include "part_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>

namespace bulex {

namespace {

// Half the largest int, so that two such costs still add without overflow.
constexpr int kUnbounded = std::numeric_limits<int>::max() / 2;

class Solver {
public:
    Solver(const CoverProblem& problem, FamilyDiagram& families, SearchMonitor& monitor,
           MemoryBudget& budget, const std::function<void(double)>& progress, long work)
        : problem_(problem),
          families_(families),
          monitor_(monitor),
          budget_(budget),
          progress_(progress),
          workLeft_(work) {}

    // Every cover of least cost of the part, when that cost is at most `limit`.
    std::optional<PartCovers> Solve(CoverPart part, int limit) {
        monitor_.Poll();
        workLeft_ -= part.rows.Count();
        if (workLeft_ < 0)
            throw GivingUp{GiveUpReason::WorkSpent};
        if (families_.Full())
            throw GivingUp{GiveUpReason::DiagramFull};
        const ReducedCoverProblem reduced = ReduceCoverProblem(problem_, std::move(part));
        if (!reduced.feasible || reduced.forcedCost > limit)
            return std::nullopt;
        return SearchParts(*this, reduced, limit,
                           PartCovers{reduced.forcedCost, families_.Single(reduced.forced)},
                           bounds_);
    }

    int GreedyCost(const CoverPart& part) const { return bounds_.Greedy(part); }

    // The steps of the skeleton in part_search.h.
    using Answer = PartCovers;

    std::optional<PartCovers> SolvePart(const CoverPart& part, const CoverBound& bound, int limit) {
        // The limit goes with the part, because an answer of no cover holds only for the limit it
        // was searched with.
        return solved_.Recall(part, limit, [&] { return Branch(part, bound, limit); });
    }

    // Every cover of least cost of a small part, from all subsets of its rows.
    PartCovers EveryCombination(const CoverPart& part) {
        PartCovers found{kUnbounded, FamilyDiagram::kEmpty};
        ForEachCoveringSubset(problem_, part, [&](const std::vector<int>& members, int cost) {
            if (cost > found.cost)
                return;
            // A cheaper cover makes all those gathered so far useless; an equal one is added
            // below. If nothing covers the part, the cost stays kUnbounded with an empty family.
            if (cost < found.cost)
                found = {cost, FamilyDiagram::kEmpty};
            found.covers = families_.Union(found.covers, families_.Single(members));
        });
        return found;
    }

    void AddTaken(PartCovers& covers, const std::vector<int>& taken) {
        covers.covers = families_.Join(covers.covers, families_.Single(taken));
    }
    void Join(PartCovers& result, const PartCovers& covers) {
        result.covers = families_.Join(result.covers, covers.covers);
    }

private:
    const OpenSets& Covers(int row) const { return problem_.rowCovers[Index(row)]; }
    int Cost(int row) const { return problem_.rowCost[Index(row)]; }

    // Rows that the bound shows to lie in no cover within the limit are dropped, rows that
    // it shows to lie in every such cover are taken; otherwise branch i takes the branching
    // set's i-th candidate and none of the earlier ones, so every cover is reached once.
    std::optional<PartCovers> Branch(const CoverPart& part, const CoverBound& bound, int limit) {
        const auto settled = SettleByBound(*this, bounds_, part, bound, limit);
        if (settled.known)
            return settled.answer;
        CoverPart rest = part;
        PartCovers found{limit, FamilyDiagram::kEmpty};
        const std::vector<int> rows = bounds_.BranchRows(part);
        ++branchDepth_;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = rows[i];
            if (branchDepth_ == 1)
                progress_(static_cast<double>(i) / static_cast<double>(rows.size()));
            rest.rows.Reset(row);
            if (Cost(row) > found.cost)
                continue;
            const auto sub =
                Solve(CoverPart{rest.rows, part.sets & ~Covers(row)}, found.cost - Cost(row));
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

    const CoverProblem& problem_;
    FamilyDiagram& families_;
    SearchMonitor& monitor_;
    MemoryBudget& budget_;
    const std::function<void(double)>& progress_;
    long workLeft_;
    int branchDepth_ = 0;  // branching loops under way: the outermost one shows progress
    // The answers hold a node of the diagram, whose nodes are counted apart.
    CostMemo<PartCovers> solved_{budget_, [](const PartCovers&) { return std::size_t{0}; }};
    // Built from problem_, so it must stay declared after it.
    CoverBounds bounds_{problem_};
};

}  // namespace

Attempt<PartCovers> TiedCovers(const CoverProblem& problem, const CoverPart& part,
                               FamilyDiagram& families, SearchMonitor& monitor,
                               MemoryBudget& budget, const std::function<void(double)>& progress,
                               long work) {
    Solver solver(problem, families, monitor, budget, progress, work);
    try {
        // The greedy cost is that of an actual cover, so some cover fits the limit and the
        // optional can be read. It also prunes from the first branch on.
        PartCovers covers = *solver.Solve(part, solver.GreedyCost(part));
        // Joins and unions after the last check in Solve may have filled the diagram, so its
        // family is not returned as complete. A SearchStopped is not caught here and ends the
        // whole search.
        if (families.Full())
            return GiveUpReason::DiagramFull;
        return covers;
    } catch (const GivingUp& givingUp) {
        return givingUp.reason;
    }
}

}  // namespace bulex
