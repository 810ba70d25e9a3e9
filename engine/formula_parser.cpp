/*
 * Parses formula text into a flat node list by recursive descent. ParseFormula splits the text
 * into tokens, then Parser walks them once, with one method per level of binding, from Expression,
 * the loosest, down to Negated and Primary. Each of these returns the index of the node for what
 * it read, and a node is added only after its operands, which gives the order Formula requires.
 * Faults leave the recursion as a ParseFault, which ParseFormula catches and turns into a result.
 */
#include "formula_parser.h"

#include "formula_messages.h"
#include "formula_tokens.h"

namespace bulex {
namespace {

// A fault found while parsing, turned into the parse's error at its one entry.
struct ParseFault {
    FormulaError error;
};

bool IsBinarySign(TokenKind kind) {
    return kind == TokenKind::And || kind == TokenKind::Xor || kind == TokenKind::Or ||
           kind == TokenKind::Implies || kind == TokenKind::Equivalent;
}

bool IsSign(TokenKind kind) {
    return IsBinarySign(kind) || kind == TokenKind::Not || kind == TokenKind::PostfixNot;
}

bool StartsOperand(TokenKind kind) {
    return kind == TokenKind::Name || kind == TokenKind::Constant || kind == TokenKind::Open ||
           kind == TokenKind::Not;
}

[[noreturn]] void Fail(FormulaError error) {
    throw ParseFault{std::move(error)};
}

class Parser {
public:
    Parser(const std::vector<FormulaToken>& tokens, bool namesMayAdjoin)
        : tokens_(tokens), namesMayAdjoin_(namesMayAdjoin) {}

    // Good for one call per parser, since the finished formula is moved out. At depth 0 no bracket
    // is open, so a closing one that stops Expression is surplus.
    Formula Run() {
        Expression(0);
        if (Peek().kind == TokenKind::Close)
            Fail(ExtraClosingBracket(Peek().position));
        return std::move(formula_);
    }

private:
    // Relies on the token list ending with an End token. That token is not taken, because each
    // Take follows a look at the kind, so next_ stays within the list.
    const FormulaToken& Peek() const { return tokens_[next_]; }
    const FormulaToken& Take() { return tokens_[next_++]; }

    int Add(FormulaNode node) {
        formula_.nodes.push_back(node);
        return static_cast<int>(formula_.nodes.size()) - 1;
    }
    int Binary(FormulaOp op, int left, int right) { return Add({op, false, 0, left, right}); }
    int Negation(int operand) { return Add({FormulaOp::Not, false, 0, operand, -1}); }

    // Equivalence, the loosest binding.
    int Expression(int depth) {
        int left = Implication(depth);
        while (Peek().kind == TokenKind::Equivalent) {
            Take();
            // Binary runs after Implication has added its nodes, so the right operand stands
            // before the operation. A chain groups from the left: a, b, c become (a, b), c.
            left = Binary(FormulaOp::Equivalent, left, Implication(depth));
        }
        return left;
    }

    int Implication(int depth) {
        std::vector<int> operands{Disjunction(depth)};
        while (Peek().kind == TokenKind::Implies) {
            Take();
            operands.push_back(Disjunction(depth));
        }
        int right = operands.back();
        // Folds from the right: operands a, b, c give first "b implies c", then "a implies that".
        // A single operand skips the loop and is returned as it is. Collecting the operands first
        // keeps a long chain from deepening the recursion.
        for (std::size_t i = operands.size() - 1; i-- > 0;)
            right = Binary(FormulaOp::Implies, operands[i], right);
        return right;
    }

    int Disjunction(int depth) {
        int left = ExclusiveOr(depth);
        while (Peek().kind == TokenKind::Or) {
            Take();
            left = Binary(FormulaOp::Or, left, ExclusiveOr(depth));
        }
        return left;
    }

    int ExclusiveOr(int depth) {
        int left = Conjunction(depth);
        while (Peek().kind == TokenKind::Xor) {
            Take();
            left = Binary(FormulaOp::Xor, left, Conjunction(depth));
        }
        return left;
    }

    int Conjunction(int depth) {
        int left = Negated(depth);
        for (;;) {
            if (Peek().kind == TokenKind::And) {
                Take();
            } else if (StartsOperand(Peek().kind)) {
                // Nothing is taken here: the token seen is the first of the right operand, which
                // Negated reads next.
                CheckUnwrittenConjunction();
            } else {
                return left;
            }
            left = Binary(FormulaOp::And, left, Negated(depth));
        }
    }

    // Two operands side by side: the conjunction needs no sign only where they cannot be
    // mistaken for one longer name. A bracket or a negation sign between them sets them off as
    // a blank does.
    void CheckUnwrittenConjunction() const {
        // An operand has been read by now, so there is a token before next_.
        const FormulaToken& before = tokens_[next_ - 1];
        const FormulaToken& after = Peek();
        if (after.spaced || namesMayAdjoin_ || before.kind == TokenKind::Close ||
            before.kind == TokenKind::PostfixNot || after.kind == TokenKind::Open ||
            after.kind == TokenKind::Not)
            return;
        Fail(MissingSign(after.text, after.position));
    }

    // An operand with its negation signs, those before it and those after it.
    int Negated(int depth) {
        // Counted in a loop, so a long run of signs does not deepen the recursion. Two signs
        // before an operand and one after it give three Not nodes, with the sign after it
        // innermost.
        int signs = 0;
        while (Peek().kind == TokenKind::Not) {
            Take();
            ++signs;
        }
        int operand = Primary(depth);
        while (Peek().kind == TokenKind::PostfixNot) {
            Take();
            operand = Negation(operand);
        }
        for (; signs > 0; --signs)
            operand = Negation(operand);
        return operand;
    }

    int Primary(int depth) {
        const FormulaToken& token = Peek();
        switch (token.kind) {
            case TokenKind::Name:
                Take();
                return Add({FormulaOp::Argument, false, token.argument, -1, -1});
            case TokenKind::Constant:
                Take();
                return Add({FormulaOp::Constant, token.value, 0, -1, -1});
            case TokenKind::Open:
                return Bracketed(depth);
            default:
                MissingOperand();
        }
    }

    int Bracketed(int depth) {
        const FormulaToken& open = Take();
        // Each open bracket recurses through all the binding levels again, so this limit bounds
        // the call stack; it has to be tested before going down.
        if (depth + 1 > kMaxFormulaNesting)
            Fail(NestedTooDeep(open.position));
        const int inside = Expression(depth + 1);
        if (Peek().kind != TokenKind::Close)
            Fail(MissingClosingBracket(open.position));
        Take();
        return inside;
    }

    // An operand is due at the next token and is not there.
    [[noreturn]] void MissingOperand() const {
        const FormulaToken& token = Peek();
        if (next_ == 0) {
            if (token.kind == TokenKind::End)
                Fail(EmptyFormula(token.position));
            if (token.kind == TokenKind::Close)
                Fail(ExtraClosingBracket(token.position));
            Fail(MissingOperandBefore(token.text, token.position));
        }
        const FormulaToken& before = tokens_[next_ - 1];
        // The sign before is blamed ahead of the token found: for a conjunction sign followed by a
        // closing bracket, the message names the sign, not the bracket.
        if (IsSign(before.kind))
            Fail(MissingOperandAfter(before.text, before.position));
        // Only an opening bracket is left to stand before.
        if (token.kind == TokenKind::Close)
            Fail(EmptyBrackets(before.position));
        if (token.kind == TokenKind::End)
            Fail(MissingOperandInBrackets(before.position));
        Fail(MissingOperandBefore(token.text, token.position));
    }

    const std::vector<FormulaToken>& tokens_;
    bool namesMayAdjoin_;
    std::size_t next_ = 0;
    Formula formula_;
};

}  // namespace

FormulaParse ParseFormula(std::string_view text, const std::vector<std::string>& names) {
    FormulaTokens tokens = TokeniseFormula(text, names);
    if (tokens.error)
        return {std::nullopt, std::move(*tokens.error)};
    // Parser keeps a reference to the token list, so `tokens` has to outlive Run.
    try {
        return {Parser(tokens.tokens, NamesMayAdjoin(names)).Run(), {}};
    } catch (const ParseFault& fault) {
        return {std::nullopt, fault.error};
    }
}

}  // namespace bulex
