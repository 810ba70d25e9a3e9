#pragma once

#include <concepts>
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

// The skeleton both branch and bounds share, least_cost_solver (one cover of least cost) and
// tied_covers (every cover of least cost). Each supplies, by name:
//   Answer                          its answer for a part, with a member `cost`;
//   Solve(part, limit)              the answer within the limit of any part, reduced first;
//   SolvePart(part, bound, limit)   the answer of a reduced part whose bound is known;
//   EveryCombination(part)          the answer of a small part, from all subsets of its rows;
//   AddTaken(covers, taken)         rows that every cover holds, added to an answer;
//   Join(result, covers)            the answer of an independent part, added to result.
template <typename Search>
concept PartSearch = requires(Search& search, const CoverPart& part, const CoverBound& bound,
                              int limit, typename Search::Answer& answer,
                              const std::vector<int>& taken) {
    { answer.cost } -> std::convertible_to<int>;
    { search.Solve(part, limit) } -> std::same_as<std::optional<typename Search::Answer>>;
    {
        search.SolvePart(part, bound, limit)
        } -> std::same_as<std::optional<typename Search::Answer>>;
    { search.EveryCombination(part) } -> std::same_as<typename Search::Answer>;
    search.AddTaken(answer, taken);
    search.Join(answer, answer);
};

// What the bound settles of a part before a branching: no covers where it passes the limit;
// where it takes or drops rows, the covers of what is left with the rows taken added.
// Unknown where it settles nothing: then the part is branched on.
template <PartSearch Search>
Settled<typename Search::Answer> SettleByBound(Search& search, const CoverBounds& bounds,
                                               const CoverPart& part, const CoverBound& bound,
                                               int limit) {
    using Answer = typename Search::Answer;
    if (CoverBounds::Ceiling(bound.value) > limit)
        return Settled<Answer>::Of(std::nullopt);
    const FixedRows fixed = bounds.Fix(part, bound, limit);
    if (!fixed.taken.empty()) {
        std::optional<Answer> sub = search.Solve(fixed.rest, limit - fixed.takenCost);
        if (sub) {
            sub->cost += fixed.takenCost;
            search.AddTaken(*sub, fixed.taken);
        }
        return Settled<Answer>::Of(std::move(sub));
    }
    if (fixed.dropped)
        return Settled<Answer>::Of(search.Solve(fixed.rest, limit));
    return Settled<Answer>::Unknown();
}

// The covers of a reduced part within `limit`, part after part: small parts are settled by
// trying every subset of their rows; the others get a bound first (`bounds.Lower`), so that
// the sum of all bounds can cut the search short, and are then searched. `result` starts as
// the forced rows' covers.
template <PartSearch Search>
std::optional<typename Search::Answer> SearchParts(Search& search,
                                                   const ReducedCoverProblem& reduced, int limit,
                                                   typename Search::Answer result,
                                                   CoverBounds& bounds) {
    using Answer = typename Search::Answer;
    std::vector<std::optional<Answer>> settled;
    std::vector<CoverBound> lower;
    int boundSum = 0;
    for (const auto& part : reduced.parts) {
        if (part.rows.Count() <= kSmallPart) {
            settled.push_back(search.EveryCombination(part));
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
        const auto part = settled[c] ? settled[c]
                                     : search.SolvePart(reduced.parts[c], lower[c],
                                                        limit - result.cost - boundSum);
        if (!part)
            return std::nullopt;
        result.cost += part->cost;
        search.Join(result, *part);
    }
    return result;
}

}  // namespace bulex
