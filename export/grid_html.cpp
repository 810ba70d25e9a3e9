#include "grid_html.h"

#include "i18n/translation.h"
#include "result_lines.h"

#include <algorithm>

#include "html_text.h"

namespace bulex {
namespace {

constexpr int kTwipsPerPixel = 15;  // at 96 dpi, as the windows measure

// A cell's text with each line break as <br>.
void AppendCellText(std::string& out, std::string_view text) {
    // The loop ends only after the piece behind the last break, even an empty one: "a\n" gives
    // "a<br/>".
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // Splitting is at LF, so the CR of a CR LF pair is still at the end of the line and is
        // dropped here.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        AppendEscapedHtml(out, line);
        if (end == std::string_view::npos)
            return;
        out += "<br/>";
        start = end + 1;
    }
}

void AppendColumnWidths(std::string& out, const Grid& grid) {
    out += "<colgroup>";
    for (int col = 0; col < grid.Cols(); ++col) {
        const std::optional<int> twips = grid.ColWidth(col);
        if (!twips) {
            // A column without a width still needs its element, or the widths after it would move
            // one column to the left.
            out += "<col/>";
            continue;
        }
        out += "<col style=\"width:";
        // The division drops the fraction: 1000 twips give 66 px.
        AppendNumber(out, *twips / kTwipsPerPixel);
        out += "px\"/>";
    }
    out += "</colgroup>";
}

void AppendCellStart(std::string& out, const Grid& grid, int row, int col,
                     CellColourClasses& colours) {
    // AppendRow repeats this test for the closing tag, so the two must change together.
    const bool header = row < grid.FixedRows() || col < grid.FixedCols();
    out += header ? "<th" : "<td";
    const bool centred = grid.ColAlignment(col) == kAlignCentre;
    const bool struck = grid.Struck(row, col);
    const Rgb colour = grid.Background(row, col);
    if (centred || struck || colour != kDefaultColour) {
        out += " class=\"";
        // The start of the class list is remembered so that a space goes only between names: a
        // struck yellow cell gets "s bgFFFF00", a cell that is only yellow "bgFFFF00".
        const std::size_t first = out.size();
        const auto separate = [&] {
            if (out.size() > first)
                out += ' ';
        };
        if (centred)
            out += 'c';
        if (struck) {
            separate();
            out += 's';
        }
        if (colour != kDefaultColour) {
            separate();
            colours.AppendClassOf(out, colour);
        }
        out += '"';
    }
    out += '>';
}

void AppendRow(std::string& out, const Grid& grid, int row, CellColourClasses& colours) {
    out += "<tr>";
    for (int col = 0; col < grid.Cols(); ++col) {
        AppendCellStart(out, grid, row, col, colours);
        const bool header = row < grid.FixedRows() || col < grid.FixedCols();
        // The headings the stages write ("2-й ранг") in the page's language.
        AppendCellText(out,
                       header ? LocalisedResultText(grid.Text(row, col)) : grid.Text(row, col));
        out += header ? "</th>" : "</td>";
    }
    out += "</tr>\n";
}

}  // namespace

void CellColourClasses::Collect(const Grid& grid) {
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            // A colour already in the map is left as it is, so repeated colours still give one
            // rule.
            if (const Rgb colour = grid.Background(row, col); colour != kDefaultColour)
                used_.emplace(ColourValue(colour), colour);
        }
    }
}

void CellColourClasses::AppendClassOf(std::string& out, Rgb colour) {
    // Noting the colour here as well lets rules written after the cells cover grids that were not
    // collected.
    used_.emplace(ColourValue(colour), colour);
    out += "bg";
    // The "#" is cut off, as it cannot stand in a plain class name. The view points into a
    // temporary string, which lives just to the end of this statement.
    out += std::string_view(CssColour(colour)).substr(1);
}

std::string CellColourClasses::StyleRules() const {
    std::string rules;
    for (const auto& [value, colour] : used_) {
        const std::string css = CssColour(colour);
        rules += ".grid .bg" + css.substr(1) + "{background:" + css + "}\n";
    }
    return rules;
}

void WriteGridHtml(std::ostream& stream, const Grid& grid, std::string_view id,
                   CellColourClasses& colours) {
    if (grid.Rows() == 0 || grid.Cols() == 0) {
        stream << "<p class=\"empty\">" << BULEX_TR("Page", "Таблица пуста.") << "</p>\n";
        return;
    }
    constexpr std::size_t kPieceBytes = std::size_t{64} << 10;
    std::string out;
    out.reserve(2 * kPieceBytes);
    const auto spill = [&] {
        stream.write(out.data(), static_cast<std::streamsize>(out.size()));
        out.clear();
    };
    out += "<div class=\"scroll\"><table class=\"grid";
    if (grid.FixedCols() > 0)
        out += " fixed-col";
    out += "\" id=\"";
    AppendEscapedHtml(out, id);
    out += "\">";
    AppendColumnWidths(out, grid);
    out += "\n";
    const int fixedRows = std::min(grid.FixedRows(), grid.Rows());
    if (fixedRows > 0) {
        out += "<thead>";
        for (int row = 0; row < fixedRows; ++row)
            AppendRow(out, grid, row, colours);
        out += "</thead>";
    }
    out += "<tbody>";
    for (int row = fixedRows; row < grid.Rows(); ++row) {
        AppendRow(out, grid, row, colours);
        if (out.size() >= kPieceBytes)
            spill();
    }
    out += "</tbody></table></div>\n";
    spill();
}

}  // namespace bulex
