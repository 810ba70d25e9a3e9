/*
 * Parses formula texts over given argument names and checks what they mean or how they are
 * refused. Meaning is compared through Column, which evaluates the parsed formula on every set and
 * writes the results as a string of 0s and 1s, so two formulas agree exactly when their strings
 * do. Three parameterised suites cover notations, operator grouping, and faults with their
 * messages and places. Plain tests at the end go to the nesting limit, very long chains and random
 * texts.
 */
#include "engine/formula_parser.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/formula_value.h"
#include "engine/truth_table.h"
#include "tests/common/test_case_name.h"

namespace bulex {
namespace {

using Names = std::vector<std::string>;

// The value column of `text` over `names` (argument 1 first), or the parse's message.
std::string Column(const std::string& text, const Names& names) {
    const FormulaParse parse = ParseFormula(text, names);
    // A refusal comes back as text that can never equal a value column, so a comparison fails with
    // the message in view. The grouping test searches for this "error" prefix.
    if (!parse.formula)
        return "error: " + parse.error.message;
    // The width follows the names given, not those the formula uses: "c" over a, b and c yields
    // eight characters, "01010101".
    const int n = static_cast<int>(names.size());
    return ValueColumn(FormulaTrueSets(*parse.formula, n), {}, n);
}

// The names belong to the case because they change the reading: V is a disjunction sign over X2
// and X1, but an argument when a typed name is V.
struct ColumnCase {
    const char* label;
    const char* formula;
    Names names;
    const char* column;  // set 0 first
};

// Lets GoogleTest print the label for a failing parameter; it is found only in the struct's own
// namespace.
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.label;
}

class FormulaColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(FormulaColumnTest, GivesTheValueColumn) {
    EXPECT_EQ(Column(GetParam().formula, GetParam().names), GetParam().column)
        << GetParam().formula;
}

const Names kX2 = NumberedNames(2);  // X2 is column 1, the high bit; X1 the low bit
// Letters go the other way from the numbers: a, the first, is the high bit. In both lists the
// first name is the high bit, so a alone is set 2 of kAb and set 4 of kAbc.
const Names kAb = LetterNames(2);
const Names kAbc = LetterNames(3);

// Set 0 comes first in each column: "X2->X1" fails only at set 2, where X2 is 1 and X1 is 0,
// giving "1101". A hyphen between names is a conjunction with a negated operand, so "X1-X2" holds
// at set 1 alone. Typed names win over signs and constants: with "-a" as a name, the text "-a"
// gives that argument's column "0011", where a negated a would give "1010". An empty name still
// takes up a column but is never matched.
INSTANTIATE_TEST_SUITE_P(
    Notations, FormulaColumnTest,
    ::testing::Values(
        ColumnCase{"X1 is the low bit", "X1", kX2, "0101"},
        ColumnCase{"X2 is the high bit", "X2", kX2, "0011"},
        ColumnCase{"letter a is the high bit", "a", kAb, "0011"},
        ColumnCase{"constant 0", "0", kX2, "0000"}, ColumnCase{"constant 1", "1", kX2, "1111"},
        ColumnCase{"negation hyphen", "-X1", kX2, "1010"},
        ColumnCase{"negation exclamation", "!X1", kX2, "1010"},
        ColumnCase{"negation tilde", "~X1", kX2, "1010"},
        ColumnCase{"negation sign", "¬X1", kX2, "1010"},
        ColumnCase{"negation minus sign", "−X1", kX2, "1010"},
        ColumnCase{"negation apostrophe", "X1'", kX2, "1010"},
        ColumnCase{"conjunction bullet", "X2•X1", kX2, "0001"},
        ColumnCase{"conjunction star", "X2*X1", kX2, "0001"},
        ColumnCase{"conjunction ampersand", "X2&X1", kX2, "0001"},
        ColumnCase{"conjunction wedge", "X2∧X1", kX2, "0001"},
        ColumnCase{"conjunction middle dot", "X2·X1", kX2, "0001"},
        ColumnCase{"conjunction blank", "X2 X1", kX2, "0001"},
        ColumnCase{"conjunction of letters written together", "ab", kAb, "0001"},
        // A negation sign sets a numbered name off as a blank does, as with letters.
        ColumnCase{"conjunction after a postfix negation", "X2'X1", kX2, "0100"},
        ColumnCase{"conjunction before a prefix negation", "X1-X2", kX2, "0100"},
        ColumnCase{"conjunction before a sign of negation", "X2¬X1", kX2, "0010"},
        ColumnCase{"letters and signs likewise", "a'b", kAb, "0100"},
        ColumnCase{"disjunction V", "X2VX1", kX2, "0111"},
        ColumnCase{"disjunction plus", "X2+X1", kX2, "0111"},
        ColumnCase{"disjunction bar", "X2|X1", kX2, "0111"},
        ColumnCase{"disjunction vee", "X2∨X1", kX2, "0111"},
        ColumnCase{"disjunction V between letters", "aVb", kAb, "0111"},
        ColumnCase{"exclusive or caret", "X2^X1", kX2, "0110"},
        ColumnCase{"exclusive or circled plus", "X2⊕X1", kX2, "0110"},
        ColumnCase{"implication arrow", "X2->X1", kX2, "1101"},
        ColumnCase{"implication sign", "X2→X1", kX2, "1101"},
        ColumnCase{"equivalence equals", "X2=X1", kX2, "1001"},
        ColumnCase{"equivalence double arrow", "X2<->X1", kX2, "1001"},
        ColumnCase{"equivalence sign", "X2≡X1", kX2, "1001"},
        ColumnCase{"equivalence arrow sign", "X2↔X1", kX2, "1001"},
        ColumnCase{"the program's own form", "(-X2•X1)V(X2•-X1)", kX2, "0110"},
        ColumnCase{"the program's form of a negation", "-((X2•X1))", kX2, "1110"},
        ColumnCase{"blanks anywhere", "  ( X2 V\tX1 ) ", kX2, "0111"},
        ColumnCase{"textbook form with primes", "a'b + ab'", kAb, "0110"},
        ColumnCase{"brackets side by side", "(X2+X1)(X2'+X1')", kX2, "0110"},
        ColumnCase{"a name before a bracket", "X2(X1)", kX2, "0001"},
        ColumnCase{"double negation", "--X1", kX2, "0101"},
        ColumnCase{"negation after a bracket", "(X2+X1)'", kX2, "1000"},
        ColumnCase{"fictitious argument", "c", kAbc, "01010101"},
        ColumnCase{"three letters together", "abc", kAbc, "00000001"},
        ColumnCase{"single-letter Cyrillic names together", "ху'з", Names{"х", "у", "з"},
                   "00000100"},
        ColumnCase{"two-letter Cyrillic names", "-вх•ус", Names{"вх", "ус"}, "0100"},
        ColumnCase{"a typed name V is that argument", "VW'", Names{"V", "W"}, "0010"},
        ColumnCase{"with a typed name V, plus is the disjunction", "V+W", Names{"V", "W"}, "0111"},
        ColumnCase{"a typed name 1 is that argument", "1•2'", Names{"1", "2"}, "0010"},
        ColumnCase{"a name beats a sign of its length", "-a", Names{"-a", "a"}, "0011"},
        ColumnCase{"empty names are never matched", "b", Names{"", "b"}, "0101"}),
    test::ByLabel());

// Each formula reads as its explicitly bracketed twin, and not as the other grouping.
struct GroupingCase {
    const char* label;
    const char* formula;
    const char* meant;
    // A grouping with a different column, without which the case would prove nothing. "a•b^c" and
    // "a•(b^c)" part at set 1, where only c is 1: the first gives 1, the second 0.
    const char* notMeant;
};

void PrintTo(const GroupingCase& c, std::ostream* os) {
    *os << c.label;
}

class FormulaGroupingTest : public ::testing::TestWithParam<GroupingCase> {};

TEST_P(FormulaGroupingTest, BindsAsBracketed) {
    const std::string column = Column(GetParam().formula, kAbc);
    EXPECT_EQ(column, Column(GetParam().meant, kAbc)) << GetParam().formula;
    EXPECT_NE(column, Column(GetParam().notMeant, kAbc)) << "the case tells nothing apart";
    // Needed because a formula and its twin refused with the same message would compare equal
    // above.
    EXPECT_EQ(column.find("error"), std::string::npos) << column;
}

// Implication groups to the right: with only b set, a->(b->c) is 1, but (a->b)->c is 0. In
// "-(a+b)c" the negation takes the bracket alone, so with all three at 0 the result is 0, while
// negating the whole conjunction would give 1.
INSTANTIATE_TEST_SUITE_P(
    Precedence, FormulaGroupingTest,
    ::testing::Values(
        GroupingCase{"negation before conjunction", "-a•b", "(-a)•b", "-(a•b)"},
        GroupingCase{"postfix negation before conjunction", "ab'", "a•(b')", "(ab)'"},
        GroupingCase{"conjunction before exclusive or", "a•b^c", "(a•b)^c", "a•(b^c)"},
        GroupingCase{"exclusive or before disjunction", "a^b+c", "(a^b)+c", "a^(b+c)"},
        GroupingCase{"disjunction before implication", "a+b->c", "(a+b)->c", "a+(b->c)"},
        GroupingCase{"implication before equivalence", "a->b=c", "(a->b)=c", "a->(b=c)"},
        GroupingCase{"equivalence last", "a=b+c", "a=(b+c)", "(a=b)+c"},
        GroupingCase{"blank conjunction before disjunction", "a b+c", "(a•b)+c", "a•(b+c)"},
        GroupingCase{"letters together before disjunction", "c+ab", "c+(a•b)", "(c+a)•b"},
        GroupingCase{"implication groups to the right", "a->b->c", "a->(b->c)", "(a->b)->c"},
        GroupingCase{"long implication groups to the right", "a->b->c->a", "a->(b->(c->a))",
                     "((a->b)->c)->a"},
        GroupingCase{"negation of a bracket", "-(a+b)c", "(-(a+b))•c", "-((a+b)•c)"},
        GroupingCase{"negated letter written after one", "a-b+c", "(a•-b)+c", "a•-(b+c)"}),
    test::ByLabel());

struct ErrorCase {
    const char* label;
    // An owned string, since the case with too many brackets is put together at run time.
    std::string formula;
    Names names;
    const char* message;
    // Counted from 1, and checked apart from the message because some messages, such as the one
    // for a missing closing bracket, name no place.
    int position;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.label;
}

class FormulaErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FormulaErrorTest, TellsTheFaultAndWhereItIs) {
    const FormulaParse parse = ParseFormula(GetParam().formula, GetParam().names);
    // A formula that parses has no error to compare, so the test ends here.
    ASSERT_FALSE(parse.formula.has_value()) << GetParam().formula;
    EXPECT_EQ(parse.error.message, GetParam().message);
    EXPECT_EQ(parse.error.position, GetParam().position);
}

const Names kX3 = NumberedNames(3);

// In "X3•X2 %X1" six characters precede the '%', so its position is 7. A blank formula is placed
// just past its end: three blanks give 4, an empty text gives 1. A missing closing bracket points
// at the bracket left open, which in "((X1)" is the outer one at 1. Numbered names written
// together count as one unknown name, while in "abz" only z is blamed. Of two signs in a row, the
// first is reported as lacking its operand. The last case fails at the first bracket beyond the
// limit, 257.
INSTANTIATE_TEST_SUITE_P(
    Faults, FormulaErrorTest,
    ::testing::Values(
        // Positions count characters: "•" is one, though three bytes.
        ErrorCase{"unknown character", "X3•X2 %X1", kX3, "Непонятный символ «%» в позиции 7.", 7},
        ErrorCase{"unknown character after Cyrillic", "аб•%", Names{"аб"},
                  "Непонятный символ «%» в позиции 4.", 4},
        ErrorCase{"malformed UTF-8", "X1\xFF", kX3, "Непонятный символ «\uFFFD» в позиции 3.", 3},
        ErrorCase{"less-than alone", "X1<-X2", kX3, "Непонятный символ «<» в позиции 3.", 3},
        ErrorCase{"missing closing bracket", "X3•(X2VX1", kX3, "Не хватает закрывающей скобки.", 4},
        ErrorCase{"the outer bracket is the open one", "((X1)", kX3,
                  "Не хватает закрывающей скобки.", 1},
        ErrorCase{"unknown name", "X1VX9", kX3, "Имя «X9» не входит в аргументы.", 4},
        ErrorCase{"names written together", "X1X2", kX3, "Имя «X1X2» не входит в аргументы.", 1},
        ErrorCase{"a name running on into digits", "X10", kX3, "Имя «X10» не входит в аргументы.",
                  1},
        ErrorCase{"lower-case x", "x1", kX3, "Имя «x1» не входит в аргументы.", 1},
        ErrorCase{"unknown letter among letters", "abz", kAbc, "Имя «z» не входит в аргументы.", 3},
        ErrorCase{"unknown Cyrillic name", "х•щ", Names{"х", "у"}, "Имя «щ» не входит в аргументы.",
                  3},
        ErrorCase{"a longer Cyrillic word", "вх•вхд", Names{"вх", "ус"},
                  "Имя «вхд» не входит в аргументы.", 4},
        ErrorCase{"a name two arguments bear", "a+b", Names{"a", "a", "b"},
                  "Имя «a» носят несколько аргументов.", 1},
        ErrorCase{"empty formula", "", kX3, "Формула пуста.", 1},
        ErrorCase{"blank formula", "   ", kX3, "Формула пуста.", 4},
        ErrorCase{"sign at the end", "X1V", kX3, "После знака «V» в позиции 3 нет операнда.", 3},
        ErrorCase{"negation at the end", "X1•¬", kX3, "После знака «¬» в позиции 4 нет операнда.",
                  4},
        ErrorCase{"two signs in a row", "X1 ≡ ≡ X2", kX3,
                  "После знака «≡» в позиции 4 нет операнда.", 4},
        ErrorCase{"sign first", "•X1", kX3, "Перед знаком «•» в позиции 1 нет операнда.", 1},
        ErrorCase{"postfix negation first", "'X1", kX3,
                  "Перед знаком «'» в позиции 1 нет операнда.", 1},
        ErrorCase{"sign after a bracket", "(V X1)", kX3,
                  "Перед знаком «V» в позиции 2 нет операнда.", 2},
        ErrorCase{"empty brackets", "X1•()", kX3, "Пустые скобки в позиции 4.", 4},
        ErrorCase{"a bracket at the end", "X1•(", kX3,
                  "После открывающей скобки в позиции 4 нет операнда.", 4},
        ErrorCase{"extra closing bracket", "(X1)VX2)", kX3,
                  "Лишняя закрывающая скобка в позиции 8.", 8},
        ErrorCase{"closing bracket first", ")X1", kX3, "Лишняя закрывающая скобка в позиции 1.", 1},
        ErrorCase{"no sign between typed names", "p.q", Names{"p.", "q"},
                  "Не хватает знака операции перед «q» в позиции 3.", 3},
        ErrorCase{"brackets nested too deep",
                  std::string(kMaxFormulaNesting + 1, '(') + "X1" +
                      std::string(kMaxFormulaNesting + 1, ')'),
                  kX3, "Слишком глубокое вложение скобок в позиции 257.", 257}),
    test::ByLabel());

TEST(FormulaParserTest, BracketsAsDeepAsAllowedAreRead) {
    // Exactly the limit, one bracket fewer than the case refused above; together the two pin the
    // boundary from both sides.
    const std::string formula =
        std::string(kMaxFormulaNesting, '(') + "X1" + std::string(kMaxFormulaNesting, ')');
    EXPECT_EQ(Column(formula, kX2), "0101");
}

// Long chains neither recurse nor lose operands.
TEST(FormulaParserTest, LongChainsOfEveryOperation) {
    std::string conjunction = "X1";
    std::string implication = "X1";
    // At 100000 links the chains run far past kMaxFormulaNesting, so the test also requires that
    // the limit count brackets and not operators or negation signs.
    for (int i = 0; i < 100000; ++i) {
        conjunction += "•X2";
        implication += "->X2";
    }
    const std::string negations = std::string(100000, '-') + "X1";
    EXPECT_EQ(Column(conjunction, kX2), "0001");
    // The innermost X2->X2 is 1 and each step outwards keeps it so, which gives 1 on every set.
    // Grouped to the left, the same chain would give "0111", so the order is tested here too.
    EXPECT_EQ(Column(implication, kX2), "1111");  // X1 -> (... -> X2)
    EXPECT_EQ(Column(negations, kX2), "0101");    // an even number of negations
}

// Texts strung together from signs, names and stray bytes are read or refused, never
// crash, and a refusal points inside the text or just after it.
TEST(FormulaParserTest, RandomTextsAreReadOrRefusedWithAPlace) {
    // The last bytes are broken on purpose: "\xFF" never occurs in UTF-8, and "\xE2\x80" is the
    // start of a three-byte character that no other piece completes. Neighbouring pieces may also
    // merge into longer names, such as "X1X2" or "X10".
    const char* const pieces[] = {"X1", "X2", "a", "b",    "(",        ")", "-", "•",
                                  "V",  "+",  "'", "->",   "<->",      "=", "^", " ",
                                  "0",  "1",  "%", "\xFF", "\xE2\x80", "ж", "X", "ab"};
    std::mt19937 random(7);
    // Both bounds are inclusive, hence the 1 taken off. The seed fixes the generator's numbers,
    // but the standard leaves the distribution's mapping open, so another library may draw other
    // texts.
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    // Length 0 is wanted: the empty text must be refused too, at position 1.
    std::uniform_int_distribution<int> length(0, 12);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // The length is drawn once, when the loop starts.
        for (int k = length(random); k > 0; --k)
            text += pieces[piece(random)];
        // Each text is read over numbered names and over letters, since a piece like "a" is a name
        // in one list and unknown in the other. Both lists have two names, which is the 2 passed
        // on below.
        for (const Names& names : {kX2, kAb}) {
            const FormulaParse parse = ParseFormula(text, names);
            if (parse.formula) {
                // The result is dropped: the evaluation only has to get through whatever the
                // parser accepted.
                FormulaTrueSets(*parse.formula, 2);
                continue;
            }
            EXPECT_FALSE(parse.error.message.empty()) << text;
            EXPECT_GE(parse.error.position, 1) << text;
            // The size is in bytes and the position in characters, so this bound is loose for
            // multi-byte text but still holds. The extra 1 admits a fault just past the end, as
            // for a blank text.
            EXPECT_LE(parse.error.position, static_cast<int>(text.size()) + 1) << text;
        }
    }
}

}  // namespace
}  // namespace bulex
