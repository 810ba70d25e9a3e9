#include "system_text.h"

#include <algorithm>

namespace bulex {
namespace {

constexpr const char* kLineEnd = "\r\n";

std::string Bracketed(Term t, const std::vector<std::string>& names) {
    return "(" + TermText(t, names) + ")";
}

std::string CostName(SystemCost cost) {
    return cost == SystemCost::Price ? "по цене" : "по числу конъюнкций";
}

std::string CostLine(const SystemCover& cover, SystemCost cost) {
    const SystemMeasures& m = cover.measures;
    std::string line = "Конъюнкций: " + std::to_string(m.termCount) +
                       ", букв: " + std::to_string(m.literalCount) +
                       ", цена: " + std::to_string(m.price) + ". ";
    if (cover.optimal)
        return line + "Минимум " + CostName(cost) + " доказан.";
    line += std::string(cover.memorySpent ? "Исчерпан предел памяти" : "Исчерпан предел времени") +
            ": это лучшее найденное, минимум " + CostName(cost) + " не доказан";
    if (cover.lowerBound) {
        line += cost == SystemCost::Price ? "; нижняя граница цены: "
                                          : "; нижняя граница числа конъюнкций: ";
        line += std::to_string(*cover.lowerBound);
    }
    return line + ".";
}

}  // namespace

std::string SystemOutputNames(const FunctionSystem& system, OutputSet outputs) {
    std::string names;
    for (int o = 0; o < system.OutputCount(); ++o) {
        if ((outputs & OutputBit(o)) == 0)
            continue;
        if (!names.empty())
            names += ", ";
        names += system.outputNames[static_cast<std::size_t>(o)];
    }
    return names;
}

std::string SystemTermText(Term term, const std::vector<std::string>& names) {
    return term.mask == 0 ? std::string("1") : TermText(term, names);
}

std::string SystemOutputForm(const FunctionSystem& system, const SystemMinimisation& forms,
                             int output) {
    const std::vector<Term> terms = forms.OutputTerms(output);
    if (terms.empty())
        return "0";
    if (terms.size() == 1 && terms[0].mask == 0)
        return "1";
    std::string form;
    for (const Term t : terms) {
        if (!form.empty())
            form += "V";
        form += Bracketed(t, system.names);
    }
    return form;
}

std::string SystemConjunctiveForm(const FunctionSystem& system, const SystemMinimisation& negation,
                                  int output) {
    const std::vector<Term> terms = negation.OutputTerms(output);
    if (terms.empty())
        return "1";
    if (std::any_of(terms.begin(), terms.end(), [](Term t) { return t.mask == 0; }))
        return "0";
    std::string form;
    for (const Term t : terms) {
        if (!form.empty())
            form += "\u2022";
        form += "(" + NegatedTermClause(t, system.names) + ")";
    }
    return form;
}

std::string SystemResultText(const FunctionSystem& system, const SystemMinimisation& forms,
                             SystemCost cost) {
    std::string text;
    for (int o = 0; o < system.OutputCount(); ++o)
        text += system.outputNames[static_cast<std::size_t>(o)] + "=" +
                SystemOutputForm(system, forms, o) + kLineEnd;
    std::string shared;
    const std::vector<Term> terms = forms.Terms();
    for (std::size_t k = 0; k < terms.size(); ++k) {
        if (forms.Users(k) < 2 || terms[k].mask == 0)
            continue;
        OutputSet users = 0;
        for (int o = 0; o < system.OutputCount(); ++o) {
            for (const int taken : forms.cover.outputTerms[static_cast<std::size_t>(o)]) {
                if (static_cast<std::size_t>(taken) == k)
                    users |= OutputBit(o);
            }
        }
        shared += (shared.empty() ? "" : "; ") + Bracketed(terms[k], system.names) + " — " +
                  SystemOutputNames(system, users);
    }
    if (!shared.empty())
        text += "Общие конъюнкции: " + shared + kLineEnd;
    return text + CostLine(forms.cover, cost) + kLineEnd;
}

}  // namespace bulex
