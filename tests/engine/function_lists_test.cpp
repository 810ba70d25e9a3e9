/*
 * Checks the fresh truth table and the lists that a run derives from it. A table is built from a
 * literal string of values in set order; BuildFunctionLists then reads it together with the target
 * value already stored in RunData, and fills in the argument names, set numbers and terms.
 * CountSets gives the two list lengths from the table alone, so the tests compare it with the same
 * expected lists.
 */
#include "engine/function_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::TableOf;
using test::TermStrings;

// Row 0 is the header and column 0 the set number, which is why two arguments give 5 rows and 4
// columns.
TEST(TruthTableTest, FreshTableHoldsEverySetWithValueZero) {
    const TruthTable table = BuildTruthTable(2, {"a", "b"});
    ASSERT_EQ(table.Rows(), 5);
    ASSERT_EQ(table.Cols(), 4);
    EXPECT_EQ(table.ArgumentCount(), 2);
    const std::vector<std::vector<std::string>> expected = {
        {"", "a", "b", "F"},  {"0", "0", "0", "0"}, {"1", "0", "1", "0"},
        {"2", "1", "0", "0"}, {"3", "1", "1", "0"},
    };
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_EQ(table.Text(row, col),
                      expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
                << row << "," << col;
        }
    }
    EXPECT_EQ(NumberedNames(3), (std::vector<std::string>{"X3", "X2", "X1"}));
    EXPECT_EQ(LetterNames(3), (std::vector<std::string>{"a", "b", "c"}));
}

// A don't-care set joins the terms to be glued for either target but is not a target set. For
// "1-01" and target 0, set 1 ("-") and set 2 ("0") give terms 01 and 10, while only set 2 has to
// be covered.
TEST(FunctionListsTest, CountsAndListsFollowTheTargetValue) {
    // Sets 0..3 valued 1, -, 0, 1.
    const TruthTable table = TableOf("1-01");
    struct Case {
        char target;
        std::vector<int> termSets;
        std::vector<int> targetSets;
        std::vector<std::string> initialTerms;
    };
    const Case cases[] = {
        {'1', {0, 1, 3}, {0, 3}, {"00", "01", "11"}},
        {'0', {1, 2}, {2}, {"01", "10"}},
    };
    for (const Case& c : cases) {
        const SetCounts counts = CountSets(table, c.target);
        EXPECT_EQ(counts.termSetCount, static_cast<int>(c.termSets.size()));
        EXPECT_EQ(counts.targetSetCount, static_cast<int>(c.targetSets.size()));
        RunData data;
        data.targetValue = c.target;
        BuildFunctionLists(table, data);
        EXPECT_EQ(data.n, 2);
        EXPECT_EQ(data.names, (std::vector<std::string>{"X2", "X1"}));
        EXPECT_EQ(data.termSets, c.termSets) << c.target;
        EXPECT_EQ(data.targetSets, c.targetSets) << c.target;
        EXPECT_EQ(TermStrings(data.initialTerms, 2), c.initialTerms) << c.target;
        ASSERT_EQ(data.targetTerms.size(), c.targetSets.size());
        for (std::size_t k = 0; k < c.targetSets.size(); ++k) {
            // The terms run parallel to targetSets: entry k is the term of the k-th target set.
            EXPECT_EQ(data.targetTerms[k], SetTerm(2, c.targetSets[k]));
        }
    }
}

// Only the exact text "1" counts here: "1 " with its trailing blank is not the target and "--" is
// not a don't-care. Set 3 keeps its "0", so set 2 alone makes up both counts.
TEST(FunctionListsTest, ValuesAreComparedAsWholeTexts) {
    TruthTable table = TableOf("0000");
    table.SetValue(0, "1 ");
    table.SetValue(1, "--");
    table.SetValue(2, "1");
    const SetCounts counts = CountSets(table, '1');
    EXPECT_EQ(counts.termSetCount, 1);
    EXPECT_EQ(counts.targetSetCount, 1);
}

TEST(FunctionListsTest, OneArgumentHasTwoSets) {
    RunData data;
    BuildFunctionLists(TableOf("01", {"p"}), data);
    EXPECT_EQ(data.n, 1);
    EXPECT_EQ(data.names, std::vector<std::string>{"p"});
    EXPECT_EQ(data.targetSets, std::vector<int>{1});
    EXPECT_EQ(TermStrings(data.targetTerms, 1), std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace bulex
