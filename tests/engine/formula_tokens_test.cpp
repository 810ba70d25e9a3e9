/*
 * Checks the formula tokeniser by flattening its result into one line of text, so that a single
 * string comparison covers a token's kind, name index or constant value, position and the blank
 * before it. Names are passed in with the formula, because the same letters split differently
 * under different namings. The remaining tests cover the rule for names written side by side and
 * the result of a failed reading.
 */
#include "engine/formula_tokens.h"

#include <gtest/gtest.h>

#include "engine/truth_table.h"

namespace bulex {
namespace {

using Names = std::vector<std::string>;

// "kind@position" per token, with "_" before a token that blanks precede and the argument
// index after a name: "N0@1 Or@4 _N1@6".
std::string Describe(const FormulaTokens& tokens) {
    // Indexed by the numeric value of TokenKind, so the order here must be the order of that
    // enumeration.
    static const char* const kKinds[] = {"N",  "C",   "Not", "Post", "And", "Xor",
                                         "Or", "Imp", "Eq",  "(",    ")",   "End"};
    std::string text;
    for (const FormulaToken& t : tokens.tokens) {
        if (!text.empty())
            text += ' ';
        if (t.spaced)
            text += '_';
        text += kKinds[static_cast<int>(t.kind)];
        if (t.kind == TokenKind::Name)
            text += std::to_string(t.argument);
        if (t.kind == TokenKind::Constant)
            text += t.value ? "1" : "0";
        text += "@" + std::to_string(t.position);
    }
    return text;
}

// Positions count characters from 1, not bytes: "вх1•вх2" puts the second name at 5 although its
// Cyrillic letters take two bytes each. NumberedNames(2) is X2, X1, so X1 reads as argument 1.
TEST(FormulaTokensTest, KindsPositionsInCharactersAndBlanks) {
    const struct {
        const char* formula;
        Names names;
        const char* tokens;
    } cases[] = {
        {"¬X1 ∨ X2'", NumberedNames(2), "Not@1 N1@2 _Or@5 _N0@7 Post@9 End@10"},
        {"a<->b->c", LetterNames(3), "N0@1 Eq@2 N1@5 Imp@6 N2@8 End@9"},
        {"X1VX2", NumberedNames(2), "N1@1 Or@3 N0@4 End@6"},
        {"10", LetterNames(1), "C1@1 C0@2 End@3"},
        {"ab•(1)", LetterNames(2), "N0@1 N1@2 And@3 (@4 C1@5 )@6 End@7"},
        {"вх1•вх2", Names{"вх1", "вх2"}, "N0@1 And@4 N1@5 End@8"},
        {" \t", LetterNames(1), "_End@3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(TokeniseFormula(c.formula, c.names)), c.tokens) << c.formula;
}

// Length is judged in characters, so the two-byte "х" passes. One digit is not a letter, while an
// empty name does not spoil the answer.
TEST(FormulaTokensTest, NamesAdjoinWhereEveryNameIsOneLetter) {
    const struct {
        Names names;
        bool adjoin;
    } cases[] = {
        {LetterNames(8), true}, {NumberedNames(1), false}, {{"х", "у", "з"}, true},
        {{"V", "W"}, true},     {{"1", "2"}, false},       {{"", "b"}, true},
        {{"a", "bc"}, false},   {{"a'"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamesMayAdjoin(c.names), c.adjoin) << c.names.front();
}

TEST(FormulaTokensTest, AnErrorLeavesNoTokens) {
    const FormulaTokens tokens = TokeniseFormula("a•%", LetterNames(1));
    EXPECT_TRUE(tokens.tokens.empty());
    ASSERT_TRUE(tokens.error.has_value());
    EXPECT_EQ(tokens.error->position, 3);
}

}  // namespace
}  // namespace bulex
