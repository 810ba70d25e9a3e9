#include "engine/karnaugh_map.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::Minimise;

// Reads the first character as the highest bit: "110" goes 1, 3, 6.
int FromBits(const std::string& bits) {
    int value = 0;
    for (const char bit : bits)
        value = 2 * value + (bit == '1' ? 1 : 0);
    return value;
}

// XOR leaves a one at each differing bit, so the popcount is the number of arguments that change:
// 6 ^ 4 = 2 gives 1.
int BitsDiffering(int a, int b) {
    return __builtin_popcount(static_cast<unsigned>(a ^ b));
}

class KarnaughLayoutTest : public testing::TestWithParam<int> {};

TEST_P(KarnaughLayoutTest, EachCellHoldsTheSetItsHeadingsSpell) {
    const int n = GetParam();
    const KarnaughLayout layout(n);
    EXPECT_EQ(layout.Rows() * layout.Cols(), 1 << n);
    std::set<int> seen;
    for (int row = 0; row < layout.Rows(); ++row) {
        for (int col = 0; col < layout.Cols(); ++col) {
            const std::string heading = layout.RowHeading(row) + layout.ColHeading(col);
            ASSERT_EQ(heading.size(), static_cast<std::size_t>(n));
            const int set = layout.SetAt(row, col);
            // The row heading supplies the leading bits: a row headed "1" and a column headed "10"
            // must meet at set 6.
            EXPECT_EQ(set, FromBits(heading)) << "row " << row << " col " << col;
            EXPECT_EQ(layout.RowOf(set), row);
            EXPECT_EQ(layout.ColOf(set), col);
            seen.insert(set);
        }
    }
    // With 2^n cells in the layout, 2^n distinct sets mean that no set appears twice and none is
    // left out.
    EXPECT_EQ(seen.size(), std::size_t{1} << n);
}

TEST_P(KarnaughLayoutTest, NeighbouringCellsDifferInOneArgumentAcrossTheEdgesToo) {
    const KarnaughLayout layout(GetParam());
    for (int row = 0; row < layout.Rows(); ++row) {
        for (int col = 0; col < layout.Cols(); ++col) {
            const int set = layout.SetAt(row, col);
            // With a single column the wrapped neighbour would be the cell itself, differing in 0
            // bits. The row check below needs the same guard, since one argument gives one row.
            if (layout.Cols() > 1) {
                // The remainder joins the last column to the first: for three arguments, "10" and
                // "00" differ in one bit.
                EXPECT_EQ(BitsDiffering(set, layout.SetAt(row, (col + 1) % layout.Cols())), 1);
            }
            if (layout.Rows() > 1) {
                EXPECT_EQ(BitsDiffering(set, layout.SetAt((row + 1) % layout.Rows(), col)), 1);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCount, KarnaughLayoutTest, testing::Range(1, 9),
                         testing::PrintToStringParamName());

TEST(KarnaughLayoutTest, RowsCarryTheFirstHalfOfTheArguments) {
    // An odd argument goes to the columns: three split into one row bit and two column bits, and
    // one argument leaves the row heading empty. Eight split evenly, giving 2^4 = 16 rows.
    const KarnaughLayout three(3);
    EXPECT_EQ(three.Rows(), 2);
    EXPECT_EQ(three.Cols(), 4);
    EXPECT_EQ(three.ColHeading(2), "11");
    EXPECT_EQ(three.ColHeading(3), "10");
    const KarnaughLayout one(1);
    EXPECT_EQ(one.Rows(), 1);
    EXPECT_EQ(one.RowHeading(0), "");
    EXPECT_EQ(KarnaughLayout(8).Rows(), 16);
}

// The cells a cover colours are exactly the sets its implicants hold, and its implicants
// together hold every set of the target value and none of the other value.
void ExpectCoverFits(const test::RecordedRun& run, const std::string& values) {
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    ASSERT_EQ(run.ending, RunEnding::Normal) << values;
    const char target = run.data.targetValue;
    for (std::size_t c = 0; c < run.data.minimalCovers.size(); ++c) {
        const KarnaughMap map = CoverMap(run.data, c, run.data.names);
        ASSERT_FALSE(map.cover.empty());
        for (int set = 0; set < (1 << run.data.n); ++set) {
            const std::vector<std::size_t> covering = map.CoveringImplicants(set);
            for (std::size_t i = 0; i < map.cover.size(); ++i) {
                const bool listed =
                    std::find(covering.begin(), covering.end(), i) != covering.end();
                // Compares both ways, so an implicant missing from the list fails just as one
                // wrongly listed does.
                EXPECT_EQ(listed, CoversSet(map.cover[i].term, set));
            }
            const char value = values[static_cast<std::size_t>(set)];
            if (value == target) {
                EXPECT_FALSE(covering.empty()) << values << " set " << set;
            } else if (value != '-') {
                // Sets valued '-' are left unchecked, because a cover may hold them or not.
                EXPECT_TRUE(covering.empty()) << values << " set " << set;
            }
        }
    }
}

TEST(KarnaughMapTest, WorkedExampleColoursEachCoverSeparately) {
    const auto run = Minimise("11100111");
    ASSERT_EQ(run->data.minimalCovers.size(), 2u);
    const KarnaughMap first = CoverMap(run->data, 0, run->data.names);
    std::vector<std::string> texts;
    for (const MapImplicant& implicant : first.cover)
        texts.push_back(implicant.text);
    // The terms hold sets 0 and 2, 1 and 5, and 6 and 7, which are the six ones of the table. Sets
    // 3 and 4 are its zeros, so set 3 must have no implicant.
    EXPECT_EQ(texts, (std::vector<std::string>{"-X3•-X1", "-X2•X1", "X3•X2"}));
    EXPECT_EQ(first.cover[0].colour, ImplicantColour(0));
    EXPECT_NE(first.cover[0].colour, first.cover[1].colour);
    EXPECT_EQ(first.CoveringImplicants(0), (std::vector<std::size_t>{0}));
    EXPECT_EQ(first.CoveringImplicants(1), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(first.CoveringImplicants(3).empty());
    ExpectCoverFits(*run, "11100111");
}

TEST(KarnaughMapTest, RandomFunctionsAndTheirNegationsAreCoveredExactly) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 60; ++trial) {
        const int n = 1 + trial % 6;
        std::string values;
        for (int set = 0; set < (1 << n); ++set)
            values += "01-"[random() % 3];
        if (values.find('1') == std::string::npos || values.find('0') == std::string::npos)
            continue;  // refused runs draw nothing
        // Odd trials are negated, and as n is 1 + trial % 6 they have 2, 4 or 6 arguments; plain
        // runs have 1, 3 or 5.
        const bool negate = trial % 2 == 1;
        const auto run = Minimise(values, negate ? test::Negated() : RunParams{});
        // Negation must change the target, not the stored table: ExpectCoverFits compares these
        // original values with targetValue.
        EXPECT_EQ(RunValues(run->data), std::vector<char>(values.begin(), values.end()));
        ExpectCoverFits(*run, values);
    }
}

TEST(KarnaughMapTest, AnIndexPastTheCoversDrawsTheValuesAlone) {
    const auto run = Minimise("0111");
    // "0111" has a single minimal cover, so index 5 is past the end. The names passed in must
    // appear on the map as given.
    const KarnaughMap map = CoverMap(run->data, 5, {"p", "q"});
    EXPECT_TRUE(map.cover.empty());
    EXPECT_EQ(map.values, (std::vector<char>{'0', '1', '1', '1'}));
    EXPECT_EQ(map.names, (std::vector<std::string>{"p", "q"}));
}

TEST(KarnaughMapTest, FillIsALighterShadeOfTheTextColour) {
    const Rgb colour = ImplicantColour(3);
    const Rgb fill = FillColour(colour);
    // Compares the channel sums, so the fill must be lighter overall; a single channel is not
    // checked.
    EXPECT_GT(fill.r + fill.g + fill.b, colour.r + colour.g + colour.b);
    // Colours repeat after 16, so the seventeenth implicant of a cover shares the colour of the
    // first.
    EXPECT_EQ(ImplicantColour(16), ImplicantColour(0));
}

}  // namespace
}  // namespace bulex
