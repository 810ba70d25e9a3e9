#pragma once

#include <cstdint>
#include <vector>

namespace bulex {

// The number of a combination of K positions: position p (0-based) is bit K - 1 - p, so the
// first position is the most significant. Only the little arithmetic the search needs.
class CombinationNumber {
public:
    explicit CombinationNumber(int k);
    static CombinationNumber Of(int k, const std::vector<int>& positions);
    static CombinationNumber PowerOfTwo(int k, int exponent);

    int PositionCount() const { return k_; }
    bool Has(int position) const;
    // False when the result leaves 0 .. 2^K - 1; a sum stays comparable up to 2^(K+64).
    bool Add(std::uint32_t value);
    bool Subtract(std::uint32_t value);
    // The number modulo m.
    std::uint32_t Remainder(std::uint32_t m) const;

    friend bool operator==(const CombinationNumber&, const CombinationNumber&) = default;
    friend auto operator<=>(const CombinationNumber& a, const CombinationNumber& b) {
        for (std::size_t w = a.words_.size(); w-- > 0;) {
            if (a.words_[w] != b.words_[w])
                return a.words_[w] <=> b.words_[w];
        }
        return std::strong_ordering::equal;
    }

private:
    bool Bit(int index) const { return words_[Word(index)] >> (index % 64) & 1; }
    static std::size_t Word(int index) { return static_cast<std::size_t>(index / 64); }
    bool FitsK() const;

    int k_;
    std::vector<std::uint64_t> words_;  // little-endian
};

}  // namespace bulex
