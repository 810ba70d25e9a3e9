#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/run_data.h"
#include "engine/term.h"

namespace bulex {

enum class FormKind {
    Disjunctive,  // a disjunction of conjunctions of literals
    Conjunctive,  // a conjunction of disjunctions of literals
};

// A minimal form as its circuit reads it. Each part is the set of its literals as a term: mask
// the arguments it holds, value 1 where the argument stands direct, 0 where negated; so a
// disjunctive form's parts are its terms as they are.
struct TwoLevelForm {
    FormKind kind = FormKind::Disjunctive;
    std::vector<std::string> names;  // names[0] names argument 1
    // A constant has no parts (0 as a disjunction, 1 as a conjunction) or one part without
    // literals (the other constant); every other part holds at least one literal.
    std::vector<Term> parts;
    // The form is one of the negation, as when the negation was minimised: F is its complement.
    bool negated = false;
};

// The clause read off a term of the negation: 1 exactly where that term is 0, every literal
// negated by De Morgan's laws.
Term ClauseOfNegationTerm(Term term);

// Its complexity by the rule of the minimal forms (the same for clauses as for terms).
int FormComplexity(const TwoLevelForm& form);

// Minimal disjunctive form `index` of the run (its cover index in run.minimalCovers), with the
// run's names; nullopt past the listed covers.
std::optional<TwoLevelForm> DisjunctiveFormOf(const RunData& run, std::size_t index);

// Minimal conjunctive form `index` of the run; nullopt where the run wrote none or past them.
std::optional<TwoLevelForm> ConjunctiveFormOf(const RunData& run, std::size_t index);

}  // namespace bulex
