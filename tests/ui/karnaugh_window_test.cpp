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
#include <random>
#include <string>

#include "ui/karnaugh_map_widget.h"
#include "ui/main_window.h"
#include "ui/rgb_colour.h"
#include "window_fixture.h"

namespace bulex::ui {
namespace {

class KarnaughWindowTest : public test::WindowTest {
protected:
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
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(KarnaughWindowTest, FollowsTheTruthTableLive) {
    Map();
    window.SetCount(2);
    EXPECT_EQ(ShownValues(), "0000");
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
    Minimise(3, "11100111");
    EXPECT_EQ(CoverTexts(), (std::vector<std::string>{"-X3•-X1", "-X2•X1", "X3•X2"}));
    ASSERT_EQ(Map().Legend()->count(), 3);
    EXPECT_EQ(Map().Legend()->item(1)->text(), "-X2•X1");
    EXPECT_EQ(Map().Legend()->item(1)->foreground().color(), ToQColor(Shown().cover[1].colour));
    EXPECT_FALSE(Map().StaleNote()->isVisibleTo(&Map()));

    window.Combo1()->setCurrentIndex(1);
    EXPECT_EQ(CoverTexts(), (std::vector<std::string>{"-X3•-X2", "X2•-X1", "X3•X1"}));
    EXPECT_EQ(Map().Legend()->item(2)->text(), "X3•X1");
}

TEST_F(KarnaughWindowTest, NegationCoversTheZeros) {
    Minimise(3, "11100111", true);
    ASSERT_FALSE(Shown().cover.empty());
    for (int set = 0; set < 8; ++set)
        EXPECT_EQ(Shown().CoveringImplicants(set).empty(), Shown().values[set] == '1') << set;
}

TEST_F(KarnaughWindowTest, ValuesChangedAfterTheRunDropTheCoverAndSaySo) {
    Minimise(3, "11100111");
    test::SetValues(window, "0");
    EXPECT_TRUE(Shown().cover.empty());
    EXPECT_EQ(ShownValues(), "01100111");
    EXPECT_TRUE(Map().StaleNote()->isVisibleTo(&Map()));
    // Typed back, the table is the run's function again.
    test::SetValues(window, "1");
    EXPECT_EQ(Shown().cover.size(), 3u);
    EXPECT_FALSE(Map().StaleNote()->isVisibleTo(&Map()));
}

TEST_F(KarnaughWindowTest, RebuildShowsTheValuesAlone) {
    Minimise(3, "11100111");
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
    std::mt19937 random(7);
    std::string values;
    for (int set = 0; set < 256; ++set)
        values += "0011-"[random() % 5];
    Minimise(8, values.c_str());
    KarnaughWindow& map = Map();
    map.resize(800, 800);
    QApplication::processEvents();
    KarnaughMapWidget& view = *map.MapView();
    const QImage image = view.grab().toImage();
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
        const double band = cell.width() / static_cast<double>(covering.size());
        for (std::size_t k = 0; k < covering.size(); ++k) {
            const int x = static_cast<int>(cell.left() + (k + 0.5) * band);
            const QColor expected = ToQColor(FillColour(Shown().cover[covering[k]].colour));
            EXPECT_EQ(image.pixelColor(x, y), expected) << "set " << set << " band " << k;
        }
    }
}

}  // namespace
}  // namespace bulex::ui
