#include "export/process_html.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/karnaugh_map.h"
#include "export/html_text.h"
#include "tests/common/test_case_name.h"
#include "tests/common/xml_tree.h"
#include "tests/export/page_reading.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::XmlNode;

// The worked example: n = 3, F = 1 on the sets 0, 1, 2, 5, 6, 7; two minimal covers.
constexpr const char* kExample = "11100111";

// One name for each of the example's three variables, together holding the characters <, >, & and
// the double quote, which markup must escape.
const std::vector<std::string> kMarkupNames = {"<b>", "a&b", "\"q\""};

struct Export {
    std::unique_ptr<test::RecordedRun> run;
    std::string html;
    XmlNode page;
    std::map<std::string, std::string> classColours;  // "bgFFFF00" -> "#FFFF00", from the style

    const XmlNode& ById(const std::string& id) const { return test::ElementById(page, id); }
};

Export Exported(const std::vector<std::string>& names = {}, std::size_t chosenCover = 0) {
    Export e;
    e.run = test::Minimise(kExample, {}, names);
    EXPECT_EQ(e.run->ending, RunEnding::Normal);
    e.html = ProcessHtml(
        {e.run->data, e.run->tables, e.run->data.gluingLog, e.run->data.resultText, chosenCover});
    e.page = test::ParsedPage(e.html);
    e.classColours = test::ClassColours(e.page);
    return e;
}

// Keeps the order of the nodes, so comparing the result with a list checks number, order and
// wording at once.
std::vector<std::string> TextsOf(const std::vector<const XmlNode*>& nodes) {
    std::vector<std::string> texts;
    for (const XmlNode* node : nodes)
        texts.push_back(node->Text());
    return texts;
}

TEST(ProcessHtmlTest, IsOneSelfContainedRussianDocument) {
    const Export e = Exported();
    // A search from the end limited to position 0 succeeds only if the page begins with this text.
    EXPECT_EQ(e.html.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_EQ(e.page.name, "html");
    EXPECT_EQ(e.page.Attribute("lang"), "ru");
    const auto metas = e.page.All("meta");
    ASSERT_FALSE(metas.empty());
    EXPECT_EQ(metas.front()->Attribute("charset"), "utf-8");
    EXPECT_EQ(TextsOf(e.page.All("title")),
              std::vector<std::string>{"Булекс — процесс вычислений"});
    EXPECT_EQ(e.page.All("style").size(), 1u);

    for (const char* element : {"script", "link", "img", "iframe", "object", "embed"})
        EXPECT_TRUE(e.page.All(element).empty()) << element;
    // Looks at the attributes of any element, so a reference on a tag not listed above is found
    // too.
    const auto referring = e.page.Descendants([](const XmlNode& n) {
        return n.attributes.count("src") || n.attributes.count("href") ||
               n.attributes.count("xlink:href");
    });
    EXPECT_TRUE(referring.empty());
    for (const char* reference : {"url(", "@import", "@font-face"})
        EXPECT_EQ(e.html.find(reference), std::string::npos) << reference;
}

TEST(ProcessHtmlTest, SectionsComeInTheProcessWindowsOrder) {
    const Export e = Exported();
    EXPECT_EQ(TextsOf(e.page.All("h2")),
              (std::vector<std::string>{"Таблица истинности", "Склеивание", "Квайна",
                                        "Квайна-Мак-Класки", "Неопределённых коэффициентов",
                                        "Результат", "Карта Карно", "Схема"}));
    for (const char* view : {"quine", "quine-mccluskey", "coefficients"}) {
        EXPECT_EQ(TextsOf(e.ById(view).All("h3")),
                  (std::vector<std::string>{"Склеивание:", "Таблица покрытий:"}))
            << view;
    }
    // Each view holds its own two grids, the gluing table first.
    const std::map<std::string, std::vector<std::string>> grids = {
        {"quine", {"Grid11", "Grid12"}},
        {"quine-mccluskey", {"Grid21", "Grid22"}},
        {"coefficients", {"grid31", "Grid32"}}};
    // The ids are collected in document order, so this also fails when a section gains a table or
    // has its two swapped.
    for (const auto& [view, ids] : grids) {
        std::vector<std::string> tables;
        for (const XmlNode* table : e.ById(view).All("table"))
            tables.push_back(table->Attribute("id"));
        EXPECT_EQ(tables, ids) << view;
    }
}

using GridMember = Grid ProcessTables::*;

struct GridCase {
    const char* label;
    bool markupNames;
    const char* id;
    // A pointer to member, because the cases are set up before any run exists; each test applies
    // it to the tables of its own run.
    GridMember grid;
};

// Failures name the case, not its bytes.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.label;
}

class ProcessHtmlGridTest : public testing::TestWithParam<GridCase> {};

// Colours the grids use, by their values, written as CSS.
const std::map<std::uint32_t, std::string> kCssOfGridColour = {{ColourValue(kYellow), "#FFFF00"},
                                                               {ColourValue(kWhite), "#FFFFFF"}};

// Returns an empty string for a cell without a known background class, which is how a cell in the
// grid's default colour is expected to look.
std::string BackgroundOf(const Export& e, const XmlNode& cell) {
    for (const auto& [name, css] : e.classColours) {
        if (cell.HasClass(name))
            return css;
    }
    return "";
}

TEST_P(ProcessHtmlGridTest, ShowsEveryCellAsItStands) {
    const Export e = Exported(GetParam().markupNames ? kMarkupNames : std::vector<std::string>{});
    const Grid& grid = e.run->tables.*GetParam().grid;
    // With a header row alone the loops below would pass without having looked at any data.
    ASSERT_GT(grid.Rows(), 1);
    const auto rows = e.ById(GetParam().id).All("tr");
    // Row and cell counts are asserted before indexing, since a shorter table would otherwise be
    // read past its end.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) {
        const auto cells = rows[static_cast<std::size_t>(r)]->Elements();
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(grid.Cols())) << "row " << r;
        for (int c = 0; c < grid.Cols(); ++c) {
            const XmlNode& cell = *cells[static_cast<std::size_t>(c)];
            const std::string where = "cell " + std::to_string(r) + "," + std::to_string(c);
            EXPECT_EQ(cell.Text(), grid.Text(r, c)) << where;
            // A cell is a header if it lies in the fixed rows or in the fixed columns, so row
            // headers are th as well.
            const bool fixed = r < grid.FixedRows() || c < grid.FixedCols();
            EXPECT_EQ(cell.name, fixed ? "th" : "td") << where;
            EXPECT_EQ(cell.HasClass("s"), grid.Struck(r, c)) << where;
            EXPECT_EQ(cell.HasClass("c"), grid.ColAlignment(c) == kAlignCentre) << where;
            // The default colour must leave no class behind. For another colour, at() throws if
            // the map above lacks it, so a new grid colour fails the test until it is added there.
            const Rgb colour = grid.Background(r, c);
            const std::string expected =
                colour == kDefaultColour ? "" : kCssOfGridColour.at(ColourValue(colour));
            EXPECT_EQ(BackgroundOf(e, cell), expected) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, ProcessHtmlGridTest,
    testing::Values(GridCase{"Grid11", false, "Grid11", &ProcessTables::Grid11},
                    GridCase{"Grid12", false, "Grid12", &ProcessTables::Grid12},
                    GridCase{"Grid21", false, "Grid21", &ProcessTables::Grid21},
                    GridCase{"Grid22", false, "Grid22", &ProcessTables::Grid22},
                    GridCase{"grid31", false, "grid31", &ProcessTables::grid31},
                    GridCase{"Grid32", false, "Grid32", &ProcessTables::Grid32},
                    GridCase{"Grid11 with markup names", true, "Grid11", &ProcessTables::Grid11},
                    GridCase{"Grid12 with markup names", true, "Grid12", &ProcessTables::Grid12},
                    GridCase{"grid31 with markup names", true, "grid31", &ProcessTables::grid31},
                    GridCase{"Grid32 with markup names", true, "Grid32", &ProcessTables::Grid32}),
    test::ByLabel());

// The rows of `table` (header row 0) whose every cell is yellow.
std::vector<std::size_t> YellowRows(const Export& e, const std::string& table) {
    std::vector<std::size_t> yellow;
    const auto rows = e.ById(table).All("tr");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto cells = rows[r]->Elements();
        // The header cell of the row counts as well. For a row without cells all_of is true, so
        // such a row would be reported as yellow.
        const bool all = std::all_of(cells.begin(), cells.end(), [&](const XmlNode* cell) {
            return BackgroundOf(e, *cell) == "#FFFF00";
        });
        if (all)
            yellow.push_back(r);
    }
    return yellow;
}

TEST(ProcessHtmlTest, TheFirstCoversRowsAreYellowAndTheGluedTermsStruck) {
    const Export e = Exported();
    // Cover 1: the prime implicants 2, 3 and 6, (-X3•-X1)V(-X2•X1)V(X3•X2).
    for (const char* table : {"Grid12", "Grid22", "Grid32"})
        EXPECT_EQ(YellowRows(e, table), (std::vector<std::size_t>{2, 3, 6})) << table;

    // Every term of rank 3 glues, no term of rank 2 does.
    const auto rows = e.ById("Grid11").All("tr");
    // A header and six rows: the sets 0, 1, 2, 5, 6 and 7 in the first column, and beside them the
    // six pairs 0-1, 0-2, 1-5, 2-6, 5-7 and 6-7. Each set is in two pairs, and no two pairs
    // combine further.
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_TRUE(rows[r]->Elements()[0]->HasClass("s")) << r;
        EXPECT_FALSE(rows[r]->Elements()[1]->HasClass("s")) << r;
    }
}

TEST(ProcessHtmlTest, TruthTableListsEverySetWithItsDigitsAndValue) {
    const Export e = Exported();
    const auto rows = e.ById("truth").All("tr");
    // The header and eight sets, so set s stands in row s + 1. Row 5 is set 4, digits 100 with X3
    // as the high digit, and its value is the fifth character of the example, 0.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(TextsOf(rows[0]->Elements()), (std::vector<std::string>{"№", "X3", "X2", "X1", "F"}));
    EXPECT_EQ(TextsOf(rows[1]->Elements()), (std::vector<std::string>{"0", "0", "0", "0", "1"}));
    EXPECT_EQ(TextsOf(rows[5]->Elements()), (std::vector<std::string>{"4", "1", "0", "0", "0"}));
    EXPECT_EQ(TextsOf(rows[7]->Elements()), (std::vector<std::string>{"6", "1", "1", "0", "1"}));
    for (int set = 0; set < 8; ++set)
        EXPECT_EQ(rows[static_cast<std::size_t>(set) + 1]->Elements().back()->Text(),
                  std::string(1, kExample[set]));
}

TEST(ProcessHtmlTest, LogAndResultAreThereLineForLine) {
    const Export e = Exported();
    const std::string log = e.ById("log").Text();
    EXPECT_EQ(log, test::LfText(e.run->data.gluingLog));
    EXPECT_EQ(log.substr(0, 4), "000\n");
    EXPECT_NE(log.find("\n-----\nk:63\n"), std::string::npos);
    EXPECT_EQ(e.ById("result-lines").Text(),
              "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)\n"
              "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)\n"
              "Сложность: 9\n");
}

// One choice of cover and what the map must show for it: the formula above the map, the legend in
// the order of the implicants, and the colour of each cell.
struct MapCase {
    const char* label;
    std::size_t cover;
    std::string formula;
    std::vector<std::string> legend;
    std::vector<int> implicantOfSet;  // per set: its implicant's place in the cover, -1 none
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// MapCase.
void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.label;
}

class ProcessHtmlMapTest : public testing::TestWithParam<MapCase> {};

// A cell is whatever carries a data-set attribute; a missing attribute reads as empty, which
// leaves out legend and axis elements.
std::vector<const XmlNode*> MapCells(const XmlNode& map) {
    return map.Descendants([](const XmlNode& n) { return !n.Attribute("data-set").empty(); });
}

TEST_P(ProcessHtmlMapTest, MapShowsTheValuesAndTheChosenCover) {
    const MapCase& c = GetParam();
    const Export e = Exported({}, c.cover);
    const XmlNode& section = e.ById("karnaugh");
    const auto svgs = section.All("svg");
    ASSERT_EQ(svgs.size(), 1u);
    EXPECT_EQ(TextsOf(section.All("p")), std::vector<std::string>{c.formula});

    const auto cells = MapCells(*svgs.front());
    ASSERT_EQ(cells.size(), 8u);
    for (const XmlNode* cell : cells) {
        // Cells are matched by the set number they carry and not by their place, so the order in
        // which the map draws them does not matter.
        const int set = std::stoi(cell->Attribute("data-set"));
        const auto texts = TextsOf(cell->All("text"));
        // The value need only be among the cell's texts, so the cell may hold further text.
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(1, kExample[set])), texts.end())
            << "set " << set;
        // The place in the cover selects the colour, and a set outside the cover stays white. In
        // the first cover set 5 has place 1 and takes the second implicant's fill; set 3 has -1.
        const int implicant = c.implicantOfSet[static_cast<std::size_t>(set)];
        const std::string fill =
            implicant < 0
                ? "#FFFFFF"
                : CssColour(FillColour(ImplicantColour(static_cast<std::size_t>(implicant))));
        EXPECT_EQ(test::FirstOf(cell->All("rect")).Attribute("fill"), fill) << "set " << set;
    }
    const auto legend =
        svgs.front()->Descendants([](const XmlNode& n) { return n.HasClass("legend"); });
    std::vector<std::string> legendTexts;
    for (const XmlNode* entry : legend)
        legendTexts.push_back(test::FirstOf(entry->All("text")).Text());
    EXPECT_EQ(legendTexts, c.legend);
}

// In each cover the six ones fall into three separate pairs, so one fill per cell is enough. The
// first cover pairs sets 0 and 2, 1 and 5, 6 and 7; the second pairs 0 and 1, 2 and 6, 5 and 7.
// Sets 3 and 4 are the zeros.
INSTANTIATE_TEST_SUITE_P(Covers, ProcessHtmlMapTest,
                         testing::Values(MapCase{"first cover",
                                                 0,
                                                 "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)",
                                                 {"-X3•-X1", "-X2•X1", "X3•X2"},
                                                 {0, 1, 0, -1, -1, 1, 2, 2}},
                                         MapCase{"second cover",
                                                 1,
                                                 "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)",
                                                 {"-X3•-X2", "X2•-X1", "X3•X1"},
                                                 {0, 0, 1, -1, -1, 2, 1, 2}}),
                         test::ByLabel());

// Joins what the run was asked for with what the reader chose, since a NOR circuit is drawn from a
// conjunctive form and that exists only if the run wrote it.
struct CircuitSectionCase {
    const char* label;
    std::size_t chosenCover;
    bool conjunctiveForms;  // the run also wrote the minimal conjunctive forms
    CircuitChoice choice;
    const char* formula;  // the form drawn; empty where the section only has its note
    std::size_t gates;
    const char* basisLine;
};

void PrintTo(const CircuitSectionCase& c, std::ostream* os) {
    *os << c.label;
}

class ProcessHtmlCircuitTest : public testing::TestWithParam<CircuitSectionCase> {};

TEST_P(ProcessHtmlCircuitTest, DrawsTheChosenFormInTheBasisAskedFor) {
    const CircuitSectionCase& c = GetParam();
    RunParams params;
    params.conjunctiveForms = c.conjunctiveForms;
    const auto run = test::Minimise(kExample, params);
    const std::string html = ProcessHtml({run->data, run->tables, run->data.gluingLog,
                                          run->data.resultText, c.chosenCover, c.choice});
    const std::optional<XmlNode> page = test::ParseXml(html);
    ASSERT_TRUE(page);
    const XmlNode* section = page->ById("circuit");
    ASSERT_NE(section, nullptr);
    const auto svgs = section->All("svg");
    // An empty formula marks the case without a circuit: the note must be the section's sole
    // paragraph and no drawing may appear. The remaining checks need a drawing, so the test ends
    // here.
    if (std::string(c.formula).empty()) {
        EXPECT_TRUE(svgs.empty());
        EXPECT_EQ(
            TextsOf(section->All("p")),
            std::vector<std::string>{"Схемы нет: в этом прогоне не получена минимальная КНФ."});
        return;
    }
    EXPECT_EQ(TextsOf(section->All("p")), std::vector<std::string>{c.formula});
    ASSERT_EQ(svgs.size(), 1u);
    const auto gates =
        svgs.front()->Descendants([](const XmlNode& n) { return n.HasClass("gate"); });
    EXPECT_EQ(gates.size(), c.gates);
    // The symbol style shows in the shapes: a Gost gate is drawn with exactly one rectangle, a
    // distinctive one with none.
    const bool boxes = c.choice.symbols == GateSymbols::Gost;
    for (const XmlNode* gate : gates)
        EXPECT_EQ(gate->All("rect").size(), boxes ? 1u : 0u) << gate->Attribute("data-gate");
    const auto caption =
        svgs.front()->Descendants([](const XmlNode& n) { return n.HasClass("caption"); });
    ASSERT_FALSE(caption.empty());
    // The basis is the first caption; further captions may follow it.
    EXPECT_EQ(caption.front()->Text(), c.basisLine);
}

// With inverted inputs at hand the NAND circuit needs no inverters: three gates for the products
// and one to join them make 4. The NOR circuit has two sums, one joining gate and an inverter for
// each of the three variables, 6 in all.
INSTANTIATE_TEST_SUITE_P(
    Bases, ProcessHtmlCircuitTest,
    testing::Values(CircuitSectionCase{"first cover by default",
                                       0,
                                       false,
                                       {},
                                       "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)",
                                       7,  // three inverters, three AND gates, the OR gate
                                       "Базис: И, ИЛИ, НЕ"},
                    CircuitSectionCase{"second cover in NAND with inverted inputs",
                                       1,
                                       false,
                                       {Basis::Nand, {true}, GateSymbols::Gost},
                                       "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)",
                                       4,
                                       "Базис: И-НЕ"},
                    CircuitSectionCase{
                        "NOR from the first conjunctive form, whichever cover is chosen",
                        1,
                        true,
                        {Basis::Nor, {}, GateSymbols::Distinctive},
                        "Fмкнф1=(X3V-X2V-X1)•(-X3VX2VX1)",
                        6,
                        "Базис: ИЛИ-НЕ"},
                    CircuitSectionCase{"NOR without conjunctive forms",
                                       0,
                                       false,
                                       {Basis::Nor, {}, GateSymbols::Gost},
                                       "",
                                       0,
                                       ""}),
    test::ByLabel());

TEST(ProcessHtmlTest, TypedNamesWithMarkupAreEscapedEverywhere) {
    const Export e = Exported(kMarkupNames);
    // These searches cover the whole raw page, so its own markup may not contain a bare b tag or
    // an attribute whose value is q either.
    EXPECT_EQ(e.html.find("<b>"), std::string::npos);
    EXPECT_EQ(e.html.find("a&b"), std::string::npos);
    EXPECT_EQ(e.html.find("\"q\""), std::string::npos);

    // The parsed text must equal the typed names exactly, which also catches a name escaped twice.
    EXPECT_EQ(TextsOf(test::FirstOf(e.ById("truth").All("tr")).Elements()),
              (std::vector<std::string>{"№", "<b>", "a&b", "\"q\"", "F"}));
    EXPECT_EQ(e.ById("result-lines").Text(),
              "Fмднф1=(-<b>•-\"q\")V(-a&b•\"q\")V(<b>•a&b)\n"
              "Fмднф2=(-<b>•-a&b)V(a&b•-\"q\")V(<b>•\"q\")\n"
              "Сложность: 9\n");
    // On the map X3 labels one axis alone while X2 and X1 share the other, so the second and third
    // names are expected as one text with a space between.
    const XmlNode& map = e.ById("karnaugh");
    const auto texts = TextsOf(map.All("text"));
    for (const char* text : {"<b>", "a&b \"q\"", "-<b>•-\"q\"", "-a&b•\"q\"", "<b>•a&b"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

TEST(ProcessHtmlTest, AnEmptiedGridShowsANote) {
    auto run = test::Minimise(kExample);
    ProcessTables tables = run->tables;
    // Empties a copy, so the run keeps its tables and the page differs from the usual one in this
    // grid alone.
    tables.Grid32.SetRows(0);
    const std::string html =
        ProcessHtml({run->data, tables, run->data.gluingLog, run->data.resultText, 0});
    const std::optional<XmlNode> page = test::ParseXml(html);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ById("Grid32"), nullptr);
    ASSERT_NE(page->ById("coefficients"), nullptr);
    EXPECT_NE(page->ById("coefficients")->Text().find("Таблица пуста."), std::string::npos);
    // The other grid of the same section must still be there: an empty table replaces itself by
    // the note, not its neighbour.
    EXPECT_NE(page->ById("grid31"), nullptr);
}

}  // namespace
}  // namespace bulex
