/*
 * Pins down how a product term is stored, printed and compared. A Term is a pair of bit masks, the
 * first marking the arguments it fixes and the second giving their values, with argument 1 in the
 * highest of the n bits. The tests mostly write terms through TermOf as one symbol per argument,
 * where x stands for an argument the term leaves free.
 */
#include "engine/term.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::TermOf;

TEST(TermTest, ArgumentOneIsTheMostSignificantBit) {
    // The bit of argument i among n is 1 shifted left by n - i, so argument 1 of 3 gives 100 and
    // argument 3 gives 001.
    EXPECT_EQ(ArgumentBit(3, 1), 0b100);
    EXPECT_EQ(ArgumentBit(3, 3), 0b001);
    EXPECT_EQ(ArgumentBit(8, 1), 0x80);
    EXPECT_EQ(ArgumentBit(1, 1), 0x01);
    EXPECT_EQ(TermString(SetTerm(3, 6), 3), "110");
    EXPECT_EQ(TermString(SetTerm(1, 1), 1), "1");
    EXPECT_EQ(TermString(SetTerm(8, 5), 8), "00000101");
}

TEST(TermTest, TermStringWritesOneSymbolPerArgument) {
    struct Case {
        Term term;
        int n;
        const char* expected;
    };
    // For masks 1101 and 0101, arguments 1, 2 and 4 are fixed and their value bits are 0, 1 and 1,
    // which prints as 01x1.
    const Case cases[] = {
        {{0b1101, 0b0101}, 4, "01x1"}, {{0b000, 0b000}, 3, "xxx"},    {{0b111, 0b101}, 3, "101"},
        {{0xFF, 0xA5}, 8, "10100101"}, {{0x81, 0x01}, 8, "0xxxxxx1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TermString(c.term, c.n), c.expected) << c.expected;
}

TEST(TermTest, TermTextJoinsLiteralsInArgumentOrder) {
    const std::vector<std::string> numbered = {"X3", "X2", "X1"};
    const std::vector<std::string> letters = {"a", "b", "c"};
    struct Case {
        const char* symbols;
        const std::vector<std::string>* names;
        const char* expected;
    };
    // Names pair with symbols by position, and a 0 puts a minus before its name. A term that fixes
    // nothing gives an empty text.
    const Case cases[] = {
        {"0x1", &numbered, "-X3•X1"},
        {"x1x", &numbered, "X2"},
        {"111", &numbered, "X3•X2•X1"},
        {"000", &numbered, "-X3•-X2•-X1"},
        {"10x", &letters, "a•-b"},
        {"1x0", &letters, "a•-c"},  // the skipped position adds no separator
        {"xx0", &letters, "-c"},
        {"xxx", &letters, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TermText(TermOf(c.symbols), *c.names), c.expected) << c.symbols;
    }
}

TEST(TermTest, TermTextUsesNamesAsTyped) {
    EXPECT_EQ(TermText(TermOf("01"), {"ab", "Ж"}), "-ab•Ж");
    EXPECT_EQ(TermText(TermOf("1"), {"x"}), "x");
}

TEST(TermTest, LiteralCountCountsFixedPositions) {
    EXPECT_EQ(LiteralCount(TermOf("xxx")), 0);
    EXPECT_EQ(LiteralCount(TermOf("0x1")), 2);
    EXPECT_EQ(LiteralCount(TermOf("00000000")), 8);
    EXPECT_EQ(LiteralCount(TermOf("1xxxxxx0")), 2);
}

TEST(TermTest, CoversComparesFixedPositions) {
    struct Case {
        const char* a;
        const char* b;
        bool covers;
    };
    // One term covers another when each position it fixes is fixed to the same value there. So 1x0
    // does not cover 1xx, which also holds set 101.
    const Case cases[] = {
        {"1xx", "101", true}, {"1xx", "1x0", true},  {"1x0", "1xx", false},
        {"1x0", "110", true}, {"1x0", "111", false}, {"0x1", "0x1", true},
        {"xxx", "010", true}, {"x1x", "x0x", false}, {"10x", "1x0", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Covers(TermOf(c.a), TermOf(c.b)), c.covers) << c.a << " over " << c.b;
    }
}

TEST(TermTest, CoversSetTestsOneInputSet) {
    const Term t = TermOf("1x0");  // sets 100 and 110
    std::string covered;
    // Character number s of the string answers for set s, so the ones at places 4 and 6 are the
    // two sets of the term.
    for (int set = 0; set < 8; ++set)
        covered += CoversSet(t, set) ? '1' : '0';
    EXPECT_EQ(covered, "00001010");
}

}  // namespace
}  // namespace bulex
