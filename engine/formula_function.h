#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "argument_naming.h"
#include "formula_error.h"

namespace bulex {

// The table a formula is typed against.
struct FormulaArguments {
    ArgumentNaming naming = ArgumentNaming::Numbered;
    int count = 1;                   // the argument count, 1..8
    std::vector<std::string> names;  // Typed: the `count` names, argument 1 first
};

// A function read from formulas, ready for the truth table.
struct FormulaFunction {
    int n = 0;
    std::vector<std::string> names;  // n names, argument 1 first
    std::string values;              // 2^n characters "0", "1" or "-", set 0 first
};

enum class FormulaField { Function, DontCare };

struct FormulaFunctionResult {
    std::optional<FormulaFunction> function;
    FormulaError error;                                // when there is no function
    FormulaField errorField = FormulaField::Function;  // the formula the error lies in
};

// The function of `formula`, with "-" on the sets where `dontCare` is 1 (a don't-care set
// stays "-" whatever `formula` gives there); a blank `dontCare` marks no set. Numbered names
// and letters reach beyond the count: the count grows to the highest-numbered argument either
// formula uses (X5, or e), and stays where it is larger. Typed names keep their count.
FormulaFunctionResult FunctionFromFormulas(std::string_view formula, std::string_view dontCare,
                                           const FormulaArguments& arguments);

}  // namespace bulex
