#pragma once

#include <cstddef>

#include "engine/rgb.h"

namespace bulex::ui {

// The number of implicants the map tells apart by colour: their inks (the legend's text and
// swatch frames) stay pairwise more than 10 apart in CIE76 ΔE. Beyond it the colours repeat.
inline constexpr std::size_t kMapColourCount = 40;

// The ink of the implicant at `position` in a cover on the map: the engine's colours first, so
// small covers look as they always have, then colours chosen to stay apart from all before.
Rgb MapColour(std::size_t position);

// Whether the map writes each term's number from the legend into its cells. Light fills crowd
// together: only the first nine stay ΔE 10 apart, so a larger cover is told apart by number.
bool NumbersTerms(std::size_t coverSize);

}  // namespace bulex::ui
