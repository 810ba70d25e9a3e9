#pragma once

#include "formula.h"

namespace bulex {

// How a formula is built, as far as judging it as a minimal form needs.
struct NormalFormShape {
    bool disjunctive = false;  // a disjunction of conjunctions of literals
    bool conjunctive = false;  // a conjunction of disjunctions of literals
    // The complexity by the rule of the minimal forms, literals counted as written; 0 when
    // the formula is neither form.
    int complexity = 0;
};

// A literal is an argument or one negation of it; brackets do not matter, so "(a•b)V(c)" is
// disjunctive. A lone conjunction of literals is both forms (one term, or clauses of one
// literal each), as is a lone disjunction; the complexity is the same either way.
NormalFormShape ShapeOfForm(const Formula& formula);

}  // namespace bulex
