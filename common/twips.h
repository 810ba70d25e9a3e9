#pragma once

#include <QRect>

namespace bulex {

// Pixels for a length in twips: 15 twips per pixel at 96 dpi, scaled with the screen's dpi.
int Twips(int twips);

// A widget's place given in twips as left, top, width x height.
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace bulex
