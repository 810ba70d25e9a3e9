#pragma once

#include <cstddef>
#include <optional>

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

// The circuit in `basis` of a minimal form of `run`: for И, ИЛИ, НЕ and И-НЕ the disjunctive
// form of cover `formIndex`, for ИЛИ-НЕ conjunctive form `formIndex`. Nullopt where the run has
// no such form (ИЛИ-НЕ needs a run that wrote the conjunctive forms).
std::optional<Circuit> RunCircuit(const RunData& run, Basis basis, std::size_t formIndex,
                                  const NetlistOptions& options = {});

}  // namespace bulex
