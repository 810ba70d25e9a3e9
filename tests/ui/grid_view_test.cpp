#include "ui/grid_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>

#include <set>

#include "tests/support/test_services.h"
#include "ui/grid_model.h"
#include "ui/struck_cell_delegate.h"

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

// The rows of `rect` in `image` that hold a pixel `matches` takes.
template <typename Match>
std::set<int> RowsWith(const QImage& image, const QRect& rect, Match matches) {
    std::set<int> rows;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (matches(image.pixelColor(x, y)))
                rows.insert(y);
        }
    }
    return rows;
}

// A struck term still shows its minus signs: the strike line lies clear of the rows where a
// minus is drawn, in the struck cell as in a plain one beside it, and the minus still shows.
TEST(GridViewTest, TheStrikeLineLeavesTheMinusSignsInSight) {
    Grid grid;
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetFixedRows(1);
    grid.SetText(1, 0, "-");
    grid.SetText(1, 1, "-");
    grid.SetStruck(1, 0, true);
    for (const double points : {8.25, 9.75, 12.0}) {
        SCOPED_TRACE(points);
        GridModel model(grid);
        GridView view(&model);
        QFont font = view.font();
        font.setPointSizeF(points);
        view.setFont(font);
        view.verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
        view.resize(300, 100);
        view.show();
        const QImage image = view.viewport()->grab().toImage();
        const QRect struck = view.visualRect(model.index(0, 0));
        const QRect plain = view.visualRect(model.index(0, 1));
        const auto isLine = [](const QColor& c) { return c == StruckCellDelegate::kLineColour; };
        const auto isInk = [](const QColor& c) {
            return c.lightness() < 200 && c != StruckCellDelegate::kLineColour;
        };
        const std::set<int> line = RowsWith(image, struck, isLine);
        const std::set<int> minus = RowsWith(image, plain, isInk);
        const std::set<int> struckMinus = RowsWith(image, struck, isInk);
        ASSERT_FALSE(line.empty()) << "no strike line";
        ASSERT_FALSE(minus.empty());
        for (const int y : minus)
            EXPECT_EQ(line.count(y), 0u) << "the line runs over the minus at row " << y;
        ASSERT_FALSE(struckMinus.empty()) << "the struck minus is gone";
        for (const int y : struckMinus)
            EXPECT_EQ(minus.count(y), 1u) << "the struck minus shows where a plain one does";
    }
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
