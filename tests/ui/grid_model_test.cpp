/*
 * Checks how GridModel presents a Grid to Qt's views: the fixed row and column become headers and
 * the rest becomes the body, so a model index is the grid index less the fixed count. Text,
 * strike, background and alignment come out through item roles. The model reads cells from the
 * live grid but keeps the shape it took at construction or at the last Reset(), so a reshaped grid
 * needs that call. In most tests a QAbstractItemModelTester watches the model and aborts on a
 * breach of Qt's model rules.
 */
#include "ui/grid_model.h"
#include "ui/rgb_colour.h"
#include "ui/struck_cell_delegate.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <string>

namespace bulex::ui {
namespace {

// 3 x 4 with one fixed row and column: headers "a".."c" and "1", "2".
Grid SmallGrid() {
    Grid grid;
    grid.SetRows(3);
    grid.SetCols(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetText(0, 1, "a");
    grid.SetText(0, 3, "c");
    grid.SetText(1, 0, "1");
    grid.SetText(2, 0, "2");
    grid.SetText(1, 1, "V");
    // The grid breaks lines with CRLF, while the model is expected to hand out a bare "\n".
    grid.SetText(2, 2, "x1\r\nx2");
    grid.SetStruck(1, 2, true);
    grid.SetBackground(1, 3, kYellow);
    grid.SetBackground(2, 3, kWhite);
    grid.SetBackground(2, 0, kYellow);
    // Grid column 1 is model column 0, so both its header "a" and its body cells have to come out
    // centred.
    grid.SetColAlignment(1, kAlignCentre);
    return grid;
}

// The expected look of one cell in model coordinates. Row 1, column -1 is grid cell (2, 0), the
// yellow header "2"; row 0, column 1 is grid cell (1, 2), the struck one.
struct CellCase {
    int row;  // model row; -1 for the horizontal header
    int col;  // model column; -1 for the vertical header
    const char* text;
    bool struck;
    Rgb background;  // kDefaultColour for none
    bool centred;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << "(" << c.row << ", " << c.col << ")";
}

class GridModelCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(GridModelCellTest, ServesTheGridCell) {
    const CellCase& c = GetParam();
    // Kept in a local that outlives the model, which goes on reading from this object.
    const Grid grid = SmallGrid();
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 3);

    auto get = [&](int role) {
        if (c.row < 0)
            return model.headerData(c.col, Qt::Horizontal, role);
        if (c.col < 0)
            return model.headerData(c.row, Qt::Vertical, role);
        return model.index(c.row, c.col).data(role);
    };
    EXPECT_EQ(get(Qt::DisplayRole).toString(), QString::fromUtf8(c.text));
    EXPECT_EQ(get(kStruckRole).toBool(), c.struck);
    const QVariant background = get(Qt::BackgroundRole);
    // A cell without a colour must give an invalid variant, so that the view paints its own
    // background. White set explicitly is a colour like the others and gives a brush.
    if (c.background == kDefaultColour) {
        EXPECT_FALSE(background.isValid());
    } else {
        ASSERT_TRUE(background.isValid());
        EXPECT_EQ(background.value<QBrush>().color(), ToQColor(c.background));
    }
    const QVariant alignment = get(Qt::TextAlignmentRole);
    // A cell with no alignment and one with some other alignment both count as not centred.
    EXPECT_EQ(alignment.isValid() && alignment.value<Qt::Alignment>() == Qt::AlignCenter,
              c.centred);
}

INSTANTIATE_TEST_SUITE_P(Cells, GridModelCellTest,
                         testing::Values(CellCase{-1, 0, "a", false, kDefaultColour, true},
                                         CellCase{-1, 1, "", false, kDefaultColour, false},
                                         CellCase{-1, 2, "c", false, kDefaultColour, false},
                                         CellCase{1, -1, "2", false, kYellow, false},
                                         CellCase{0, -1, "1", false, kDefaultColour, false},
                                         CellCase{0, 0, "V", false, kDefaultColour, true},
                                         CellCase{1, 1, "x1\nx2", false, kDefaultColour, false},
                                         CellCase{0, 1, "", true, kDefaultColour, false},
                                         CellCase{0, 2, "", false, kYellow, false},
                                         CellCase{1, 2, "", false, kWhite, false}),
                         [](const auto& tested) {
                             // Test names may hold only letters, digits and underscores, so -1
                             // cannot appear in them: (-1, 0) becomes TopCol0 and (1, -1) becomes
                             // Row1Left.
                             const CellCase& c = tested.param;
                             return (c.row < 0 ? std::string("Top")
                                               : "Row" + std::to_string(c.row)) +
                                    (c.col < 0 ? std::string("Left")
                                               : "Col" + std::to_string(c.col));
                         });

TEST(GridColourTest, KeepsRedGreenAndBlue) {
    // Would catch red and blue being swapped, which would turn yellow into (0, 255, 255).
    EXPECT_EQ(ToQColor(kYellow), QColor(255, 255, 0));
    EXPECT_EQ(ToQColor(Rgb{0x12, 0x34, 0x56}), QColor(0x12, 0x34, 0x56));
}

TEST(GridModelTest, ResetFollowsTheGridsNewShape) {
    Grid grid = SmallGrid();
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.SetRows(10);
    EXPECT_EQ(model.rowCount(), 2);  // a grid still being filled shows its former shape
    // The model still reports two rows, so index (1, 1) is valid although its grid cell is gone.
    // Asking for it must give an empty variant and not reach outside the grid.
    grid.SetRows(0);
    EXPECT_FALSE(model.index(1, 1).data().isValid());
    model.Reset();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    grid.SetRows(258);
    grid.SetCols(258);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    model.Reset();
    EXPECT_EQ(model.rowCount(), 257);
    EXPECT_EQ(model.columnCount(), 257);
    model.Refresh();
}

// With no fixed row or column nothing is subtracted: model (0, 0) is grid (0, 0), and the headers
// have no data.
TEST(GridModelTest, WithoutFixedCellsEveryCellIsBody) {
    Grid grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetText(0, 0, "z");
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 0).data().toString(), "z");
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal).isValid());
}

}  // namespace
}  // namespace bulex::ui
