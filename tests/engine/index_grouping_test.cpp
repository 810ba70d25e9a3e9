/*
 * Checks the step that reorders each gluing column of Grid21 by group number, the count of target
 * values in a term, and puts a separator between groups. GroupingStage glues a function, records
 * the state and then groups, so a test can compare both sides of the step. Fixed cases pin exact
 * columns and row counts; random functions are checked against an expectation rebuilt from the
 * gluing columns in the run data.
 */
#include "engine/index_grouping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "glued_function.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::ColumnTexts;
using test::TableOf;
using Lines = std::vector<std::string>;

const std::string kSep = "-------";

// Gluing, then index grouping; keeps Grid11 and the row count as gluing left them.
struct GroupingStage : test::GluedFunction {
    Grid grid11BeforeGrouping;
    int rowsBeforeGrouping = 0;

    GroupingStage(std::string_view values, char target,
                  GluingOutputMode mode = GluingOutputMode::Short)
        : GluedFunction(values, mode, target) {
        // Both records must be taken here, after the base constructor has glued and before
        // GroupGluingColumns runs; later they would hold the grouped state and the comparisons
        // would prove nothing.
        grid11BeforeGrouping = tables.Grid11;
        rowsBeforeGrouping = tables.Grid21.Rows();
        GroupGluingColumns(data, tables, context);
    }
};

TEST(IndexGroupingTest, ColumnsAreRegroupedByIndex) {
    using enum GluingOutputMode;
    struct Case {
        const char* values;
        char target;
        GluingOutputMode mode;
        std::vector<Lines> columns;
        int rows;
    };
    // The row count is the longest column, separators included, plus one header row. In the first
    // case five terms and three separators make 8 lines, hence 9 rows.
    const Case cases[] = {
        // Initial terms 000, 001, 011, 100, 111.
        {"11011001",
         '1',
         Short,
         {{"000", kSep, "001", "100", kSep, "011", kSep, "111"},
          {"00x", "x00", kSep, "0x1", kSep, "x11"}},
         9},
        // One group: the old order, no separator, and the row count stays.
        {"0110", '1', Short, {{"01", "10"}}, 3},
        // The negation groups by the number of zeros.
        {"00001111",
         '0',
         Short,
         {{"011", kSep, "001", "010", kSep, "000"}, {"0x1", "01x", kSep, "00x", "0x0"}, {"0xx"}},
         7},
        // x1x holds no zero: group 0.
        {"11001100",
         '0',
         Short,
         {{"111", kSep, "011", "110", kSep, "010"}, {"x11", "11x", kSep, "01x", "x10"}, {"x1x"}},
         7},
        // Repeats land in the same group, in their order, not merged.
        {"00001111",
         '1',
         Full,
         {{"100", kSep, "101", "110", kSep, "111"},
          {"10x", "1x0", kSep, "1x1", "11x"},
          {"1xx", "1xx"}},
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " target " + c.target);
        GroupingStage stage(c.values, c.target, c.mode);
        const Grid& g21 = stage.tables.Grid21;
        // Stops the case on a mismatch, because the loop below indexes c.columns with the grid's
        // own column numbers.
        ASSERT_EQ(g21.Cols(), static_cast<int>(c.columns.size()));
        for (int col = 0; col < g21.Cols(); ++col) {
            EXPECT_EQ(ColumnTexts(g21, col), c.columns[static_cast<std::size_t>(col)])
                << "column " << col;
        }
        EXPECT_EQ(g21.Rows(), c.rows);
        EXPECT_EQ(g21.FixedRows(), 1);
        EXPECT_EQ(stage.tables.Grid11.FixedRows(), 1);
    }
}

TEST(IndexGroupingTest, Grid11AndTheHeadersKeepTheGluingOrder) {
    GroupingStage stage("11011001", '1');
    const Grid& before = stage.grid11BeforeGrouping;
    const Grid& g11 = stage.tables.Grid11;
    ASSERT_EQ(g11.Rows(), before.Rows());
    ASSERT_EQ(g11.Cols(), before.Cols());
    for (int col = 0; col < g11.Cols(); ++col) {
        EXPECT_EQ(ColumnTexts(g11, col, 0), ColumnTexts(before, col, 0)) << col;
    }
    EXPECT_EQ(test::RowTexts(stage.tables.Grid21, 0), (Lines{"3-й ранг", "2-й ранг"}));
    // 011 still stands before 100 here, although grouping puts 100 first in Grid21: it has a
    // single one, 011 has two.
    EXPECT_EQ(ColumnTexts(g11, 0),
              (Lines{"-X3•-X2•-X1", "-X3•-X2•X1", "-X3•X2•X1", "X3•-X2•-X1", "X3•X2•X1"}));
}

// Counts whichever value is the target, so with target '0' it counts zeros: "0x1" gives 1. An x
// never counts, as it equals neither target.
int Ones(const std::string& s, char target) {
    return static_cast<int>(std::count(s.begin(), s.end(), target));
}

// On random functions every grouped column is its gluing column, stably sorted by group
// number, with one separator wherever the group number changes.
TEST(IndexGroupingTest, GroupedColumnIsAStableSortWithSeparators) {
    // The fixed seed gives the same tables on each run, so a failure can be reproduced.
    std::mt19937 random(5);
    for (int i = 0; i < 24; ++i) {
        // Cycles through 2 to 6 arguments. In the table built below, '1' is twice as likely as '0'
        // or '-'.
        const int n = 2 + i % 5;
        std::string values;
        for (int s = 0; s < (1 << n); ++s)
            values += "01-1"[random() % 4];
        const char target = i % 2 ? '1' : '0';
        if (CountSets(TableOf(values), target).termSetCount == 0)
            continue;
        SCOPED_TRACE(values + " target " + target);
        // Full mode falls on i = 3, 7, 11 and so on; these are odd, so it is paired with target
        // '1'.
        GroupingStage stage(values, target,
                            i % 4 == 3 ? GluingOutputMode::Full : GluingOutputMode::Short);
        int longest = 0;
        for (std::size_t c = 0; c < stage.data.gluingColumns.size(); ++c) {
            Lines terms = test::TermStrings(stage.data.gluingColumns[c], n);
            // The sort has to be stable: std::sort may reorder terms with equal counts, and the
            // expected column would then differ from the gluing order inside a group.
            std::stable_sort(terms.begin(), terms.end(), [&](const auto& a, const auto& b) {
                return Ones(a, target) < Ones(b, target);
            });
            Lines expected;
            for (std::size_t k = 0; k < terms.size(); ++k) {
                // The k > 0 test keeps the first term from reading before the start and from
                // getting a separator above it.
                if (k > 0 && Ones(terms[k], target) != Ones(terms[k - 1], target)) {
                    expected.push_back(kSep);
                }
                expected.push_back(terms[k]);
            }
            longest = std::max(longest, static_cast<int>(expected.size()));
            EXPECT_EQ(ColumnTexts(stage.tables.Grid21, static_cast<int>(c)), expected) << c;
        }
        // Grouping may add rows for the separators but must not remove any, hence the larger of
        // the old count and the longest column plus its header.
        EXPECT_EQ(stage.tables.Grid21.Rows(), std::max(stage.rowsBeforeGrouping, longest + 1));
    }
}

}  // namespace
}  // namespace bulex
