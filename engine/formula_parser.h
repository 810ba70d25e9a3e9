#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formula.h"
#include "formula_error.h"

namespace bulex {

struct FormulaParse {
    std::optional<Formula> formula;
    FormulaError error;  // when there is no formula
};

// Brackets nested deeper than this are refused, so that no formula exhausts the stack.
inline constexpr int kMaxFormulaNesting = 256;

// Reads a UTF-8 formula over the argument `names` (names[0] is argument 1; see
// TokeniseFormula for how names and signs are told apart). Binding from the tightest:
// negation, conjunction, exclusive or, disjunction, implication, equivalence. Implication
// groups to the right, a->b->c = a->(b->c); the others are associative and group to the left.
// Two operands without a sign between them are a conjunction where a blank or a bracket
// separates them ("a b", "(a+b)(c+d)") or where names may adjoin ("ab").
FormulaParse ParseFormula(std::string_view text, const std::vector<std::string>& names);

}  // namespace bulex
