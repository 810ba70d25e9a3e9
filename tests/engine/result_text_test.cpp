/*
 * Checks the lines a result is written in: numbered formulas, a note when some forms are left out
 * of the list, then the complexity. The table-driven first test fills RunData by hand and calls
 * WriteResult directly, so it pins the formatting alone; the others go through Minimise, where the
 * covers and the complexity come from the engine. The formulas are checked both in resultText,
 * with CR LF line ends, and bare in coverItems. With conjunctiveForms set, a second block of the
 * same shape follows, with its own numbering, note and complexity.
 */
#include "engine/result_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_host.h"

namespace bulex {
namespace {

using test::CrLfLines;
using test::Minimise;
using test::Negated;
using test::RecordingHost;
using test::TermOf;
using Lines = std::vector<std::string>;

// A hand-made result and the formulas it must give. A cover row holds one flag per implicant, in
// the order of implicants: {0, 1, 1} over 0xx, x1x, xx0 takes the last two and reads (X2)V(-X1).
// The items leave out the complexity line, which the test appends itself.
struct ResultCase {
    const char* name;
    char target;
    std::vector<std::string> names;
    Lines implicants;
    std::vector<CoverRow> covers;
    int complexity;
    Lines items;
};

TEST(ResultTextTest, OneFormulaPerCoverThenTheComplexity) {
    const std::vector<std::string> numbered = {"X3", "X2", "X1"};
    const ResultCase cases[] = {
        {"single cover", '1', numbered, {"10x", "xx1"}, {{1, 1}}, 4, {"Fмднф1=(X3•-X2)V(X1)"}},
        {"negation", '0', numbered, {"10x", "xx1"}, {{1, 1}}, 4, {"-Fмднф1=-((X3•-X2)V(X1))"}},
        {"members in implicant order, numbered from 1",
         '1',
         numbered,
         {"0xx", "x1x", "xx0"},
         {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}},
         2,
         {"Fмднф1=(X2)V(-X1)", "Fмднф2=(-X3)V(-X1)", "Fмднф3=(-X3)V(X2)"}},
        {"names as typed", '1', {"ab", "c"}, {"01"}, {{1}}, 2, {"Fмднф1=(-ab•c)"}},
        {"negation with two covers",
         '0',
         {"a", "b"},
         {"0x", "x1"},
         {{1, 0}, {0, 1}},
         1,
         {"-Fмднф1=-((-a))", "-Fмднф2=-((b))"}},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunData data;
        // The names and the pattern characters must agree in number and order: 10x over X3, X2, X1
        // reads X3•-X2.
        data.n = static_cast<int>(c.names.size());
        data.names = c.names;
        data.targetValue = c.target;
        for (const auto& s : c.implicants)
            data.primeImplicants.push_back(TermOf(s));
        data.minimalCovers = c.covers;
        data.minimalComplexity = c.complexity;
        // The count equals the number of rows listed, so no note is expected between the formulas
        // and the complexity.
        data.minimalCoverCount = CoverCount(static_cast<unsigned long>(c.covers.size()));
        test::StageHarness stage;
        const ProgressBar& bar = stage.bar;
        WriteResult(data, stage.context);

        Lines expected = c.items;
        expected.push_back("Сложность: " + std::to_string(c.complexity));
        EXPECT_EQ(CrLfLines(data.resultText), expected);
        EXPECT_EQ(data.coverItems, c.items);
        // The bar must end full, at one more than the number of covers: 4 for the case with three.
        EXPECT_EQ(bar.Maximum(), static_cast<int>(c.covers.size()) + 1);
        EXPECT_EQ(bar.Value(), static_cast<int>(c.covers.size()) + 1);
    }
}

TEST(ResultTextTest, WorkedExampleLines) {
    const auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    // Both forms cost 9: three terms plus their six literals.
    EXPECT_EQ(run->data.resultText,
              "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)\r\n"
              "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)\r\n"
              "Сложность: 9\r\n");
    EXPECT_EQ(run->data.coverItems,
              (Lines{"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)", "Fмднф2=(-X3•-X2)V(X2•-X1)V(X3•X1)"}));
}

TEST(ResultTextTest, FormsBeyondTheListAreCounted) {
    RunParams params;
    // The limit shortens the list but not the count: one formula is written while
    // minimalCoverCount stays 2.
    params.search.listLimit = 1;
    const auto run = Minimise("11100111", params);
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(run->data.resultText,
              "Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)\r\n"
              "Показана первая 1 из 2 минимальных форм.\r\n"
              "Сложность: 9\r\n");
    EXPECT_EQ(run->data.coverItems, (Lines{"Fмднф1=(-X3•-X1)V(-X2•X1)V(X3•X2)"}));
    EXPECT_EQ(run->data.minimalCoverCount, CoverCount(2));
}

// The note agrees with its numbers: the count listed sets "первая" or "первые", the whole count
// "формы" or "форм". This function of six arguments has 21 minimal forms.
TEST(ResultTextTest, TheNoteOnTheFormsBeyondTheListAgreesWithItsNumbers) {
    const char* values = "1111101101100111-011110111111111111111-1-111111111111-11-1111111";
    const struct {
        std::size_t listLimit;
        const char* note;
    } cases[] = {
        {1, "Показана первая 1 из 21 минимальной формы."},
        {2, "Показаны первые 2 из 21 минимальной формы."},
        {5, "Показаны первые 5 из 21 минимальной формы."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listLimit);
        RunParams params;
        params.search.listLimit = c.listLimit;
        const auto run = Minimise(values, params);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        const Lines lines = CrLfLines(run->data.resultText);
        // The note is the line before the complexity, which comes last. With fewer than two lines
        // the unsigned subtraction below would wrap around.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], c.note);
    }
}

TEST(ResultTextTest, NegatedWorkedExample) {
    // The zeros of the worked example, sets 3 and 4, glue with nothing.
    const auto run = Minimise("11100111", test::Negated());
    ASSERT_EQ(run->ending, RunEnding::Normal);
    // A negated formula carries the minus on both sides and an extra pair of brackets around the
    // whole disjunction. Its complexity is that of the disjunction inside: two terms plus six
    // literals.
    EXPECT_EQ(run->data.resultText,
              "-Fмднф1=-((-X3•X2•X1)V(X3•-X2•-X1))\r\n"
              "Сложность: 8\r\n");
}

TEST(ResultTextTest, TiedCoversFollowTheCombinationOrder) {
    // Set 3 is covered by x1 (position 1) and by 1x (position 2), each alone: combination 1,
    // position 2, comes first.
    const auto run = Minimise("0--1");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(run->data.freeImplicantCount, 2);
    EXPECT_EQ(run->data.resultText, "Fмднф1=(X2)\r\nFмднф2=(X1)\r\nСложность: 1\r\n");
}

TEST(ResultTextTest, EachRunWritesItsOwnLinesNumberedFromOne) {
    auto run = Minimise("11100111");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    // The second run reuses the object whose first run left two formulas, so text that was not
    // cleared, or a number that ran on, would show here.
    run->Execute(test::TableOf("0111", {"a", "b"}));
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(CrLfLines(run->data.resultText), (Lines{"Fмднф1=(b)V(a)", "Сложность: 2"}));
    EXPECT_EQ(run->data.coverItems, Lines{"Fмднф1=(b)V(a)"});
}

TEST(ResultTextTest, FormulaUsesTheNamesOfTheRunsTable) {
    // The first name belongs to the high bit of the set number: 0011 is one on sets 2 and 3, so
    // the formula is the first name alone.
    const auto run = Minimise("0011", {}, {"Ж", "q"});
    ASSERT_EQ(run->ending, RunEnding::Normal);
    EXPECT_EQ(run->data.coverItems, Lines{"Fмднф1=(Ж)"});
    EXPECT_EQ(CrLfLines(run->data.resultText), (Lines{"Fмднф1=(Ж)", "Сложность: 1"}));
}

// Takes the parameters by value and returns them, so that options can be stacked, as in
// WithConjunctiveForms(Negated()).
RunParams WithConjunctiveForms(RunParams params = {}) {
    params.conjunctiveForms = true;
    return params;
}

// The conjunctive forms follow the disjunctive ones and their complexity; each clause is a term
// of the other value's minimal form, negated.
TEST(ResultTextTest, ConjunctiveFormsFollowTheDisjunctiveOnes) {
    // In the first case the zeros are sets 1, 2, 3 and 6, with the minimal form (-X3•X1)V(X2•-X1);
    // negated term by term it gives (X3V-X1)•(-X2VX1). Under Negated() the two values change
    // places, and the clauses come from the form of the ones.
    const struct {
        const char* name;
        const char* values;
        RunParams params;
        Lines lines;
        int cnfComplexity;
    } cases[] = {
        {"one form of each kind",
         "10001101",
         WithConjunctiveForms(),
         {"Fмднф1=(-X2•-X1)V(X3•X1)", "Сложность: 6", "Fмкнф1=(X3V-X1)•(-X2VX1)", "Сложность: 6"},
         6},
        {"the negation's lines",
         "10001101",
         WithConjunctiveForms(Negated()),
         {"-Fмднф1=-((-X3•X1)V(X2•-X1))", "Сложность: 6", "-Fмкнф1=-((X2VX1)•(-X3V-X1))",
          "Сложность: 6"},
         6},
        {"two conjunctive forms of another complexity",
         "00011000",
         WithConjunctiveForms(),
         {"Fмднф1=(-X3•X2•X1)V(X3•-X2•-X1)", "Сложность: 8", "Fмкнф1=(X3VX1)•(X2V-X1)•(-X3V-X2)",
          "Fмкнф2=(X3VX2)•(-X2VX1)•(-X3V-X1)", "Сложность: 9"},
         9},
        {"forms beyond the list counted for each kind",
         "00011000",
         [] {
             RunParams params = WithConjunctiveForms();
             // The limit applies to each kind apart: this function has a single disjunctive form,
             // which needs no note, but two conjunctive ones, of which the second is only counted.
             params.search.listLimit = 1;
             return params;
         }(),
         {"Fмднф1=(-X3•X2•X1)V(X3•-X2•-X1)", "Сложность: 8", "Fмкнф1=(X3VX1)•(X2V-X1)•(-X3V-X2)",
          "Показана первая 1 из 2 минимальных форм.", "Сложность: 9"},
         9},
        {"a single literal",
         "0101",
         WithConjunctiveForms(),
         {"Fмднф1=(X1)", "Сложность: 1", "Fмкнф1=(X1)", "Сложность: 1"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = Minimise(c.values, c.params);
        ASSERT_EQ(run->ending, RunEnding::Normal);
        EXPECT_EQ(CrLfLines(run->data.resultText), c.lines);
        ASSERT_TRUE(run->data.conjunctiveForms.has_value());
        EXPECT_EQ(run->data.conjunctiveForms->complexity, c.cnfComplexity);
        // The items are the form lines alone, as the disjunctive cover items are.
        Lines formLines;
        for (const std::string& line : c.lines) {
            // Only the conjunctive formulas contain this text; the disjunctive ones have "днф",
            // and the note and complexity lines have neither.
            if (line.find("кнф") != std::string::npos)
                formLines.push_back(line);
        }
        EXPECT_EQ(run->data.conjunctiveForms->items, formLines);
    }
}

TEST(ResultTextTest, ConjunctiveFormsOnlyWhenAskedFor) {
    const auto run = Minimise("10001101");
    ASSERT_EQ(run->ending, RunEnding::Normal);
    // Without the parameter the optional stays empty and the text ends at the first complexity
    // line.
    EXPECT_FALSE(run->data.conjunctiveForms.has_value());
    EXPECT_EQ(CrLfLines(run->data.resultText), (Lines{"Fмднф1=(-X2•-X1)V(X3•X1)", "Сложность: 6"}));
}

}  // namespace
}  // namespace bulex
