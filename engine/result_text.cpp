#include "result_text.h"

#include <optional>
#include <string>
#include <string_view>

#include "count_agreement.h"
#include "memory_budget.h"

namespace bulex {

namespace {

// How one kind of form is written.
struct FormNotation {
    std::string_view name;  // after the "-" of a negation, before the number
    std::string_view join;  // between the bracketed parts
};

constexpr FormNotation kDisjunctive{"Fмднф", "V"};
constexpr FormNotation kConjunctive{"Fмкнф", "\u2022"};

// Appends the formula of cover `number`: its head, then each member implicant's bracketed text
// joined as the notation says. `bracketed` holds every implicant's bracketed text, since up to a
// thousand formulas repeat the same few terms.
void AppendFormula(std::string& text, bool negated, const FormNotation& notation,
                   const std::vector<std::string>& bracketed, const CoverRow& cover, int number) {
    if (negated)
        text += '-';
    text += notation.name;
    text += std::to_string(number);
    text += negated ? "=-(" : "=";
    bool first = true;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (!cover[i])
            continue;
        if (!first)
            text += notation.join;
        text += bracketed[i];
        first = false;
    }
    if (negated)
        text += ')';
}

// "Показана первая 1", "Показаны первые 2": the head of the note on the forms not listed.
std::string ShownHead(const std::string& shown) {
    return FormAfterCount(shown) == CountForm::One ? "Показана первая " + shown
                                                   : "Показаны первые " + shown;
}

// The forms counted by `count`: "1 минимальная форма", "2 минимальные формы", "5 минимальных
// форм".
std::string_view FormsNamed(const std::string& count) {
    switch (FormAfterCount(count)) {
        case CountForm::One:
            return "минимальная форма";
        case CountForm::Few:
            return "минимальные формы";
        case CountForm::Many:
            break;
    }
    return "минимальных форм";
}

// The same after "из": "из 21 минимальной формы", "из 22 минимальных форм".
std::string_view FormsOutOf(const std::string& count) {
    return FormAfterCount(count) == CountForm::One ? "минимальной формы" : "минимальных форм";
}

// The note on the forms beyond the list of `shown`, out of `total` when they were counted.
std::string BeyondListNote(int shown, const std::optional<std::string>& total) {
    const std::string listed = std::to_string(shown);
    if (!total)
        return ShownHead(listed) + " " + std::string(FormsNamed(listed)) +
               "; их общее число не подсчитано.\r\n";
    return ShownHead(listed) + " из " + *total + " " + std::string(FormsOutOf(*total)) + ".\r\n";
}

struct WrittenForms {
    std::string text;  // the lines, the note on the forms not listed and the complexity line
    std::vector<std::string> items;
};

// One numbered line per minimal cover of `covers` (its parts `bracketed`), then the note on the
// forms beyond the list and the complexity line. A listing of every form may hold millions of
// them: the items and the text are charged to the run's budget as they are made.
WrittenForms WriteForms(const RunData& covers, bool negated, const FormNotation& notation,
                        const std::vector<std::string>& bracketed, const StageContext& context) {
    const int count = static_cast<int>(covers.minimalCovers.size());
    WrittenForms forms;
    context.budget.Charge(static_cast<std::size_t>(count) * sizeof(std::string));
    forms.items.reserve(static_cast<std::size_t>(count));
    std::size_t textSize = 0;
    for (int k = 1; k <= count; ++k) {
        context.bar.Advance();
        std::string item;
        AppendFormula(item, negated, notation, bracketed,
                      covers.minimalCovers[static_cast<std::size_t>(k - 1)], k);
        context.budget.Charge(TextHeapBytes(item.size()));
        textSize += item.size() + 2;
        forms.items.push_back(std::move(item));
    }
    constexpr std::size_t kClosingLines = 256;
    context.budget.Charge(TextHeapBytes(textSize + kClosingLines));
    forms.text.reserve(textSize + kClosingLines);
    for (const std::string& item : forms.items) {
        forms.text += item;
        forms.text += "\r\n";
    }
    if (!covers.minimalCoverCount)
        forms.text += BeyondListNote(count, std::nullopt);
    else if (*covers.minimalCoverCount > count)
        forms.text += BeyondListNote(count, CountText(*covers.minimalCoverCount));
    forms.text += "Сложность: " + std::to_string(covers.minimalComplexity) + "\r\n";
    return forms;
}

void StartBar(ProgressBar& bar, std::size_t forms) {
    bar.SetMaximum(static_cast<int>(forms) + 1);
    bar.SetValue(1);
}

}  // namespace

void WriteResult(RunData& data, const StageContext& context) {
    StartBar(context.bar, data.minimalCovers.size());
    std::vector<std::string> bracketed;
    for (const Term implicant : data.primeImplicants)
        bracketed.push_back("(" + TermText(implicant, data.names) + ")");
    WrittenForms forms =
        WriteForms(data, data.targetValue != '1', kDisjunctive, bracketed, context);
    data.coverItems = std::move(forms.items);
    data.resultText = std::move(forms.text);
}

ConjunctiveForms WriteConjunctiveForms(const RunData& data, const RunData& negation,
                                       const StageContext& context) {
    StartBar(context.bar, negation.minimalCovers.size());
    // A term of the negation's form is 1 exactly where its clause is 0.
    std::vector<std::string> bracketed;
    for (const Term implicant : negation.primeImplicants)
        bracketed.push_back("(" + NegatedTermClause(implicant, data.names) + ")");
    WrittenForms forms =
        WriteForms(negation, data.targetValue != '1', kConjunctive, bracketed, context);
    // The clauses kept as data too, for the circuit: a copy of every listed cover's row.
    context.budget.Charge(negation.minimalCovers.size() *
                          CoverRowBytes(negation.primeImplicants.size()));
    return {std::move(forms.items), negation.minimalComplexity, std::move(forms.text),
            negation.primeImplicants, negation.minimalCovers};
}

}  // namespace bulex
