/*
 * Checks which rows of the three cover grids are yellow after a run and after HighlightCover is
 * called on its tables. Each test minimises the same six-set function, turns grid backgrounds into
 * strings of letters and compares them with a hand-written picture. The tables keep their colours
 * between calls, so later calls show whether old yellow is cleared.
 */
#include "engine/cover_highlight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::Minimise;

// Background of every cell of a cover grid, one string per row: 'Y' yellow, 'W' white,
// '.' the default colour.
std::vector<std::string> Colours(const Grid& grid) {
    std::vector<std::string> rows;
    for (int row = 0; row < grid.Rows(); ++row) {
        std::string colours;
        for (int col = 0; col < grid.Cols(); ++col) {
            const auto colour = grid.Background(row, col);
            // An unexpected colour becomes '?', which no expected picture contains, so the
            // comparison fails and shows the cell.
            colours += colour == kYellow          ? 'Y'
                       : colour == kWhite         ? 'W'
                       : colour == kDefaultColour ? '.'
                                                  : '?';
        }
        rows.push_back(colours);
    }
    return rows;
}

std::vector<std::string> Texts(const Grid& grid) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col)
            texts.push_back(grid.Text(row, col));
    }
    return texts;
}

// Worked example: six implicants against six sets; cover 1 is implicants 2, 3, 6, cover 2 is
// 1, 4, 5.
const std::vector<std::string> kCoverOne = {".......", ".WWWWWW", "YYYYYYY", "YYYYYYY",
                                            ".WWWWWW", ".WWWWWW", "YYYYYYY"};
// Shares no yellow row with kCoverOne, so switching between the two must repaint each row below
// the top one.
const std::vector<std::string> kCoverTwo = {".......", "YYYYYYY", ".WWWWWW", ".WWWWWW",
                                            "YYYYYYY", "YYYYYYY", ".WWWWWW"};

// No HighlightCover call here: the run itself must leave the colours in place.
TEST(CoverHighlightTest, RunEndsWithTheFirstCoverHighlighted) {
    const auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    for (const Grid* grid : {&run->tables.Grid12, &run->tables.Grid22, &run->tables.Grid32}) {
        EXPECT_EQ(Colours(*grid), kCoverOne);
    }
}

TEST(CoverHighlightTest, ChoosingAnotherCoverRepaintsEveryRow) {
    auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    // Must stop the test on failure, since minimalCovers[1] is read below.
    ASSERT_EQ(run->data.minimalCovers.size(), 2u);
    const std::vector<std::string> texts = Texts(run->tables.Grid12);
    HighlightCover(run->tables, run->data.minimalCovers[1]);
    for (const Grid* grid : {&run->tables.Grid12, &run->tables.Grid22, &run->tables.Grid32}) {
        EXPECT_EQ(Colours(*grid), kCoverTwo);
    }
    EXPECT_EQ(Texts(run->tables.Grid12), texts);  // only colours change
    // Going back shows that the second cover's yellow is removed too.
    HighlightCover(run->tables, run->data.minimalCovers[0]);
    EXPECT_EQ(Colours(run->tables.Grid22), kCoverOne);
}

TEST(CoverHighlightTest, RowsInBothCoversStayYellow) {
    auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    // Flag k colours grid row k + 1, as row 0 is never highlighted: these flags select rows 1 and
    // 2, the next call rows 1 and 3. Row 2 must then return to white with its first cell in the
    // default colour.
    HighlightCover(run->tables, {1, 1, 0, 0, 0, 0});
    HighlightCover(run->tables, {1, 0, 1, 0, 0, 0});
    EXPECT_EQ(Colours(run->tables.Grid32),
              (std::vector<std::string>{".......", "YYYYYYY", ".WWWWWW", "YYYYYYY", ".WWWWWW",
                                        ".WWWWWW", ".WWWWWW"}));
}

}  // namespace
}  // namespace bulex
