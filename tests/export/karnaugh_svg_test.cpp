#include "export/karnaugh_svg.h"

#include <gtest/gtest.h>

#include <set>

#include "export/html_text.h"
#include "tests/common/xml_tree.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::XmlNode;

XmlNode Svg(const KarnaughMap& map) {
    const std::string svg = KarnaughSvg(map);
    std::string error;
    const std::optional<XmlNode> root = test::ParseXml(svg, &error);
    EXPECT_TRUE(root) << error;
    // On a parse failure the caller gets an empty node, so the failure is reported without reading
    // an empty optional.
    return root.value_or(XmlNode{});
}

// The character at index s becomes the value of set s.
std::vector<char> Values(const std::string& text) {
    return {text.begin(), text.end()};
}

// The values of n arguments: set s holds "10-"[s % 3], so neighbours differ.
std::vector<char> MixedValues(int n) {
    std::vector<char> values;
    // For two arguments this gives 1, 0, -, 1 for sets 0 to 3.
    for (int set = 0; set < (1 << n); ++set)
        values.push_back("10-"[set % 3]);
    return values;
}

int Number(const XmlNode& node, const std::string& attribute) {
    return std::stoi(node.Attribute(attribute));
}

std::vector<const XmlNode*> CellsOf(const XmlNode& svg) {
    return svg.Descendants([](const XmlNode& n) { return !n.Attribute("data-set").empty(); });
}

// The first match in document order, or null when the cell has none, so callers check before use.
const XmlNode* WithClass(const XmlNode& cell, const char* name) {
    const auto found = cell.Descendants([&](const XmlNode& n) { return n.HasClass(name); });
    return found.empty() ? nullptr : found.front();
}

// The cell's fill rectangles: those with a fill, left to right as written.
std::vector<const XmlNode*> Fills(const XmlNode& cell) {
    return cell.Descendants([](const XmlNode& n) {
        // A rectangle that is only an outline has no fill or the fill none, and does not count as
        // a band.
        return n.name == "rect" && !n.Attribute("fill").empty() && n.Attribute("fill") != "none";
    });
}

// True when the values rise with the keys.
bool Increasing(const std::map<int, int>& positions) {
    int last = -1;
    for (const auto& [index, position] : positions) {
        if (position <= last)
            return false;
        last = position;
    }
    return true;
}

class KarnaughSvgSizeTest : public testing::TestWithParam<int> {};

TEST_P(KarnaughSvgSizeTest, IsAStandaloneSvgOfEverySetWhereTheLayoutPutsIt) {
    const int n = GetParam();
    const KarnaughMap map = ValuesMap(NumberedNames(n), MixedValues(n));
    const XmlNode svg = Svg(map);
    ASSERT_EQ(svg.name, "svg");
    EXPECT_EQ(svg.Attribute("xmlns"), "http://www.w3.org/2000/svg");
    const int width = Number(svg, "width");
    const int height = Number(svg, "height");
    EXPECT_EQ(svg.Attribute("viewBox"),
              "0 0 " + std::to_string(width) + " " + std::to_string(height));
    EXPECT_TRUE(svg.All("script").empty());

    const auto cells = CellsOf(svg);
    ASSERT_EQ(cells.size(), std::size_t{1} << n);
    // Together with the number of cells, the distinct set numbers rule out one set being drawn
    // twice in place of another.
    std::set<int> sets;
    std::map<int, int> xOfCol;
    std::map<int, int> yOfRow;
    for (const XmlNode* cell : cells) {
        const int set = Number(*cell, "data-set");
        sets.insert(set);
        const XmlNode* value = WithClass(*cell, "value");
        const XmlNode* number = WithClass(*cell, "set");
        ASSERT_TRUE(value && number) << "set " << set;
        EXPECT_EQ(value->Text(), std::string(1, map.values[static_cast<std::size_t>(set)]));
        EXPECT_EQ(number->Text(), std::to_string(set));

        const auto rects = cell->All("rect");
        ASSERT_FALSE(rects.empty()) << "set " << set;
        // The frame is taken to be the last rectangle written in the cell, after its fills, so the
        // writing order matters here.
        const XmlNode& frame = *rects.back();
        const int x = Number(frame, "x");
        const int y = Number(frame, "y");
        EXPECT_LE(x + Number(frame, "width"), width);
        EXPECT_LE(y + Number(frame, "height"), height);
        // One x per column and one y per row: the cells form the layout's grid.
        EXPECT_EQ(xOfCol.emplace(map.layout.ColOf(set), x).first->second, x) << "set " << set;
        // emplace keeps the first position stored for a row and returns it, so each later cell of
        // that row is compared with the first one.
        EXPECT_EQ(yOfRow.emplace(map.layout.RowOf(set), y).first->second, y) << "set " << set;
    }
    EXPECT_EQ(sets.size(), std::size_t{1} << n);
    EXPECT_TRUE(Increasing(xOfCol)) << "columns left to right";
    EXPECT_TRUE(Increasing(yOfRow)) << "rows top to bottom";
}

INSTANTIATE_TEST_SUITE_P(EveryCount, KarnaughSvgSizeTest, testing::Range(1, 9),
                         testing::PrintToStringParamName());

// Returns copies of the texts, which is why it may be given a temporary, as in Texts(Svg(map)).
std::vector<std::string> Texts(const XmlNode& svg) {
    std::vector<std::string> texts;
    for (const XmlNode* text : svg.All("text"))
        texts.push_back(text->Text());
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& wanted) {
    return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

TEST(KarnaughSvgTest, HeadingsInGrayCodeAndTheArgumentNamesInTheCorner) {
    const KarnaughMap map = ValuesMap(NumberedNames(5), MixedValues(5));
    const std::vector<std::string> texts = Texts(Svg(map));
    EXPECT_TRUE(Holds(texts, "X5 X4")) << "row arguments";
    EXPECT_TRUE(Holds(texts, "X3 X2 X1")) << "column arguments";
    // Five arguments split into two for the rows and three for the columns, which gives 4 headings
    // of two bits and 8 of three. Only their presence is checked here, not their order.
    for (const char* heading :
         {"00", "01", "11", "10", "000", "001", "011", "010", "110", "111", "101", "100"})
        EXPECT_TRUE(Holds(texts, heading)) << heading;
}

// X1 and X2 over two arguments: set 3 lies in both, sets 1 and 2 in one each.
KarnaughMap TwoOverlappingImplicants() {
    KarnaughMap map = ValuesMap({"p", "q"}, Values("0111"));
    // The order of these two entries fixes the order of the bands in a cell and of the legend.
    map.cover.push_back({test::TermOf("x1"), "q", ImplicantColour(0)});
    map.cover.push_back({test::TermOf("1x"), "p", ImplicantColour(1)});
    return map;
}

const XmlNode& CellOf(const XmlNode& svg, int set) {
    for (const XmlNode* cell : CellsOf(svg)) {
        if (Number(*cell, "data-set") == set)
            return *cell;
    }
    ADD_FAILURE() << "no cell of set " << set;
    // Static, so that the returned reference stays valid after the function ends; the failure is
    // already recorded.
    static const XmlNode kNone;
    return kNone;
}

// Cells are filled with a colour that FillColour derives from the implicant's colour, while the
// legend text uses that colour itself.
std::string FillOf(std::size_t position) {
    return CssColour(FillColour(ImplicantColour(position)));
}

TEST(KarnaughSvgTest, ACellOfKImplicantsHasKEqualBandsInCoverOrder) {
    const XmlNode svg = Svg(TwoOverlappingImplicants());
    // Set 3 is 11 and matches both terms, so it has two bands.
    const auto both = Fills(CellOf(svg, 3));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->Attribute("fill"), FillOf(0));
    EXPECT_EQ(both[1]->Attribute("fill"), FillOf(1));
    const double left = std::stod(both[0]->Attribute("x"));
    const double leftWidth = std::stod(both[0]->Attribute("width"));
    EXPECT_DOUBLE_EQ(leftWidth, std::stod(both[1]->Attribute("width")));
    // The second band starts exactly where the first ends, so there is neither a gap nor an
    // overlap.
    EXPECT_DOUBLE_EQ(left + leftWidth, std::stod(both[1]->Attribute("x")));

    const auto onlyQ = Fills(CellOf(svg, 1));
    ASSERT_EQ(onlyQ.size(), 1u);
    EXPECT_EQ(onlyQ[0]->Attribute("fill"), FillOf(0));
    // A single implicant fills the full width: with k of them, each band is one k-th of it.
    EXPECT_DOUBLE_EQ(std::stod(onlyQ[0]->Attribute("width")), 2 * leftWidth);
    const auto onlyP = Fills(CellOf(svg, 2));
    ASSERT_EQ(onlyP.size(), 1u);
    EXPECT_EQ(onlyP[0]->Attribute("fill"), FillOf(1));
    // Set 0 is in neither term and still has one fill, which is white.
    const auto none = Fills(CellOf(svg, 0));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0]->Attribute("fill"), "#FFFFFF");
}

TEST(KarnaughSvgTest, TheLegendNamesEachImplicantInItsColour) {
    const XmlNode svg = Svg(TwoOverlappingImplicants());
    const auto entries = svg.Descendants([](const XmlNode& n) { return n.HasClass("legend"); });
    ASSERT_EQ(entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const XmlNode& text = test::FirstOf(entries[i]->All("text"));
        // Entries follow the cover, where q was put in first, and not the order of the argument
        // names.
        EXPECT_EQ(text.Text(), i == 0 ? "q" : "p");
        EXPECT_EQ(text.Attribute("fill"), CssColour(ImplicantColour(i)));
        EXPECT_EQ(test::FirstOf(entries[i]->All("rect")).Attribute("fill"), FillOf(i));
    }
}

TEST(KarnaughSvgTest, WithoutACoverTheValuesStandAlone) {
    const XmlNode svg = Svg(ValuesMap({"p", "q"}, Values("0111")));
    EXPECT_TRUE(svg.Descendants([](const XmlNode& n) { return n.HasClass("legend"); }).empty());
    // Sets 1 to 3 hold the value 1 and are white all the same: colour comes from the cover, not
    // from the values.
    for (int set = 0; set < 4; ++set) {
        const auto fills = Fills(CellOf(svg, set));
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0]->Attribute("fill"), "#FFFFFF") << set;
    }
}

TEST(KarnaughSvgTest, NamesWithMarkupAreTextNotMarkup) {
    KarnaughMap map = ValuesMap({"<b>", "a&b"}, Values("0111"));
    map.cover.push_back({test::TermOf("1x"), "<b>", ImplicantColour(0)});
    const std::string svg = KarnaughSvg(map);
    // The raw text must not hold the tag, while the parsed tree below must give the names back as
    // they were typed.
    EXPECT_EQ(svg.find("<b>"), std::string::npos);
    const std::vector<std::string> texts = Texts(Svg(map));
    EXPECT_TRUE(Holds(texts, "<b>")) << "the row name and the legend";
    EXPECT_TRUE(Holds(texts, "a&b")) << "the column name";
}

}  // namespace
}  // namespace bulex
