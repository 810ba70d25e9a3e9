#include "ui/karnaugh_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "ui/karnaugh_colours.h"
#include "ui/karnaugh_map_widget.h"
#include "ui/main_window.h"
#include "ui/rgb_colour.h"
#include "window_fixture.h"

namespace bulex::ui {
namespace {

class KarnaughWindowTest : public test::WindowTest {
protected:
    // Shows the window on each call, so a test needs no separate step to open it, and Karnaugh()
    // is dereferenced only after that.
    KarnaughWindow& Map() {
        window.ShowKarnaugh();
        return *window.Karnaugh();
    }
    const KarnaughMap& Shown() { return Map().MapView()->Map(); }
    std::string ShownValues() {
        const std::vector<char>& values = Shown().values;
        return std::string(values.begin(), values.end());
    }
    std::vector<std::string> CoverTexts() {
        std::vector<std::string> texts;
        for (const MapImplicant& implicant : Shown().cover)
            texts.push_back(implicant.text);
        return texts;
    }
    // An eight-argument function whose cover of many terms fills the legend's allowance.
    void MinimiseEightArguments() {
        // The seed is fixed and the standard defines what mt19937 yields, so the function is the
        // same in each run and on each platform.
        std::mt19937 random(7);
        std::string values;
        for (int set = 0; set < 256; ++set)
            values += "0011-"[random() % 5];
        Minimise(8, values.c_str());
    }
    // The count goes first because changing it resets the table to zeros, and the negation is
    // always set, so an earlier call leaves nothing behind. A failed ASSERT here leaves only this
    // helper; the calling test runs on.
    void Minimise(int n, const char* values, bool negate = false) {
        window.SetCount(n);
        test::SetValues(window, values);
        window.CheckOtrits()->setChecked(negate);
        ASSERT_TRUE(test::MinimiseAndWait(window));
        ASSERT_TRUE(services.messages.texts.isEmpty())
            << services.messages.texts.join('|').toStdString();
    }
};

TEST_F(KarnaughWindowTest, ServiceMenuOpensAModelessWindow) {
    QAction* item = window.Action("mnuKarnaugh");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Карта Карно...");
    EXPECT_EQ(item->shortcut(), QKeySequence("F5"));
    EXPECT_TRUE(window.findChild<QMenu*>("mnuService")->actions().contains(item));
    item->trigger();
    ASSERT_NE(window.Karnaugh(), nullptr);
    EXPECT_TRUE(window.Karnaugh()->isVisible());
    EXPECT_EQ(window.Karnaugh()->windowTitle(), "Карта Карно");
    // Unlike the formula input, this window leaves the main one usable, which the live updates
    // rely on.
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(KarnaughWindowTest, FollowsTheTruthTableLive) {
    Map();
    window.SetCount(2);
    EXPECT_EQ(ShownValues(), "0000");
    // Values are entered from set 0 on, and the sets beyond the text keep theirs, hence "1-00".
    test::SetValues(window, "1-");
    EXPECT_EQ(ShownValues(), "1-00");
    window.FillOnes();
    EXPECT_EQ(ShownValues(), "1111");
    window.SetLetterNames();
    EXPECT_EQ(Shown().names, (std::vector<std::string>{"a", "b"}));
    window.SetCount(4);
    EXPECT_EQ(Shown().layout.Rows(), 4);
    EXPECT_EQ(ShownValues(), std::string(16, '0'));
    EXPECT_TRUE(Shown().cover.empty());
}

TEST_F(KarnaughWindowTest, DrawsTheChosenCoverAndRedrawsOnAnotherChoice) {
    // Only sets 3 and 4 are 0. The three terms cover sets 0 and 2, 1 and 5, 6 and 7, in that
    // order.
    Minimise(3, "11100111");
    EXPECT_EQ(CoverTexts(), (std::vector<std::string>{"-X3•-X1", "-X2•X1", "X3•X2"}));
    ASSERT_EQ(Map().Legend()->count(), 3);
    EXPECT_EQ(Map().Legend()->item(1)->text(), "-X2•X1");
    EXPECT_EQ(Map().Legend()->item(1)->foreground().color(), ToQColor(Shown().cover[1].colour));
    EXPECT_FALSE(Map().StaleNote()->isVisibleTo(&Map()));

    // The other cover of the same size pairs the ones differently: sets 0 and 1, 2 and 6, 5 and 7.
    window.Combo1()->setCurrentIndex(1);
    EXPECT_EQ(CoverTexts(), (std::vector<std::string>{"-X3•-X2", "X2•-X1", "X3•X1"}));
    EXPECT_EQ(Map().Legend()->item(2)->text(), "X3•X1");
}

TEST_F(KarnaughWindowTest, NegationCoversTheZeros) {
    Minimise(3, "11100111", true);
    ASSERT_FALSE(Shown().cover.empty());
    // The function has no don't-care sets, so the test can be exact: a set lies in some term just
    // when its value is 0, here sets 3 and 4.
    for (int set = 0; set < 8; ++set)
        EXPECT_EQ(Shown().CoveringImplicants(set).empty(),
                  Shown().values[static_cast<std::size_t>(set)] == '1')
            << set;
}

TEST_F(KarnaughWindowTest, ValuesChangedAfterTheRunDropTheCoverAndSaySo) {
    Minimise(3, "11100111");
    test::SetValues(window, "0");
    EXPECT_TRUE(Shown().cover.empty());
    EXPECT_EQ(ShownValues(), "01100111");
    // isVisibleTo() tells whether the note would show along with its window, so the answer does
    // not depend on the window's own visibility.
    EXPECT_TRUE(Map().StaleNote()->isVisibleTo(&Map()));
    // Typed back, the table is the run's function again.
    test::SetValues(window, "1");
    EXPECT_EQ(Shown().cover.size(), 3u);
    EXPECT_FALSE(Map().StaleNote()->isVisibleTo(&Map()));
}

TEST_F(KarnaughWindowTest, RebuildShowsTheValuesAlone) {
    Minimise(3, "11100111");
    // Going to 4 arguments and back clears the table, and the run is forgotten with it. That is
    // why no outdated note appears, unlike after an edit at the same count.
    window.SetCount(4);
    window.SetCount(3);
    EXPECT_EQ(ShownValues(), "00000000");
    EXPECT_TRUE(Shown().cover.empty());
    EXPECT_EQ(Map().Legend()->count(), 0);
    EXPECT_FALSE(Map().StaleNote()->isVisibleTo(&Map()));
}

// The drawing itself: an eight-argument map after a minimisation, grabbed at 800 × 800. Every
// cell shows a band of each implicant holding its set, in that implicant's fill, and nothing
// where no implicant holds it.
TEST_F(KarnaughWindowTest, EightArgumentScreenshotFillsExactlyTheCoveredCells) {
    MinimiseEightArguments();
    KarnaughWindow& map = Map();
    map.resize(800, 800);
    // Lets the layout settle, so that the cell rectangles and the grabbed image belong to the new
    // size.
    QApplication::processEvents();
    KarnaughMapWidget& view = *map.MapView();
    const QImage image = view.grab().toImage();
    // Equal widths mean one image pixel per widget unit, so points taken from CellRect() can be
    // used directly as pixel positions.
    ASSERT_EQ(image.width(), view.width());
    ASSERT_FALSE(Shown().cover.empty());

    for (int set = 0; set < 256; ++set) {
        const QRectF cell = view.CellRect(set);
        ASSERT_GE(cell.width(), 28.0) << "cells too small to read";
        const std::vector<std::size_t> covering = Shown().CoveringImplicants(set);
        // Sampled near the bottom edge, below the digits.
        const int y = static_cast<int>(cell.bottom() - 4);
        if (covering.empty()) {
            const QColor colour = image.pixelColor(static_cast<int>(cell.center().x()), y);
            EXPECT_EQ(colour, QColor(Qt::white)) << "set " << set;
            continue;
        }
        // The cell is shared evenly among its implicants from left to right, and each band is
        // sampled at its middle: a cell 30 wide with three of them is read at 5, 15 and 25.
        const double band = cell.width() / static_cast<double>(covering.size());
        for (std::size_t k = 0; k < covering.size(); ++k) {
            const int x = static_cast<int>(cell.left() + (static_cast<double>(k) + 0.5) * band);
            const QColor expected = ToQColor(FillColour(Shown().cover[covering[k]].colour));
            EXPECT_EQ(image.pixelColor(x, y), expected) << "set " << set << " band " << k;
        }
    }
}

// A cover too large for its fills to tell its terms apart: each term has a colour of its own,
// the legend numbers it, and every band of a cell it holds carries that number in its ink.
TEST_F(KarnaughWindowTest, ManyTermsAreNumberedInTheLegendAndInTheirCells) {
    MinimiseEightArguments();
    KarnaughWindow& map = Map();
    map.resize(800, 800);
    QApplication::processEvents();
    const std::vector<MapImplicant>& cover = Shown().cover;
    ASSERT_GE(cover.size(), 28u);
    std::set<std::tuple<int, int, int>> colours;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        EXPECT_EQ(cover[i].colour, MapColour(i));
        colours.insert({cover[i].colour.r, cover[i].colour.g, cover[i].colour.b});
        EXPECT_EQ(map.Legend()->item(static_cast<int>(i))->text().toStdString(),
                  std::to_string(i + 1) + "  " + cover[i].text);
    }
    EXPECT_EQ(colours.size(), std::min(cover.size(), kMapColourCount));

    KarnaughMapWidget& view = *map.MapView();
    const QImage image = view.grab().toImage();
    const auto inkIn = [&image](const QRect& place, const QColor& ink) {
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                        std::abs(c.blue() - ink.blue()) <
                    60)
                    return true;
            }
        return false;
    };
    for (int set = 0; set < 256; ++set) {
        const QRectF cell = view.CellRect(set);
        const std::vector<std::size_t> covering = Shown().CoveringImplicants(set);
        const double band =
            cell.width() / static_cast<double>(std::max<std::size_t>(1, covering.size()));
        for (std::size_t k = 0; k < covering.size(); ++k) {
            // The foot of the band, where its number stands.
            const QRectF foot(cell.left() + static_cast<double>(k) * band,
                              cell.top() + 0.6 * cell.height(), band, 0.4 * cell.height());
            EXPECT_TRUE(inkIn(foot.toAlignedRect().adjusted(1, 0, -1, -1),
                              ToQColor(cover[covering[k]].colour)))
                << "set " << set << " band " << k;
        }
    }
}

struct ScreenCase {
    const char* label;
    // The free area of the screen, which need not start at the origin: a taskbar above moves its
    // top to 40.
    QRect available;
    bool scrolls;  // too low even for the smallest readable cells
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.label;
}

class KarnaughFitTest : public KarnaughWindowTest,
                        public testing::WithParamInterface<ScreenCase> {};

// The window takes a size of its own only as far as the screen's free area goes, leaving room
// for a title bar; the map keeps readable cells and scrolls where even those do not fit.
TEST_P(KarnaughFitTest, EightArgumentsFitTheAvailableScreenArea) {
    const ScreenCase& c = GetParam();
    MinimiseEightArguments();
    const KarnaughMap& map = Shown();
    // The window asks this function for the free area instead of the real screen, so the test does
    // not depend on the display it runs on.
    KarnaughWindow fitted(nullptr, [&c] { return c.available; });
    fitted.ShowMap(map, false);
    fitted.move(c.available.topLeft());
    fitted.show();
    QApplication::processEvents();

    const QSize natural = fitted.MapView()->sizeHint();
    EXPECT_LE(fitted.width(), c.available.width());
    EXPECT_LE(fitted.height() + 30, c.available.height());
    // The window takes the map's natural width but stays 16 pixels short of the free area: on the
    // 800 pixel screen it is at most 784 wide.
    EXPECT_EQ(fitted.width(), std::min(natural.width(), c.available.width() - 16));
    EXPECT_GE(fitted.MapView()->CellRect(0).width(), 24.0);
    // The legend must keep some height of its own, however little room the map leaves.
    ASSERT_TRUE(fitted.Legend()->isVisible());
    EXPECT_GT(fitted.Legend()->height(), 0);
    const QScrollBar& scroll = *fitted.MapScroll()->verticalScrollBar();
    // A scroll bar whose maximum is 0 has nowhere to go, so a positive one means that the map does
    // not fit.
    EXPECT_EQ(scroll.maximum() > 0, c.scrolls) << scroll.maximum();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KarnaughFitTest,
    testing::Values(ScreenCase{"Wide1920x1200", QRect(0, 0, 1920, 1200), false},
                    ScreenCase{"Laptop1366x768", QRect(0, 0, 1366, 768), false},
                    ScreenCase{"TaskbarAbove1280x1024", QRect(0, 40, 1280, 984), false},
                    ScreenCase{"Small800x600", QRect(0, 0, 800, 600), true}),
    [](const auto& tested) { return std::string(tested.param.label); });

// Made larger, the window grows its map with it, the cells readable and larger, and nothing to
// scroll either way.
TEST_F(KarnaughWindowTest, AWindowMadeLargerGrowsItsMap) {
    MinimiseEightArguments();
    KarnaughWindow fitted(nullptr, [] { return QRect(0, 0, 1366, 768); });
    fitted.ShowMap(Shown(), false);
    fitted.show();
    QApplication::processEvents();
    const double firstCell = fitted.MapView()->CellRect(0).width();
    // The second size exceeds the 1366 by 768 area on purpose: the area limits the size the window
    // picks for itself, not one it is given.
    for (const QSize larger : {QSize(1200, 740), QSize(1800, 1150)}) {
        SCOPED_TRACE(larger.width());
        fitted.resize(larger);
        QApplication::processEvents();
        EXPECT_GT(fitted.MapView()->CellRect(0).width(), firstCell);
        EXPECT_FALSE(fitted.MapScroll()->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(fitted.MapScroll()->verticalScrollBar()->isVisible());
        // The whole map lies inside what the scroll area shows.
        const QRectF last = fitted.MapView()->CellRect(255);
        EXPECT_LE(last.right(), fitted.MapScroll()->viewport()->width());
        EXPECT_LE(last.bottom(), fitted.MapScroll()->viewport()->height());
    }
}

// Grown where it stands, the window moves back inside the free area.
TEST_F(KarnaughWindowTest, AWindowThatGrowsStaysOnTheScreen) {
    const QRect available(0, 0, 1366, 768);
    KarnaughWindow fitted(nullptr, [&] { return available; });
    // A small map comes first, so the window can stand at (900, 500), where only 466 by 268 pixels
    // remain to the right and below. The eight-argument map needs more than that.
    Minimise(3, "11100111");
    fitted.ShowMap(Shown(), false);
    fitted.show();
    fitted.move(900, 500);
    MinimiseEightArguments();
    fitted.ShowMap(Shown(), false);
    // frameGeometry() includes the title bar and borders, so these have to fit inside the area as
    // well.
    EXPECT_TRUE(available.contains(fitted.frameGeometry()))
        << fitted.frameGeometry().x() << ", " << fitted.frameGeometry().y();
}

// The outline is drawn inside each wrong cell, clear of the fills and the grid lines.
TEST(KarnaughOutlineTest, WrongCellsAreFramedInRed) {
    KarnaughMapWidget view;
    // Built by hand with no cover, so no implicant fill can be taken for the frame. The outlined
    // sets are one of each value: set 0 holds 1 and set 6 holds 0.
    KarnaughMap map = ValuesMap(NumberedNames(3), {'1', '0', '0', '0', '1', '1', '0', '1'});
    map.outlinedSets = {0, 6};
    view.SetMap(map);
    view.resize(480, 320);
    const QImage image = view.grab().toImage();
    for (int set = 0; set < 8; ++set) {
        const QRectF cell = view.CellRect(set);
        // Four pixels in from the left edge at half height is where the left side of the frame
        // runs, away from the digits in the middle.
        const QColor colour = image.pixelColor(static_cast<int>(cell.left() + 4),
                                               static_cast<int>(cell.center().y()));
        // Tests for a clearly red tone instead of one exact colour, so a blended edge pixel still
        // counts.
        const bool red = colour.red() > 150 && colour.green() < 80 && colour.blue() < 80;
        EXPECT_EQ(red, set == 0 || set == 6) << "set " << set;
    }
}

}  // namespace
}  // namespace bulex::ui
