#include "two_level_form.h"

#include "engine/cover_complexity.h"

namespace bulex {
namespace {

// The parts that `cover` flags among `implicants`, each passed through `part`.
template <typename PartOf>
std::vector<Term> CoverParts(const std::vector<Term>& implicants, const CoverRow& cover,
                             PartOf part) {
    std::vector<Term> parts;
    for (std::size_t i = 0; i < cover.size() && i < implicants.size(); ++i) {
        if (cover[i])
            parts.push_back(part(implicants[i]));
    }
    return parts;
}

}  // namespace

Term ClauseOfNegationTerm(Term term) {
    return Term{term.mask, static_cast<std::uint8_t>(~term.value & term.mask)};
}

int FormComplexity(const TwoLevelForm& form) {
    return CoverComplexity(form.parts);
}

std::optional<TwoLevelForm> DisjunctiveFormOf(const RunData& run, std::size_t index) {
    if (index >= run.minimalCovers.size())
        return std::nullopt;
    return TwoLevelForm{
        FormKind::Disjunctive, run.names,
        CoverParts(run.primeImplicants, run.minimalCovers[index], [](Term t) { return t; }),
        run.targetValue != '1'};
}

std::optional<TwoLevelForm> ConjunctiveFormOf(const RunData& run, std::size_t index) {
    if (!run.conjunctiveForms || index >= run.conjunctiveForms->covers.size())
        return std::nullopt;
    const ConjunctiveForms& forms = *run.conjunctiveForms;
    return TwoLevelForm{
        FormKind::Conjunctive, run.names,
        CoverParts(forms.negationImplicants, forms.covers[index], ClauseOfNegationTerm),
        run.targetValue != '1'};
}

}  // namespace bulex
