#include "system_circuit.h"

#include "run_circuit.h"
#include "system_netlist.h"

namespace bulex {
namespace {

template <typename PartOf>
std::vector<TwoLevelForm> FormsOf(const FunctionSystem& system,
                                  const SystemMinimisation& minimisation, FormKind kind,
                                  PartOf part) {
    std::vector<TwoLevelForm> forms;
    for (int o = 0; o < system.OutputCount(); ++o) {
        TwoLevelForm form{kind, system.names, {}, false};
        for (const Term term : minimisation.OutputTerms(o))
            form.parts.push_back(part(term));
        forms.push_back(std::move(form));
    }
    return forms;
}

}  // namespace

std::vector<TwoLevelForm> SystemDisjunctiveForms(const FunctionSystem& system,
                                                 const SystemMinimisation& forms) {
    return FormsOf(system, forms, FormKind::Disjunctive, [](Term t) { return t; });
}

std::vector<TwoLevelForm> SystemConjunctiveForms(const FunctionSystem& system,
                                                 const SystemMinimisation& negation) {
    return FormsOf(system, negation, FormKind::Conjunctive, ClauseOfNegationTerm);
}

std::optional<SystemCircuitOf> SystemCircuit(const FunctionSystem& system,
                                             const SystemMinimisation& forms,
                                             const SystemMinimisation* negation, Basis basis,
                                             const NetlistOptions& options) {
    const bool conjunctive = DrawnFormKind(basis) == FormKind::Conjunctive;
    if (conjunctive && !negation)
        return std::nullopt;
    const SystemMinimisation& drawn = conjunctive ? *negation : forms;
    std::vector<TwoLevelForm> outputForms =
        conjunctive ? SystemConjunctiveForms(system, drawn) : SystemDisjunctiveForms(system, drawn);
    Netlist netlist = BuildSystemNetlist(outputForms, system.outputNames, basis, options);
    return SystemCircuitOf{std::move(outputForms), std::move(netlist), drawn.cover.measures.price};
}

}  // namespace bulex
