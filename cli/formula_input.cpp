#include "formula_input.h"

#include <cassert>

#include "cli_failure.h"
#include "engine/formula_function.h"
#include "engine/truth_table.h"
#include "engine/typed_names.h"
#include "i18n/translation.h"

namespace bulex::cli {
namespace {

// The table the formula is typed against: one argument, as at the program's start, unless
// typed names give their own count.
FormulaArguments StartingArguments(const CliOptions& options) {
    if (options.naming == NamingChoice::Letters)
        return {ArgumentNaming::Letters, 1, LetterNames(1)};
    if (options.naming == NamingChoice::Typed) {
        std::vector<std::string> names = CommandLineNames(options.namesText);
        // Where the names window gives way to numbered names, the command line refuses.
        if (static_cast<int>(names.size()) > kMaxTypedNames)
            throw UsageError(WithArguments(
                BULEX_TR("CliUsage", "--names: имён %1, а аргументов у функции не больше %2"),
                {std::to_string(names.size()), std::to_string(kMaxTypedNames)}));
        const int count = static_cast<int>(names.size());
        return {ArgumentNaming::Typed, count, std::move(names)};
    }
    return {ArgumentNaming::Numbered, 1, NumberedNames(1)};
}

}  // namespace

CliFunction LoadFormulaFunction(const CliOptions& options) {
    assert(options.formula);
    FormulaFunctionResult result = FunctionFromFormulas(
        *options.formula, options.dontCare.value_or(""), StartingArguments(options));
    if (!result.function) {
        const char* option =
            result.errorField == FormulaField::Function ? "--formula" : "--dont-care";
        throw InputError(std::string(option) + ": " + result.error.message);
    }
    FormulaFunction& function = *result.function;
    return CliFunction{function.n, std::move(function.values), std::move(function.names)};
}

}  // namespace bulex::cli
