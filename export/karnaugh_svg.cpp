/*
 * Draws a Karnaugh map as SVG text: headings, a corner with the argument names, the cells and a
 * legend of the covering implicants. KarnaughSvg splits the names between rows and columns and
 * builds a MapGeometry from them, and the drawing helpers take their positions from it. Later
 * elements cover earlier ones, so backgrounds come before texts and the heavy lines after the
 * cells. Bands in the cells and swatches in the legend get their colours from the same implicants,
 * which ties the two together.
 */
#include "karnaugh_svg.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/utf8_text.h"
#include "html_text.h"
#include "svg_elements.h"

namespace bulex {
namespace {

constexpr int kMargin = 2;  // room for the outer line's width
constexpr int kCell = 48;   // divisible by most band counts
// Font sizes in px, as the text attributes below write them; the widths of texts are estimated
// from them.
constexpr int kHeadingFont = 13;
constexpr int kLegendFont = 14;
constexpr int kLegendLine = 24;
constexpr int kSwatch = 16;
constexpr int kLegendGap = 24;
constexpr int kBlock = 4;  // heavier lines every 4 cells split a wide axis into 4-argument maps
constexpr std::string_view kHeadingText = "font-size=\"13\" font-weight=\"bold\"";
constexpr std::string_view kCornerText = "font-size=\"13\"";
constexpr std::string_view kCellLine = "fill=\"none\" stroke=\"#555555\"";
constexpr std::string_view kHeavyLine = "fill=\"none\" stroke=\"#333333\" stroke-width=\"2\"";

// Takes the names from first up to, but not including, last; an empty range gives an empty text,
// as for a map without row arguments.
std::string JoinNames(const std::vector<std::string>& names, std::size_t first, std::size_t last) {
    std::string joined;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first)
            joined += ' ';
        joined += names[i];
    }
    return joined;
}

// Where everything lies. The corner holds the column names top right and the row names bottom
// left, split by a diagonal; each stays clear of it while it takes at most half the corner's
// width.
struct MapGeometry {
    MapGeometry(const KarnaughMap& map, std::string rowNamesText, std::string colNamesText)
        : rows(map.layout.Rows()),
          cols(map.layout.Cols()),
          rowNames(std::move(rowNamesText)),
          colNames(std::move(colNamesText)) {
        // The heading of row 0 stands in for the width of the other row headings; the 16 px are
        // room around it.
        const int digits = EstimatedTextWidth(map.layout.RowHeading(0), kHeadingFont) + 16;
        // The members are measured here, since the parameters were moved from in the initialiser
        // list.
        const int names =
            std::max(EstimatedTextWidth(rowNames, kHeadingFont) + (rowNames.empty() ? 0 : 8),
                     EstimatedTextWidth(colNames, kHeadingFont) + 8);
        // With row names the corner is twice the wider text, which keeps each within its half. "X2
        // X1" is estimated at 40 px, or 48 with its padding, so the corner is 96 wide; without row
        // names 56 would do, as there is no diagonal to avoid.
        cornerWidth = std::max({digits, rowNames.empty() ? names + 8 : 2 * names, 40});
        for (const MapImplicant& implicant : map.cover)
            legendWidth = std::max(legendWidth,
                                   kSwatch + 8 + EstimatedTextWidth(implicant.text, kLegendFont));
    }

    int Left() const { return kMargin + cornerWidth; }
    int Top() const { return kMargin + kHeadingHeight; }
    int CellX(int col) const { return Left() + col * kCell; }
    int CellY(int row) const { return Top() + row * kCell; }
    int MapRight() const { return CellX(cols); }
    int MapBottom() const { return CellY(rows); }
    int LegendX() const { return MapRight() + kLegendGap; }
    // Without a legend the gap in front of it is left out too.
    int Width() const { return (legendWidth > 0 ? LegendX() + legendWidth : MapRight()) + kMargin; }
    int Height(std::size_t legendEntries) const {
        // The legend can be taller than the map: 2 rows end at 42 + 96 = 138, but 5 entries at 42
        // + 120 = 162, so the height is 164.
        const int legendBottom = Top() + static_cast<int>(legendEntries) * kLegendLine;
        return std::max(MapBottom(), legendBottom) + kMargin;
    }

    static constexpr int kHeadingHeight = 40;  // two lines of names in the corner

    int rows;
    int cols;
    std::string rowNames;
    std::string colNames;
    int cornerWidth = 0;
    int legendWidth = 0;
};

// Tenths of a pixel as an SVG length: 125 -> "12.5".
void AppendTenths(std::string& out, int tenths) {
    AppendNumber(out, tenths / 10);
    // Whole pixels are written without a fraction: 480 gives "48".
    if (tenths % 10 != 0) {
        out += '.';
        AppendNumber(out, tenths % 10);
    }
}

void AppendCorner(std::string& out, const MapGeometry& g) {
    AppendText(out, g.Left() - 4, kMargin + 15, "text-anchor=\"end\" " + std::string(kCornerText),
               g.colNames);
    // With one group of names there is nothing to divide, so the diagonal is left out as well.
    if (g.rowNames.empty())
        return;
    AppendText(out, kMargin + 4, g.Top() - 7, kCornerText, g.rowNames);
    AppendLine(out, kMargin, kMargin, g.Left(), g.Top(), "stroke=\"#999999\"");
}

void AppendHeadings(std::string& out, const KarnaughLayout& layout, const MapGeometry& g) {
    // The two grey strips lie above and to the left of the cells and leave the corner itself
    // unfilled.
    AppendRect(out, g.Left(), kMargin, g.cols * kCell, MapGeometry::kHeadingHeight,
               "fill=\"#EEEEEE\"");
    AppendRect(out, kMargin, g.Top(), g.cornerWidth, g.rows * kCell, "fill=\"#EEEEEE\"");
    const std::string centred = "text-anchor=\"middle\" " + std::string(kHeadingText);
    const std::string right = "text-anchor=\"end\" " + std::string(kHeadingText);
    for (int col = 0; col < g.cols; ++col)
        AppendText(out, g.CellX(col) + kCell / 2, g.Top() - 8, centred, layout.ColHeading(col));
    for (int row = 0; row < g.rows; ++row)
        AppendText(out, g.Left() - 8, g.CellY(row) + kCell / 2 + 5, right, layout.RowHeading(row));
}

// The cell's fill: white, or one vertical band per covering implicant.
void AppendCellFill(std::string& out, const KarnaughMap& map, int set, int x, int y) {
    // These are indices into map.cover, and their order is the order of the bands from left to
    // right.
    const std::vector<std::size_t> covering = map.CoveringImplicants(set);
    if (covering.empty()) {
        AppendRect(out, x, y, kCell, kCell, "fill=\"#FFFFFF\"");
        return;
    }
    const int bands = static_cast<int>(covering.size());
    for (int band = 0; band < bands; ++band) {
        // Both edges are computed from the band's number, not by adding up rounded widths, so
        // neighbours meet exactly and the last band ends at 480 tenths. Seven bands have edges at
        // 0, 68, 137, 205 and so on.
        const int from = band * kCell * 10 / bands;
        const int to = (band + 1) * kCell * 10 / bands;
        out += "<rect x=\"";
        AppendTenths(out, x * 10 + from);
        out += '"';
        AppendAttribute(out, "y", y);
        out += " width=\"";
        AppendTenths(out, to - from);
        out += '"';
        AppendAttribute(out, "height", kCell);
        out += " fill=\"";
        out += CssColour(FillColour(map.cover[covering[static_cast<std::size_t>(band)]].colour));
        out += "\"/>";
    }
}

void AppendCell(std::string& out, const KarnaughMap& map, const MapGeometry& g, int row, int col) {
    // Rows and columns need not follow the sets' numeric order, so the layout is asked for the
    // set, which then selects the value and the covering implicants.
    const int set = map.layout.SetAt(row, col);
    const int x = g.CellX(col);
    const int y = g.CellY(row);
    out += "<g";
    AppendAttribute(out, "data-set", set);
    out += '>';
    AppendCellFill(out, map, set, x, y);
    // The outline comes after the fill, which would otherwise hide the inner half of the line.
    AppendRect(out, x, y, kCell, kCell, kCellLine);
    const char value = map.values[static_cast<std::size_t>(set)];
    AppendText(out, x + kCell / 2, y + kCell / 2 + 9,
               "class=\"value\" text-anchor=\"middle\" font-size=\"24\" font-weight=\"bold\"",
               std::string_view(&value, 1));
    std::string number;
    AppendNumber(number, set);
    AppendText(out, x + 3, y + 11, "class=\"set\" font-size=\"10\" fill=\"#555555\"", number);
    out += "</g>";
}

// Heavier lines frame the map, part the headings from the cells and split a wide axis every
// 4 cells, so a big map reads as 4 by 4 maps side by side.
void AppendHeavyLines(std::string& out, const MapGeometry& g) {
    // Column 0 is included: its line parts the row headings from the cells. A map of 8 columns
    // gets lines at 0 and 4, and its right edge comes from the frame below.
    for (int col = 0; col < g.cols; col += kBlock)
        AppendLine(out, g.CellX(col), kMargin, g.CellX(col), g.MapBottom(), kHeavyLine);
    // Row 0 likewise gives the line under the column headings; both kinds of line start at the
    // margin and so run through the headings.
    for (int row = 0; row < g.rows; row += kBlock)
        AppendLine(out, kMargin, g.CellY(row), g.MapRight(), g.CellY(row), kHeavyLine);
    AppendRect(out, kMargin, kMargin, g.MapRight() - kMargin, g.MapBottom() - kMargin, kHeavyLine);
}

void AppendLegend(std::string& out, const KarnaughMap& map, const MapGeometry& g) {
    for (std::size_t i = 0; i < map.cover.size(); ++i) {
        const MapImplicant& implicant = map.cover[i];
        // Entries start level with the first row of cells and follow every 24 px; a 16 px swatch
        // set 4 px down is centred in its line.
        const int y = g.Top() + static_cast<int>(i) * kLegendLine;
        const std::string colour = CssColour(implicant.colour);
        out += "<g class=\"legend\">";
        // The swatch is filled through FillColour like the bands, so it matches them; its border
        // and the text use the implicant's own colour.
        AppendRect(
            out, g.LegendX(), y + 4, kSwatch, kSwatch,
            "fill=\"" + CssColour(FillColour(implicant.colour)) + "\" stroke=\"" + colour + "\"");
        AppendText(out, g.LegendX() + kSwatch + 8, y + 17,
                   "font-size=\"14\" font-weight=\"bold\" fill=\"" + colour + "\"", implicant.text);
        out += "</g>";
    }
}

}  // namespace

std::string KarnaughSvg(const KarnaughMap& map) {
    // The names are divided by position and the values are looked up by set number, so both must
    // have exactly the size the layout implies: 3 names and 8 values for 3 arguments.
    assert(map.names.size() == static_cast<std::size_t>(map.layout.ArgumentCount()));
    assert(map.values.size() == std::size_t{1} << map.layout.ArgumentCount());
    const auto rowArguments = static_cast<std::size_t>(map.layout.RowArgumentCount());
    // The first names belong to the rows and the rest to the columns: with 1 row argument out of
    // 3, the ranges are 0 to 1 and 1 to 3.
    const MapGeometry g(map, JoinNames(map.names, 0, rowArguments),
                        JoinNames(map.names, rowArguments, map.names.size()));
    const int width = g.Width();
    const int height = g.Height(map.cover.size());

    std::string out;
    // About 400 bytes per cell are set aside to spare reallocations; more bands or a long legend
    // simply make the string grow.
    out.reserve(static_cast<std::size_t>(g.rows * g.cols) * 400 + 2048);
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    AppendAttribute(out, "width", width);
    AppendAttribute(out, "height", height);
    out += " viewBox=\"0 0 ";
    AppendNumber(out, width);
    out += ' ';
    AppendNumber(out, height);
    out += "\" font-family=\"DejaVu Sans Mono, Liberation Mono, Courier New, monospace\">";
    // The grey strips are painted first, so the corner's texts and the diagonal stay visible where
    // they touch them.
    AppendHeadings(out, map.layout, g);
    AppendCorner(out, g);
    for (int row = 0; row < g.rows; ++row) {
        for (int col = 0; col < g.cols; ++col)
            AppendCell(out, map, g, row, col);
    }
    // Drawn before the cells, these lines would be half covered by the fills along each block's
    // edge.
    AppendHeavyLines(out, g);
    AppendLegend(out, map, g);
    out += "</svg>";
    return out;
}

}  // namespace bulex
