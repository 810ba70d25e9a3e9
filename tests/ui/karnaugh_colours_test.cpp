#include "ui/karnaugh_colours.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/karnaugh_map.h"

namespace bulex::ui {
namespace {

// CIE L*a*b* of an sRGB colour under D65, for CIE76 ΔE: the distance between two of them.
std::array<double, 3> Lab(Rgb colour) {
    const auto linear = [](std::uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(colour.r), g = linear(colour.g), b = linear(colour.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(Rgb a, Rgb b) {
    const std::array<double, 3> p = Lab(a), q = Lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The smallest ΔE between any two of the first `count` colours, as `shade` gives them.
double Closest(std::size_t count, Rgb (*shade)(Rgb)) {
    double closest = 1e9;
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            closest = std::min(closest, DeltaE(shade(MapColour(i)), shade(MapColour(j))));
    return closest;
}

Rgb Ink(Rgb colour) {
    return colour;
}

TEST(KarnaughColoursTest, FortyInksStandApartAndReadOnWhite) {
    EXPECT_GT(Closest(kMapColourCount, Ink), 10.0);
    for (std::size_t i = 0; i < kMapColourCount; ++i) {
        EXPECT_LT(Lab(MapColour(i))[0], 60.0) << "too light for text, colour " << i;
        EXPECT_GT(DeltaE(FillColour(MapColour(i)), {255, 255, 255}), 10.0)
            << "a fill lost in white, colour " << i;
    }
    EXPECT_EQ(MapColour(kMapColourCount), MapColour(0));
}

// Small covers keep the engine's colours, so a map of few arguments looks as it always has.
TEST(KarnaughColoursTest, TheFirstSixteenAreTheEngines) {
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(MapColour(i), ImplicantColour(i)) << i;
}

// Wherever the map writes no numbers, the cells' fills alone tell the terms apart.
TEST(KarnaughColoursTest, CoversBeyondDistinctFillsAreNumbered) {
    std::size_t largestUnnumbered = 0;
    while (!NumbersTerms(largestUnnumbered + 1))
        ++largestUnnumbered;
    EXPECT_GT(Closest(largestUnnumbered, FillColour), 10.0);
    EXPECT_LT(Closest(largestUnnumbered + 1, FillColour), 10.0) << "numbered sooner than needed";
    for (const std::size_t size :
         {largestUnnumbered + 1, std::size_t{28}, kMapColourCount, std::size_t{60}})
        EXPECT_TRUE(NumbersTerms(size)) << size;
    EXPECT_GE(largestUnnumbered, 8u) << "every four-argument cover goes unnumbered";
}

}  // namespace
}  // namespace bulex::ui
