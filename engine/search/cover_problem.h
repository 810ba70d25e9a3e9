#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "open_sets.h"

namespace bulex {

// Rows, positions and sets are ints; the vectors indexed by them take a size_t.
inline std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// A set of rows (positions) of any size.
class RowSet {
public:
    RowSet() = default;
    explicit RowSet(std::size_t size) : words_((size + 63) / 64, 0) {}

    bool Test(int row) const { return words_[Word(row)] >> (row % 64) & 1; }
    void Set(int row) { words_[Word(row)] |= std::uint64_t{1} << (row % 64); }
    void Reset(int row) { words_[Word(row)] &= ~(std::uint64_t{1} << (row % 64)); }
    int Count() const;
    // Calls f(row) for every row in ascending order.
    template <typename F>
    void ForEach(F f) const {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            for (std::uint64_t word = words_[w]; word != 0; word &= word - 1) {
                f(static_cast<int>(w * 64) + std::countr_zero(word));
            }
        }
    }
    // Calls f(row) for every row in both sets, in ascending order.
    template <typename F>
    void ForEachCommon(const RowSet& other, F f) const {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            for (std::uint64_t word = words_[w] & other.words_[w]; word != 0; word &= word - 1)
                f(static_cast<int>(w * 64) + std::countr_zero(word));
        }
    }
    RowSet operator&(const RowSet& other) const;
    RowSet& operator&=(const RowSet& other);
    RowSet& operator|=(const RowSet& other);
    // Rows in both sets: how many, and the first of them (-1 when none).
    int CountCommon(const RowSet& other) const;
    int FirstCommon(const RowSet& other) const;
    const std::vector<std::uint64_t>& Words() const { return words_; }

private:
    static std::size_t Word(int row) { return static_cast<std::size_t>(row / 64); }
    std::vector<std::uint64_t> words_;
};

// The table the search works on: the free implicants (rows, by position) with their additive
// costs, against the open sets.
struct CoverProblem {
    CoverProblem(std::vector<OpenSets> rowCovers, std::vector<int> rowCost, OpenSets allOpen);

    std::vector<OpenSets> rowCovers;  // per position: the open sets it covers
    std::vector<int> rowCost;         // per position: its share of a cover's complexity
    OpenSets allOpen;
    std::vector<RowSet> candidates;         // per open set: the rows that cover it
    std::vector<std::vector<int>> rowSets;  // per position: the open sets it covers, ascending

    int RowCount() const { return static_cast<int>(rowCovers.size()); }
};

// A part of the table: these rows against these sets.
struct CoverPart {
    RowSet rows;
    OpenSets sets;
};

// The words of a part's rows and sets: what the searches remember it by.
inline std::vector<std::uint64_t> PartKey(const CoverPart& part) {
    const std::vector<std::uint64_t>& rows = part.rows.Words();
    const OpenSets::Words& sets = part.sets.AllWords();
    std::vector<std::uint64_t> key;
    key.reserve(rows.size() + sets.size());  // exactly: the memos hold millions of keys
    key.insert(key.end(), rows.begin(), rows.end());
    key.insert(key.end(), sets.begin(), sets.end());
    return key;
}

// The hash of a part's key, for the memos of both searches.
struct PartKeyHash {
    std::size_t operator()(const std::vector<std::uint64_t>& key) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const auto word : key)
            h = (h ^ word) * 0x100000001B3ull + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

// A part after the reductions that keep every cover of least cost: rows that alone cover
// some set are forced; rows that can be in no cover of least cost are dropped; sets implied by
// others are dropped; what remains falls apart into independent parts. Where only the
// least cost matters, rows that another row as cheap covers as well go too.
struct ReducedCoverProblem {
    bool feasible = true;     // false when some set has no row left
    std::vector<int> forced;  // positions in every cover of least cost, ascending
    int forcedCost = 0;
    std::vector<CoverPart> parts;
};

enum class Ties { Keep, Drop };
ReducedCoverProblem ReduceCoverProblem(const CoverProblem& problem, CoverPart part,
                                       Ties ties = Ties::Keep);

// The whole table as one part.
CoverPart WholeProblem(const CoverProblem& problem);

}  // namespace bulex
