#include "answer_check.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "count_agreement.h"
#include "formula_value.h"
#include "i18n/translation.h"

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
        // One unknown figure leaves the whole result unknown, since the missing one might be the
        // smaller.
        if (!known)
            return std::nullopt;
        // A formula that is both kinds is held to the smaller figure: 4 and 3 give 3.
        result = std::min(result.value_or(*known), *known);
    }
    return result;
}

bool IsNormalForm(const NormalFormShape& shape) {
    return shape.disjunctive || shape.conjunctive;
}

// The sets as the verdict lists them: "3, 5, 12", the first twenty at most.
std::string SetList(const std::vector<int>& sets) {
    std::string text;
    const std::size_t listed = std::min(sets.size(), kListedSets);
    for (std::size_t i = 0; i < listed; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(sets[i]);
    return text;
}

// "Ответ неверен: на наборах 3, 5, 12 …", the sets past the first twenty counted: "… и ещё на
// 4 наборах …", the count's form chosen by the count.
std::string WrongAnswerText(const std::vector<int>& sets) {
    if (sets.size() == 1)
        return WithArguments(
            BULEX_TR("AnswerCheck",
                     "Ответ неверен: на наборе %1 значение формы отличается от функции."),
            {std::to_string(sets.front())});
    const std::size_t rest = sets.size() - std::min(sets.size(), kListedSets);
    if (rest == 0)
        return WithArguments(
            BULEX_TR("AnswerCheck",
                     "Ответ неверен: на наборах %1 значение формы отличается от функции."),
            {SetList(sets)});
    const std::string count = std::to_string(rest);
    return WithArguments(FormAfterCount(count) == CountForm::One
                             ? BULEX_TR("AnswerCheck",
                                        "Ответ неверен: на наборах %1 и ещё на %2 наборе значение "
                                        "формы отличается от функции.")
                             : BULEX_TR("AnswerCheck",
                                        "Ответ неверен: на наборах %1 и ещё на %2 наборах значение "
                                        "формы отличается от функции."),
                         {SetList(sets), count});
}

// A conjunctive answer is held against the conjunctive forms, which a result of disjunctive
// forms alone does not show.
std::string NotMinimalText(const NormalFormShape& shape, int least) {
    const std::string complexity = std::to_string(shape.complexity);
    return WithArguments(
        shape.conjunctive && !shape.disjunctive
            ? BULEX_TR("AnswerCheck",
                       "Ответ равносилен функции, но не минимален: сложность %1, наименьшая среди "
                       "КНФ — %2.")
            : BULEX_TR("AnswerCheck",
                       "Ответ равносилен функции, но не минимален: сложность %1, наименьшая — %2."),
        {complexity, std::to_string(least)});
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
    // For a run on '0' the run's own complexity is the conjunctive one: own 5 with no conjunctive
    // forms written gives conjunctive 5 and disjunctive unset.
    return {other, own};
}

AnswerComparison CompareAnswer(const Formula& answer, const std::vector<char>& values) {
    assert(std::has_single_bit(values.size()) && values.size() >= 2 && values.size() <= 256);
    // The size is a power of two, so its trailing zero bits count the arguments: 8 values give n =
    // 3.
    const int n = std::countr_zero(values.size());
    const SetFlags trueSets = FormulaTrueSets(answer, n);
    AnswerComparison comparison;
    comparison.shape = ShapeOfForm(answer);
    for (std::size_t set = 0; set < values.size(); ++set) {
        const char value = values[set];
        // A '-' accepts either result, so such a set never makes the answer differ.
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
        verdict.text = WrongAnswerText(comparison.differingSets);
        return verdict;
    }
    if (!normalForm) {
        verdict.text = BULEX_TR("AnswerCheck",
                                "Ответ равносилен функции, но это не ДНФ и не КНФ: минимальность "
                                "оценивается только для этих форм.");
        return verdict;
    }
    const std::optional<int> leastComplexity = LeastFor(comparison.shape, least);
    if (!leastComplexity) {
        verdict.text = BULEX_TR(
            "AnswerCheck",
            "Ответ равносилен функции; его минимальность не оценена: минимизация не закончена.");
        return verdict;
    }
    verdict.minimal = comparison.shape.complexity <= *leastComplexity;
    verdict.text = *verdict.minimal
                       ? std::string(BULEX_TR("AnswerCheck", "Ответ верен: форма минимальна."))
                       : NotMinimalText(comparison.shape, *leastComplexity);
    return verdict;
}

}  // namespace

AnswerVerdict JudgeAnswer(const AnswerComparison& comparison, const LeastComplexities& least,
                          ShownForms shown) {
    AnswerVerdict verdict = JudgeAgainstFunction(comparison, least);
    if (shown == ShownForms::Negation)
        verdict.text += BULEX_TR(
            "AnswerCheck",
            " Ответ сравнивался с функцией F, а не с её отрицанием, формы которого выведены.");
    return verdict;
}

}  // namespace bulex
