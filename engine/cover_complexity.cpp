#include "cover_complexity.h"

#include "i18n/translation.h"

namespace bulex {

void ComplexityTally::AddLiterals(int literals) {
    ++count_;
    if (literals >= 2) {
        conjunctionLiterals_ += literals;
        anyConjunction_ = true;
    }
}

int ComplexityTally::Value() const {
    const int disjunctions = count_ > 1 ? count_ : 0;
    // Terms of 2, 1 and 3 literals give 5 + 3 = 8, a lone term of 3 gives 3, a lone literal 1, and
    // no terms 0.
    const int conjunctions = anyConjunction_ ? conjunctionLiterals_ : (count_ == 1 ? 1 : 0);
    return conjunctions + disjunctions;
}

int CoverComplexity(const std::vector<Term>& terms) {
    ComplexityTally tally;
    for (const Term t : terms)
        tally.Add(t);
    return tally.Value();
}

int AdditiveComplexity(Term t) {
    const int literals = LiteralCount(t);
    return 1 + (literals >= 2 ? literals : 0);
}

}  // namespace bulex
