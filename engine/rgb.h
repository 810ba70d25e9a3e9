#pragma once

#include <cstdint>

namespace bulex {

// A colour of the grids and the Karnaugh map.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kYellow{0xFF, 0xFF, 0x00};

// The colour as one 24-bit number with red in the low byte, as reports write it: 0x00FFFF
// for yellow.
constexpr std::uint32_t ColourValue(Rgb colour) {
    return std::uint32_t{colour.r} | std::uint32_t{colour.g} << 8 | std::uint32_t{colour.b} << 16;
}

}  // namespace bulex
