/*
 * Runs the minimiser on short value columns and compares the cover tables it leaves: header texts,
 * marks, cell layout and the 0/1 matrix behind them. A column lists set 0 first, so "1011" makes
 * sets 0, 2 and 3 the ones to cover. Each fixed example pins exact texts or sizes, and its grids
 * are read only after the run is known to have ended as Normal. The seeded random test then
 * compares the same kind of marks with what CoversSet says of each implicant and set.
 */
#include "engine/cover_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::ColumnTexts;
using test::Minimise;
using test::RowTexts;
using Lines = std::vector<std::string>;
using Matrix = std::vector<std::vector<std::uint8_t>>;

// Body of a cover grid: one string per implicant row, "V" as 'V', empty as '.'.
Lines Marks(const Grid& grid) {
    Lines rows;
    // Row 0 and column 0 hold the headers, so the body starts at 1 both ways.
    for (int row = 1; row < grid.Rows(); ++row) {
        std::string marks;
        for (int col = 1; col < grid.Cols(); ++col) {
            const std::string& text = grid.Text(row, col);
            // Other text becomes '?', which no expected string contains, so a stray cell text
            // fails the comparison instead of passing as an empty cell.
            marks += text == "V" ? 'V' : text.empty() ? '.' : '?';
        }
        rows.push_back(marks);
    }
    return rows;
}

TEST(CoverTableTest, WorkedExampleHeadersAndMarks) {
    const auto run = Minimise("1011");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    const Grid& g12 = run->tables.Grid12;
    const Grid& g22 = run->tables.Grid22;
    EXPECT_EQ(RowTexts(g22, 0), (Lines{"", "00\r\n#0", "10\r\n#2", "11\r\n#3"}));
    EXPECT_EQ(ColumnTexts(g22, 0), (Lines{"x0", "1x"}));
    EXPECT_EQ(RowTexts(g12, 0), (Lines{"", "-X2•-X1\r\n#0", "X2•-X1\r\n#2", "X2•X1\r\n#3"}));
    EXPECT_EQ(ColumnTexts(g12, 0), (Lines{"-X1", "X2"}));
    // "x0" covers 00 and 10, "1x" covers 10 and 11, so the middle column is marked in both rows.
    EXPECT_EQ(Marks(g12), (Lines{"VV.", ".VV"}));
    EXPECT_EQ(Marks(g22), (Lines{"VV.", ".VV"}));
    EXPECT_EQ(run->data.coverMatrix, (Matrix{{1, 1, 0}, {0, 1, 1}}));
}

TEST(CoverTableTest, LayoutFollowsTheArgumentCountAndTheLongestLabel) {
    struct Case {
        std::string values;
        // Both counts include the header: six implicants and six sets make the 7 by 7 case.
        int rows;
        int cols;
        // The expected values come to 400 per argument: 800 for two, 1200 for three, 3200 for
        // eight.
        int width12;  // columns 1..T of Grid12
        // 140 per character of the longest implicant, except that "1011" expects 480 where its
        // longest label, "-X1", would come to 420.
        int label12;  // column 0 of Grid12
        int width22;
        int label22;
    };
    // With set 0 alone true, the one implicant keeps all eight arguments: eight times three
    // characters and seven signs between them, 31 in all.
    std::string eightArguments(256, '0');
    eightArguments[0] = '1';
    const Case cases[] = {
        {"1011", 3, 4, 800, 480, 480, 480},
        {"11100111", 7, 7, 1200, 140 * 7, 480, 480},   // "-X3•-X2": 7 characters
        {"10000001", 3, 3, 1200, 140 * 11, 480, 480},  // "-X3•-X2•-X1": 11 characters
        {eightArguments, 2, 2, 3200, 140 * 31, 1200, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.substr(0, 16));
        const auto run = Minimise(c.values);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        for (const Grid* grid : {&run->tables.Grid12, &run->tables.Grid22}) {
            ASSERT_EQ(grid->Rows(), c.rows);
            ASSERT_EQ(grid->Cols(), c.cols);
            EXPECT_EQ(grid->FixedRows(), 1);
            EXPECT_EQ(grid->FixedCols(), 1);
            EXPECT_EQ(grid->RowHeight(0), 480);
            for (int col = 0; col < c.cols; ++col) {
                EXPECT_EQ(grid->ColAlignment(col), kAlignCentre) << col;
            }
        }
        EXPECT_EQ(run->tables.Grid12.ColWidth(0), c.label12);
        EXPECT_EQ(run->tables.Grid22.ColWidth(0), c.label22);
        for (int col = 1; col < c.cols; ++col) {
            EXPECT_EQ(run->tables.Grid12.ColWidth(col), c.width12) << col;
            EXPECT_EQ(run->tables.Grid22.ColWidth(col), c.width22) << col;
        }
    }
}

TEST(CoverTableTest, ImplicantOfDontCareSetsOnlyHasAnEmptyRow) {
    const auto run = Minimise("10--");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(ColumnTexts(run->tables.Grid22, 0), (Lines{"x0", "1x"}));
    EXPECT_EQ(RowTexts(run->tables.Grid22, 0), (Lines{"", "00\r\n#0"}));
    // Set 0 is the only column. "1x" spans sets 2 and 3, both don't-care, so its row stays in the
    // table without a mark.
    EXPECT_EQ(Marks(run->tables.Grid22), (Lines{"V", "."}));
    EXPECT_EQ(run->data.coverMatrix, (Matrix{{1}, {0}}));
}

TEST(CoverTableTest, NegationTakesTheZeroSetsAsColumns) {
    const auto run = Minimise("1011", test::Negated());
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(RowTexts(run->tables.Grid22, 0), (Lines{"", "01\r\n#1"}));
    EXPECT_EQ(RowTexts(run->tables.Grid12, 0), (Lines{"", "-X2•X1\r\n#1"}));
    EXPECT_EQ(ColumnTexts(run->tables.Grid22, 0), (Lines{"01"}));
    EXPECT_EQ(Marks(run->tables.Grid22), (Lines{"V"}));
}

// The matrix and the marks of all three grids agree with covering, on random functions.
TEST(CoverTableTest, MarksAreExactlyTheCoveredSets) {
    std::mt19937 random(9);
    int checked = 0;
    for (int attempt = 0; attempt < 30; ++attempt) {
        // n cycles through 2 to 5. Negation below follows the parity of the same counter, so even
        // n runs plain and odd n runs negated.
        const int n = 2 + attempt % 4;
        std::string values;
        for (int s = 0; s < (1 << n); ++s)
            values += "01-0"[random() % 4];
        const auto run = Minimise(values, attempt % 2 ? test::Negated() : RunParams{});
        if (run->ending != RunEnding::Normal)
            continue;
        SCOPED_TRACE(values);
        ++checked;
        const RunData& data = run->data;
        // The loop indexes the matrix by implicant, so a size mismatch has to end the test here.
        ASSERT_EQ(data.coverMatrix.size(), data.primeImplicants.size());
        Lines expected;
        std::vector<bool> columnMarked(data.targetSets.size());
        for (std::size_t i = 0; i < data.primeImplicants.size(); ++i) {
            std::string marks;
            for (std::size_t k = 0; k < data.targetSets.size(); ++k) {
                const bool covers = CoversSet(data.primeImplicants[i], data.targetSets[k]);
                EXPECT_EQ(data.coverMatrix[i][k], covers ? 1 : 0);
                marks += covers ? 'V' : '.';
                if (covers)
                    columnMarked[k] = true;
            }
            expected.push_back(marks);
        }
        EXPECT_EQ(Marks(run->tables.Grid12), expected);
        EXPECT_EQ(Marks(run->tables.Grid22), expected);
        EXPECT_EQ(Marks(run->tables.Grid32), expected);
        for (std::size_t k = 0; k < columnMarked.size(); ++k)
            EXPECT_TRUE(columnMarked[k]) << k;
    }
    // Runs that end otherwise are skipped above; this keeps the test from passing with hardly any
    // compared.
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace bulex
