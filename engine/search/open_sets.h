/*
 * Holds a fixed-size set of small integers as a bit mask and does set algebra on it a word at a
 * time. An index splits into a word (index / 64) and a bit within it (index % 64), and the
 * single-bit calls, the scans and the counting all rest on that split. The compound operators
 * change the object in place through one shared loop, and the binary ones work on a copy. Indexes
 * are not range-checked, so callers keep them below the size.
 */
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace bulex {

// The open target sets a combination must cover: at most 2^8 of them, one bit each, in four
// words that the search reads directly (memo keys, scans of the members).
class OpenSets {
public:
    // A multiple of 64, so no word has spare bits and neither Count nor the complement needs a
    // mask. None and the constructor from `low` spell out four words and must change along with
    // this.
    static constexpr std::size_t kSize = 256;
    using Words = std::array<std::uint64_t, kSize / 64>;

    constexpr OpenSets() = default;
    // The sets 0..63 as the bits of `low`.
    constexpr explicit OpenSets(std::uint64_t low) : words_{low, 0, 0, 0} {}

    static constexpr std::size_t Size() { return kSize; }
    bool Test(std::size_t set) const { return words_[set / 64] >> (set % 64) & 1; }
    bool operator[](std::size_t set) const { return Test(set); }
    OpenSets& Set(std::size_t set) {
        words_[set / 64] |= Bit(set);
        return *this;
    }
    OpenSets& Set(std::size_t set, bool on) { return on ? Set(set) : Reset(set); }
    OpenSets& Reset(std::size_t set) {
        words_[set / 64] &= ~Bit(set);
        return *this;
    }

    bool None() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }
    bool Any() const { return !None(); }
    std::size_t Count() const {
        std::size_t total = 0;
        for (const std::uint64_t word : words_)
            total += static_cast<std::size_t>(std::popcount(word));
        return total;
    }

    // The first member from `from` on, or Size() when there is none.
    std::size_t FindFrom(std::size_t from) const {
        // Only the first word is masked, to hide members below `from`: from 70, word 1 loses its
        // bits 0 to 5, and later words are read whole. A `from` of 256 or more skips the loop and
        // gives kSize.
        for (std::size_t w = from / 64; w < words_.size(); ++w) {
            std::uint64_t word = words_[w];
            if (w == from / 64)
                word &= ~std::uint64_t{0} << (from % 64);
            if (word != 0)
                return w * 64 + static_cast<std::size_t>(std::countr_zero(word));
        }
        return kSize;
    }
    std::size_t FindFirst() const { return FindFrom(0); }
    std::size_t FindNext(std::size_t set) const {
        return set + 1 >= kSize ? kSize : FindFrom(set + 1);
    }

    // Calls f(set) for every member, in ascending order.
    template <typename F>
    void ForEach(F f) const {
        for (std::size_t w = 0; w < words_.size(); ++w) {
            // `word` is a copy that loses its lowest set bit each round, so the loop runs once per
            // member, not once per bit.
            for (std::uint64_t word = words_[w]; word != 0; word &= word - 1)
                f(w * 64 + static_cast<std::size_t>(std::countr_zero(word)));
        }
    }

    const Words& AllWords() const { return words_; }

    // Flips all 256 bits, including those of sets a problem does not use, so mask the result with
    // the sets that matter, as in `part.sets & ~covered`.
    OpenSets operator~() const {
        return Each([](std::uint64_t a) { return ~a; });
    }
    OpenSets& operator&=(const OpenSets& other) {
        return Combine(other, [](auto a, auto b) { return a & b; });
    }
    OpenSets& operator|=(const OpenSets& other) {
        return Combine(other, [](auto a, auto b) { return a | b; });
    }
    OpenSets& operator^=(const OpenSets& other) {
        return Combine(other, [](auto a, auto b) { return a ^ b; });
    }
    friend OpenSets operator&(OpenSets a, const OpenSets& b) { return a &= b; }
    friend OpenSets operator|(OpenSets a, const OpenSets& b) { return a |= b; }
    friend OpenSets operator^(OpenSets a, const OpenSets& b) { return a ^= b; }
    friend bool operator==(const OpenSets&, const OpenSets&) = default;

private:
    // The one must be 64 bits wide: shifting a plain int by up to 63 would be undefined.
    static std::uint64_t Bit(std::size_t set) { return std::uint64_t{1} << (set % 64); }

    template <typename F>
    OpenSets Each(F f) const {
        OpenSets result;
        for (std::size_t w = 0; w < words_.size(); ++w)
            result.words_[w] = f(words_[w]);
        return result;
    }
    template <typename F>
    OpenSets& Combine(const OpenSets& other, F f) {
        for (std::size_t w = 0; w < words_.size(); ++w)
            words_[w] = f(words_[w], other.words_[w]);
        return *this;
    }

    Words words_{};
};

// A price on each open set.
using SetPrices = std::array<double, OpenSets::kSize>;

}  // namespace bulex
