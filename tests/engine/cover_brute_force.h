#pragma once

// Small covering tables at random and their covers of least cost by trying every subset of
// rows: the reference the search's pieces are checked against.

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/search/cover_problem.h"

namespace bulex::test {

// Rows with few cost levels, so that covers of least cost tie often; every set has a row.
inline CoverProblem RandomProblem(std::mt19937& random, int rows, int sets) {
    std::vector<OpenSets> covers(static_cast<std::size_t>(rows));
    std::vector<int> cost;
    for (auto& row : covers) {
        const int width = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < width; ++i)
            row.Set(random() % static_cast<unsigned>(sets));
        cost.push_back(1 + static_cast<int>(random() % 3) * 2);
    }
    OpenSets all;
    for (int s = 0; s < sets; ++s)
        all.Set(static_cast<std::size_t>(s));
    for (int s = 0; s < sets; ++s)
        covers[random() % covers.size()].Set(static_cast<std::size_t>(s));
    return CoverProblem(std::move(covers), std::move(cost), all);
}

// Every cover of least cost, as position lists in combination order (position 0 the most
// significant bit); none when some set has no row.
struct BruteForce {
    int least = 0;
    std::vector<std::vector<int>> covers;
};

// The covers of the part's sets by the part's rows.
inline BruteForce TryEverySubset(const CoverProblem& problem, const CoverPart& part) {
    std::vector<int> rows;
    part.rows.ForEach([&rows](int r) { rows.push_back(r); });
    const auto n = static_cast<int>(rows.size());
    BruteForce result{1 << 30, {}};
    // Ascending combination number: bit n - 1 - i of u holds the part's i-th row.
    for (std::uint32_t u = 0; u < (1u << n); ++u) {
        OpenSets covered;
        int cost = 0;
        std::vector<int> members;
        for (int i = 0; i < n; ++i) {
            if (u >> (n - 1 - i) & 1) {
                const auto row = static_cast<std::size_t>(rows[static_cast<std::size_t>(i)]);
                covered |= problem.rowCovers[row];
                cost += problem.rowCost[row];
                members.push_back(rows[static_cast<std::size_t>(i)]);
            }
        }
        if ((covered & part.sets) != part.sets || cost > result.least)
            continue;
        if (cost < result.least) {
            result.least = cost;
            result.covers.clear();
        }
        result.covers.push_back(members);
    }
    return result;
}

inline BruteForce TryEverySubset(const CoverProblem& problem) {
    return TryEverySubset(problem, WholeProblem(problem));
}

// The sets with three, four or five ones of seven, each row the sets between three ones and
// those three with two more: a table whose every row order leaves dozens of sets half-decided.
inline CoverProblem MiddleBandOfSeven() {
    std::vector<int> setOf(128, -1);
    OpenSets all;
    for (int m = 0, sets = 0; m < 128; ++m) {
        const int ones = std::popcount(static_cast<unsigned>(m));
        if (ones >= 3 && ones <= 5) {
            setOf[static_cast<std::size_t>(m)] = sets;
            all.Set(static_cast<std::size_t>(sets++));
        }
    }
    std::vector<OpenSets> rows;
    for (int low = 0; low < 128; ++low) {
        for (int free = 0; free < 128; ++free) {
            if ((low & free) != 0 || std::popcount(static_cast<unsigned>(low)) != 3 ||
                std::popcount(static_cast<unsigned>(free)) != 2)
                continue;
            OpenSets covers;
            for (int part = free;; part = (part - 1) & free) {
                covers.Set(static_cast<std::size_t>(setOf[static_cast<std::size_t>(low | part)]));
                if (part == 0)
                    break;
            }
            rows.push_back(covers);
        }
    }
    return CoverProblem(rows, std::vector<int>(rows.size(), 5), all);
}

}  // namespace bulex::test
