// Combination numbers of 65 to 100 positions, where they span two words and more, against the
// compiler's 128-bit integers.

#include "engine/search/combination_number.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace bulex {
namespace {

__extension__ using Wide = unsigned __int128;

Wide PowerOf2(int exponent) {
    return Wide{1} << exponent;
}

std::vector<int> PositionsOf(Wide value, int k) {
    std::vector<int> positions;
    for (int p = 0; p < k; ++p) {
        if (value >> (k - 1 - p) & 1)
            positions.push_back(p);
    }
    return positions;
}

CombinationNumber NumberOf(Wide value, int k) {
    return CombinationNumber::Of(k, PositionsOf(value, k));
}

std::string Hex(Wide value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789abcdef"[static_cast<int>(value & 15)]);
        value >>= 4;
    } while (value != 0);
    return digits;
}

// Values at the words' edges, where carries and borrows cross, and random ones.
std::vector<Wide> Values(int k, std::mt19937_64& random) {
    const Wide top = PowerOf2(k) - 1;
    std::vector<Wide> values{0,
                             1,
                             PowerOf2(32) - 1,
                             PowerOf2(64) - 1,
                             PowerOf2(64),
                             PowerOf2(64) + 1,
                             top - (PowerOf2(32) - 1),
                             top - 1,
                             top};
    for (int i = 0; i < 6; ++i)
        values.push_back((Wide{random()} << 64 | random()) & top);
    return values;
}

const int kPositions[] = {65, 80, 96, 100};

TEST(CombinationNumberTest, PositionsRemaindersAndOrderAsWideIntegers) {
    std::mt19937_64 random(65);
    for (const int k : kPositions) {
        const std::vector<Wide> values = Values(k, random);
        for (const Wide a : values) {
            SCOPED_TRACE(std::to_string(k) + " " + Hex(a));
            const CombinationNumber number = NumberOf(a, k);
            EXPECT_EQ(number.PositionCount(), k);
            for (int p = 0; p < k; ++p)
                EXPECT_EQ(number.Has(p), (a >> (k - 1 - p) & 1) == 1) << p;
            for (const std::uint32_t m : {1u, 2u, 3u, 35000u, 4294967291u, 4294967295u})
                EXPECT_EQ(number.Remainder(m), static_cast<std::uint32_t>(a % m)) << m;
            for (const Wide b : values) {
                EXPECT_EQ(number < NumberOf(b, k), a < b) << Hex(b);
                EXPECT_EQ(number == NumberOf(b, k), a == b) << Hex(b);
            }
        }
        for (int e = 0; e < k; ++e)
            EXPECT_EQ(CombinationNumber::PowerOfTwo(k, e), NumberOf(PowerOf2(e), k)) << e;
    }
}

TEST(CombinationNumberTest, SumsAndDifferencesAsWideIntegers) {
    std::mt19937_64 random(100);
    for (const int k : kPositions) {
        const Wide top = PowerOf2(k) - 1;
        for (const Wide a : Values(k, random)) {
            for (const Wide d : {Wide{0}, Wide{1}, Wide{2}, Wide{35000}, PowerOf2(32) - 1,
                                 Wide{random() & 0xFFFFFFFFu}}) {
                SCOPED_TRACE(std::to_string(k) + " " + Hex(a) + " " + Hex(d));
                const auto value = static_cast<std::uint32_t>(d);

                CombinationNumber sum = NumberOf(a, k);
                const bool fits = a + d <= top;
                EXPECT_EQ(sum.Add(value), fits);
                if (fits) {
                    EXPECT_EQ(sum, NumberOf(a + d, k));
                } else {
                    EXPECT_GT(sum, NumberOf(top, k));  // past the last number, still ordered
                    EXPECT_EQ(sum.Remainder(4294967291u),
                              static_cast<std::uint32_t>((a + d) % 4294967291u));
                }

                CombinationNumber difference = NumberOf(a, k);
                EXPECT_EQ(difference.Subtract(value), d <= a);
                if (d <= a) {
                    EXPECT_EQ(difference, NumberOf(a - d, k));
                }
            }
        }
    }
}

}  // namespace
}  // namespace bulex
