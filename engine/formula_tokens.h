#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula_error.h"

namespace bulex {

enum class TokenKind {
    Name,        // an argument's name
    Constant,    // 0 or 1
    Not,         // a negation sign before its operand: - ! ~ ¬ −
    PostfixNot,  // a negation sign after its operand: '
    And,         // • * & ∧ ·
    Xor,         // ^ ⊕
    Or,          // V + | ∨
    Implies,     // -> →
    Equivalent,  // = <-> ≡ ↔
    Open,        // (
    Close,       // )
    End,         // after the last character
};

struct FormulaToken {
    TokenKind kind = TokenKind::End;
    std::string text;     // as written
    int position = 1;     // its first character, 1-based
    bool spaced = false;  // blanks stand between it and the token before
    int argument = 0;     // Name: its index among the names
    bool value = false;   // Constant: its value
};

struct FormulaTokens {
    std::vector<FormulaToken> tokens;  // ended by one End token; empty on error
    std::optional<FormulaError> error;
};

// True when names written together, "ab", stand for a conjunction: every name in use is a
// single letter, so no run of letters can be read two ways.
bool NamesMayAdjoin(const std::vector<std::string>& names);

// The first sign of the notation, constants aside, that `text` holds at any place, read as
// the tokeniser reads signs; empty when it holds none. A name that holds one could be read
// as that sign, or make a form over it read otherwise.
std::string_view NotationSignIn(std::string_view text);

// Splits a UTF-8 formula into tokens over the argument `names` (empty names are never
// matched). At each place the longest name or sign is taken; a name wins over a sign of the
// same length, so a typed name "V" is that argument, and its disjunction is then written
// "+", "|" or "∨". Unless names may adjoin, a name or constant must not run on into a letter
// or digit: "X1X2" is one unknown name rather than two. The capital V never belongs to an
// unknown name, so "X1VX2" stays a disjunction. Fails on an unknown character, an unknown
// name, or a name that several arguments bear.
FormulaTokens TokeniseFormula(std::string_view text, const std::vector<std::string>& names);

}  // namespace bulex
