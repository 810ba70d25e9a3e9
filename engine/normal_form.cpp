#include "normal_form.h"

#include <optional>
#include <vector>

#include "cover_complexity.h"

namespace bulex {
namespace {

bool IsLiteral(const Formula& formula, int index) {
    const FormulaNode& node = formula.Node(index);
    return node.op == FormulaOp::Argument ||
           (node.op == FormulaOp::Not && formula.Node(node.left).op == FormulaOp::Argument);
}

// The operands of a chain of `op` below `index`, left to right: "a•(b•c)" gives a, b, c.
// A node of another operation is a chain of one.
std::vector<int> ChainOperands(const Formula& formula, int index, FormulaOp op) {
    std::vector<int> operands;
    std::vector<int> pending{index};
    while (!pending.empty()) {
        const int top = pending.back();
        pending.pop_back();
        const FormulaNode& node = formula.Node(top);
        if (node.op != op) {
            operands.push_back(top);
            continue;
        }
        pending.push_back(node.right);
        pending.push_back(node.left);
    }
    return operands;
}

// The complexity of `outer` over parts that are each a chain of `inner` over literals, or
// nullopt when the formula is not built so. The rule is the same for both forms, with the
// roles of conjunction and disjunction exchanged.
std::optional<int> FormComplexity(const Formula& formula, FormulaOp outer, FormulaOp inner) {
    const int root = static_cast<int>(formula.nodes.size()) - 1;
    ComplexityTally tally;
    for (const int part : ChainOperands(formula, root, outer)) {
        const std::vector<int> literals = ChainOperands(formula, part, inner);
        for (const int literal : literals) {
            if (!IsLiteral(formula, literal))
                return std::nullopt;
        }
        tally.AddLiterals(static_cast<int>(literals.size()));
    }
    return tally.Value();
}

}  // namespace

NormalFormShape ShapeOfForm(const Formula& formula) {
    NormalFormShape shape;
    const std::optional<int> disjunctive = FormComplexity(formula, FormulaOp::Or, FormulaOp::And);
    const std::optional<int> conjunctive = FormComplexity(formula, FormulaOp::And, FormulaOp::Or);
    shape.disjunctive = disjunctive.has_value();
    shape.conjunctive = conjunctive.has_value();
    shape.complexity = disjunctive.value_or(conjunctive.value_or(0));
    return shape;
}

}  // namespace bulex
