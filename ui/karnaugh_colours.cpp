#include "karnaugh_colours.h"

#include <array>

#include "engine/karnaugh_map.h"

namespace bulex::ui {
namespace {

// The colours after the engine's sixteen, chosen greedily from the sRGB grid of step 17 with
// CIE L* between 28 and 58 (dark enough for text on white): each is the candidate whose fill
// (FillColour) lies farthest from every fill chosen before, among those whose ink lies more than
// ΔE 12 from every ink chosen before. The fills of these stay at least ΔE 9 from all earlier
// ones.
constexpr std::array<Rgb, kMapColourCount - 16> kMoreColours = {{
    {0xEE, 0x00, 0xFF}, {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0x99}, {0x00, 0x99, 0x00},
    {0x00, 0x44, 0xFF}, {0x88, 0x11, 0xEE}, {0xFF, 0x00, 0x33}, {0xAA, 0x66, 0xAA},
    {0x88, 0x77, 0xFF}, {0x33, 0x11, 0xCC}, {0xFF, 0x11, 0x00}, {0xDD, 0x22, 0xDD},
    {0x66, 0x99, 0x00}, {0xEE, 0x33, 0xAA}, {0x00, 0x77, 0xFF}, {0x77, 0x22, 0x44},
    {0xBB, 0x77, 0x44}, {0xCC, 0x66, 0x66}, {0x00, 0x99, 0x66}, {0x77, 0x88, 0xBB},
    {0x88, 0x88, 0x66}, {0x00, 0x88, 0xCC}, {0xAA, 0x55, 0xFF}, {0x00, 0x99, 0x33},
}};

constexpr std::size_t kEngineColourCount = 16;
constexpr std::size_t kFillsApartCount = 9;

}  // namespace

Rgb MapColour(std::size_t position) {
    const std::size_t p = position % kMapColourCount;
    return p < kEngineColourCount ? ImplicantColour(p) : kMoreColours[p - kEngineColourCount];
}

bool NumbersTerms(std::size_t coverSize) {
    return coverSize > kFillsApartCount;
}

}  // namespace bulex::ui
