#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formula.h"
#include "normal_form.h"
#include "run_data.h"

namespace bulex {

// The least complexities of a function's minimal forms, as far as runs have found them.
struct LeastComplexities {
    std::optional<int> disjunctive;
    std::optional<int> conjunctive;
};

// What a run that ended normally found of the least complexities of the function in its table
// (F, whichever value it minimised): its own forms give one kind, its conjunctive forms, when
// it wrote them, the other.
LeastComplexities LeastComplexitiesOf(const RunData& run);

// An answer set against the function's values.
struct AnswerComparison {
    NormalFormShape shape;
    std::vector<int> differingSets;  // ascending: the sets with a value given that it misses
    bool Equivalent() const { return differingSets.empty(); }
};

// `values`: per set number '1', '0' or '-', 2^n of them; the answer's argument index a is
// argument a + 1 of n, as ParseFormula over the table's names gives it.
AnswerComparison CompareAnswer(const Formula& answer, const std::vector<char>& values);

// True when the verdict needs a least complexity that `least` lacks: only an answer that is
// equivalent and a disjunctive or conjunctive form is judged for minimality, against each kind
// of form it is.
bool NeedsLeastComplexity(const AnswerComparison& comparison, const LeastComplexities& least);

struct AnswerVerdict {
    bool equivalent = false;
    // Unset where minimality is not judged: an equivalent formula that is neither form, or one
    // whose least complexity is not known. A wrong answer is not minimal.
    std::optional<bool> minimal;
    std::optional<int> complexity;  // disjunctive and conjunctive forms only
    std::vector<int> differingSets;
    std::string text;  // the verdict for the user
};

// What the user sees beside the answer: F's own forms, or the forms of its negation, which a
// student might copy although the answer is always compared with F.
enum class ShownForms { Function, Negation };

// "Ответ верен: форма минимальна.", "Ответ равносилен функции, но не минимален: …", or
// "Ответ неверен: на наборах 3, 5, 12 …" with at most 20 sets named and the rest counted.
// A conjunctive answer's least is named as the conjunctive forms' one; with the negation's
// forms shown, the verdict says that it was F the answer was compared with.
AnswerVerdict JudgeAnswer(const AnswerComparison& comparison, const LeastComplexities& least,
                          ShownForms shown = ShownForms::Function);

}  // namespace bulex
