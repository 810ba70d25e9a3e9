#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cost_memo.h"
#include "cover_bounds.h"
#include "cover_problem.h"

namespace bulex {

// Rows of a part up to which every subset of them costs less than a bound.
inline constexpr int kSmallPart = 9;

// Calls f(members, cost) for every subset of a small part's rows that covers its sets, in
// ascending order of the subsets as numbers (bit i for the part's i-th row); `members` are
// ascending.
template <typename F>
void ForEachCoveringSubset(const CoverProblem& problem, const CoverPart& part, F f) {
    std::vector<int> rows;
    part.rows.ForEach([&rows](int r) { rows.push_back(r); });
    const std::uint32_t subsets = 1u << rows.size();
    std::vector<int> members;
    for (std::uint32_t subset = 1; subset < subsets; ++subset) {
        OpenSets covered;
        int cost = 0;
        members.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (subset >> i & 1) {
                const auto row = static_cast<std::size_t>(rows[i]);
                covered |= problem.rowCovers[row];
                cost += problem.rowCost[row];
                members.push_back(rows[i]);
            }
        }
        if ((part.sets & ~covered).None())
            f(members, cost);
    }
}

// What the bound settles of a part before a branching: no covers where it passes the limit;
// where it takes or drops rows, the covers of what is left (`solve(rest, limit)`) with the rows
// taken added (`addTaken(covers, taken)`). Unknown where it settles nothing: then the part is
// branched on.
template <typename Covers, typename Solve, typename AddTaken>
Settled<Covers> SettleByBound(const CoverBounds& bounds, const CoverPart& part,
                              const CoverBound& bound, int limit, Solve solve, AddTaken addTaken) {
    if (CoverBounds::Ceiling(bound.value) > limit)
        return Settled<Covers>::Of(std::nullopt);
    const FixedRows fixed = bounds.Fix(part, bound, limit);
    if (!fixed.taken.empty()) {
        std::optional<Covers> sub = solve(fixed.rest, limit - fixed.takenCost);
        if (sub) {
            sub->cost += fixed.takenCost;
            addTaken(*sub, fixed.taken);
        }
        return Settled<Covers>::Of(std::move(sub));
    }
    if (fixed.dropped)
        return Settled<Covers>::Of(solve(fixed.rest, limit));
    return Settled<Covers>::Unknown();
}

// The covers of a reduced part within `limit`, part after part, as both searches
// take them: small parts are settled by trying every subset of their rows (`settle`); the
// others get a bound first (`bounds.Lower`), so that the sum of all bounds can cut the search
// short, and are then searched (`search(part, bound, limit)`). `result` starts as the
// forced rows' covers; `join(result, covers)` adds a part's. Covers has a member `cost`.
template <typename Covers, typename Settle, typename Search, typename Join>
std::optional<Covers> SearchParts(const ReducedCoverProblem& reduced, int limit, Covers result,
                                  CoverBounds& bounds, Settle settle, Search search, Join join) {
    std::vector<std::optional<Covers>> settled;
    std::vector<CoverBound> lower;
    int boundSum = 0;
    for (const auto& part : reduced.parts) {
        if (part.rows.Count() <= kSmallPart) {
            settled.push_back(settle(part));
            lower.emplace_back();
            boundSum += settled.back()->cost;
        } else {
            settled.emplace_back();
            lower.push_back(bounds.Lower(part, limit - reduced.forcedCost));
            boundSum += CoverBounds::Ceiling(lower.back().value);
        }
    }
    if (reduced.forcedCost + boundSum > limit)
        return std::nullopt;

    for (std::size_t c = 0; c < reduced.parts.size(); ++c) {
        boundSum -= settled[c] ? settled[c]->cost : CoverBounds::Ceiling(lower[c].value);
        const auto part = settled[c]
                              ? settled[c]
                              : search(reduced.parts[c], lower[c], limit - result.cost - boundSum);
        if (!part)
            return std::nullopt;
        result.cost += part->cost;
        join(result, *part);
    }
    return result;
}

}  // namespace bulex
