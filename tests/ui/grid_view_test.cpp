#include "ui/grid_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>

#include "tests/support/test_services.h"
#include "ui/grid_model.h"

namespace bulex::ui {
namespace {

// 3 x 3 with a fixed row and column, the corner holding `corner`, column 0 centred.
Grid CornerGrid(const std::string& corner) {
    Grid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetText(0, 0, corner);
    grid.SetText(0, 1, "a");
    grid.SetText(0, 2, "b");
    grid.SetText(1, 0, "00");
    grid.SetText(2, 0, "11");
    grid.SetColAlignment(0, kAlignCentre);
    return grid;
}

// The corner as the view draws it, at a fixed size.
QImage CornerImage(const Grid& grid) {
    GridModel model(grid);
    GridView view(&model);
    view.resize(300, 200);
    view.verticalHeader()->setFixedWidth(120);
    view.horizontalHeader()->setFixedHeight(30);
    view.show();
    return view.Corner()->grab().toImage();
}

TEST(GridViewTest, DrawsTheCornerCellWhereTheHeadersMeet) {
    const Grid withText = CornerGrid("X3•X2•X1");
    const Grid blank = CornerGrid("");
    const QImage drawn = CornerImage(withText);
    ASSERT_EQ(drawn.size(), QSize(120, 30));
    EXPECT_EQ(test::DarkPixelCount(CornerImage(blank)), 0);
    EXPECT_GT(test::DarkPixelCount(drawn), 20);
}

TEST(GridModelCornerTest, OnlyAGridWithBothHeadersHasACorner) {
    Grid grid = CornerGrid("a•b");
    GridModel model(grid);
    EXPECT_EQ(model.CornerData().toString(), "a•b");
    EXPECT_EQ(model.CornerData(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    grid.SetFixedCols(0);
    model.Reset();
    EXPECT_FALSE(model.CornerData().isValid());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "a•b") << "a header cell now";
}

}  // namespace
}  // namespace bulex::ui
