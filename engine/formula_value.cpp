/*
 * Evaluates a formula on all input sets at once, holding the result of each node as one flag per
 * set, so that a logical operation becomes one bitset operation. Nodes are worked through in
 * storage order and their results kept by node index, the last one being the answer. A separate
 * step turns such flags into the text of a value column.
 */
#include "formula_value.h"

#include <cassert>
#include <string>
#include <vector>

namespace bulex {
namespace {

SetFlags AllSets(int n) {
    SetFlags sets;
    for (int s = 0; s < (1 << n); ++s)
        sets.set(static_cast<std::size_t>(s));
    return sets;
}

// Argument 0 is the highest bit of the set number: with n = 3 it is bit 2, so sets 4 to 7 are
// flagged.
SetFlags ArgumentSets(int argument, int n) {
    assert(argument >= 0 && argument < n);
    SetFlags sets;
    for (int s = 0; s < (1 << n); ++s) {
        if ((s >> (n - 1 - argument)) & 1)
            sets.set(static_cast<std::size_t>(s));
    }
    return sets;
}

}  // namespace

SetFlags FormulaTrueSets(const Formula& formula, int n) {
    assert(n >= 1 && n <= 8 && !formula.nodes.empty());
    const SetFlags all = AllSets(n);
    std::vector<SetFlags> sets;
    sets.reserve(formula.nodes.size());
    auto operand = [&sets](int index) -> const SetFlags& {
        return sets[static_cast<std::size_t>(index)];
    };
    // Operands are looked up by index among results already computed, so a node must come after
    // its operands and the root must be last.
    for (const FormulaNode& node : formula.nodes) {
        switch (node.op) {
            case FormulaOp::Constant:
                sets.push_back(node.value ? all : SetFlags{});
                break;
            case FormulaOp::Argument:
                sets.push_back(ArgumentSets(node.argument, n));
                break;
            case FormulaOp::Not:
                // The bitset always has 256 flags, so a complement also sets those beyond 2^n;
                // masking with `all` clears them. For n = 2, flags 4 to 255 would otherwise stay
                // set.
                sets.push_back(all & ~operand(node.left));
                break;
            case FormulaOp::And:
                sets.push_back(operand(node.left) & operand(node.right));
                break;
            case FormulaOp::Xor:
                sets.push_back(operand(node.left) ^ operand(node.right));
                break;
            case FormulaOp::Or:
                sets.push_back(operand(node.left) | operand(node.right));
                break;
            case FormulaOp::Implies:
                sets.push_back(all & (~operand(node.left) | operand(node.right)));
                break;
            case FormulaOp::Equivalent:
                sets.push_back(all & ~(operand(node.left) ^ operand(node.right)));
                break;
        }
    }
    return sets.back();
}

// A don't-care flag outranks a true one: for n = 2, true sets 1 and 3 with don't-care set 3 give
// "010-".
std::string ValueColumn(const SetFlags& trueSets, const SetFlags& dontCare, int n) {
    std::string values;
    for (std::size_t s = 0; s < (std::size_t{1} << n); ++s)
        values += dontCare[s] ? '-' : (trueSets[s] ? '1' : '0');
    return values;
}

}  // namespace bulex
