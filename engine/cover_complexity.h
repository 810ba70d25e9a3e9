#pragma once

#include <vector>

#include "term.h"

namespace bulex {

// Accumulates the complexity of a disjunction term by term.
class ComplexityTally {
public:
    void Add(Term t) { AddLiterals(LiteralCount(t)); }
    // A term of `literals` literals; the same rule counts a clause of a conjunctive form.
    void AddLiterals(int literals);
    int Value() const;

private:
    int count_ = 0;
    int conjunctionLiterals_ = 0;
    bool anyConjunction_ = false;
};

// Complexity of a disjunction of terms: the number of terms when there are several, plus the
// literals of every term with two or more; a lone term of fewer than two literals counts 1.
int CoverComplexity(const std::vector<Term>& terms);

// A term's share of the complexity of a disjunction of two or more terms: its disjunction and
// its literals when it has two or more. The search adds these shares; ComplexityTally adds
// the same and settles the lone term.
int AdditiveComplexity(Term t);

}  // namespace bulex
