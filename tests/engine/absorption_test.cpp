/*
 * Runs gluing, index grouping and absorption on small value strings and checks which terms
 * survive, in which order, and which grid cells are struck out. The fixture does the whole run in
 * its constructor, so a test builds it and then reads data, tables, host and bar. Worked cases fix
 * the survivors' order, repeated terms, the single term and the progress bar. The last test draws
 * random functions and compares the result with a plain search for covering terms.
 */
#include "engine/absorption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/index_grouping.h"
#include "glued_function.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::CrLfLines;
using test::TableOf;
using test::TermStrings;
using Lines = std::vector<std::string>;

// Gluing, index grouping and absorption, as the run calls them.
struct AbsorptionStage : test::GluedFunction {
    // The log as it stood after grouping and before absorption; AbsorptionLog cuts this length off
    // data.gluingLog.
    std::string gluingLog;

    explicit AbsorptionStage(std::string_view values,
                             GluingOutputMode mode = GluingOutputMode::Short, char target = '1')
        : GluedFunction(values, mode, target) {
        // The order matters: the log is copied and the stage labels are cleared between grouping
        // and absorption, so what is seen afterwards comes from AbsorbTerms.
        GroupGluingColumns(data, tables, context);
        gluingLog = data.gluingLog;
        host.stageLabels.clear();
        AbsorbTerms(data, tables, context);
    }

    Lines Primes() const { return TermStrings(data.primeImplicants, data.n); }
    // What absorption appended to the log.
    Lines AbsorptionLog() const {
        // The earlier text must still be an unchanged prefix, or cutting by its length would pass
        // off gluing lines as absorption's. If the log became shorter, the second substr throws
        // std::out_of_range.
        EXPECT_EQ(data.gluingLog.substr(0, gluingLog.size()), gluingLog);
        return CrLfLines(data.gluingLog.substr(gluingLog.size()));
    }
};

// The block expected in the log: the heading, then one implicant per line in the order given.
Lines ImplicantBlock(const Lines& primes) {
    Lines lines{"Импл.:"};
    lines.insert(lines.end(), primes.begin(), primes.end());
    return lines;
}

TEST(AbsorptionTest, PrimeImplicantsKeepTheirOrder) {
    using enum GluingOutputMode;
    struct Case {
        const char* values;
        GluingOutputMode mode;
        Lines primes;
    };
    const Case cases[] = {
        // AllTerms 00, 10, 11, x0, 1x: 1x deletes 11 and 10, x0 deletes 00.
        {"1011", Short, {"x0", "1x"}},
        // A single term: the sweep does not run.
        {"0001", Short, {"11"}},
        // 1x covers only don't-care sets and stays.
        {"10--", Short, {"x0", "1x"}},
        // Terms that glue with nothing stay, even in column 0.
        {"10000001", Short, {"000", "111"}},
        {"00001111", Full, {"1xx"}},
        {"11100111", Short, {"00x", "0x0", "x01", "x10", "1x1", "11x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        AbsorptionStage stage(c.values, c.mode);
        EXPECT_EQ(stage.Primes(), c.primes);
        EXPECT_EQ(stage.AbsorptionLog(), ImplicantBlock(c.primes));
        // Exactly one label is expected, also for the single term of 0001, where there is nothing
        // to sweep.
        EXPECT_EQ(stage.host.stageLabels, Lines{"Поглощение..."});
    }
}

TEST(AbsorptionTest, WorkedExampleStrikesTheAbsorbedCells) {
    AbsorptionStage stage("1011");
    // Grid21 (grouped): 00 | 10 | 11 in column 0, x0 | 1x in column 1.
    const Grid& g21 = stage.tables.Grid21;
    ASSERT_EQ(g21.Cols(), 2);
    for (int col = 0; col < 2; ++col) {
        // Row 0 is the heading, so terms start at row 1. Cells with any other text than the three
        // absorbed terms must stay unstruck.
        for (int row = 1; row < g21.Rows(); ++row) {
            const std::string& text = g21.Text(row, col);
            const bool absorbed = text == "00" || text == "10" || text == "11";
            EXPECT_EQ(g21.Struck(row, col), absorbed) << row << "," << col << " " << text;
        }
    }
    const Grid& g11 = stage.tables.Grid11;
    ASSERT_EQ(g11.Rows(), 4);
    // One digit per row below the heading. Column 1 holds two terms, so its third 0 is the blank
    // cell beside 11.
    EXPECT_EQ(test::StruckColumn(g11, 0), "111");
    EXPECT_EQ(test::StruckColumn(g11, 1), "000");
    EXPECT_FALSE(g11.Struck(0, 0));
    EXPECT_FALSE(g21.Struck(0, 0));
}

TEST(AbsorptionTest, EveryCopyOfARepeatedTermIsStruck) {
    // The ones 100, 101, 110 and 111 glue to four terms with one x, and these give 1xx twice: from
    // 10x with 11x and from 1x0 with 1x1.
    AbsorptionStage stage("00001111", GluingOutputMode::Full);
    for (const Grid* grid : {&stage.tables.Grid11, &stage.tables.Grid21}) {
        ASSERT_EQ(grid->Cols(), 3);
        EXPECT_EQ(test::ColumnTexts(*grid, 2).size(), 2u);
        for (int col = 0; col < grid->Cols(); ++col) {
            for (int row = 1; row < grid->Rows(); ++row) {
                const std::string& text = grid->Text(row, col);
                // Blank cells and group separators hold no term. Everything else is struck, both
                // copies of 1xx too, although 1xx is the prime implicant.
                if (text.empty() || text == "-------") {
                    EXPECT_FALSE(grid->Struck(row, col));
                } else {
                    EXPECT_TRUE(grid->Struck(row, col)) << row << "," << col << " " << text;
                }
            }
        }
    }
}

TEST(AbsorptionTest, SingleTermLeavesTheBarAtOneOfTwo) {
    AbsorptionStage stage("0001");
    EXPECT_EQ(stage.bar.Maximum(), 2);
    EXPECT_EQ(stage.bar.Value(), 1);
    EXPECT_FALSE(stage.tables.Grid11.Struck(1, 0));
}

TEST(AbsorptionTest, BarAdvancesOncePerExaminedTerm) {
    AbsorptionStage stage("1011");  // five terms
    // The maximum is one more than the number of terms, and the value ends at that number, so
    // absorption leaves the bar one step short of full.
    EXPECT_EQ(stage.bar.Maximum(), 6);
    EXPECT_EQ(stage.bar.Value(), 5);
}

// Declaratively: a term survives when no different term of AllTerms covers it; of its copies
// the last gives its position. A cell is struck when its term is absorbed or repeated.
TEST(AbsorptionTest, RandomFunctionsKeepTheMaximalTermsAtTheirLastCopy) {
    // The seed is fixed and mt19937's output is set by the standard, so each run of the test meets
    // the same functions.
    std::mt19937 random(3);
    for (int i = 0; i < 40; ++i) {
        const bool full = i % 2 == 1;
        // Full mode gets 2 to 4 arguments, Short 2 to 6: i = 5 is full with n = 4, i = 4 is short
        // with n = 6.
        const int n = full ? 2 + i % 3 : 2 + i % 5;
        std::string values;
        // The literal holds 0 twice, so zeros come about twice as often as ones or don't-cares.
        for (int s = 0; s < (1 << n); ++s)
            values += "01-0"[random() % 4];
        const char target = i % 3 == 0 ? '0' : '1';
        const SetCounts counts = CountSets(TableOf(values), target);
        // Functions without a set of the target value, and those whose term sets fill the whole
        // table, are skipped before a stage is built.
        if (counts.targetSetCount == 0 || counts.termSetCount == (1 << n))
            continue;
        SCOPED_TRACE(values + (full ? " full" : " short") + " target " + target);
        AbsorptionStage stage(values, full ? GluingOutputMode::Full : GluingOutputMode::Short,
                              target);

        // Initial terms first, then glued ones: the order in which a term's last copy is sought
        // below.
        std::vector<Term> all = stage.data.initialTerms;
        all.insert(all.end(), stage.data.gluedTerms.begin(), stage.data.gluedTerms.end());
        // Equal terms are left out of the search, since a term would otherwise be covered by
        // itself or its copy and nothing would survive.
        auto survives = [&](Term t) {
            return std::none_of(all.begin(), all.end(),
                                [&](Term o) { return !(o == t) && Covers(o, t); });
        };
        auto copies = [&](Term t) { return std::count(all.begin(), all.end(), t); };
        std::vector<Term> expected;
        for (std::size_t k = 0; k < all.size(); ++k) {
            // The search starts behind k. For the terms a, b, a it drops the first a, so b comes
            // before a in the result.
            const bool lastCopy = std::find(all.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                            all.end(), all[k]) == all.end();
            if (lastCopy && survives(all[k]))
                expected.push_back(all[k]);
        }
        EXPECT_EQ(stage.Primes(), TermStrings(expected, n));

        const auto& columns = stage.data.gluingColumns;
        ASSERT_EQ(stage.tables.Grid11.Cols(), static_cast<int>(columns.size()));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            for (std::size_t k = 0; k < columns[c].size(); ++k) {
                const Term t = columns[c][k];
                // Repetition alone is enough: a surviving term with two copies is struck at both,
                // even at the one that gives its position.
                const bool struck = !survives(t) || copies(t) > 1;
                EXPECT_EQ(stage.tables.Grid11.Struck(static_cast<int>(k) + 1, static_cast<int>(c)),
                          struck)
                    << TermString(t, n) << " in Grid11 column " << c;
            }
        }
        const Grid& g21 = stage.tables.Grid21;
        for (int col = 0; col < g21.Cols(); ++col) {
            for (int row = 1; row < g21.Rows(); ++row) {
                const std::string& text = g21.Text(row, col);
                if (text.empty() || text == "-------") {
                    EXPECT_FALSE(g21.Struck(row, col));
                    continue;
                }
                // Grid21's rows are regrouped and broken by separators, so the term is read back
                // from the cell's text and not found by its index.
                const Term t = test::TermOf(text);
                EXPECT_EQ(g21.Struck(row, col), !survives(t) || copies(t) > 1)
                    << text << " in Grid21 column " << col;
            }
        }
    }
}

}  // namespace
}  // namespace bulex
