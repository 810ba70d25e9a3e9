/*
 * Checks that the grid returns defaults for untouched cells, keeps its content as it grows and
 * drops everything once either count becomes zero. The two resize tests start from FilledGrid, a 3
 * by 2 grid carrying text, strike, colour, sizes and alignment, and read those settings back after
 * the change.
 */
#include "engine/grid.h"

#include <gtest/gtest.h>

namespace bulex {
namespace {

TEST(ColourValueTest, RedSitsInTheLowByte) {
    EXPECT_EQ(ColourValue(kYellow), 0x00FFFFu);
    EXPECT_EQ(ColourValue(Rgb{0xFF, 0, 0}), 0x0000FFu);
    // Three different channels expose any swap: red 0x12 ends up lowest and blue 0x56 highest.
    // Yellow could not show red and green exchanged, since both are 0xFF.
    EXPECT_EQ(ColourValue(Rgb{0x12, 0x34, 0x56}), 0x563412u);
}

Grid FilledGrid() {
    Grid grid;
    grid.SetRows(3);
    grid.SetCols(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetText(2, 1, "V");
    grid.SetStruck(2, 1, true);
    grid.SetBackground(1, 1, kYellow);
    grid.SetColWidth(1, 900);
    grid.SetColAlignment(1, kAlignCentre);
    grid.SetRowHeight(0, 480);
    return grid;
}

TEST(GridTest, CellNeverWrittenIsEmptyAndPlain) {
    Grid grid;
    grid.SetRows(4);
    grid.SetCols(3);
    EXPECT_EQ(grid.Text(3, 2), "");
    EXPECT_FALSE(grid.Struck(3, 2));
    EXPECT_EQ(grid.Background(3, 2), kDefaultColour);
    EXPECT_FALSE(grid.ColWidth(2).has_value());
    EXPECT_FALSE(grid.RowHeight(3).has_value());
}

TEST(GridTest, RaisingCountsKeepsEveryCell) {
    Grid grid = FilledGrid();
    grid.SetRows(10);
    // In row-by-row storage a new column count moves cells: (2, 1) is index 5 with two columns but
    // 11 with five.
    grid.SetCols(5);
    EXPECT_EQ(grid.Rows(), 10);
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.Text(2, 1), "V");
    EXPECT_TRUE(grid.Struck(2, 1));
    EXPECT_EQ(grid.Background(1, 1), kYellow);
    EXPECT_EQ(grid.ColWidth(1), 900);
    EXPECT_EQ(grid.ColAlignment(1), kAlignCentre);
    EXPECT_EQ(grid.RowHeight(0), 480);
    EXPECT_EQ(grid.Text(9, 4), "");
}

TEST(GridTest, ZeroRowsOrColumnsEmptiesTheGrid) {
    for (bool rowsFirst : {true, false}) {
        Grid grid = FilledGrid();
        if (rowsFirst) {
            grid.SetRows(0);
        } else {
            grid.SetCols(0);
        }
        EXPECT_EQ(grid.Rows(), 0);
        EXPECT_EQ(grid.Cols(), 0);
        EXPECT_EQ(grid.FixedRows(), 0);
        EXPECT_EQ(grid.FixedCols(), 0);
        // Growing back to 3 by 2 makes the old addresses valid again, so content merely hidden by
        // the zero count would reappear here.
        grid.SetRows(3);
        grid.SetCols(2);
        EXPECT_EQ(grid.Text(2, 1), "") << rowsFirst;
        EXPECT_FALSE(grid.Struck(2, 1));
        EXPECT_EQ(grid.Background(1, 1), kDefaultColour);
        EXPECT_FALSE(grid.ColWidth(1).has_value());
        EXPECT_FALSE(grid.RowHeight(0).has_value());
    }
}

TEST(GridTest, CellReturnsTheTextLastWritten) {
    Grid grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetText(1, 0, "a");
    grid.SetText(1, 0, "-X3•X1");
    EXPECT_EQ(grid.Text(1, 0), "-X3•X1");
    grid.SetStruck(1, 0, true);
    grid.SetStruck(1, 0, false);
    EXPECT_FALSE(grid.Struck(1, 0));
    EXPECT_EQ(grid.Text(1, 0), "-X3•X1");
}

}  // namespace
}  // namespace bulex
