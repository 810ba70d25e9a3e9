#include "export/system_html.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/system/system_run.h"
#include "engine/system/system_text.h"
#include "tests/common/xml_tree.h"
#include "tests/export/page_reading.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::TermOf;
using test::XmlNode;

const std::vector<std::string> kMarkupNames = {"<b>", "a&b", "\"q\""};
const std::vector<std::string> kMarkupOutputs = {"f<1>", "g&"};

SystemImplicant Prime(std::string_view symbols, OutputSet outputs) {
    return {TermOf(symbols), outputs};
}

// f = 11100111, the worked example of one function, beside g = 00000011, whose only prime
// 11x serves f too. Primes, fewer letters first, then by their first set:
//   1 00x {f}  2 0x0 {f}  3 x01 {f}  4 x10 {f}  5 1x1 {f}  6 11x {f, g}.
// Column 6 alone covers g's rows: the core. The least cover adds 0x0 and x01 for f.
FunctionSystem Example() {
    FunctionSystem system;
    system.n = 3;
    system.names = kMarkupNames;
    system.outputNames = kMarkupOutputs;
    system.outputs = {"11100111", "00000011"};
    return system;
}

const OutputSet kF = OutputBit(0);
const OutputSet kG = OutputBit(1);

// A proved least cover of the example's outputs: the table's primes, of which the cover takes
// `columns`, and per output the indices into `columns` of its terms.
SystemMinimisation CoverOf(std::vector<SystemImplicant> primes, std::vector<int> columns,
                           std::vector<std::vector<int>> outputTerms) {
    SystemMinimisation forms;
    forms.table.n = 3;
    forms.table.outputCount = 2;
    forms.table.primes = std::move(primes);
    forms.cover.columns = std::move(columns);
    forms.cover.outputTerms = std::move(outputTerms);
    forms.cover.optimal = true;
    return forms;
}

SystemMinimisation ExampleForms() {
    SystemMinimisation forms = CoverOf({Prime("00x", kF), Prime("0x0", kF), Prime("x01", kF),
                                        Prime("x10", kF), Prime("1x1", kF), Prime("11x", kF | kG)},
                                       {1, 2, 5}, {{0, 1, 2}, {2}});
    SystemCoverTable& table = forms.table;
    table.rows = {{0, 0}, {0, 1}, {0, 2}, {0, 5}, {0, 6}, {0, 7}, {1, 6}, {1, 7}};
    table.candidates = {{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 5}, {5}, {5}};
    table.core = {5};
    table.coreRows = {6};
    forms.cover.measures = {3, 6, 9};
    return forms;
}

// The negated system: f' = 00011000 takes 011 and 100, g' = 11111100 takes 0xx and x0x.
SystemMinimisation ExampleNegation() {
    return CoverOf(
        {Prime("0xx", kG), Prime("x0x", kG), Prime("011", kF | kG), Prime("100", kF | kG)},
        {0, 1, 2, 3}, {{2, 3}, {0, 1}});
}

struct Page {
    std::string html;
    XmlNode root;
    std::map<std::string, std::string> classColours;  // "bgFFFF00" -> "#FFFF00"

    const XmlNode& ById(const std::string& id) const { return test::ElementById(root, id); }

    // The rows of table `id`, each its cells.
    std::vector<std::vector<const XmlNode*>> Rows(const std::string& id) const {
        std::vector<std::vector<const XmlNode*>> rows;
        for (const XmlNode* row : ById(id).All("tr"))
            rows.push_back(row->Elements());
        return rows;
    }

    std::string Colour(const XmlNode& cell) const {
        for (const auto& [name, colour] : classColours) {
            if (cell.HasClass(name))
                return colour;
        }
        return {};
    }
};

Page Written(const std::optional<SystemMinimisation>& negation = ExampleNegation()) {
    Page page;
    std::ostringstream out;
    WriteSystemPage(out, Example(), ExampleForms(), SystemCost::Price, negation);
    page.html = out.str();
    page.root = test::ParsedPage(page.html);
    page.classColours = test::ClassColours(page.root);
    return page;
}

TEST(SystemHtmlTest, IsOneSelfContainedRussianDocument) {
    const Page page = Written();
    EXPECT_EQ(page.html.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_EQ(page.root.name, "html");
    EXPECT_EQ(page.root.Attribute("lang"), "ru");
    EXPECT_EQ(test::FirstOf(page.root.All("title")).Text(), "Булекс — система функций");
    EXPECT_TRUE(page.root.All("script").empty());
    EXPECT_TRUE(page.root.All("link").empty());
    const XmlNode& section = page.ById("system");
    EXPECT_EQ(test::FirstOf(section.All("h2")).Text(), "Система функций");
    // The process page's style, then the section's own rules.
    EXPECT_NE(page.html.find(".grid .s::after"), std::string::npos);
    EXPECT_EQ(page.classColours.at("bgFFFF00"), "#FFFF00");
}

TEST(SystemHtmlTest, TruthTableListsEverySetWithEachOutputUnderItsName) {
    const Page page = Written();
    const auto rows = page.Rows("system-truth");
    ASSERT_EQ(rows.size(), 9u);
    std::vector<std::string> header;
    for (const XmlNode* cell : rows[0])
        header.push_back(cell->Text());
    EXPECT_EQ(header, (std::vector<std::string>{"№", "<b>", "a&b", "\"q\"", "f<1>", "g&"}));
    for (int set = 0; set < 8; ++set) {
        std::string line;
        for (const XmlNode* cell : rows[static_cast<std::size_t>(set) + 1])
            line += cell->Text() + " ";
        const std::string digits = {static_cast<char>('0' + (set >> 2)),
                                    static_cast<char>('0' + ((set >> 1) & 1)),
                                    static_cast<char>('0' + (set & 1))};
        const std::string expected = std::to_string(set) + " " + digits[0] + " " + digits[1] + " " +
                                     digits[2] + " " + "11100111"[set] + " " + "00000011"[set] +
                                     " ";
        EXPECT_EQ(line, expected) << "set " << set;
    }
}

TEST(SystemHtmlTest, PrimesShowTheirTermCubeAndOutputsWithTheCoversRowsYellow) {
    const Page page = Written();
    const auto rows = page.Rows("system-primes");
    ASSERT_EQ(rows.size(), 7u);
    const std::vector<std::vector<std::string>> expected = {
        {"1", "-<b>•-a&b", "00x", "f<1>"},  {"2", "-<b>•-\"q\"", "0x0", "f<1>"},
        {"3", "-a&b•\"q\"", "x01", "f<1>"}, {"4", "a&b•-\"q\"", "x10", "f<1>"},
        {"5", "<b>•\"q\"", "1x1", "f<1>"},  {"6", "<b>•a&b", "11x", "f<1>, g&"}};
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string> texts;
        for (const XmlNode* cell : rows[r])
            texts.push_back(cell->Text());
        EXPECT_EQ(texts, expected[r - 1]);
        const bool chosen = r == 2 || r == 3 || r == 6;
        for (const XmlNode* cell : rows[r])
            EXPECT_EQ(page.Colour(*cell), chosen ? "#FFFF00" : "") << "prime " << r;
    }
}

TEST(SystemHtmlTest, CoverTableMarksTheCoreAndTheChosenColumns) {
    const Page page = Written();
    const auto rows = page.Rows("system-cover");
    const SystemMinimisation forms = ExampleForms();
    ASSERT_EQ(rows.size(), 2 + forms.table.rows.size());
    // Two header cells, then a column per prime.
    ASSERT_EQ(rows[0].size(), 8u);
    EXPECT_EQ(rows[0][2]->Text(), "-<b>•-a&b\r\n#1");
    EXPECT_EQ(rows[0][7]->Text(), "<b>•a&b\r\n#6");
    EXPECT_EQ(rows[1][0]->Text(), "Ядро");
    for (int column = 0; column < 6; ++column) {
        const std::size_t cell = static_cast<std::size_t>(column) + 2;
        const bool core = column == 5;
        EXPECT_EQ(rows[0][cell]->HasClass("core"), core) << column;
        EXPECT_EQ(rows[1][cell - 1]->Text(), core ? "*" : "") << column;
    }
    for (std::size_t r = 0; r < forms.table.rows.size(); ++r) {
        const auto& cells = rows[r + 2];
        ASSERT_EQ(cells.size(), 8u);
        const SystemRow row = forms.table.rows[r];
        EXPECT_EQ(cells[0]->Text(), kMarkupOutputs[static_cast<std::size_t>(row.output)]);
        for (int column = 0; column < 6; ++column) {
            const XmlNode& cell = *cells[static_cast<std::size_t>(column) + 2];
            const auto& candidates = forms.table.candidates[r];
            const bool covers =
                std::find(candidates.begin(), candidates.end(), column) != candidates.end();
            EXPECT_EQ(cell.Text(), covers ? "V" : "") << "row " << r << " column " << column;
            const bool chosen = column == 1 || column == 2 || column == 5;
            EXPECT_EQ(page.Colour(cell), chosen ? "#FFFF00" : "") << "column " << column;
        }
    }
    EXPECT_EQ(rows[2][1]->Text(), "0 (000)");
    EXPECT_EQ(rows[9][1]->Text(), "7 (111)");
}

TEST(SystemHtmlTest, ResultLinesAndTheConjunctiveFormsByDeMorgan) {
    const Page page = Written();
    EXPECT_EQ(page.ById("system-result").Text(),
              test::LfText(SystemResultText(Example(), ExampleForms(), SystemCost::Price)));
    EXPECT_EQ(page.ById("system-cnf").Text(),
              "f<1>=(<b>V-a&bV-\"q\")•(-<b>Va&bV\"q\")\n"
              "g&=(<b>)•(a&b)\n");
    EXPECT_EQ(Written(std::nullopt).root.ById("system-cnf"), nullptr);
}

// A negated output of no terms is the constant 0, so the output is 1; one of the term without
// letters is 1, so the output is 0.
TEST(SystemHtmlTest, ConstantConjunctiveFormsAreWrittenAsConstants) {
    SystemMinimisation negation;
    negation.table.primes = {Prime("xxx", OutputBit(1))};
    negation.cover.columns = {0};
    negation.cover.outputTerms = {{}, {0}};
    const Page page = Written(negation);
    EXPECT_EQ(page.ById("system-cnf").Text(), "f<1>=1\ng&=0\n");
}

TEST(SystemHtmlTest, TypedNamesWithMarkupAreEscapedEverywhere) {
    const Page page = Written();
    for (const char* raw : {"<b>", "<1>", "a&b", "g&=", "&b•"})
        EXPECT_EQ(page.html.find(raw), std::string::npos) << raw;
    EXPECT_TRUE(page.root.All("b").empty()) << "a typed name became markup";
}

// A real run's system, names with markup: the page is well-formed and its cover table is the
// run's, cell for cell.
TEST(SystemHtmlTest, ARunsSystemIsShownAsItsTableHolds) {
    FunctionSystem system;
    system.n = 4;
    system.names = {"<x>", "y&", "'z'", "w\""};
    system.outputNames = {"<S>", "C&D", "E"};
    system.outputs = {"0110100110010110", "0001011101111111", "1-00-0110-1101-0"};
    SystemRunParams params;
    params.conjunctiveForms = true;
    test::NullHost host;
    const SystemOutcome outcome = RunSystemMinimisation(system, params, host);
    ASSERT_TRUE(outcome.Normal() && outcome.forms && outcome.negation);
    const SystemMinimisation& forms = *outcome.forms;

    std::ostringstream out;
    WriteSystemPage(out, system, forms, SystemCost::Price, outcome.negation);
    std::string error;
    const std::optional<XmlNode> root = test::ParseXml(out.str(), &error);
    ASSERT_TRUE(root) << "not well-formed: " << error;
    EXPECT_TRUE(root->All("b").empty());

    const XmlNode* cover = root->ById("system-cover");
    ASSERT_NE(cover, nullptr);
    const auto rows = cover->All("tr");
    ASSERT_EQ(rows.size(), 2 + forms.table.rows.size());
    std::size_t marks = 0;
    for (const XmlNode* cell : rows[1]->Elements())
        marks += cell->Text() == "*" ? 1u : 0u;
    EXPECT_EQ(marks, forms.table.core.size());
    for (std::size_t r = 0; r < forms.table.rows.size(); ++r) {
        const auto cells = rows[r + 2]->Elements();
        ASSERT_EQ(cells.size(), 2 + forms.table.primes.size());
        std::vector<int> covering;
        for (std::size_t column = 0; column < forms.table.primes.size(); ++column) {
            if (cells[column + 2]->Text() == "V")
                covering.push_back(static_cast<int>(column));
        }
        EXPECT_EQ(covering, forms.table.candidates[r]) << "row " << r;
    }
    EXPECT_EQ(root->ById("system-result")->Text(), test::LfText(outcome.resultText));
    std::istringstream conjunctive(root->ById("system-cnf")->Text());
    std::vector<std::string> heads;
    for (std::string line; std::getline(conjunctive, line);)
        heads.push_back(line.substr(0, line.find('=') + 1));
    EXPECT_EQ(heads, (std::vector<std::string>{"<S>=", "C&D=", "E="}));
}

}  // namespace
}  // namespace bulex
