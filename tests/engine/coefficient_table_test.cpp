#include "engine/coefficient_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "engine/stop_check.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::ColumnTexts;
using test::Minimise;
using test::RowTexts;
using test::TableOf;
using Lines = std::vector<std::string>;

// The status file of these builds answers the start line, so the check never stops them.
test::StageHarness harness;
const StageContext& stage = harness.context;

// Strike flags of rows 1..Rows()-1 over every column, one string per row.
Lines StruckRows(const Grid& grid) {
    Lines rows;
    for (int row = 1; row < grid.Rows(); ++row) {
        std::string flags;
        for (int col = 0; col < grid.Cols(); ++col)
            flags += grid.Struck(row, col) ? '1' : '0';
        rows.push_back(flags);
    }
    return rows;
}

TEST(CoefficientTableTest, SubsetsBySizeThenByDescendingNumber) {
    Grid grid;
    BuildCoefficientTable(TableOf("01101001", {"a", "b", "c"}), grid, stage);
    ASSERT_EQ(grid.Rows(), 9);
    ASSERT_EQ(grid.Cols(), 9);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(RowTexts(grid, 0),
              (Lines{"a•b•c", "a", "b", "c", "a•b", "a•c", "b•c", "a•b•c", "F"}));
    EXPECT_EQ(RowTexts(grid, 1), (Lines{"000", "0", "0", "0", "00", "00", "00", "000", "0"}));
    EXPECT_EQ(RowTexts(grid, 6), (Lines{"101", "1", "0", "1", "10", "11", "01", "101", "0"}));
    EXPECT_EQ(RowTexts(grid, 8), (Lines{"111", "1", "1", "1", "11", "11", "11", "111", "1"}));
    EXPECT_EQ(ColumnTexts(grid, 8), (Lines{"0", "1", "1", "0", "1", "0", "0", "1"}));
    // Widths count characters: "a•b" is three.
    const int widths[] = {675, 350, 350, 350, 405, 405, 405, 675, 350};
    for (int col = 0; col < 9; ++col) {
        EXPECT_EQ(grid.ColWidth(col), widths[col]) << col;
        EXPECT_EQ(grid.ColAlignment(col), kAlignCentre) << col;
    }
    for (const std::string& row : StruckRows(grid))
        EXPECT_EQ(row, "000000000");
}

TEST(CoefficientTableTest, OneAndEightArguments) {
    Grid one;
    BuildCoefficientTable(TableOf("10"), one, stage);
    ASSERT_EQ(one.Rows(), 3);
    ASSERT_EQ(one.Cols(), 3);
    EXPECT_EQ(RowTexts(one, 0), (Lines{"X1", "X1", "F"}));
    EXPECT_EQ(RowTexts(one, 1), (Lines{"0", "0", "1"}));
    EXPECT_EQ(RowTexts(one, 2), (Lines{"1", "1", "0"}));

    Grid eight;
    BuildCoefficientTable(TableOf(std::string(255, '0') + "1"), eight, stage);
    ASSERT_EQ(eight.Rows(), 257);
    ASSERT_EQ(eight.Cols(), 257);
    const std::string all = "X8•X7•X6•X5•X4•X3•X2•X1";
    EXPECT_EQ(eight.Text(0, 0), all);
    EXPECT_EQ(eight.Text(0, 255), all);
    EXPECT_EQ(eight.Text(0, 256), "F");
    EXPECT_EQ(eight.Text(0, 1), "X8");
    EXPECT_EQ(eight.Text(0, 8), "X1");
    EXPECT_EQ(eight.Text(0, 9), "X8•X7");
    EXPECT_EQ(eight.Text(256, 255), "11111111");
    EXPECT_EQ(eight.Text(256, 256), "1");
    EXPECT_EQ(eight.Text(3, 9), "00");
    EXPECT_EQ(eight.ColWidth(255), 135 * 23);
}

TEST(CoefficientTableTest, MarkingLeavesThePrimeImplicantCells) {
    struct Case {
        const char* values;
        bool negate;
        std::vector<std::string> names;
        Lines struck;  // rows 1..4, columns 0..4
    };
    const Case cases[] = {
        // Prime implicants x0 (X1 = 0) and 1x (X2 = 1); columns X2, X1, X2•X1, F.
        {"1011", false, {}, {"01010", "01110", "00010", "00110"}},
        // The negation's implicant 01 clears one cell of X2•X1.
        {"1011", true, {}, {"01110", "01100", "01110", "01110"}},
        // Don't-care rows are cleared too: x0 and 1x again.
        {"10--", false, {}, {"01010", "01110", "00010", "00110"}},
        // Two arguments named alike: both "a" columns match both implicants.
        {"1011", false, {"a", "a"}, {"00010", "00010", "00010", "00010"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + (c.negate ? " negated" : ""));
        const auto run = Minimise(c.values, c.negate ? test::Negated() : RunParams{}, c.names);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        EXPECT_EQ(StruckRows(run->tables.grid31), c.struck);
        EXPECT_EQ(ColumnTexts(run->tables.grid31, 4),
                  (Lines{std::string(1, c.values[0]), std::string(1, c.values[1]),
                         std::string(1, c.values[2]), std::string(1, c.values[3])}));
        for (int col = 0; col < 5; ++col)
            EXPECT_FALSE(run->tables.grid31.Struck(0, col));
    }
}

TEST(CoefficientTableTest, BuildingAnewClearsEveryStrikeMark) {
    const auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    Grid grid = run->tables.grid31;
    ASSERT_TRUE(grid.Struck(1, 1));
    BuildCoefficientTable(TableOf("1011"), grid, stage);
    ASSERT_EQ(grid.Rows(), 5);
    for (const std::string& row : StruckRows(grid))
        EXPECT_EQ(row, "00000");
}

// The unstruck coefficient cells are exactly where a prime implicant, in its own column,
// takes the value 1.
TEST(CoefficientTableTest, UnstruckCellsAreThePrimeImplicantsOnes) {
    std::mt19937 random(21);
    int checked = 0;
    for (int i = 0; i < 24; ++i) {
        const int n = 1 + i % 5;
        std::string values;
        for (int s = 0; s < (1 << n); ++s)
            values += "01-"[random() % 3];
        const auto run = Minimise(values, i % 3 == 0 ? test::Negated() : RunParams{});
        if (run->ending != RunEnding::Normal)
            continue;
        ++checked;
        SCOPED_TRACE(values);
        std::vector<int> subsets;
        for (int m = 1; m < (1 << n); ++m)
            subsets.push_back(m);
        std::stable_sort(subsets.begin(), subsets.end(), [](int a, int b) {
            const int pa = std::popcount(static_cast<unsigned>(a));
            const int pb = std::popcount(static_cast<unsigned>(b));
            return pa != pb ? pa < pb : a > b;
        });
        const Grid& grid = run->tables.grid31;
        ASSERT_EQ(grid.Cols(), (1 << n) + 1);
        for (int s = 1; s < (1 << n); ++s) {
            for (int set = 0; set < (1 << n); ++set) {
                const bool kept =
                    std::any_of(run->data.primeImplicants.begin(), run->data.primeImplicants.end(),
                                [&](Term p) {
                                    return p.mask == subsets[static_cast<std::size_t>(s - 1)] &&
                                           CoversSet(p, set);
                                });
                EXPECT_EQ(grid.Struck(set + 1, s), !kept) << "set " << set << " column " << s;
            }
        }
        for (int row = 0; row <= (1 << n); ++row) {
            EXPECT_FALSE(grid.Struck(row, 0));
            EXPECT_FALSE(grid.Struck(row, 1 << n));
        }
    }
    EXPECT_GT(checked, 15);
}

}  // namespace
}  // namespace bulex
