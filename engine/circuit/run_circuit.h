#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/run_data.h"
#include "netlist.h"
#include "netlist_builder.h"
#include "two_level_form.h"

namespace bulex {

// A minimal form of a run and its circuit in one basis.
struct Circuit {
    TwoLevelForm form;
    Netlist netlist;
};

// The kind of minimal form a circuit in `basis` is drawn from: ИЛИ-НЕ from a conjunctive one
// (a NOR of NORs is a product of sums), И, ИЛИ, НЕ and И-НЕ from a disjunctive one.
FormKind DrawnFormKind(Basis basis);

// True where a run draws a circuit in `basis` only if it was asked for its minimal conjunctive
// forms (RunParams::conjunctiveForms).
bool NeedsConjunctiveForms(Basis basis);

// The circuit in `basis` of a minimal form of `run`: for И, ИЛИ, НЕ and И-НЕ the disjunctive
// form of cover `formIndex`, for ИЛИ-НЕ conjunctive form `formIndex`. Nullopt where the run has
// no such form (ИЛИ-НЕ needs a run that wrote the conjunctive forms).
std::optional<Circuit> RunCircuit(const RunData& run, Basis basis, std::size_t formIndex,
                                  const NetlistOptions& options = {});

// Why a run gives no circuit in a basis.
enum class NoCircuit {
    None,
    ConjunctiveFormsNotAsked,  // ИЛИ-НЕ, and the run was not asked for its conjunctive forms
    NoForm,                    // the run gave no minimal form of the kind drawn
};

// What every view of a run draws in one basis: the circuit and the formula of its form, or why
// there is none.
struct DrawnCircuit {
    std::optional<Circuit> circuit;
    std::string formula;  // the form drawn as the result lines write it: "Fмкнф1=(X3V-X1)•…"
    NoCircuit missing = NoCircuit::None;
    // Where there is no circuit, the note that stands in its place: "Схемы нет: в этом прогоне не
    // получена минимальная КНФ." (ДНФ in the other bases).
    std::string note;
};

// The circuit of `run` in `basis` that the window, the page and the command line draw: in
// И, ИЛИ, НЕ and И-НЕ that of cover `chosenCover`, in ИЛИ-НЕ that of the first conjunctive form
// whichever cover is chosen.
DrawnCircuit DrawnCircuitOf(const RunData& run, Basis basis, std::size_t chosenCover,
                            const NetlistOptions& options = {});

}  // namespace bulex
