#include "engine/core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::Minimise;
using test::TermOf;
using Flags = std::vector<std::uint8_t>;
using Matrix = std::vector<std::vector<std::uint8_t>>;

// Cover-table data with `matrix` as CoverMatrix; implicant i is the term (i + 1) of four
// arguments, so the rows stay distinct, and the target terms are placeholders.
RunData CoverData(const Matrix& matrix) {
    RunData data;
    data.n = 4;
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        data.primeImplicants.push_back(SetTerm(4, static_cast<int>(i) + 1));
    }
    for (std::size_t k = 0; k < matrix.front().size(); ++k) {
        data.targetSets.push_back(static_cast<int>(k));
        data.targetTerms.push_back(SetTerm(4, static_cast<int>(k)));
    }
    data.coverMatrix = matrix;
    return data;
}

TEST(CoreTest, OnePassOverTheColumnsTakesTheEssentialImplicants) {
    struct Case {
        const char* name;
        Matrix matrix;
        Flags outside;
        Flags open;
        Matrix reduced;
    };
    const Case cases[] = {
        {"no essential implicant",
         {{1, 1, 0, 0, 0, 0},
          {1, 0, 1, 0, 0, 0},
          {0, 1, 0, 1, 0, 0},
          {0, 0, 1, 0, 1, 0},
          {0, 0, 0, 1, 0, 1},
          {0, 0, 0, 0, 1, 1}},
         {1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1},
         {{1, 1, 0, 0, 0, 0},
          {1, 0, 1, 0, 0, 0},
          {0, 1, 0, 1, 0, 0},
          {0, 0, 1, 0, 1, 0},
          {0, 0, 0, 1, 0, 1},
          {0, 0, 0, 0, 1, 1}}},
        {"essential for one column, closing another",
         {{1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 1}},
         {0, 1, 1, 1},
         {0, 0, 1, 1},
         {{1, 0}, {1, 1}, {0, 1}}},
        {"essential for two columns, counted once",
         {{1, 1, 0}, {0, 0, 1}, {0, 0, 1}},
         {0, 1, 1},
         {0, 0, 1},
         {{1}, {1}}},
        {"every implicant essential", {{1, 0}, {0, 1}}, {0, 0}, {0, 0}, {}},
        {"the core covers everything, one implicant left over",
         {{1, 1, 0}, {0, 1, 1}, {0, 1, 0}},
         {0, 0, 1},
         {0, 0, 0},
         {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunData data = CoverData(c.matrix);
        FindCore(data);
        EXPECT_EQ(data.implicantOutsideCore, c.outside);
        EXPECT_EQ(data.setOpen, c.open);
        EXPECT_EQ(data.reducedMatrix, c.reduced);
        int k = 0;
        std::vector<Term> free;
        for (std::size_t i = 0; i < c.outside.size(); ++i) {
            if (c.outside[i]) {
                ++k;
                free.push_back(data.primeImplicants[i]);
            }
        }
        int r = 0;
        for (auto open : c.open)
            r += open;
        EXPECT_EQ(data.freeImplicantCount, k);
        EXPECT_EQ(data.openSetCount, r);
        EXPECT_EQ(data.freeImplicants, free);
    }
}

TEST(CoreTest, WholeRunFindsTheCore) {
    struct Case {
        const char* values;
        int k;
        int r;
        std::vector<Flags> covers;
    };
    const Case cases[] = {
        {"11100111", 6, 6, {{0, 1, 1, 0, 0, 1}, {1, 0, 0, 1, 1, 0}}},
        {"10000001", 0, 0, {{1, 1}}},
        // Sets 0, 1, 3, 7: 00x and x11 are essential and cover them all; 0x1 is left over.
        {"11010001", 1, 0, {{1, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const auto run = Minimise(c.values);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        EXPECT_EQ(run->data.freeImplicantCount, c.k);
        EXPECT_EQ(run->data.openSetCount, c.r);
        EXPECT_EQ(run->data.minimalCovers, c.covers);
    }
}

TEST(CoreTest, CoreThatCoversEverythingSkipsTheSearch) {
    const auto run = Minimise("11010001");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(run->host.statusReads, 0);
    EXPECT_EQ(run->host.stopProgramCalls, 0);
    const std::vector<std::string> log = test::CrLfLines(run->data.gluingLog);
    EXPECT_EQ(std::count(log.begin(), log.end(), "-----"), 0);
    EXPECT_FALSE(run->data.combinationTotal.has_value());
    EXPECT_EQ(run->data.resultText, "Fмднф1=(-X3•-X2)V(X2•X1)\r\nСложность: 6\r\n");
}

TEST(CoreTest, Grid32CopiesTheLayoutOfGrid12AndNothingOfAnEarlierRun) {
    auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    ASSERT_EQ(run->tables.Grid32.Cols(), 7);
    run->Execute(test::TableOf("1011"));
    ASSERT_EQ(run->ending, RunEnding::Normal);
    const Grid& g12 = run->tables.Grid12;
    const Grid& g32 = run->tables.Grid32;
    ASSERT_EQ(g32.Rows(), g12.Rows());
    ASSERT_EQ(g32.Cols(), g12.Cols());
    EXPECT_EQ(g32.Rows(), 3);
    EXPECT_EQ(g32.Cols(), 4);
    EXPECT_EQ(g32.FixedRows(), 1);
    EXPECT_EQ(g32.FixedCols(), 1);
    EXPECT_EQ(g32.RowHeight(0), 480);
    for (int col = 0; col < g12.Cols(); ++col) {
        EXPECT_EQ(g32.ColWidth(col), g12.ColWidth(col)) << col;
        EXPECT_EQ(g32.ColAlignment(col), g12.ColAlignment(col)) << col;
        for (int row = 0; row < g12.Rows(); ++row) {
            EXPECT_EQ(g32.Text(row, col), g12.Text(row, col)) << row << "," << col;
        }
    }
}

TEST(CoreTest, LayOutGrid32LeavesTheBodyEmpty) {
    ProcessTables tables;
    Grid& g12 = tables.Grid12;
    g12.SetCols(3);
    g12.SetRows(3);
    g12.SetFixedRows(1);
    g12.SetFixedCols(1);
    g12.SetRowHeight(0, 480);
    g12.SetText(0, 1, "00\r\n#0");
    g12.SetText(0, 2, "11\r\n#3");
    g12.SetText(1, 0, "0x");
    g12.SetText(2, 0, "11");
    g12.SetText(1, 1, "V");
    for (int col = 0; col < 3; ++col) {
        g12.SetColWidth(col, 480 + col);
        g12.SetColAlignment(col, kAlignCentre);
    }
    tables.Grid32.SetRows(6);
    tables.Grid32.SetCols(6);
    tables.Grid32.SetText(2, 2, "V");
    tables.Grid32.SetText(5, 5, "V");

    LayOutGrid32(tables);
    const Grid& g32 = tables.Grid32;
    ASSERT_EQ(g32.Rows(), 3);
    ASSERT_EQ(g32.Cols(), 3);
    EXPECT_EQ(test::RowTexts(g32, 0), (std::vector<std::string>{"", "00\r\n#0", "11\r\n#3"}));
    EXPECT_EQ(test::ColumnTexts(g32, 0), (std::vector<std::string>{"0x", "11"}));
    EXPECT_EQ(g32.Text(1, 1), "");
    EXPECT_EQ(g32.Text(2, 2), "");
    EXPECT_EQ(g32.ColWidth(2), 482);
    EXPECT_EQ(g32.RowHeight(0), 480);
}

}  // namespace
}  // namespace bulex
