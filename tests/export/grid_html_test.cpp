/*
 * Checks the HTML table written for a Grid by parsing it back and comparing its cells, classes and
 * column widths with the grid. Write runs the whole path: the markup is produced under the id g
 * while a CellColourClasses gathers the colours, and the style rules are taken from that same
 * object. The grid tests start from CoverLikeGrid and change only the properties they look at.
 */
#include "export/grid_html.h"

#include <gtest/gtest.h>

#include <sstream>

#include "export/html_text.h"
#include "tests/common/xml_tree.h"

namespace bulex {
namespace {

using test::XmlNode;

// The grid's table read back, with the style rules its colour classes need.
struct WrittenGrid {
    std::string markup;
    std::string rules;
    XmlNode table;
};

std::string Markup(const Grid& grid, CellColourClasses& colours) {
    std::ostringstream out;
    WriteGridHtml(out, grid, "g", colours);
    return out.str();
}

WrittenGrid Write(const Grid& grid) {
    CellColourClasses colours;
    WrittenGrid written;
    written.markup = Markup(grid, colours);
    // Asked for after the markup is written, because the colours are gathered while the cells are
    // being written.
    written.rules = colours.StyleRules();
    std::string error;
    const std::optional<XmlNode> root = test::ParseXml(written.markup, &error);
    // ASSERT macros need a function returning void, so a failure here is only recorded. The table
    // then stays an empty node, and the size checks in the tests stop them before they index into
    // it.
    EXPECT_TRUE(root) << error << "\n" << written.markup;
    if (root) {
        const XmlNode* table = root->ById("g");
        EXPECT_NE(table, nullptr) << written.markup;
        // A copy, so the table outlives the parsed tree, which ends with this function.
        if (table)
            written.table = *table;
    }
    return written;
}

// One entry per table row, holding its cells in order. The pointers lead into the given table,
// which must outlive the result.
std::vector<std::vector<const XmlNode*>> Cells(const XmlNode& table) {
    std::vector<std::vector<const XmlNode*>> rows;
    for (const XmlNode* row : table.All("tr"))
        rows.push_back(row->Elements());
    return rows;
}

// A 3 by 3 grid with a fixed row and column, as the cover tables are laid out.
Grid CoverLikeGrid() {
    Grid grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // Line ends and markup characters are put into the texts so that the reading back shows
    // whether they survive.
    grid.SetText(0, 1, "-X2•X1\r\n#1");
    grid.SetText(0, 2, "<b>\r\n#3");
    grid.SetText(1, 0, "a&b");
    grid.SetText(1, 1, "V");
    grid.SetText(2, 2, "V");
    return grid;
}

TEST(GridHtmlTest, FixedRowsAndColumnsAreHeadersAndEveryTextIsShownAsWritten) {
    const Grid grid = CoverLikeGrid();
    const WrittenGrid written = Write(grid);
    const auto cells = Cells(written.table);
    ASSERT_EQ(cells.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const auto& row = cells[static_cast<std::size_t>(r)];
        ASSERT_EQ(row.size(), 3u) << "row " << r;
        for (int c = 0; c < 3; ++c) {
            const XmlNode& cell = *row[static_cast<std::size_t>(c)];
            // A cell is a header when it lies in the fixed row or in the fixed column, so the
            // corner is one too.
            EXPECT_EQ(cell.name, r == 0 || c == 0 ? "th" : "td") << r << "," << c;
            EXPECT_EQ(cell.Text(), grid.Text(r, c)) << r << "," << c;
        }
    }
    EXPECT_EQ(written.table.All("thead").size(), 1u);
    // The tag-like heading may appear in the markup only in its escaped form.
    EXPECT_EQ(written.markup.find("<b>"), std::string::npos);
}

TEST(GridHtmlTest, StruckCentredAndColouredCellsCarryTheirClasses) {
    Grid grid = CoverLikeGrid();
    // Set on the whole column, yet it must show up as a class on the cell itself.
    grid.SetColAlignment(1, kAlignCentre);
    grid.SetStruck(1, 1, true);
    grid.SetBackground(1, 0, kYellow);
    grid.SetBackground(1, 1, kYellow);
    // White set explicitly gets its own class, unlike a cell whose background was never set, which
    // has none.
    grid.SetBackground(2, 1, kWhite);
    // Three different channel values, so that a swapped order of red, green and blue would show in
    // the class name.
    grid.SetBackground(2, 2, Rgb{0x56, 0x34, 0x12});
    const WrittenGrid written = Write(grid);
    const auto cells = Cells(written.table);
    ASSERT_EQ(cells.size(), 3u);

    const XmlNode& struck = *cells[1][1];
    EXPECT_TRUE(struck.HasClass("s") && struck.HasClass("c") && struck.HasClass("bgFFFF00"))
        << struck.Attribute("class");
    EXPECT_TRUE(cells[1][0]->HasClass("bgFFFF00")) << "a yellow row header";
    EXPECT_FALSE(cells[1][2]->HasClass("s"));
    EXPECT_EQ(cells[1][2]->Attribute("class"), "") << "default colour, not centred, not struck";
    EXPECT_TRUE(cells[2][1]->HasClass("bgFFFFFF"));
    EXPECT_TRUE(cells[2][2]->HasClass("bg563412")) << "red, green, blue";

    // Each colour class used in the table needs a rule of the same name, or the cell would stay
    // uncoloured.
    EXPECT_NE(written.rules.find(".grid .bgFFFF00{background:#FFFF00}"), std::string::npos)
        << written.rules;
    EXPECT_NE(written.rules.find(".grid .bg563412{background:#563412}"), std::string::npos);
    EXPECT_NE(written.rules.find(".grid .bgFFFFFF{background:#FFFFFF}"), std::string::npos);
}

TEST(GridHtmlTest, ColumnWidthsComeFromTwipsAt15PerPixel) {
    Grid grid = CoverLikeGrid();
    grid.SetColWidth(0, 900);
    grid.SetColWidth(2, 480);
    const WrittenGrid written = Write(grid);  // kept: All() points into its table
    const auto cols = written.table.All("col");
    ASSERT_EQ(cols.size(), 3u);
    // 900 twips / 15 = 60 pixels, and 480 / 15 = 32. The column between them has no width set and
    // so gets no style.
    EXPECT_EQ(cols[0]->Attribute("style"), "width:60px");
    EXPECT_EQ(cols[1]->Attribute("style"), "");
    EXPECT_EQ(cols[2]->Attribute("style"), "width:32px");
}

TEST(GridHtmlTest, AnEmptyGridGivesANote) {
    // One dimension of zero is enough for the note, whatever the other one is.
    for (const auto& [rows, cols] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{0, 0}}) {
        Grid grid = CoverLikeGrid();
        grid.SetRows(rows);
        grid.SetCols(cols);
        CellColourClasses colours;
        const std::string out = Markup(grid, colours);
        EXPECT_EQ(out.find("<table"), std::string::npos) << rows << " by " << cols;
        EXPECT_NE(out.find("Таблица пуста."), std::string::npos) << rows << " by " << cols;
    }
}

TEST(GridHtmlTest, CssColourPutsRedFirst) {
    EXPECT_EQ(CssColour(kYellow), "#FFFF00");
    // Pure red and pure blue give mirrored strings, so exchanging the two channels would fail both
    // lines.
    EXPECT_EQ(CssColour(Rgb{0xFF, 0, 0}), "#FF0000");
    EXPECT_EQ(CssColour(Rgb{0, 0, 0xFF}), "#0000FF");
}

}  // namespace
}  // namespace bulex
