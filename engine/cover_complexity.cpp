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

std::optional<int> MinimumOf(const std::vector<int>& values, int count, MessageSink& messages) {
    if (count < 1) {
        messages.ShowMessage(
            BULEX_TR("RunError",
                     "Ошибка при нахождении минимума:\r\nМассив не содержит ни одного элемента"));
        return std::nullopt;
    }
    int minimum = values[0];
    for (int i = 1; i < count; ++i) {
        if (values[static_cast<std::size_t>(i)] < minimum)
            minimum = values[static_cast<std::size_t>(i)];
    }
    return minimum;
}

}  // namespace bulex
