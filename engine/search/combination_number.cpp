/*
 * Multiword unsigned arithmetic on K-bit combination numbers, lowest word first, with carries and
 * borrows passed upwards by hand. Numbers compared with each other need the same K, because the
 * word count comes from it.
 */
#include "combination_number.h"

#include <cassert>

namespace bulex {

CombinationNumber::CombinationNumber(int k)
    : k_(k), words_(static_cast<std::size_t>(k / 64 + 2), 0) {}  // room to step past 2^K

// The order of positions does not matter and a repeated one changes nothing: K = 5 with {0, 3}
// sets bits 4 and 1, giving 18.
CombinationNumber CombinationNumber::Of(int k, const std::vector<int>& positions) {
    CombinationNumber number(k);
    for (const int p : positions) {
        const int index = k - 1 - p;
        number.words_[Word(index)] |= std::uint64_t{1} << (index % 64);
    }
    return number;
}

CombinationNumber CombinationNumber::PowerOfTwo(int k, int exponent) {
    assert(exponent >= 0 && exponent < k);
    return Of(k, {k - 1 - exponent});
}

bool CombinationNumber::Has(int position) const {
    return Bit(k_ - 1 - position);
}

bool CombinationNumber::FitsK() const {
    for (int index = k_; index < static_cast<int>(words_.size()) * 64; ++index) {
        if (Bit(index))
            return false;
    }
    return true;
}

// A wrapped word ends up smaller than before, which is the carry. On false the sum is kept, not
// rolled back, so it can still be compared.
bool CombinationNumber::Add(std::uint32_t value) {
    std::uint64_t carry = value;
    for (auto& word : words_) {
        if (carry == 0)
            break;
        const std::uint64_t before = word;
        word += carry;
        carry = word < before ? 1 : 0;
    }
    return carry == 0 && FitsK();
}

bool CombinationNumber::Subtract(std::uint32_t value) {
    std::uint64_t borrow = value;
    for (auto& word : words_) {
        if (borrow == 0)
            break;
        const std::uint64_t before = word;
        word -= borrow;
        borrow = word > before ? 1 : 0;
    }
    return borrow == 0;
}

std::uint32_t CombinationNumber::Remainder(std::uint32_t m) const {
    std::uint64_t remainder = 0;
    for (std::size_t w = words_.size(); w-- > 0;) {
        for (int half = 1; half >= 0; --half) {
            // Long division from the top, 32 bits at a time: the remainder stays below m, so
            // shifting it by 32 fits in 64 bits. For 2^32 and m = 35000 it goes 1, then 12296. m
            // must not be 0.
            remainder = (remainder << 32 | (words_[w] >> (32 * half) & 0xFFFFFFFFu)) % m;
        }
    }
    return static_cast<std::uint32_t>(remainder);
}

}  // namespace bulex
