#include "run_circuit.h"

#include "i18n/translation.h"

namespace bulex {
namespace {

// The formula of form `index` of the kind drawn, as the result lines write it.
std::string FormulaOf(const RunData& run, FormKind kind, std::size_t index) {
    const std::vector<std::string>* items = &run.coverItems;
    if (kind == FormKind::Conjunctive)
        items = run.conjunctiveForms ? &run.conjunctiveForms->items : nullptr;
    return items && index < items->size() ? (*items)[index] : std::string();
}

}  // namespace

FormKind DrawnFormKind(Basis basis) {
    return basis == Basis::Nor ? FormKind::Conjunctive : FormKind::Disjunctive;
}

bool NeedsConjunctiveForms(Basis basis) {
    return DrawnFormKind(basis) == FormKind::Conjunctive;
}

std::optional<Circuit> RunCircuit(const RunData& run, Basis basis, std::size_t formIndex,
                                  const NetlistOptions& options) {
    std::optional<TwoLevelForm> form = DrawnFormKind(basis) == FormKind::Conjunctive
                                           ? ConjunctiveFormOf(run, formIndex)
                                           : DisjunctiveFormOf(run, formIndex);
    if (!form)
        return std::nullopt;
    Netlist netlist = BuildNetlist(*form, basis, options);
    return Circuit{std::move(*form), std::move(netlist)};
}

DrawnCircuit DrawnCircuitOf(const RunData& run, Basis basis, std::size_t chosenCover,
                            const NetlistOptions& options) {
    const FormKind kind = DrawnFormKind(basis);
    // The conjunctive forms are not chosen among: the first stands for them all.
    const std::size_t index = kind == FormKind::Conjunctive ? 0 : chosenCover;
    DrawnCircuit drawn;
    drawn.circuit = RunCircuit(run, basis, index, options);
    if (drawn.circuit) {
        drawn.formula = FormulaOf(run, kind, index);
        return drawn;
    }
    drawn.missing = kind == FormKind::Conjunctive && !run.conjunctiveForms
                        ? NoCircuit::ConjunctiveFormsNotAsked
                        : NoCircuit::NoForm;
    drawn.note =
        kind == FormKind::Conjunctive
            ? BULEX_TR("Circuit", "Схемы нет: в этом прогоне не получена минимальная КНФ.")
            : BULEX_TR("Circuit", "Схемы нет: в этом прогоне не получена минимальная ДНФ.");
    return drawn;
}

}  // namespace bulex
