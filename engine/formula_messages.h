#pragma once

#include <string_view>

#include "formula_error.h"

namespace bulex {

// The faults of a formula as the user reads them; `position` is the fault's character,
// 1-based, and `text` the sign or name written there, which the fault's length spans.

FormulaError UnknownCharacter(std::string_view character, int position);
FormulaError UnknownName(std::string_view name, int position);
FormulaError SharedName(std::string_view name, int position);
FormulaError EmptyFormula(int position);
FormulaError MissingOperandBefore(std::string_view sign, int position);
FormulaError MissingOperandAfter(std::string_view sign, int position);
FormulaError MissingOperandInBrackets(int openPosition);
FormulaError EmptyBrackets(int openPosition);
FormulaError MissingClosingBracket(int openPosition);
FormulaError ExtraClosingBracket(int position);
FormulaError MissingSign(std::string_view next, int position);
FormulaError NestedTooDeep(int openPosition);

}  // namespace bulex
