#pragma once

#include <vector>

namespace bulex {

enum class FormulaOp {
    Constant,    // 0 or 1
    Argument,    // one argument of the function
    Not,         // negation of `left`
    And,         // conjunction
    Xor,         // exclusive or
    Or,          // disjunction
    Implies,     // `left` implies `right`
    Equivalent,  // `left` and `right` alike
};

struct FormulaNode {
    FormulaOp op = FormulaOp::Constant;
    bool value = false;  // Constant: its value
    int argument = 0;    // Argument: its index among the names, 0 for argument 1
    int left = -1;       // Not: the operand; the binary operations: the left operand
    int right = -1;      // the binary operations: the right operand
};

// A formula as a tree stored flat: every node's operands stand before it, so one pass in
// order evaluates the whole tree however deep it is, and the last node is the root.
struct Formula {
    std::vector<FormulaNode> nodes;

    const FormulaNode& Root() const { return nodes.back(); }
    const FormulaNode& Node(int index) const { return nodes[static_cast<std::size_t>(index)]; }
};

}  // namespace bulex
