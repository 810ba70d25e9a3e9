#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/grid.h"

namespace bulex {

// The background colours the written cells use, each as one CSS class, so a table of
// thousands of coloured cells repeats a short class name instead of a style.
class CellColourClasses {
public:
    // Takes in every background colour of `grid`, so that the rules can be written before
    // the cells.
    void Collect(const Grid& grid);

    // Appends the class name of `colour`: "bgFFFF00" for yellow.
    void AppendClassOf(std::string& out, Rgb colour);

    // One rule per colour taken in or used so far: ".grid .bgFFFF00{background:#FFFF00}".
    std::string StyleRules() const;

private:
    // Keyed by ColourValue, so the rules come in the order of the colours' values.
    std::map<std::uint32_t, Rgb> used_;
};

// Writes the grid as a <table id="`id`">: fixed rows and columns as <th>, the fixed rows in
// <thead>; a text's CR LF as <br>; struck cells of class "s", centred columns' cells of class
// "c", coloured cells of their colour's class; column widths from twips. An empty grid gives
// a short note instead.
// The markup reaches `stream` in pieces of some tens of kilobytes: a table of a full gluing
// output may take gigabytes.
void WriteGridHtml(std::ostream& stream, const Grid& grid, std::string_view id,
                   CellColourClasses& colours);

}  // namespace bulex
