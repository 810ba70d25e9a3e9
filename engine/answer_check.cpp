#include "answer_check.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "count_agreement.h"
#include "formula_value.h"

namespace bulex {
namespace {

constexpr std::size_t kListedSets = 20;

// The least complexity among the kinds of form the answer is, when all of them are known.
std::optional<int> LeastFor(const NormalFormShape& shape, const LeastComplexities& least) {
    std::optional<int> result;
    for (const auto& [isKind, known] : {std::pair{shape.disjunctive, least.disjunctive},
                                        std::pair{shape.conjunctive, least.conjunctive}}) {
        if (!isKind)
            continue;
        if (!known)
            return std::nullopt;
        result = std::min(result.value_or(*known), *known);
    }
    return result;
}

bool IsNormalForm(const NormalFormShape& shape) {
    return shape.disjunctive || shape.conjunctive;
}

// "наборе" or "наборах" after "на" and a count.
const char* SetsWord(std::size_t count) {
    return FormAfterCount(std::to_string(count)) == CountForm::One ? "наборе" : "наборах";
}

// "на наборах 3, 5, 12", the sets past the first twenty counted: "… и ещё на 4 наборах".
std::string WhereText(const std::vector<int>& sets) {
    if (sets.size() == 1)
        return "на наборе " + std::to_string(sets.front());
    std::string text = "на наборах ";
    const std::size_t listed = std::min(sets.size(), kListedSets);
    for (std::size_t i = 0; i < listed; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(sets[i]);
    if (const std::size_t rest = sets.size() - listed; rest > 0)
        text += " и ещё на " + std::to_string(rest) + " " + SetsWord(rest);
    return text;
}

// Before the least complexity: a conjunctive answer is held against the conjunctive forms,
// which a result of disjunctive forms alone does not show.
const char* LeastWords(const NormalFormShape& shape) {
    return shape.conjunctive && !shape.disjunctive ? ", наименьшая среди КНФ — "
                                                   : ", наименьшая — ";
}

}  // namespace

LeastComplexities LeastComplexitiesOf(const RunData& run) {
    std::optional<int> own = run.minimalComplexity;
    std::optional<int> other;
    if (run.conjunctiveForms)
        other = run.conjunctiveForms->complexity;
    // The negation's minimal disjunctive forms are, negated, the function's conjunctive ones,
    // of the same complexity.
    if (run.targetValue == '1')
        return {own, other};
    return {other, own};
}

AnswerComparison CompareAnswer(const Formula& answer, const std::vector<char>& values) {
    assert(std::has_single_bit(values.size()) && values.size() >= 2 && values.size() <= 256);
    const int n = std::countr_zero(values.size());
    const SetFlags trueSets = FormulaTrueSets(answer, n);
    AnswerComparison comparison;
    comparison.shape = ShapeOfForm(answer);
    for (std::size_t set = 0; set < values.size(); ++set) {
        const char value = values[set];
        if (value != '-' && trueSets[set] != (value == '1'))
            comparison.differingSets.push_back(static_cast<int>(set));
    }
    return comparison;
}

bool NeedsLeastComplexity(const AnswerComparison& comparison, const LeastComplexities& least) {
    return comparison.Equivalent() && IsNormalForm(comparison.shape) &&
           !LeastFor(comparison.shape, least);
}

namespace {

AnswerVerdict JudgeAgainstFunction(const AnswerComparison& comparison,
                                   const LeastComplexities& least) {
    AnswerVerdict verdict;
    verdict.equivalent = comparison.Equivalent();
    verdict.differingSets = comparison.differingSets;
    const bool normalForm = IsNormalForm(comparison.shape);
    if (normalForm)
        verdict.complexity = comparison.shape.complexity;
    if (!verdict.equivalent) {
        verdict.minimal = false;
        verdict.text = "Ответ неверен: " + WhereText(comparison.differingSets) +
                       " значение формы отличается от функции.";
        return verdict;
    }
    if (!normalForm) {
        verdict.text =
            "Ответ равносилен функции, но это не ДНФ и не КНФ: минимальность оценивается "
            "только для этих форм.";
        return verdict;
    }
    const std::optional<int> leastComplexity = LeastFor(comparison.shape, least);
    if (!leastComplexity) {
        verdict.text =
            "Ответ равносилен функции; его минимальность не оценена: минимизация не закончена.";
        return verdict;
    }
    verdict.minimal = comparison.shape.complexity <= *leastComplexity;
    verdict.text = *verdict.minimal
                       ? "Ответ верен: форма минимальна."
                       : "Ответ равносилен функции, но не минимален: сложность " +
                             std::to_string(comparison.shape.complexity) +
                             LeastWords(comparison.shape) + std::to_string(*leastComplexity) + ".";
    return verdict;
}

}  // namespace

AnswerVerdict JudgeAnswer(const AnswerComparison& comparison, const LeastComplexities& least,
                          ShownForms shown) {
    AnswerVerdict verdict = JudgeAgainstFunction(comparison, least);
    if (shown == ShownForms::Negation)
        verdict.text +=
            " Ответ сравнивался с функцией F, а не с её отрицанием, формы которого выведены.";
    return verdict;
}

}  // namespace bulex
