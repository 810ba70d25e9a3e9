/*
 * Turns one or two typed formulas into a column of truth-table values. Both are parsed against the
 * same vocabulary, which for numbered names and letters is the largest one, so that the argument
 * count can be settled afterwards from the names in use. Only then are the argument indices turned
 * into columns, in place, and the formulas evaluated into the sets where they are 1.
 */
#include "formula_function.h"

#include <algorithm>
#include <cassert>

#include "formula_parser.h"
#include "formula_value.h"
#include "truth_table.h"

namespace bulex {
namespace {

constexpr int kMaxArguments = 8;

// The names a formula may use: for numbered names and letters those of every count.
std::vector<std::string> Vocabulary(const FormulaArguments& arguments) {
    switch (arguments.naming) {
        case ArgumentNaming::Numbered:
            return NumberedNames(kMaxArguments);
        case ArgumentNaming::Letters:
            return LetterNames(kMaxArguments);
        case ArgumentNaming::Typed:
            break;
    }
    return arguments.names;
}

// The count that name `index` of the vocabulary needs: five for X5 as for e.
int CountNeeded(ArgumentNaming naming, int index) {
    // X5 stands at index 3 of the eight numbered names, so it needs 8 - 3 = 5; e stands at index 4
    // and needs 4 + 1 = 5.
    return naming == ArgumentNaming::Numbered ? kMaxArguments - index : index + 1;
}

// The column (0-based) of name `index` of the vocabulary among n arguments: X1 is always the
// last column, a always the first.
int ColumnOf(ArgumentNaming naming, int index, int n) {
    // With n = 5, X5 at index 3 lands in column 5 - 8 + 3 = 0 and X1 at index 7 in column 4. The
    // result cannot be negative as long as n is at least CountNeeded for that name.
    return naming == ArgumentNaming::Numbered ? n - kMaxArguments + index : index;
}

std::vector<std::string> NamesFor(const FormulaArguments& arguments, int n) {
    switch (arguments.naming) {
        case ArgumentNaming::Numbered:
            return NumberedNames(n);
        case ArgumentNaming::Letters:
            return LetterNames(n);
        case ArgumentNaming::Typed:
            break;
    }
    return arguments.names;
}

int HighestCountNeeded(const Formula& formula, ArgumentNaming naming) {
    // Stays 0 for a formula of constants alone, which leaves the caller's count in force.
    int count = 0;
    for (const FormulaNode& node : formula.nodes) {
        if (node.op == FormulaOp::Argument)
            count = std::max(count, CountNeeded(naming, node.argument));
    }
    return count;
}

// From indices among the vocabulary to columns among n arguments.
void PlaceArguments(Formula& formula, ArgumentNaming naming, int n) {
    // Overwrites the vocabulary indices, so it must run just once per formula.
    for (FormulaNode& node : formula.nodes) {
        if (node.op == FormulaOp::Argument)
            node.argument = ColumnOf(naming, node.argument, n);
    }
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

FormulaFunctionResult FunctionFromFormulas(std::string_view formula, std::string_view dontCare,
                                           const FormulaArguments& arguments) {
    assert(arguments.count >= 1 && arguments.count <= kMaxArguments);
    assert(arguments.naming != ArgumentNaming::Typed ||
           static_cast<int>(arguments.names.size()) == arguments.count);
    const std::vector<std::string> vocabulary = Vocabulary(arguments);

    FormulaParse function = ParseFormula(formula, vocabulary);
    // The function is parsed first, so its error is the one reported when both formulas are
    // faulty.
    if (!function.formula)
        return {std::nullopt, std::move(function.error), FormulaField::Function};
    std::optional<Formula> dontCareFormula;
    if (!IsBlank(dontCare)) {
        FormulaParse parsed = ParseFormula(dontCare, vocabulary);
        if (!parsed.formula)
            return {std::nullopt, std::move(parsed.error), FormulaField::DontCare};
        dontCareFormula = std::move(parsed.formula);
    }

    int n = std::max(arguments.count, HighestCountNeeded(*function.formula, arguments.naming));
    // Both formulas must share one n before any index is placed: with a count of 3, X2 in the
    // function and X5 in the don't-care formula, n becomes 5.
    if (dontCareFormula)
        n = std::max(n, HighestCountNeeded(*dontCareFormula, arguments.naming));
    PlaceArguments(*function.formula, arguments.naming, n);
    SetFlags dontCareSets;
    if (dontCareFormula) {
        PlaceArguments(*dontCareFormula, arguments.naming, n);
        dontCareSets = FormulaTrueSets(*dontCareFormula, n);
    }
    FormulaFunction result{n, NamesFor(arguments, n),
                           ValueColumn(FormulaTrueSets(*function.formula, n), dontCareSets, n)};
    return {std::move(result), {}, FormulaField::Function};
}

}  // namespace bulex
