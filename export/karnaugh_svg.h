#pragma once

#include <string>

#include "engine/karnaugh_map.h"

namespace bulex {

// The map as one self-contained SVG element (valid XML, no scripts, no external references):
// the headings in Gray code with the argument names in the corner, per cell its value and its
// set number, the cells of each cover implicant filled with its colour (a cell of k implicants
// in k equal vertical bands, in cover order) and a legend of the implicants beside the map.
// Each cell's group carries data-set="N".
std::string KarnaughSvg(const KarnaughMap& map);

}  // namespace bulex
