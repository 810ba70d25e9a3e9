#pragma once

#include <optional>
#include <vector>

#include "engine/system/function_system.h"
#include "engine/system/system_run.h"
#include "netlist.h"
#include "netlist_builder.h"
#include "two_level_form.h"

namespace bulex {

// The minimal forms of a system's outputs and their circuit in one basis.
struct SystemCircuitOf {
    std::vector<TwoLevelForm> forms;  // one per output
    Netlist netlist;
    // The forms' price by the system's rule (SystemCost::Price), beside which the caption
    // states the circuit's.
    int price = 0;
};

// Output by output, the disjunctive forms of a minimised system: output o's terms as they are.
std::vector<TwoLevelForm> SystemDisjunctiveForms(const FunctionSystem& system,
                                                 const SystemMinimisation& forms);

// Output by output, the conjunctive forms read off the minimised negated system: each clause is
// a term of the negation's output with every literal negated, by De Morgan's laws.
std::vector<TwoLevelForm> SystemConjunctiveForms(const FunctionSystem& system,
                                                 const SystemMinimisation& negation);

// The circuit of the minimised system in `basis`: for И, ИЛИ, НЕ and И-НЕ that of the outputs'
// disjunctive forms in `forms`, for ИЛИ-НЕ that of their conjunctive forms from `negation`, the
// negated system minimised as one (so the clauses it shares are shared gates). Nullopt for
// ИЛИ-НЕ without `negation`.
std::optional<SystemCircuitOf> SystemCircuit(const FunctionSystem& system,
                                             const SystemMinimisation& forms,
                                             const SystemMinimisation* negation, Basis basis,
                                             const NetlistOptions& options = {});

}  // namespace bulex
