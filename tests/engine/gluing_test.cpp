#include "engine/gluing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/run_error.h"
#include "glued_function.h"
#include "tests/common/test_case_name.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex {
namespace {

using test::ColumnTexts;
using test::CrLfLines;
using test::TableOf;
using test::TermOf;
using test::TermStrings;
using Columns = std::vector<std::vector<std::string>>;

// Gluing alone, on the lists built from a literal truth table.
struct GluingStage : test::GluedFunction {
    // The target is fixed at '1', so sets valued 1 or "-" enter the first column. The base
    // constructor has already run the gluing when this one returns.
    explicit GluingStage(std::string_view values, GluingOutputMode mode = GluingOutputMode::Short,
                         std::vector<std::string> names = {})
        : GluedFunction(values, mode, '1', std::move(names)) {}

    // The glued columns as term strings of n characters, in the form the expected tables are
    // written in.
    Columns DataColumns() const {
        Columns columns;
        for (const auto& column : data.gluingColumns)
            columns.push_back(TermStrings(column, data.n));
        return columns;
    }
    // The term texts of a grid column by column, comparable with DataColumns: the header and the
    // empty cells below a shorter column must not appear in them.
    Columns GridColumns(const Grid& grid) const {
        Columns columns;
        for (int col = 0; col < grid.Cols(); ++col)
            columns.push_back(ColumnTexts(grid, col));
        return columns;
    }
};

// The log the gluing of `columns` writes: each rank's strings, each closed by "------".
std::vector<std::string> ExpectedLog(const Columns& columns) {
    std::vector<std::string> lines;
    for (const auto& column : columns) {
        lines.insert(lines.end(), column.begin(), column.end());
        lines.push_back("------");
    }
    return lines;
}

// Terms appear in the order of the pairs (i, k) that make them. In "11111110" the second pass
// joins 00x with 01x to 0xx, 00x with 10x to x0x, then 0x0 with 0x1 to 0xx again. Full output
// lists that second 0xx third in the column; short output drops it, leaving 0xx, x0x, xx0.
TEST(GluingTest, RanksFollowThePairOrder) {
    using enum GluingOutputMode;
    struct Case {
        const char* values;
        GluingOutputMode mode;
        Columns columns;
    };
    const Case cases[] = {
        // One argument: no pass runs, even though 0 and 1 would glue.
        {"-1", Short, {{"0", "1"}}},
        // The single pair differs twice.
        {"0110", Short, {{"01", "10"}}},
        {"0111", Short, {{"01", "10", "11"}, {"x1", "1x"}}},
        // A don't-care set glues like any other.
        {"00-1", Short, {{"10", "11"}, {"1x"}}},
        {"00001111", Short, {{"100", "101", "110", "111"}, {"10x", "1x0", "1x1", "11x"}, {"1xx"}}},
        {"00001111",
         Full,
         {{"100", "101", "110", "111"}, {"10x", "1x0", "1x1", "11x"}, {"1xx", "1xx"}}},
        // "x" against a fixed position never glues: the second pass yields nothing.
        {"11100111",
         Short,
         {{"000", "001", "010", "101", "110", "111"}, {"00x", "0x0", "x01", "x10", "1x1", "11x"}}},
        // Duplicates are removed from the rank, the first occurrence staying in place.
        {"11110000", Short, {{"000", "001", "010", "011"}, {"00x", "0x0", "0x1", "01x"}, {"0xx"}}},
        // A later rank longer than the first sets the row count.
        {"11111110",
         Short,
         {{"000", "001", "010", "011", "100", "101", "110"},
          {"00x", "0x0", "x00", "0x1", "x01", "01x", "x10", "10x", "1x0"},
          {"0xx", "x0x", "xx0"}}},
        {"11111110",
         Full,
         {{"000", "001", "010", "011", "100", "101", "110"},
          {"00x", "0x0", "x00", "0x1", "x01", "01x", "x10", "10x", "1x0"},
          {"0xx", "x0x", "0xx", "xx0", "x0x", "xx0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + (c.mode == Full ? " full" : " short"));
        GluingStage stage(c.values, c.mode);
        EXPECT_EQ(stage.DataColumns(), c.columns);
        EXPECT_EQ(stage.GridColumns(stage.tables.Grid21), c.columns);
        std::vector<Term> glued;
        // gluedTerms is the columns after the first laid end to end, so the starting terms at
        // column 0 are left out. In full output the repeats stay in it.
        for (std::size_t col = 1; col < c.columns.size(); ++col) {
            for (const auto& s : c.columns[col])
                glued.push_back(TermOf(s));
        }
        EXPECT_EQ(TermStrings(stage.data.gluedTerms, stage.data.n),
                  TermStrings(glued, stage.data.n));
        EXPECT_EQ(CrLfLines(stage.data.gluingLog), ExpectedLog(c.columns));
        // Both grids have one header row above the longest column, whichever rank that is. For
        // "11111110" the second rank has nine terms against seven in the first, so ten rows are
        // expected.
        std::size_t longest = 0;
        for (const auto& column : c.columns)
            longest = std::max(longest, column.size());
        EXPECT_EQ(stage.tables.Grid11.Rows(), static_cast<int>(longest) + 1);
        EXPECT_EQ(stage.tables.Grid21.Rows(), static_cast<int>(longest) + 1);
        EXPECT_EQ(stage.tables.Grid11.Cols(), static_cast<int>(c.columns.size()));
        EXPECT_EQ(stage.tables.Grid21.Cols(), static_cast<int>(c.columns.size()));
    }
}

// Sets 4 to 7 are 1, so the function is just X3. Grid11 shows the terms written with argument
// names and Grid21 the same terms as 0, 1 and x, cell for cell.
TEST(GluingTest, WorkedExampleDrawsTextsHeadersAndWidths) {
    GluingStage stage("00001111");
    const Grid& g11 = stage.tables.Grid11;
    const Grid& g21 = stage.tables.Grid21;
    ASSERT_EQ(g11.Cols(), 3);
    ASSERT_EQ(g21.Cols(), 3);
    EXPECT_EQ(test::RowTexts(g11, 0),
              (std::vector<std::string>{"3-й ранг", "2-й ранг", "1-й ранг"}));
    EXPECT_EQ(test::RowTexts(g21, 0),
              (std::vector<std::string>{"3-й ранг", "2-й ранг", "1-й ранг"}));
    EXPECT_EQ(stage.GridColumns(g11), (Columns{{"X3•-X2•-X1", "X3•-X2•X1", "X3•X2•-X1", "X3•X2•X1"},
                                               {"X3•-X2", "X3•-X1", "X3•X1", "X3•X2"},
                                               {"X3"}}));
    // The shorter columns leave their lower cells empty.
    EXPECT_EQ(g11.Text(2, 2), "");
    EXPECT_EQ(g21.Text(4, 2), "");
    const int widths11[] = {1200, 900, 900};
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(g11.ColWidth(col), widths11[col]) << col;
        EXPECT_EQ(g21.ColWidth(col), 900) << col;
        EXPECT_EQ(g11.ColAlignment(col), kAlignCentre) << col;
        EXPECT_EQ(g21.ColAlignment(col), kAlignCentre) << col;
    }
    // The header row is an ordinary row until index grouping fixes it.
    EXPECT_EQ(g11.FixedRows(), 0);
    EXPECT_EQ(g21.FixedRows(), 0);
    EXPECT_EQ(g11.FixedCols(), 0);
    EXPECT_EQ(g21.FixedCols(), 0);
    // Four terms of rank 2 and one of rank 1.
    EXPECT_EQ(stage.data.gluedTerms.size(), 5u);
}

// The first name belongs to the leftmost position: x1 reads as "b" and 1x as "a".
TEST(GluingTest, TermTextsUseTheHeaderNames) {
    GluingStage stage("0111", GluingOutputMode::Short, {"a", "b"});
    EXPECT_EQ(ColumnTexts(stage.tables.Grid11, 0),
              (std::vector<std::string>{"-a•b", "a•-b", "a•b"}));
    EXPECT_EQ(ColumnTexts(stage.tables.Grid11, 1), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(stage.tables.Grid11.Text(0, 1), "1-й ранг");
}

// With eight arguments only sets 0 and 1 are 1, so a single gluing gives 0000000x and the second
// pass finds no pair. The Grid11 widths expected in these tests fit 400 per letter of the rank
// with a floor of 900: 3200 for rank 8, 2800 for rank 7, 1200 for rank 3 and 900 below that. The
// Grid21 width is the same for both ranks here.
TEST(GluingTest, WidthsDependOnRankAndArgumentCount) {
    std::string values(256, '0');
    values[0] = values[1] = '1';
    GluingStage stage(values);
    ASSERT_EQ(stage.tables.Grid11.Cols(), 2);
    EXPECT_EQ(stage.tables.Grid11.ColWidth(0), 3200);
    EXPECT_EQ(stage.tables.Grid11.ColWidth(1), 2800);
    EXPECT_EQ(stage.tables.Grid21.ColWidth(0), 1200);
    EXPECT_EQ(stage.tables.Grid21.ColWidth(1), 1200);
    EXPECT_EQ(stage.tables.Grid11.Text(0, 1), "7-й ранг");
    EXPECT_EQ(stage.tables.Grid21.Text(1, 1), "0000000x");

    GluingStage one("01");
    EXPECT_EQ(one.tables.Grid11.ColWidth(0), 900);
    EXPECT_EQ(one.tables.Grid21.ColWidth(0), 900);
    EXPECT_EQ(one.tables.Grid11.Text(0, 0), "1-й ранг");
    EXPECT_EQ(one.tables.Grid11.Text(1, 0), "X1");
}

// In the second case m is the two terms 01 and 10, which makes the maximum 2 * 3 = 6 and the value
// 2 + 1 = 3.
TEST(GluingTest, ProgressBarEndsAsTheLastPassLeavesIt) {
    struct Case {
        const char* values;
        int maximum;
        int value;
    };
    const Case cases[] = {
        {"00001111", 4, 4},  // the rank counter reaches 1: n + 1 of n + 1
        {"0110", 6, 3},      // the first pass yields nothing: n + 1 of m (n + 1)
        {"-1", 2, 2},        // one argument: the counter reaches 1 at once
    };
    for (const Case& c : cases) {
        GluingStage stage(c.values);
        EXPECT_EQ(stage.bar.Minimum(), 1) << c.values;
        EXPECT_EQ(stage.bar.Maximum(), c.maximum) << c.values;
        EXPECT_EQ(stage.bar.Value(), c.value) << c.values;
        EXPECT_EQ(stage.host.stageLabels, std::vector<std::string>{"Склеивание..."});
    }
}

// Quine's gluing as defined, on term strings: every pair (i, k), i < k, in pair order, position
// by position; short output keeps the first occurrence of each term.
Columns PairwiseGluing(std::string_view values, GluingOutputMode mode) {
    // The length must be a power of two, whose trailing zero bits give the argument count: 8
    // values, 3 arguments.
    const int n = std::countr_zero(values.size());
    Columns columns(1);
    for (std::size_t set = 0; set < values.size(); ++set) {
        // A don't-care set is kept as a term just like a 1.
        if (values[set] == '0')
            continue;
        std::string term;
        // The high bit comes first, so set 4 of three arguments becomes "100".
        for (int j = n - 1; j >= 0; --j)
            term += (set >> j) & 1 ? '1' : '0';
        columns[0].push_back(term);
    }
    // At most n - 1 passes run, and none for one argument, so 0 and 1 stay apart there.
    for (int rank = n; rank > 1; --rank) {
        const std::vector<std::string> terms = columns.back();
        std::vector<std::string> next;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            for (std::size_t k = i + 1; k < terms.size(); ++k) {
                std::string glued = terms[i];
                int differences = 0;
                bool possible = true;
                for (std::size_t j = 0; j < static_cast<std::size_t>(n) && possible; ++j) {
                    const char a = terms[i][j];
                    const char b = terms[k][j];
                    // An "x" may only face another "x". Without this test 1x and 11 would count as
                    // differing in one position and glue to 1x.
                    possible = (a == 'x') == (b == 'x');
                    if (a != b) {
                        glued[j] = 'x';
                        ++differences;
                    }
                }
                // Two equal terms have no difference and do not glue, which matters in full
                // output, where repeats go on to the next pass and each copy pairs anew.
                if (possible && differences == 1)
                    next.push_back(glued);
            }
        }
        // Repeats are removed before the next pass, so they affect neither its pairs nor its
        // order. The linear search keeps the first occurrence where it stood, which sorting would
        // not.
        if (mode == GluingOutputMode::Short) {
            std::vector<std::string> first;
            for (const auto& term : next) {
                if (std::find(first.begin(), first.end(), term) == first.end())
                    first.push_back(term);
            }
            next = first;
        }
        // Leaving before the push means that a pass without results adds no empty column.
        if (next.empty())
            break;
        columns.push_back(next);
    }
    return columns;
}

// Functions of three to six arguments: random ones with values 0, 1 and "-", and structured
// ones whose full output repeats terms many times over.
std::vector<std::string> GluingCases() {
    // The fixed seed and the plain remainder, in place of a library distribution, give the same
    // functions on every platform.
    std::vector<std::string> cases;
    std::mt19937 random(11);
    for (int i = 0; i < 16; ++i) {
        // Argument counts 3, 4, 5 and 6 in turn, four functions of each.
        const int n = 3 + i % 4;
        std::string values;
        for (int s = 0; s < (1 << n); ++s)
            values += "01-1"[random() % 4];
        // The letter 1 stands twice in the pattern, so about half the values are 1 and a quarter
        // each 0 and "-".
        cases.push_back(values);
    }
    // The value depends only on how many arguments are 1, and is 1 where that number lies within
    // low to high, both ends included. Such functions reach the same term by many pairs, which
    // tells the two output modes apart.
    const auto byWeight = [](int n, int low, int high) {
        std::string values;
        for (int s = 0; s < (1 << n); ++s) {
            const int weight = std::popcount(static_cast<unsigned>(s));
            values += weight >= low && weight <= high ? '1' : '0';
        }
        return values;
    };
    cases.push_back(byWeight(6, 2, 4));  // symmetric: weight 2..4 of 6
    cases.push_back(byWeight(6, 2, 5));
    cases.push_back(byWeight(6, 0, 3));
    cases.push_back(byWeight(5, 3, 5));           // majority of five
    cases.push_back(byWeight(5, 1, 5));           // all ones but one zero
    // No value is 1 here, yet 31 terms enter the gluing, since don't-cares are terms too.
    cases.push_back(std::string(31, '-') + "0");  // don't-cares but one zero
    // Sixteen ones with sets 0 and 9 turned to 0.
    cases.push_back(byWeight(4, 0, 4).replace(0, 1, "0").replace(9, 1, "0"));
    // The 1s stand on sets of odd weight, and two such sets differ in an even number of positions,
    // so no pair differs in exactly one.
    cases.push_back("01101001100101101001011001101001");  // parity: nothing glues
    return cases;
}

TEST(GluingTest, OutputIsThePairwiseDefinition) {
    for (const std::string& values : GluingCases()) {
        for (const GluingOutputMode mode : {GluingOutputMode::Short, GluingOutputMode::Full}) {
            SCOPED_TRACE(values + (mode == GluingOutputMode::Full ? " full" : " short"));
            const Columns expected = PairwiseGluing(values, mode);
            GluingStage stage(values, mode);
            // Stops the whole test at the first mismatch, since the grids, texts and log compared
            // below are derived from the same columns.
            ASSERT_EQ(stage.DataColumns(), expected);
            EXPECT_EQ(stage.GridColumns(stage.tables.Grid21), expected);
            // Grid11 is expected to hold the same columns with each term rewritten by TermText in
            // the table's own names.
            Columns texts = expected;
            for (auto& column : texts) {
                for (auto& term : column)
                    term = TermText(TermOf(term), stage.data.names);
            }
            EXPECT_EQ(stage.GridColumns(stage.tables.Grid11), texts);
            EXPECT_EQ(CrLfLines(stage.data.gluingLog), ExpectedLog(expected));
            std::vector<std::string> glued;
            for (std::size_t c = 1; c < expected.size(); ++c)
                glued.insert(glued.end(), expected[c].begin(), expected[c].end());
            EXPECT_EQ(TermStrings(stage.data.gluedTerms, stage.data.n), glued);
        }
    }
}

// Full output glued within `limitBytes`, drawn or not.
struct BudgetedGluing {
    test::RecordingHost host;
    ProgressBar bar{host};
    RunParams params;
    MemoryBudget budget;
    StopCheck stop{host};
    RunData data;
    ProcessTables tables;

    BudgetedGluing(const std::string& values, const std::vector<std::string>& names, bool draw,
                   std::size_t limitBytes)
        : budget(limitBytes) {
        params.gluingMode = GluingOutputMode::Full;
        params.drawTables = draw;
        data.targetValue = '1';
        data.gluingMode = GluingOutputMode::Full;
        BuildFunctionLists(TableOf(values, names), data);
    }

    // The error the gluing ends with, none when it ends.
    std::optional<RunError> Glue() {
        try {
            GlueTerms(data, tables, {host, bar, budget, stop, params});
        } catch (const RunError& error) {
            return error;
        }
        return std::nullopt;
    }
};

struct EstimateCase {
    const char* label;
    std::string values;
    bool draw;
    std::vector<std::string> names = {};
};

void PrintTo(const EstimateCase& c, std::ostream* os) {
    *os << c.label;
}

class FullGluingEstimateTest : public ::testing::TestWithParam<EstimateCase> {};

// Refused by its estimate, full output says how much it would need: that much is enough, and
// the gluing then charges at its peak nearly all of it, so nothing that fits is refused.
TEST_P(FullGluingEstimateTest, TheRefusalSaysWhatSuffices) {
    const EstimateCase& c = GetParam();
    BudgetedGluing tiny(c.values, c.names, c.draw, 4096);
    const std::optional<RunError> refusal = tiny.Glue();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Number(), kErrorOutOfMemory);
    const std::regex shape(
        "Out of memory\r\nПолный вывод склеивания потребовал бы около "
        "([0-9]+) (КиБ|МиБ) памяти, а предел — 4 КиБ\\.");
    std::smatch match;
    const std::string description = refusal->Description();
    ASSERT_TRUE(std::regex_match(description, match, shape)) << description;
    const std::size_t unit = match[2] == "КиБ" ? std::size_t{1} << 10 : std::size_t{1} << 20;
    const std::size_t estimate = std::stoul(match[1]) * unit;

    BudgetedGluing enough(c.values, c.names, c.draw, estimate);
    EXPECT_EQ(enough.Glue(), std::nullopt) << estimate;
    EXPECT_GT(static_cast<double>(enough.budget.Peak()),
              0.9 * static_cast<double>(estimate - unit));
}

INSTANTIATE_TEST_SUITE_P(
    Functions, FullGluingEstimateTest,
    ::testing::Values(
        // 1 to 5 ones of 6: 17 280 terms in the last rank.
        EstimateCase{"one to five of six", test::SymmetricValues("0111110"), false},
        EstimateCase{"one to five of six, drawn", test::SymmetricValues("0111110"), true},
        // 2 to 6 ones of 7: 60 480 terms in the last rank.
        EstimateCase{"two to six of seven", test::SymmetricValues("00111110"), false},
        // Long names make long texts in the drawn table.
        EstimateCase{"two to six of seven, drawn with long names",
                     test::SymmetricValues("00111110"),
                     true,
                     {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "theta"}}),
    test::ByLabel());

}  // namespace
}  // namespace bulex
