/*
 * Parses formulas written in several notations and checks whether each parsed tree is a
 * disjunctive form, a conjunctive form, both or neither, and what its complexity is. Each table
 * row becomes one test, which passes its text through the parser before the shape is taken.
 */
#include "engine/normal_form.h"

#include <gtest/gtest.h>

#include "engine/formula_parser.h"
#include "engine/truth_table.h"
#include "tests/common/test_case_name.h"

namespace bulex {
namespace {

struct ShapeCase {
    const char* label;
    const char* formula;
    // Both flags hold for a lone term or clause: a•-b•c is one term, or three clauses of one
    // literal each.
    bool disjunctive;
    bool conjunctive;
    // Literals, plus one for each term or clause of several literals when it is not alone:
    // (a•-b)V(c) gives 3 + 1 = 4, but a•-b•c just 3. Negation adds nothing; a formula of neither
    // form has 0.
    int complexity;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.label;
}

class NormalFormTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(NormalFormTest, TellsTheFormAndItsComplexity) {
    const FormulaParse parse = ParseFormula(GetParam().formula, LetterNames(5));
    // Must be fatal, since the next line dereferences the optional.
    ASSERT_TRUE(parse.formula.has_value()) << parse.error.message;
    const NormalFormShape shape = ShapeOfForm(*parse.formula);
    EXPECT_EQ(shape.disjunctive, GetParam().disjunctive);
    EXPECT_EQ(shape.conjunctive, GetParam().conjunctive);
    EXPECT_EQ(shape.complexity, GetParam().complexity);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NormalFormTest,
    ::testing::Values(
        ShapeCase{"a literal is both forms", "a", true, true, 1},
        ShapeCase{"a negated literal is both forms", "(-a)", true, true, 1},
        ShapeCase{"a lone term is both forms", "a•-b•c", true, true, 3},
        ShapeCase{"a lone clause is both forms", "aV-b", true, true, 2},
        ShapeCase{"the program's own form", "(a•-b)V(c)", true, false, 4},
        ShapeCase{"three terms", "(a•b)V(c•d)Ve", true, false, 7},
        ShapeCase{"textbook notation", "a'b + ab'", true, false, 6},
        ShapeCase{"brackets inside a term do not matter", "a•(b•c)V(d)", true, false, 5},
        ShapeCase{"a conjunctive form", "(aV-c)•(-bVc)", false, true, 6},
        ShapeCase{"clauses side by side", "(a+b)(c+d+e)c", false, true, 8},
        ShapeCase{"literals count as written", "a•a", true, true, 2},
        ShapeCase{"double negation is no literal", "--a", false, false, 0},
        ShapeCase{"negated term", "-(a•b)", false, false, 0},
        ShapeCase{"the program's form of a negation", "-((a•b)V(c))", false, false, 0},
        ShapeCase{"a disjunction inside a term", "aV(b•(cVd))", false, false, 0},
        ShapeCase{"exclusive or", "a^b", false, false, 0},
        ShapeCase{"implication", "a->b", false, false, 0},
        ShapeCase{"a constant", "1", false, false, 0},
        ShapeCase{"a constant in a term", "a•0Vb", false, false, 0}),
    test::ByLabel());

}  // namespace
}  // namespace bulex
